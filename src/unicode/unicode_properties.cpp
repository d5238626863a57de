/*
 * Looks up Unicode character properties in generated range tables, with one binary search for each
 * lookup.
 */
#include "unicode/unicode_properties.h"

#include <algorithm>
#include <iterator>

namespace zurik {

namespace {

struct LineBreakRange {
  char32_t first;
  char32_t last;
  LineBreakClass value;
};
struct GraphemeRange {
  char32_t first;
  char32_t last;
  GraphemeClass value;
};
struct CodeRange {
  char32_t first;
  char32_t last;
};

#include "unicode_tables.inc"

// The table must be sorted by first, with no ranges overlapping. upper_bound finds the first range
// that starts after c, and the one before it is the only one that can hold c. With ranges
// [0x30,0x39] and [0x41,0x5A], c = 0x40 steps back to the first range and fails 0x40 <= 0x39,
// giving nullptr.
template <typename Range, size_t N>
const Range* Find(const Range (&table)[N], char32_t c) {
  const Range* end = table + N;
  const Range* it =
      std::upper_bound(table, end, c, [](char32_t v, const Range& r) { return v < r.first; });
  if (it == table) return nullptr;
  --it;
  return c <= it->last ? it : nullptr;
}

}  // namespace

LineBreakClass LineBreakClassOf(char32_t c) {
  const LineBreakRange* r = Find(kLineBreakRanges, c);
  return r ? r->value : LineBreakClass::XX;
}

GraphemeClass GraphemeClassOf(char32_t c) {
  const GraphemeRange* r = Find(kGraphemeRanges, c);
  return r ? r->value : GraphemeClass::Other;
}

bool IsExtendedPictographic(char32_t c) {
  return Find(kExtendedPictographic, c) != nullptr;
}

bool IsEastAsianWide(char32_t c) {
  return Find(kEastAsianWide, c) != nullptr;
}

bool IsCombiningMark(char32_t c) {
  return Find(kCombiningMarks, c) != nullptr;
}

bool IsUnassigned(char32_t c) {
  return Find(kUnassigned, c) != nullptr;
}

const char* UnicodeVersion() {
  return kUnicodeVersion;
}

}  // namespace zurik
