/*
 * Converts between code page 932 and UTF-8 through lookup tables. CharAt reads one Shift_JIS
 * character, either from the single-byte table or, for a lead byte from 0x81 to 0xFC followed by a
 * trail byte from 0x40 to 0xFC, from the double-byte table. Decode and FirstInvalid both walk
 * their input with CharAt. Encode goes the other way: it reads strict UTF-8 with NextUtf8 and
 * finds each non-ASCII code point by binary search in the sorted encode table.
 */
#include "base/cp932_table.h"

#include <algorithm>
#include <cstdint>

namespace zurik::cp932_table {

namespace {

#include "cp932_table_data.inc"

// Marks a table cell that holds no character; CharAt turns such a cell into a length of 0.
constexpr uint16_t kNone = 0xFFFF;

// Table code points fit in 16 bits, so at most three bytes are written here; for example, 0x3042
// gives E3 81 82.
void AppendUtf8(std::string& out, uint32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// The character at `at` and how many bytes it takes; 0 bytes when none starts there.
std::pair<uint16_t, size_t> CharAt(std::string_view bytes, size_t at) {
  const auto lead = static_cast<unsigned char>(bytes[at]);
  // A byte with an entry in the single-byte table is taken alone, before any lead-byte test, so
  // such a byte never starts a pair.
  if (kSingleByte[lead] != kNone) return {kSingleByte[lead], 1};
  // A lead byte in the last position has no trail byte, so it counts as undecodable rather than
  // reading past the end.
  if (at + 1 >= bytes.size() || lead < 0x81 || lead > 0xFC) return {kNone, 0};
  const auto trail = static_cast<unsigned char>(bytes[at + 1]);
  if (trail < 0x40 || trail > 0xFC) return {kNone, 0};
  // Rows count lead bytes from 0x81 and columns count trail bytes from 0x40, so lead 0x82 with
  // trail 0xA0 reads row 1, column 0x60.
  const uint16_t cp = kDoubleByte[lead - 0x81][trail - 0x40];
  return {cp, cp == kNone ? 0 : 2};
}

// The next character of strict UTF-8 (no overlong forms, no surrogates), or nothing.
std::optional<uint32_t> NextUtf8(std::string_view& in) {
  const auto b = static_cast<unsigned char>(in[0]);
  size_t n;
  uint32_t cp;
  uint32_t least;
  if (b < 0x80) {
    n = 1, cp = b, least = 0;
  } else if ((b & 0xE0) == 0xC0) {
    n = 2, cp = b & 0x1F, least = 0x80;
  } else if ((b & 0xF0) == 0xE0) {
    n = 3, cp = b & 0x0F, least = 0x800;
  } else if ((b & 0xF8) == 0xF0) {
    n = 4, cp = b & 0x07, least = 0x10000;
  } else {
    return std::nullopt;
  }
  // `in` moves forward only on success, so a sequence cut short by the end of input fails with
  // nothing consumed.
  if (in.size() < n) return std::nullopt;
  for (size_t k = 1; k < n; ++k) {
    const auto c = static_cast<unsigned char>(in[k]);
    if ((c & 0xC0) != 0x80) return std::nullopt;
    cp = (cp << 6) | (c & 0x3F);
  }
  // `least` rejects overlong forms: C0 80 builds the value 0, but a two-byte form must reach at
  // least 0x80.
  if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp < 0xE000)) return std::nullopt;
  in.remove_prefix(n);
  return cp;
}

}  // namespace

std::string Decode(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() * 3 / 2);
  for (size_t i = 0; i < bytes.size();) {
    const auto [cp, length] = CharAt(bytes, i);
    // The replacement takes the place of one byte only, and decoding resumes at the next byte, so
    // a bad lead byte does not swallow the byte after it.
    if (length == 0) {
      out += "\xEF\xBF\xBD";
      ++i;
    } else {
      AppendUtf8(out, cp);
      i += length;
    }
  }
  return out;
}

std::optional<size_t> FirstInvalid(std::string_view bytes) {
  for (size_t i = 0; i < bytes.size();) {
    const size_t length = CharAt(bytes, i).second;
    if (length == 0) return i;
    i += length;
  }
  return std::nullopt;
}

std::optional<std::string> Encode(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  while (!utf8.empty()) {
    const std::optional<uint32_t> cp = NextUtf8(utf8);
    if (!cp) return std::nullopt;
    if (*cp < 0x80) {
      out += static_cast<char>(*cp);
      continue;
    }
    // lower_bound requires kEncodeChar to stay in ascending order, with kEncodeCode holding each
    // character's code at the same index.
    const uint16_t* end = kEncodeChar + kEncodeCount;
    const uint16_t* it = std::lower_bound(kEncodeChar, end, *cp);
    // A code point above 0xFFFF can never equal a 16-bit entry, so it fails here.
    if (it == end || *it != *cp) return std::nullopt;
    const uint16_t code = kEncodeCode[it - kEncodeChar];
    // Codes above 0xFF are two-byte characters written lead byte first; for example, 0x82A0 gives
    // 82 then A0.
    if (code > 0xFF) out += static_cast<char>(code >> 8);
    out += static_cast<char>(code & 0xFF);
  }
  return out;
}

}  // namespace zurik::cp932_table
