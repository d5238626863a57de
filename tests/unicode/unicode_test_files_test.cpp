// The line breaking and grapheme clusters against the test files of the Unicode Character
// Database the tables were made from: every case of both.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "unicode/grapheme.h"
#include "unicode/line_break.h"
#include "unicode/unicode_properties.h"

namespace zurik {
namespace {

// One case: the code points, and for each place between them (the start and the end too)
// whether the file marks a break there ("÷") or none ("×").
struct BreakCase {
  int line = 0;
  std::u32string text;
  std::vector<bool> breaks;
  std::string source;
};

std::vector<BreakCase> ReadCases(const std::string& path) {
  std::ifstream in(path);
  EXPECT_TRUE(in) << "cannot read " << path;
  std::vector<BreakCase> cases;
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    const std::string data = line.substr(0, line.find('#'));
    std::istringstream words(data);
    BreakCase c;
    c.line = number;
    c.source = data;
    for (std::string word; words >> word;) {
      if (word == "\u00F7")
        c.breaks.push_back(true);
      else if (word == "\u00D7")
        c.breaks.push_back(false);
      else
        c.text.push_back(static_cast<char32_t>(std::stoul(word, nullptr, 16)));
    }
    if (c.text.empty()) continue;
    EXPECT_EQ(c.breaks.size(), c.text.size() + 1) << path << ":" << number;
    cases.push_back(std::move(c));
  }
  return cases;
}

std::string DataFile(const char* name) {
  return std::string(ZURIK_UNICODE_DATA) + "/auxiliary/" + name;
}

TEST(UnicodeTestFiles, TablesComeFromTheDatabaseTheTestsBelongTo) {
  std::ifstream in(DataFile("LineBreakTest.txt"));
  std::string first;
  std::getline(in, first);
  EXPECT_NE(first.find(std::string("-") + UnicodeVersion() + ".txt"), std::string::npos) << first;
}

TEST(UnicodeTestFiles, EveryLineBreakCasePasses) {
  const std::vector<BreakCase> cases = ReadCases(DataFile("LineBreakTest.txt"));
  ASSERT_GT(cases.size(), 7000u);
  int failures = 0;
  for (const BreakCase& c : cases) {
    const std::vector<LineBreakAction> actions = LineBreakActions(c.text);
    std::vector<bool> got(actions.size());
    for (size_t i = 0; i < actions.size(); ++i) got[i] = actions[i] != LineBreakAction::None;
    got[0] = false;  // the file marks the start "×": no line breaks before the text
    if (got != c.breaks && ++failures <= 20) ADD_FAILURE() << "line " << c.line << ": " << c.source;
  }
  EXPECT_EQ(failures, 0);
}

TEST(UnicodeTestFiles, EveryGraphemeClusterCasePasses) {
  const std::vector<BreakCase> cases = ReadCases(DataFile("GraphemeBreakTest.txt"));
  ASSERT_GT(cases.size(), 600u);
  int failures = 0;
  for (const BreakCase& c : cases) {
    std::vector<bool> got(c.text.size() + 1, false);
    for (size_t b : GraphemeBoundaries(c.text)) got[b] = true;
    got[0] = true;  // the file marks the start "÷"
    if (got != c.breaks && ++failures <= 20) ADD_FAILURE() << "line " << c.line << ": " << c.source;
  }
  EXPECT_EQ(failures, 0);
}

}  // namespace
}  // namespace zurik
