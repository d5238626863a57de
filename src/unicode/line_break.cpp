#include "unicode/line_break.h"

#include <initializer_list>

#include "unicode/unicode_properties.h"

namespace zurik {

namespace {

using L = LineBreakClass;

bool In(L c, std::initializer_list<L> set) {
  for (L s : set)
    if (c == s) return true;
  return false;
}

// The classes the rules see. `cls` holds each character's class with the ambiguous, unknown,
// complex-context and conditional classes resolved; `eff` the class after combining marks were
// attached to their base (a mark takes its base's class) or, with no base, taken as letters;
// `base` where each character's base stands.
struct Classes {
  std::u32string_view text;
  std::vector<L> cls;
  std::vector<L> eff;
  std::vector<size_t> base;

  explicit Classes(std::u32string_view t) : text(t), cls(t.size()), eff(t.size()), base(t.size()) {
    for (size_t i = 0; i < t.size(); ++i) {
      L c = LineBreakClassOf(t[i]);
      if (In(c, {L::AI, L::SG, L::XX})) c = L::AL;
      if (c == L::SA) c = IsCombiningMark(t[i]) ? L::CM : L::AL;
      if (c == L::CJ) c = L::NS;
      cls[i] = c;
      base[i] = i;
      eff[i] = c;
      if (c == L::CM || c == L::ZWJ) {
        if (i > 0 && !In(eff[i - 1], {L::BK, L::CR, L::LF, L::NL, L::SP, L::ZW})) {
          eff[i] = eff[i - 1];
          base[i] = base[i - 1];
        } else {
          eff[i] = L::AL;
        }
      }
    }
  }

  bool Attached(size_t i) const { return base[i] != i; }
  // The class before the run of spaces that ends at the base of i, or XX when none.
  L BeforeSpaces(size_t i) const {
    size_t j = base[i] + 1;
    while (j > 0 && eff[j - 1] == L::SP) j = base[j - 1];
    return j > 0 ? eff[j - 1] : L::XX;
  }
  // The class of the unit before the one that i belongs to, or XX at the start.
  L Previous(size_t i) const { return base[i] > 0 ? eff[base[i] - 1] : L::XX; }
  // The class of the unit after the one that starts at i, or XX at the end.
  L Next(size_t i) const {
    size_t j = i + 1;
    while (j < text.size() && Attached(j)) ++j;
    return j < text.size() ? eff[j] : L::XX;
  }
  // A number run "NU (NU | SY | IS)*" ends at unit i (looking back from its base).
  bool NumberEndsAt(size_t i) const {
    for (size_t j = base[i] + 1; j > 0; j = base[j - 1]) {
      const L c = eff[j - 1];
      if (c == L::NU) return true;
      if (c != L::SY && c != L::IS) return false;
    }
    return false;
  }
};

LineBreakAction Between(const Classes& k, size_t i) {
  using A = LineBreakAction;
  const L a = k.cls[i - 1];
  const L b = k.cls[i];
  if (a == L::BK) return A::Mandatory;
  if (a == L::CR && b == L::LF) return A::None;
  if (In(a, {L::CR, L::LF, L::NL})) return A::Mandatory;
  if (In(b, {L::BK, L::CR, L::LF, L::NL, L::SP, L::ZW})) return A::None;
  if (k.BeforeSpaces(i - 1) == L::ZW || a == L::ZW) return A::Allowed;
  if (a == L::ZWJ) return A::None;
  if (k.Attached(i)) return A::None;

  const L pa = k.eff[i - 1];
  const L pb = k.eff[i];
  if (pa == L::WJ || pb == L::WJ) return A::None;
  if (pa == L::GL) return A::None;
  if (pb == L::GL && !In(pa, {L::SP, L::BA, L::HY})) return A::None;
  if (In(pb, {L::CL, L::CP, L::EX, L::IS, L::SY})) return A::None;
  const L beforeSpaces = pa == L::SP ? k.BeforeSpaces(i - 1) : pa;
  if (beforeSpaces == L::OP) return A::None;
  if (pb == L::OP && beforeSpaces == L::QU) return A::None;
  if (pb == L::NS && In(beforeSpaces, {L::CL, L::CP})) return A::None;
  if (pb == L::B2 && beforeSpaces == L::B2) return A::None;
  if (pa == L::SP) return A::Allowed;
  if (pa == L::QU || pb == L::QU) return A::None;
  if (pa == L::CB || pb == L::CB) return A::Allowed;
  if (In(pb, {L::BA, L::HY, L::NS}) || pa == L::BB) return A::None;
  if (In(pa, {L::HY, L::BA}) && k.Previous(i - 1) == L::HL) return A::None;
  if (pa == L::SY && pb == L::HL) return A::None;
  if (pb == L::IN) return A::None;
  if (In(pa, {L::AL, L::HL}) && pb == L::NU) return A::None;
  if (pa == L::NU && In(pb, {L::AL, L::HL})) return A::None;
  if (pa == L::PR && In(pb, {L::ID, L::EB, L::EM})) return A::None;
  if (In(pa, {L::ID, L::EB, L::EM}) && pb == L::PO) return A::None;
  if (In(pa, {L::PR, L::PO}) && In(pb, {L::AL, L::HL})) return A::None;
  if (In(pa, {L::AL, L::HL}) && In(pb, {L::PR, L::PO})) return A::None;
  // Numbers: "(PR | PO)? (OP | HY)? NU (NU | SY | IS)* (CL | CP)? (PR | PO)?" holds together.
  if (In(pa, {L::PR, L::PO}) && (pb == L::NU || (In(pb, {L::OP, L::HY}) && k.Next(i) == L::NU)))
    return A::None;
  if (In(pa, {L::OP, L::HY}) && pb == L::NU) return A::None;
  if (In(pb, {L::NU, L::SY, L::IS, L::CL, L::CP}) && k.NumberEndsAt(i - 1)) return A::None;
  if (In(pb, {L::PO, L::PR})) {
    if (k.NumberEndsAt(i - 1)) return A::None;
    if (In(pa, {L::CL, L::CP}) && k.base[i - 1] > 0 && k.NumberEndsAt(k.base[i - 1] - 1))
      return A::None;
  }
  if (pa == L::JL && In(pb, {L::JL, L::JV, L::H2, L::H3})) return A::None;
  if (In(pa, {L::JV, L::H2}) && In(pb, {L::JV, L::JT})) return A::None;
  if (In(pa, {L::JT, L::H3}) && pb == L::JT) return A::None;
  if (In(pa, {L::JL, L::JV, L::JT, L::H2, L::H3}) && pb == L::PO) return A::None;
  if (pa == L::PR && In(pb, {L::JL, L::JV, L::JT, L::H2, L::H3})) return A::None;
  if (In(pa, {L::AL, L::HL}) && In(pb, {L::AL, L::HL})) return A::None;
  if (pa == L::IS && In(pb, {L::AL, L::HL})) return A::None;
  if (In(pa, {L::AL, L::HL, L::NU}) && pb == L::OP && !IsEastAsianWide(k.text[i])) return A::None;
  if (pa == L::CP && In(pb, {L::AL, L::HL, L::NU}) && !IsEastAsianWide(k.text[k.base[i - 1]]))
    return A::None;
  if (pa == L::RI && pb == L::RI) {
    // Flags pair the indicators from the start of their run.
    size_t run = 0;
    for (size_t j = k.base[i - 1] + 1; j > 0 && k.eff[j - 1] == L::RI; j = k.base[j - 1]) ++run;
    if (run % 2 == 1) return A::None;
  }
  if (pb == L::EM) {
    const char32_t c = k.text[k.base[i - 1]];
    if (pa == L::EB || (IsExtendedPictographic(c) && IsUnassigned(c))) return A::None;
  }
  return A::Allowed;
}

}  // namespace

std::vector<LineBreakAction> LineBreakActions(std::u32string_view text) {
  std::vector<LineBreakAction> actions(text.size() + 1, LineBreakAction::None);
  const Classes k(text);
  for (size_t i = 1; i < text.size(); ++i) actions[i] = Between(k, i);
  actions[text.size()] = LineBreakAction::Mandatory;
  return actions;
}

}  // namespace zurik
