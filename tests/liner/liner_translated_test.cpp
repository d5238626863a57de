// The liner notes read in a translation: the list's captions and each entry's text from the
// translation where it has them, the original elsewhere, and a switch while the screen is up.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/text_util.h"
#include "game/language_menu.h"
#include "liner/liner_game.h"

namespace zurik {
namespace {

using test::LinerGame;

// Entry 0's caption (liner.ini line 4) and text (liner.scn from line 1) are translated; entry
// 1's caption and text are not.
constexpr const char* kEnglish =
    "msgid \"\"\n"
    "msgstr \"\"\n"
    "\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
    "\n"
    "msgctxt \"liner.ini:4\"\n"
    "msgid \"あとがき\"\n"
    "msgstr \"Afterword\"\n"
    "\n"
    "msgctxt \"liner.scn:1\"\n"
    "msgid \"あとがき\\r\\n\\r\\n本文\"\n"
    "msgstr \"Afterword\\r\\n\\r\\nThe naïve café owner's résumé grew longer with every "
    "season, until the whole village knew it by heart and could recite it backwards.\"\n";

// The msgstr of entry 0's text with its escapes resolved: what TextState().text must hold while
// English is shown.
const std::string kTranslatedText =
    "Afterword\r\n\r\nThe naïve café owner's résumé grew longer with every season, until the "
    "whole village knew it by heart and could recite it backwards.";

struct TranslatedLiner : LinerGame {
  // Built open with the English .po, so each test starts with the screen already up in English.
  TranslatedLiner() : LinerGame(test::kLinerScn, test::kLinerIni, true, kEnglish) {}
};

// Splits on space, CR and LF and drops empty pieces; the appended space flushes the last word. For
// example, "a  b\r\nc" gives a, b and c.
std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::string word;
  for (const char c : text + " ") {
    if (c == ' ' || c == '\r' || c == '\n') {
      if (!word.empty()) words.push_back(word);
      word.clear();
    } else {
      word += c;
    }
  }
  return words;
}

// Each row fits the box and holds only whole words of `text`.
void ExpectWholeWords(const std::vector<std::string>& rows, const std::string& text, Platform& p,
                      const FontSpec& font, int width) {
  // Each word of each row must be one of the text's words; a word cut at a row end would appear as
  // a fragment missing from that list.
  const std::vector<std::string> words = Words(text);
  for (const std::string& row : rows) {
    EXPECT_LE(p.TextWidth(TrimSpaces(row), font), width) << row;
    for (const std::string& word : Words(row))
      EXPECT_NE(std::find(words.begin(), words.end(), word), words.end())
          << "a word is split: " << row;
  }
}

TEST(TranslatedLiner, TheListAndTextsShowTheTranslationWhereItHasThemAndTheOriginalElsewhere) {
  TranslatedLiner g;
  EXPECT_EQ(g.ListState().items, (std::vector<std::string>{"Afterword", "制作"}));
  EXPECT_EQ(g.TextState().text, kTranslatedText);
  // Marks the shown text as coming from the translation; its rows are expected to break only after
  // spaces.
  EXPECT_TRUE(g.TextState().translated);
  const std::vector<std::string>& rows = g.TextState().rows;
  ASSERT_GT(rows.size(), 3u) << "the long sentence wraps";
  EXPECT_EQ(rows[0], "Afterword");
  EXPECT_EQ(rows[1], "");
  std::string joined;
  // Rows from index 2 hold the wrapped sentence. Every row but the last ends in a space, and
  // joined they must give the sentence back exactly.
  for (size_t i = 2; i < rows.size(); ++i) {
    joined += rows[i];
    if (i + 1 < rows.size()) {
      EXPECT_EQ(rows[i].back(), ' ') << "row " << i << ": " << rows[i];
    }
  }
  EXPECT_EQ("Afterword\r\n\r\n" + joined, kTranslatedText) << "nothing lost or added";
  ExpectWholeWords(rows, kTranslatedText, g.platform, g.TextBox().font,
                   text_box::WrapWidth(g.TextBox()));

  g.Choose(1);
  EXPECT_EQ(g.TextState().text, "制作") << "an untranslated text shows the original";
  EXPECT_FALSE(g.TextState().translated);
}

TEST(TranslatedLiner, ASwitchWhileTheScreenIsUpShowsItInTheNewLanguage) {
  TranslatedLiner g;
  // Switching to "ja" with the screen up rebuilds the list and the text from the original and
  // keeps listIndex 0. Switching back to "en" restores the English.
  ChooseLanguage(*g.engine, "ja");
  EXPECT_EQ(g.ListState().items, (std::vector<std::string>{"あとがき", "制作"}));
  EXPECT_EQ(g.TextState().text, "あとがき\r\n\r\n本文");
  EXPECT_EQ(g.TextState().rows, (std::vector<std::string>{"あとがき", "", "本文"}))
      << "the original keeps its own wrapping";
  EXPECT_EQ(g.ListState().listIndex, 0);

  ChooseLanguage(*g.engine, "en");
  EXPECT_EQ(g.ListState().items[0], "Afterword");
  EXPECT_EQ(g.TextState().text, kTranslatedText);
}

TEST(TranslatedLiner, TranslatedTextsWrapOnlyWhereTheLineBreakingRulesAllow) {
  // A plain LinerGame is enough, since WrapTranslated is called directly with the platform and the
  // box's font.
  LinerGame g;
  Platform& p = g.platform;
  const FontSpec& font = g.TextBox().font;
  const int width = text_box::WrapWidth(g.TextBox());
  struct Case {
    const char* what;
    std::string text;
  };
  const Case cases[] = {
      {"accented words are whole",
       "Ça a été une très longue journée à l'hôtel, où l'élève naïf a rêvé d'Éloïse, "
       "puis s'est réveillé à l'aube pour écrire à sa sœur."},
      {"Cyrillic breaks between words",
       "Съешь же ещё этих мягких французских булок, да выпей чаю, пока история ждёт "
       "читателя у окна."},
      {"a word longer than a row is broken by grapheme",
       std::string(30, 'W') + "é" + std::string(30, 'W') + "e\u0301" + std::string(30, 'W')},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> rows = text_box::WrapTranslated(p, c.text, font, width);
    test::ExpectWrappedWithin(rows, c.text, p, font, width, c.what);
    for (const std::string& row : rows) {
      // Every row must be valid UTF-8, so no multi-byte character is cut at a row end.
      EXPECT_TRUE(IsValidUtf8(row)) << c.what;
      EXPECT_NE(row.substr(0, 2), "\u0301") << c.what << ": an accent left its letter";
    }
  }
  // Only the first two cases have spaces to break at, so only they are checked for whole words and
  // rows ending in a space.
  for (const Case* c : {&cases[0], &cases[1]}) {
    const std::vector<std::string> rows = text_box::WrapTranslated(p, c->text, font, width);
    ExpectWholeWords(rows, c->text, p, font, width);
    for (size_t i = 0; i + 1 < rows.size(); ++i)
      EXPECT_EQ(rows[i].back(), ' ') << c->what << ": row " << i << " ends at a word's end";
  }
  // Line ends split rows as in Wrap, and an empty text gives one empty row, not none.
  EXPECT_EQ(text_box::WrapTranslated(p, "one\r\n\r\ntwo\nthree\rfour", font, width),
            (std::vector<std::string>{"one", "", "two", "three", "four"}));
  EXPECT_EQ(text_box::WrapTranslated(p, "", font, width), (std::vector<std::string>{""}));
}

}  // namespace
}  // namespace zurik
