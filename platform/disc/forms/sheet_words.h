#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zurik {

// The lines of a text, ended by "\n", "\r\n" or "\r".
std::vector<std::string_view> SheetLines(std::string_view text);
// A line split into words; a word in double quotes keeps its blanks.
std::vector<std::string> SheetWords(std::string_view line);
// A decimal number of up to six digits, no more than `max`.
std::optional<int> SheetNumber(const std::string& word, int max);
// "mm:ss:ff" as a count of sectors (75ths of a second).
std::optional<int64_t> SheetTime(const std::string& word);
// A count of sectors as "mm:ss:ff".
std::string SheetTimeText(int64_t sectors);
// "line N: what".
std::string AtLine(size_t line, const std::string& what);

}  // namespace zurik
