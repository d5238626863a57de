#pragma once

namespace zurik {

// The Line_Break property's values (UAX #14), as the character database names them.
enum class LineBreakClass : unsigned char {
  XX,
  AI,
  AL,
  B2,
  BA,
  BB,
  BK,
  CB,
  CJ,
  CL,
  CM,
  CP,
  CR,
  EB,
  EM,
  EX,
  GL,
  H2,
  H3,
  HL,
  HY,
  ID,
  IN,
  IS,
  JL,
  JT,
  JV,
  LF,
  NL,
  NS,
  NU,
  OP,
  PO,
  PR,
  QU,
  RI,
  SA,
  SG,
  SP,
  SY,
  WJ,
  ZW,
  ZWJ
};

// The Grapheme_Cluster_Break property's values (UAX #29).
enum class GraphemeClass : unsigned char {
  Other,
  CR,
  LF,
  Control,
  Extend,
  ZWJ,
  Regional_Indicator,
  Prepend,
  SpacingMark,
  L,
  V,
  T,
  LV,
  LVT
};

LineBreakClass LineBreakClassOf(char32_t c);
GraphemeClass GraphemeClassOf(char32_t c);
bool IsExtendedPictographic(char32_t c);
// East_Asian_Width Fullwidth, Wide or Halfwidth.
bool IsEastAsianWide(char32_t c);
// General_Category Mn or Mc.
bool IsCombiningMark(char32_t c);
// General_Category Cn: no character is assigned to the code point.
bool IsUnassigned(char32_t c);
// The version of the character database the tables were made from ("15.0.0").
const char* UnicodeVersion();

}  // namespace zurik
