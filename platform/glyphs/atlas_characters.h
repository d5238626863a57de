#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace zurik {

// The characters the web page's glyph atlases hold, in order: every character of code page 932
// (the game's own text), the letters translations into European languages need (Latin-1
// Supplement, Latin Extended-A, the combining diacritical marks, Greek and Cyrillic, General
// Punctuation), and every character of `texts` (UTF-8: the translations the page carries).
// Control characters and unassigned code points are left out.
std::vector<uint32_t> AtlasCharacters(const std::vector<std::string>& texts);

}  // namespace zurik
