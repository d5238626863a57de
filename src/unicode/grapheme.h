#pragma once
#include <string_view>
#include <vector>

namespace zurik {

// Where the extended grapheme clusters of `text` (UAX #29) begin, and its end: 0 first,
// text.size() last (only 0 for an empty text). A letter with its combining marks, a Hangul
// syllable made of jamo, an emoji sequence or a flag is one cluster: what a reader sees as
// one character.
std::vector<size_t> GraphemeBoundaries(std::u32string_view text);

}  // namespace zurik
