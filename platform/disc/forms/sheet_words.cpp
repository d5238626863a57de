/*
 * Splits sheet text into lines and words and reads its numbers and mm:ss:ff times, for both the
 * cue and TOC readers. The lines are views into the caller's text, which must outlive them.
 */
#include "platform/disc/forms/sheet_words.h"

namespace zurik {

std::vector<std::string_view> SheetLines(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  // The <= makes text ending in a line break give a last empty line, and empty text give one empty
  // line.
  while (start <= text.size()) {
    size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    // "\r\n" counts as one break, while "\n\r" counts as two.
    if (end < text.size() && text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n')
      ++end;
    start = end + 1;
  }
  return lines;
}

std::vector<std::string> SheetWords(std::string_view line) {
  std::vector<std::string> words;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    if (i >= line.size()) break;
    std::string word;
    // A quote left open runs to the line's end, and "" gives an empty word.
    if (line[i] == '"') {
      const size_t end = line.find('"', i + 1);
      const size_t stop = end == std::string_view::npos ? line.size() : end;
      word = std::string(line.substr(i + 1, stop - i - 1));
      i = stop + 1;
    } else {
      const size_t start = i;
      while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
      word = std::string(line.substr(start, i - start));
    }
    words.push_back(std::move(word));
  }
  return words;
}

std::optional<int> SheetNumber(const std::string& word, int max) {
  // Six digits at most keep n far below the int limit before the max check.
  if (word.empty() || word.size() > 6) return std::nullopt;
  int n = 0;
  for (char c : word) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + (c - '0');
  }
  if (n > max) return std::nullopt;
  return n;
}

std::optional<int64_t> SheetTime(const std::string& word) {
  const size_t a = word.find(':');
  const size_t b = a == std::string::npos ? a : word.find(':', a + 1);
  if (b == std::string::npos) return std::nullopt;
  const auto m = SheetNumber(word.substr(0, a), 99999);
  const auto s = SheetNumber(word.substr(a + 1, b - a - 1), 59);
  const auto f = SheetNumber(word.substr(b + 1), 74);
  if (!m || !s || !f) return std::nullopt;
  // "01:02:03" gives (1 * 60 + 2) * 75 + 3 = 4653 sectors.
  return (int64_t{*m} * 60 + *s) * 75 + *f;
}

std::string SheetTimeText(int64_t sectors) {
  const auto two = [](int64_t v) {
    return std::string(1, static_cast<char>('0' + v / 10 % 10)) + static_cast<char>('0' + v % 10);
  };
  // 4653 sectors give back "01:02:03", each field shown as two digits.
  return two(sectors / (60 * 75)) + ":" + two(sectors / 75 % 60) + ":" + two(sectors % 75);
}

std::string AtLine(size_t line, const std::string& what) {
  return "line " + std::to_string(line) + ": " + what;
}

}  // namespace zurik
