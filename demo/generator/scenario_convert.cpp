#include "scenario_convert.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "base/cp932.h"

namespace zurik::demo {

namespace {

size_t Utf8Length(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 1;
}

char32_t CodePoint(const std::string& one) {
  const auto byte = [&](size_t i) {
    return static_cast<char32_t>(static_cast<unsigned char>(one[i]));
  };
  switch (one.size()) {
    case 2:
      return ((byte(0) & 0x1F) << 6) | (byte(1) & 0x3F);
    case 3:
      return ((byte(0) & 0x0F) << 12) | ((byte(1) & 0x3F) << 6) | (byte(2) & 0x3F);
    case 4:
      return ((byte(0) & 0x07) << 18) | ((byte(1) & 0x3F) << 12) | ((byte(2) & 0x3F) << 6) |
             (byte(3) & 0x3F);
    default:
      return byte(0);
  }
}

// Names the first character of a line that cannot be written, so the author can find it.
std::string Culprit(const std::string& line) {
  int column = 1;
  for (size_t i = 0; i < line.size(); ++column) {
    const size_t n = std::min(Utf8Length(static_cast<unsigned char>(line[i])), line.size() - i);
    const std::string one = line.substr(i, n);
    if (!EncodeCp932(one)) {
      if (n == 1 && static_cast<unsigned char>(one[0]) >= 0x80)
        return "column " + std::to_string(column) + " is not UTF-8";
      char code[16];
      std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(CodePoint(one)));
      return "column " + std::to_string(column) + ": the character " + code + " \"" + one +
             "\" has no Shift_JIS code";
    }
    i += n;
  }
  return "the line cannot be written in Shift_JIS";
}

}  // namespace

std::string ConvertScenario(const std::string& source, const std::string& target) {
  std::ifstream in(source, std::ios::binary);
  if (!in) return source + ": cannot read the file";
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // An editor's byte-order mark is not part of the story.
  if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);

  std::string out;
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const auto encoded = EncodeCp932(line);
    if (!encoded) return source + ":" + std::to_string(number) + ": " + Culprit(line);
    out += *encoded;
    out += "\r\n";
  }

  const std::string temporary = target + ".part";
  {
    std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
    file.write(out.data(), static_cast<std::streamsize>(out.size()));
    if (!file) return target + ": cannot write the file";
  }
  std::error_code error;
  std::filesystem::rename(temporary, target, error);
  if (error) return target + ": " + error.message();
  return {};
}

}  // namespace zurik::demo
