// A translation as the engine asks it: by context and source, fuzzy and empty entries not
// shown, bad entries left out with their file and line; found in translations/LANG/ folders of
// the game and of the player's own folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/headless/headless_platform.h"
#include "support/game_folder.h"
#include "translation/liner_places.h"
#include "translation/screens.h"
#include "translation/translation.h"
#include "translation/translation_folders.h"

namespace zurik {
namespace {

std::string Po(const std::string& entries) {
  return "msgid \"\"\nmsgstr \"\"\n\"Content-Type: text/plain; charset=UTF-8\\n\"\n\n" + entries;
}

// Escapes are not added, so callers write PO escapes such as \\\" themselves.
std::string Entry(const std::string& context, const std::string& id, const std::string& str,
                  bool fuzzy = false) {
  return std::string(fuzzy ? "#, fuzzy\n" : "") + "msgctxt \"" + context + "\"\nmsgid \"" + id +
         "\"\nmsgstr \"" + str + "\"\n\n";
}

TEST(Translation, TwoEqualLinesInTwoPlacesAreTranslatedApart) {
  Translation t("en");
  std::vector<std::string> problems;
  // The same source at two contexts gives two separate entries.
  t.AddPoFile("en.po",
              Po(Entry("rik.scn:14", "「……うん」^", "\\\"...Yeah.\\\"^") +
                 Entry("rik_2.scn:40", "「……うん」^", "\\\"...I know.\\\"^")),
              problems);
  // The message is streamed only on failure, so front() is never reached on an empty vector.
  ASSERT_TRUE(problems.empty()) << problems.front();
  // Find returns null when the original is to be shown. The assert keeps the dereferences below
  // from reaching a null pointer.
  ASSERT_NE(t.Find(ScenarioContext("rik.scn", 14), "「……うん」^"), nullptr);
  // The \" escape from the PO file comes back as a plain quote.
  EXPECT_EQ(*t.Find("rik.scn:14", "「……うん」^"), "\"...Yeah.\"^");
  EXPECT_EQ(*t.Find("rik_2.scn:40", "「……うん」^"), "\"...I know.\"^");
  // Another line, another source at the same place, or no context: the original is shown.
  EXPECT_EQ(t.Find("rik.scn:15", "「……うん」^"), nullptr);
  EXPECT_EQ(t.Find("rik.scn:14", "「うん」^"), nullptr);
  EXPECT_EQ(t.Find("", "「……うん」^"), nullptr);
  EXPECT_EQ(t.Tag(), "en");
}

TEST(Translation, FuzzyAndEmptyEntriesAreNotShown) {
  Translation t("de");
  std::vector<std::string> problems;
  // One fuzzy, one empty, one engine-screen entry and one obsolete entry.
  t.AddPoFile("de.po",
              Po(Entry("a.scn:1", "一", "Eins", true) + Entry("a.scn:2", "二", "") +
                 Entry(ScreenContext(screens::kMenu), "終了(&Q)", "&Beenden") +
                 "#~ msgctxt \"a.scn:3\"\n#~ msgid \"三\"\n#~ msgstr \"Drei\"\n"),
              problems);
  ASSERT_TRUE(problems.empty()) << problems.front();
  EXPECT_EQ(t.Find("a.scn:1", "一"), nullptr);
  EXPECT_EQ(t.Find("a.scn:2", "二"), nullptr);
  // An obsolete entry is never shown.
  EXPECT_EQ(t.Find("a.scn:3", "三"), nullptr);
  ASSERT_NE(t.Find("screen:menu", "終了(&Q)"), nullptr);
  EXPECT_EQ(*t.Find("screen:menu", "終了(&Q)"), "&Beenden");
  // The check still sees the fuzzy and the untranslated one.
  EXPECT_EQ(t.Entries().size(), 3u);
}

TEST(Translation, AMarkDroppedOrAddedLeavesTheOriginal) {
  Translation t("en");
  std::vector<std::string> problems;
  t.AddPoFile("en.po",
              Po(Entry("a.scn:1", "海だ。;空だ。^", "The sea. The sky.^") +
                 Entry("a.scn:2", "$くん", "Mr. $ and $") + Entry("a.scn:3", "坂^", "Slope") +
                 Entry("a.scn:4", "ok;^", "fine;^") +
                 // The engine's own texts and the liner notes carry no marks: a semicolon
                 // there is a semicolon.
                 Entry("screen:message", "よろしいですか？", "Sure; really?") +
                 Entry("liner.scn:3", "あとがき", "After; words $")),
              problems);
  // Only the three scenario entries with changed mark counts are reported. The screen and liner
  // entries are exempt.
  ASSERT_EQ(problems.size(), 3u);
  EXPECT_EQ(problems[0],
            "en.po:5: the translation drops the mark \";\" (1 in the original, 0 in the "
            "translation); the original is shown");
  EXPECT_NE(problems[1].find("en.po:9: the translation adds the mark \"$\""), std::string::npos);
  EXPECT_NE(problems[2].find("en.po:13: the translation drops the mark \"^\""), std::string::npos);
  EXPECT_EQ(t.Find("a.scn:1", "海だ。;空だ。^"), nullptr);
  EXPECT_EQ(t.Find("a.scn:3", "坂^"), nullptr);
  // Matching counts of each mark keep the entry, even with different text around the marks.
  EXPECT_NE(t.Find("a.scn:4", "ok;^"), nullptr);
  EXPECT_NE(t.Find("screen:message", "よろしいですか？"), nullptr);
  EXPECT_NE(t.Find("liner.scn:3", "あとがき"), nullptr);
}

TEST(LinerPlaces, EachBlockAtItsFirstText) {
  // Empty lines open the first block; "*" lines end blocks, one of them with no text at all.
  const std::string notes = "\r\n\r\nあとがき\r\n\r\n本文\r\n*\r\n人物\r\n* *\r\n*\r\n\r\n最後";
  EXPECT_EQ(LinerBlockLines(notes), (std::vector<int>{3, 7, 9, 11}));
  EXPECT_EQ(LinerBlockLines(""), std::vector<int>{1});
  // Scenario contexts keep marks. Screen contexts do not, nor does the liner context written in
  // capitals, nor liner.ini.
  EXPECT_TRUE(ContextKeepsMarks("rik.scn:12"));
  EXPECT_FALSE(ContextKeepsMarks("screen:menu"));
  EXPECT_FALSE(ContextKeepsMarks("LINER.SCN:3"));
  EXPECT_FALSE(ContextKeepsMarks("liner.ini:4"));
}

TEST(Translation, AContextThatNamesNoPlaceIsLeftOut) {
  Translation t("en");
  std::vector<std::string> problems;
  t.AddPoFile("x.po", Po(Entry("a.scn:1", "一", "One") + Entry("gone.scn:7", "七", "Seven")),
              problems);
  // Entries whose context is not in the list are dropped with one problem each. A listed place
  // with no entry, such as screen:menu here, is not reported.
  t.KeepKnownPlaces({"a.scn:1", "screen:menu"}, problems);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0],
            "x.po:9: the context \"gone.scn:7\" names no place in the game; the entry is not used");
  EXPECT_NE(t.Find("a.scn:1", "一"), nullptr);
  EXPECT_EQ(t.Find("gone.scn:7", "七"), nullptr);
}

TEST(Translation, AnEntryInTwoFilesIsToldAndTheFirstShown) {
  Translation t("en");
  std::vector<std::string> problems;
  t.AddPoFile("a.po", Po(Entry("a.scn:1", "一", "One")), problems);
  // The same context and source in a later file is reported as a duplicate.
  t.AddPoFile("b.po", Po(Entry("a.scn:1", "一", "Uno")), problems);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0].substr(0, 9), "b.po:5: d");
  // The file added first keeps its text, so the order of AddPoFile calls decides which entry wins.
  EXPECT_EQ(*t.Find("a.scn:1", "一"), "One");
}

TEST(LanguageNames, OwnNamesAndTags) {
  EXPECT_EQ(LanguageOwnName("en"), "English");
  EXPECT_EQ(LanguageOwnName("de"), "Deutsch");
  EXPECT_EQ(LanguageOwnName("pt-BR"), "Português (Brasil)");
  EXPECT_EQ(LanguageOwnName("es-MX"), "Español (MX)");
  // A tag with no known name is shown as the tag itself.
  EXPECT_EQ(LanguageOwnName("xx"), "xx");
  for (const char* tag : {"en", "pt-BR", "zh-Hant", "zh-Hant-TW", "es-419", "fil"})
    EXPECT_TRUE(IsLanguageTag(tag)) << tag;
  // These are refused: empty, capitals, underscores, empty or one-letter subtags, and tags with
  // too many parts.
  for (const char* name :
       {"", "EN", "english", "en_US", "en-", "-en", "e", "en-US-x-y", ".po", "README"})
    EXPECT_FALSE(IsLanguageTag(name)) << name;
}

// Keeps the game folder and the player's data folder apart, so a test can tell where a translation
// came from.
class TranslationFolders : public ::testing::Test {
 protected:
  void SetUp() override {
    platform_.gameFolder = game_.Path();
    platform_.dataHome = data_.Path();
  }
  // Creates any missing parent folders, and the stream closes at the end of the statement.
  void Write(const std::string& path, const std::string& bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
  }

  test::GameFolder game_, data_;
  HeadlessPlatform platform_;
};

// Only folders named by a language tag count, so "backup", README and the .txt file inside en are
// skipped.
TEST_F(TranslationFolders, EveryPoFileOfALanguageFolderIsRead) {
  Write(game_.Path() + "translations/en/story.po", Po(Entry("a.scn:1", "一", "One")));
  Write(game_.Path() + "translations/en/menus.po", Po(Entry("screen:menu", "終了(&Q)", "&Quit")));
  Write(game_.Path() + "translations/en/notes.txt", "not a translation");
  Write(game_.Path() + "translations/pt-BR/a.po", Po(Entry("a.scn:1", "一", "Um")));
  Write(game_.Path() + "translations/backup/a.po", Po(Entry("a.scn:1", "一", "?")));
  Write(game_.Path() + "translations/README", "a file beside the folders");
  const std::vector<FoundTranslation> found = FindTranslations(platform_);
  // en comes before pt-BR in the result.
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0].tag, "en");
  EXPECT_EQ(found[1].tag, "pt-BR");
  std::vector<std::string> problems;
  // Every .po file of the folder is merged into one translation.
  const Translation en = LoadTranslation(platform_, "en", problems);
  EXPECT_TRUE(problems.empty());
  EXPECT_EQ(*en.Find("a.scn:1", "一"), "One");
  EXPECT_EQ(*en.Find("screen:menu", "終了(&Q)"), "&Quit");
  // A language with no folder yields an empty translation.
  EXPECT_TRUE(LoadTranslation(platform_, "fr", problems).Empty());
}

// With the game folder read-only, translations are also looked for in the player's save folder,
// merged per language.
TEST_F(TranslationFolders, AGameFolderThatCannotBeWrittenHasThemInThePlayersFolder) {
  platform_.gameFolderReadOnly = true;
  // The two folders must differ, or the test could not tell them apart.
  const std::string save = platform_.SaveFolder();
  ASSERT_NE(save, game_.Path());
  Write(game_.Path() + "translations/en/a.po", Po(Entry("a.scn:1", "一", "One")));
  Write(save + "translations/en/b.po", Po(Entry("a.scn:2", "二", "Two")));
  Write(save + "translations/de/a.po", Po(Entry("a.scn:1", "一", "Eins")));
  // Counts languages, not folders: en appears in both places but is found once.
  ASSERT_EQ(FindTranslations(platform_).size(), 2u);
  std::vector<std::string> problems;
  const Translation en = LoadTranslation(platform_, "en", problems);
  EXPECT_TRUE(problems.empty());
  EXPECT_NE(en.Find("a.scn:1", "一"), nullptr);
  EXPECT_NE(en.Find("a.scn:2", "二"), nullptr);
  EXPECT_NE(LoadTranslation(platform_, "de", problems).Find("a.scn:1", "一"), nullptr);
}

// A link to a folder that no longer exists gives exactly one problem, and en.po in the save folder
// is not used.
TEST_F(TranslationFolders, AFolderThatCannotBeReadGivesTheOriginalAndOneMessage) {
  // The game folder's "en" leads nowhere (a link to a folder since removed); the player's
  // folder is not asked, as the translation is one whole.
  platform_.gameFolderReadOnly = true;
  Write(platform_.SaveFolder() + "translations/en/b.po", Po(Entry("a.scn:2", "二", "Two")));
  std::filesystem::create_directories(game_.Path() + "translations");
  std::filesystem::create_symlink(data_.Path() + "gone", game_.Path() + "translations/en");
  std::vector<std::string> problems;
  const Translation en = LoadTranslation(platform_, "en", problems);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0], game_.Path() +
                             "translations/en/: the translation folder cannot be read; the "
                             "original text is shown");
  EXPECT_TRUE(en.Empty());
}

}  // namespace
}  // namespace zurik
