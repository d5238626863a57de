/*
 * Provides text helpers for UTF-8 strings. FoldCase, EqualsNoCase, CodePointCount and ToUtf32 all
 * walk their input with DecodeAt. DecodeAt never fails: it turns each malformed byte into U+FFFD
 * and moves on by one byte. IsValidUtf8 checks the same lead-byte shapes but rejects instead, and
 * AppendUtf8 and ToUtf8 turn code points back into bytes.
 */
#include "base/text_util.h"

#include <cstdio>

namespace zurik {

std::string TrimSpaces(std::string_view s) {
  size_t b = 0, e = s.size();
  while (b < e && s[b] == ' ') ++b;
  while (e > b && s[e - 1] == ' ') --e;
  return std::string(s.substr(b, e - b));
}

std::string UpperAscii(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

namespace {

char32_t FoldChar(char32_t c) {
  if (c >= U'A' && c <= U'Z') return c - U'A' + U'a';
  // Full-width A to Z fold to full-width a to z by a fixed offset, just as ASCII does; no other
  // character changes.
  if (c >= U'Ａ' && c <= U'Ｚ') return c - U'Ａ' + U'ａ';
  return c;
}

// Decodes one code point at s[i]; malformed bytes come out one at a time as themselves.
char32_t DecodeAt(std::string_view s, size_t& i) {
  const auto b = static_cast<unsigned char>(s[i]);
  // The lead byte's top bits give the length: 110xxxxx gives 2, 1110xxxx gives 3 and 11110xxx
  // gives 4. A continuation byte or a byte of 0xF8 and above gives 0.
  int len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
  if (len == 0 || i + len > s.size()) {
    ++i;
    return 0xFFFD;
  }
  // The mask drops the length bits; for example, for length 3, 0x7F >> 3 = 0x0F keeps the low four
  // bits.
  char32_t c = len == 1 ? b : b & (0x7F >> len);
  for (int k = 1; k < len; ++k) {
    const auto n = static_cast<unsigned char>(s[i + k]);
    if ((n & 0xC0) != 0x80) {
      // Only the lead byte is skipped, so the byte that broke the sequence is decoded on its own
      // next. Only the byte shape is checked here, not overlong forms or surrogate values.
      ++i;
      return 0xFFFD;
    }
    c = (c << 6) | (n & 0x3F);
  }
  i += len;
  return c;
}

}  // namespace

std::string FoldCase(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  // Malformed bytes come out as U+FFFD, so for invalid input the result differs in more than
  // letter case.
  for (size_t i = 0; i < s.size();) AppendUtf8(out, FoldChar(DecodeAt(s, i)));
  return out;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
  size_t i = 0, j = 0;
  while (i < a.size() && j < b.size())
    if (FoldChar(DecodeAt(a, i)) != FoldChar(DecodeAt(b, j))) return false;
  return i == a.size() && j == b.size();
}

size_t CodePointCount(std::string_view s) {
  size_t n = 0;
  // Counts what DecodeAt yields, so each malformed byte counts as one code point.
  for (size_t i = 0; i < s.size(); ++n) DecodeAt(s, i);
  return n;
}

std::u32string ToUtf32(std::string_view s) {
  std::u32string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size();) out.push_back(DecodeAt(s, i));
  return out;
}

// Picks the form by value; above 0xFFFF it writes four bytes, so U+1F600 gives F0 9F 98 80.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

std::string ToUtf8(std::u32string_view s) {
  std::string out;
  out.reserve(s.size());
  for (char32_t c : s) AppendUtf8(out, c);
  return out;
}

std::string JsonEscape(std::string_view s) {
  std::string out;
  out.reserve(s.size() + 2);
  for (char c : s) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", c);
          out += buf;
        } else {
          out += c;
        }
    }
  }
  return out;
}

bool IsValidUtf8(std::string_view s) {
  for (size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    const int len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
    // These lead-byte shapes match DecodeAt's, so any string this accepts decodes without DecodeAt
    // replacing a single byte.
    if (len == 0 || i + len > s.size()) return false;
    for (int k = 1; k < len; ++k)
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
    i += len;
  }
  return true;
}

std::vector<std::string> SplitPath(std::string_view name, std::string_view separators) {
  std::vector<std::string> parts;
  std::string part;
  for (char c : name) {
    if (separators.find(c) != std::string_view::npos) {
      // Empty parts, from adjacent separators or from separators at either end, are dropped.
      if (!part.empty()) parts.push_back(part);
      part.clear();
    } else {
      part += c;
    }
  }
  if (!part.empty()) parts.push_back(part);
  return parts;
}

}  // namespace zurik
