#include "unicode/grapheme.h"

#include "unicode/unicode_properties.h"

namespace zurik {

namespace {

using G = GraphemeClass;

bool IsControlLike(G g) {
  return g == G::Control || g == G::CR || g == G::LF;
}

// Whether the clusters part between text[i - 1] and text[i].
bool Parts(std::u32string_view text, const std::vector<G>& g, size_t i) {
  const G a = g[i - 1];
  const G b = g[i];
  if (a == G::CR && b == G::LF) return false;
  if (IsControlLike(a) || IsControlLike(b)) return true;
  if (a == G::L && (b == G::L || b == G::V || b == G::LV || b == G::LVT)) return false;
  if ((a == G::LV || a == G::V) && (b == G::V || b == G::T)) return false;
  if ((a == G::LVT || a == G::T) && b == G::T) return false;
  if (b == G::Extend || b == G::ZWJ || b == G::SpacingMark) return false;
  if (a == G::Prepend) return false;
  if (a == G::ZWJ && IsExtendedPictographic(text[i])) {
    // A pictograph, its extending marks, a joiner: the next pictograph joins it.
    size_t j = i - 1;
    while (j > 0 && g[j - 1] == G::Extend) --j;
    if (j > 0 && IsExtendedPictographic(text[j - 1])) return false;
  }
  if (a == G::Regional_Indicator && b == G::Regional_Indicator) {
    // Flags pair the indicators from the start of their run.
    size_t run = 0;
    for (size_t j = i; j > 0 && g[j - 1] == G::Regional_Indicator; --j) ++run;
    if (run % 2 == 1) return false;
  }
  return true;
}

}  // namespace

std::vector<size_t> GraphemeBoundaries(std::u32string_view text) {
  std::vector<size_t> bounds{0};
  if (text.empty()) return bounds;
  std::vector<G> g(text.size());
  for (size_t i = 0; i < text.size(); ++i) g[i] = GraphemeClassOf(text[i]);
  for (size_t i = 1; i < text.size(); ++i)
    if (Parts(text, g, i)) bounds.push_back(i);
  bounds.push_back(text.size());
  return bounds;
}

}  // namespace zurik
