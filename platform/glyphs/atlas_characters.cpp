/*
 * Builds the sorted list of code points a glyph atlas must hold. It takes every single character
 * that a one- or two-byte code page 932 sequence decodes to, the drawable code points of the fixed
 * blocks below, and the drawable code points of the given UTF-8 texts; a std::set merges and
 * orders them.
 */
#include "platform/glyphs/atlas_characters.h"

#include <set>

#include "base/cp932.h"
#include "base/text_util.h"
#include "unicode/unicode_properties.h"

namespace zurik {

namespace {

// A closed range of code points; both ends are included.
struct Block {
  uint32_t first;
  uint32_t last;
};

// What a translation into a European language writes beyond code page 932.
constexpr Block kTranslationBlocks[] = {
    {0x00A0, 0x017F},  // Latin-1 Supplement, Latin Extended-A
    {0x0300, 0x036F},  // Combining Diacritical Marks
    {0x0370, 0x03FF},  // Greek and Coptic
    {0x0400, 0x04FF},  // Cyrillic
    {0x2000, 0x206F},  // General Punctuation
};

// Rejects C0 controls below 0x20, DEL and the C1 range 0x7F–0x9F, and unassigned code points.
bool Drawable(uint32_t c) {
  return c >= 0x20 && !(c >= 0x7F && c < 0xA0) && !IsUnassigned(static_cast<char32_t>(c));
}

}  // namespace

std::vector<uint32_t> AtlasCharacters(const std::vector<std::string>& texts) {
  std::set<uint32_t> characters;
  // Every byte from 0x20 up is tried alone and before every trail byte from 0x40, so all valid
  // sequences are reached without knowing which bytes lead.
  for (int first = 0x20; first < 0x100; ++first) {
    std::vector<std::string> sequences{std::string(1, static_cast<char>(first))};
    for (int second = 0x40; second < 0x100; ++second)
      sequences.push_back({static_cast<char>(first), static_cast<char>(second)});
    for (const std::string& bytes : sequences) {
      if (FirstInvalidCp932(bytes)) continue;
      const std::u32string text = ToUtf32(DecodeCp932(bytes));
      // Only sequences that decode to one character count: "A" then "@" decodes to two characters
      // and is skipped; both are found alone.
      if (text.size() == 1 && text[0] >= 0x20) characters.insert(text[0]);
    }
  }
  for (const Block& block : kTranslationBlocks)
    for (uint32_t c = block.first; c <= block.last; ++c)
      if (Drawable(c)) characters.insert(c);
  for (const std::string& text : texts)
    for (char32_t c : ToUtf32(text))
      if (Drawable(c)) characters.insert(c);
  // The set iterates in ascending order, so the vector comes out sorted.
  return {characters.begin(), characters.end()};
}

}  // namespace zurik
