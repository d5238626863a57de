// `zurik --check --language LANG` on a small game with one of each fault, and on the demo,
// whose English translation must stay clean.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <string>
#include <vector>

#include "build_paths.h"
#include "program_run.h"
#include "support/game_folder.h"

namespace zurik {
namespace {

using test::Printed;
using test::RunZurik;

// A PO header entry with an empty msgid that declares the language and UTF-8. It spans five lines,
// counting its closing blank line, so the first entry appended after it begins on the sixth line
// of the file.
const std::string kHeader =
    "msgid \"\"\nmsgstr \"\"\n\"Language: en\\n\"\n"
    "\"Content-Type: text/plain; charset=UTF-8\\n\"\n\n";

// Builds one PO entry, optionally flagged fuzzy, with the strings pasted in as given, so callers
// must pass text already escaped for PO. An unflagged entry takes four lines: msgctxt, msgid,
// msgstr and a blank separator.
std::string Entry(const std::string& context, const std::string& id, const std::string& str,
                  bool fuzzy = false) {
  return std::string(fuzzy ? "#, fuzzy\n" : "") + "msgctxt \"" + context + "\"\nmsgid \"" + id +
         "\"\nmsgstr \"" + str + "\"\n\n";
}

// The line of a file on which `text` begins.
int LineOf(const std::string& file, const std::string& text) {
  const size_t at = file.find(text);
  // A text that is not in the file records a test failure here, naming the text that was looked
  // for.
  EXPECT_NE(at, std::string::npos) << text;
  return 1 + static_cast<int>(std::count(file.begin(), file.begin() + at, '\n'));
}

// Concatenates `text` `times` times, and gives an empty string for zero or fewer. Repeated("ab",
// 3) gives "ababab".
std::string Repeated(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

// Matches anywhere in the output, so an expectation may give only the start of a printed line.
bool Has(const std::string& out, const std::string& line) {
  return out.find(line) != std::string::npos;
}

// Builds a small game of one scenario and three translation files, each holding deliberate faults,
// which the tests then hand to the real program.
class LanguageCheck : public ::testing::Test {
 protected:
  void SetUp() override {
    work_.WriteScenario("game/open.scn",
                        "海だ。^\n"
                        "空だ。;雲だ。^\n"
                        "風だ。^\n"
                        "山だ。^\n"
                        "川だ。^\n"
                        "SELECT1:行く|a\n"
                        "*:a\n"
                        "EXIT:\n"
                        "長い。^\n"
                        "SELECT1:短い|a\n");
    story_ = kHeader + Entry("open.scn:1", "海だ。^", "The sea.^") +
             Entry("open.scn:2", "空だ。;雲だ。^", "The sky. Clouds.^") +
             Entry("open.scn:3", "風だ。^", "Wind.^", true) + Entry("open.scn:4", "山だ。^", "") +
             Entry("open.scn:6", "行く", "Go") + Entry("open.scn:99", "星だ。^", "Stars.^") +
             Entry("open.scn:5", "川の音。^", "The river's sound.^") +
             Entry("open.scn:9", "長い。^", Repeated("It goes on and on. ", 120) + "^") +
             Entry("open.scn:10", "短い", Repeated("A choice far too long ", 8));
    broken_ = kHeader + "msgctxt \"screen:menu\"\nmsgid \"終了(&Q)\"\nmsgstr \"&Quit\n";
    latin1_ =
        "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=ISO-8859-1\\n\"\n\n"
        "msgctxt \"screen:menu\"\nmsgid \"x\"\nmsgstr \"\xe9\"\n";
    // All three files lie in the same translations/en/ folder, so one check reads them all.
    work_.WriteRaw("game/translations/en/a.po", story_);
    work_.WriteRaw("game/translations/en/b.po", broken_);
    work_.WriteRaw("game/translations/en/c.po", latin1_);
  }

  test::GameFolder work_;
  std::string story_, broken_, latin1_;
};

// Each finding is checked whole: its file path, its line, its severity and its wording.
TEST_F(LanguageCheck, NamesEachFaultWithItsFileAndLine) {
  const Printed printed =
      RunZurik(work_, {"--check", "--language", "en", "--game", work_.Path() + "game"});
  // The three error findings make the run end with status 1, and stderr is shown if it does not.
  EXPECT_EQ(printed.status, 1) << printed.err;
  const std::string& out = printed.out;
  // Builds the "translations/en/FILE:LINE: " prefix from the line where the entry's msgctxt stands
  // in the bytes written. Edits to the PO text above therefore move the expected line with them.
  const auto at = [&](const std::string& file, const std::string& bytes, const std::string& text) {
    return "translations/en/" + file + ":" + std::to_string(LineOf(bytes, text)) + ": ";
  };
  // The files' own faults: marks, syntax, charset.
  EXPECT_TRUE(Has(out, at("a.po", story_, "msgctxt \"open.scn:2\"") +
                           "error: the translation drops the mark \";\" (1 in the original, 0 in "
                           "the translation); the original is shown\n"))
      << out;
  EXPECT_TRUE(Has(out,
                  "translations/en/b.po:8: error: syntax error: a string must stand in "
                  "double quotes\n"))
      << out;
  EXPECT_TRUE(Has(out,
                  "translations/en/c.po:1: error: the charset is \"ISO-8859-1\"; "
                  "translations are read in UTF-8 only (charset=UTF-8)\n"))
      << out;
  // How far it has come.
  EXPECT_TRUE(Has(out, at("a.po", story_, "msgctxt \"open.scn:3\"") +
                           "warning: fuzzy, so the original is shown: open.scn:3 \"風だ。^\"\n"))
      << out;
  EXPECT_TRUE(Has(out, at("a.po", story_, "msgctxt \"open.scn:4\"") +
                           "warning: untranslated: open.scn:4 \"山だ。^\"\n"))
      << out;
  // A scenario text with no matching entry is reported at the scenario's own place, not in a PO
  // file.
  EXPECT_TRUE(
      Has(out, "open.scn:5: warning: untranslated, no entry in translations/en/: \"川だ。^\"\n"))
      << out;
  // What the game no longer has.
  EXPECT_TRUE(Has(out, at("a.po", story_, "msgctxt \"open.scn:99\"") +
                           "warning: the context \"open.scn:99\" names no place in the game "
                           "(zurik --extract-text --merge en brings it up to date)\n"))
      << out;
  // The entry sits at the right context but its msgid no longer matches the scenario text there.
  // The line is matched only up to that point.
  EXPECT_TRUE(Has(out, at("a.po", story_, "msgctxt \"open.scn:5\"") +
                           "warning: the source text \"川の音。^\" no longer stands at open.scn:5"))
      << out;
  // What does not fit, laid out with the real font.
  EXPECT_TRUE(Has(out, at("a.po", story_, "msgctxt \"open.scn:9\"") +
                           "warning: the page from open.scn:9 to open.scn:9 runs below the text "
                           "window\n"))
      << out;
  // Only the start of the shown choice is given, since how much of it fits depends on the real
  // font's widths.
  EXPECT_TRUE(Has(out, at("a.po", story_, "msgctxt \"open.scn:10\"") +
                           "warning: the choice of open.scn:10 is too wide for its row; it shows "
                           "as \"A choice far too long"))
      << out;
  // The shortened choice ends with an ellipsis before the closing quote.
  EXPECT_TRUE(Has(out, "…\"\n")) << out;
  // The two that are well are not named.
  EXPECT_FALSE(Has(out, "open.scn:1 ")) << out;
  EXPECT_FALSE(Has(out, "open.scn:6 ")) << out;
  // A summary starting with the language tag goes to stderr, and the findings go to stdout.
  EXPECT_TRUE(Has(printed.err, "en: ")) << printed.err;
}

TEST_F(LanguageCheck, CountsAsJson) {
  const Printed printed =
      RunZurik(work_, {"--check", "--language", "en", "--json", "--game", work_.Path() + "game"});
  EXPECT_EQ(printed.status, 1);
  // Text that is not JSON yields an empty object, so every field check below would then fail.
  const QJsonObject root = QJsonDocument::fromJson(QByteArray::fromStdString(printed.out)).object();
  EXPECT_EQ(root["language"].toString(), "en");
  // The six story texts and two captions, and the engine's own texts (none translated here).
  const int texts = root["texts"].toInt();
  // The total also counts texts outside the scenario, so it exceeds the story's own.
  EXPECT_GT(texts, 8);
  EXPECT_EQ(root["translated"].toInt(), 4);
  EXPECT_EQ(root["fuzzy"].toInt(), 1);
  // Untranslated is whatever is neither translated nor fuzzy: texts − 4 − 1.
  EXPECT_EQ(root["untranslated"].toInt(), texts - 5);
  // The dropped ";" in a.po, the syntax error in b.po and the charset of c.po: the same three
  // errors printed in the text form.
  EXPECT_EQ(root["errors"].toInt(), 3);
  int placed = 0;
  for (const QJsonValue& f : root["findings"].toArray())
    if (f.toObject()["file"].toString() == "translations/en/a.po") ++placed;
  EXPECT_EQ(placed, 7);
}

TEST(LanguageCheckOfTheDemo, TheEnglishTranslationIsClean) {
  test::GameFolder work;
  const Printed printed =
      RunZurik(work, {"--check", "--language", "en", "--game", ZURIK_PROGRAM_DIR});
  // A clean check ends with status 0 and prints no findings at all. Only the summary on stderr
  // remains.
  EXPECT_EQ(printed.status, 0);
  EXPECT_EQ(printed.out, "");
  EXPECT_TRUE(Has(printed.err, "0 untranslated, 0 fuzzy\n0 errors, 0 warnings\n")) << printed.err;
}

TEST(LanguageCheckOfTheDemo, ALanguageWithoutATranslationIsAnError) {
  test::GameFolder work;
  // Asking for a language that has no folder is an error placed at the folder path.
  Printed printed = RunZurik(work, {"--check", "--language", "fr", "--game", ZURIK_PROGRAM_DIR});
  EXPECT_EQ(printed.status, 1);
  EXPECT_TRUE(Has(printed.out, "translations/fr/: error: the game has no translation fr"))
      << printed.out;
  // A value containing a path such as "../en" is refused as a tag instead of being looked up as a
  // folder.
  printed = RunZurik(work, {"--check", "--language", "../en", "--game", ZURIK_PROGRAM_DIR});
  EXPECT_EQ(printed.status, 1);
  EXPECT_TRUE(Has(printed.out, "is not a language tag")) << printed.out;
}

}  // namespace
}  // namespace zurik
