/*
 * Converts UTF-8 scenario text to Shift_JIS line by line, with CR LF endings. At the first line
 * that cannot be encoded, it empties the bytes and records the 1-based line number and a
 * description from Culprit. NameAsText reads a name that may be in either encoding.
 */
#include "base/cp932.h"

#include <algorithm>
#include <cstdio>

#include "base/text_util.h"

namespace zurik {

namespace {

// A continuation byte or an invalid lead counts as length 1, so Culprit steps over a bad byte on
// its own.
size_t Utf8Length(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 1;
}

// Names the first character of a line that cannot be written, so the author can find it.
std::string Culprit(std::string_view line) {
  int column = 1;
  for (size_t i = 0; i < line.size(); ++column) {
    // The min keeps a sequence cut off at the line's end from reading past it.
    const size_t n = std::min(Utf8Length(static_cast<unsigned char>(line[i])), line.size() - i);
    const std::string_view one = line.substr(i, n);
    if (!EncodeCp932(one)) {
      // A lone high byte that fails to encode is not a valid UTF-8 start.
      if (n == 1 && static_cast<unsigned char>(one[0]) >= 0x80)
        return "column " + std::to_string(column) + " is not UTF-8";
      char code[16];
      std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(ToUtf32(one).front()));
      return "column " + std::to_string(column) + ": the character " + code + " \"" +
             std::string(one) + "\" has no Shift_JIS code";
    }
    i += n;
  }
  return "the line cannot be written in Shift_JIS";
}

}  // namespace

Cp932Scenario EncodeCp932Scenario(std::string_view utf8) {
  // A leading UTF-8 byte-order mark is dropped.
  if (utf8.substr(0, 3) == "\xEF\xBB\xBF") utf8.remove_prefix(3);
  Cp932Scenario out;
  int number = 0;
  while (!utf8.empty()) {
    ++number;
    const size_t end = utf8.find('\n');
    std::string_view line = utf8.substr(0, end);
    utf8.remove_prefix(end == std::string_view::npos ? utf8.size() : end + 1);
    const bool ended = end != std::string_view::npos;
    // A CR is stripped only before an LF, and a last line without a newline gets no CR LF, e.g.
    // "a\r\nb" gives "a\r\nb".
    if (ended && !line.empty() && line.back() == '\r') line.remove_suffix(1);
    const auto encoded = EncodeCp932(line);
    if (!encoded) {
      out.bytes.clear();
      out.failedLine = number;
      out.problem = Culprit(line);
      return out;
    }
    out.bytes += *encoded;
    if (ended) out.bytes += "\r\n";
  }
  return out;
}

std::string NameAsText(const std::string& onDisk) {
  // Valid UTF-8 is kept as it is; anything else is decoded as CP932.
  return IsValidUtf8(onDisk) ? onDisk : DecodeCp932(onDisk);
}

}  // namespace zurik
