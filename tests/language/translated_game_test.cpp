// A game with a translation beside it, played as a reader plays it: the text and captions the
// reader sees, the language menu, the switch in the middle of a line, the setting, the first
// start on the desktop's language, the log's `shown` field and read-aloud.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "base/keys.h"
#include "base/text_util.h"
#include "bookmarks/shiori_screen.h"
#include "comforts/history.h"
#include "dialogs/dialog_texts.h"
#include "game/settings_sections.h"
#include "kernel/menu.h"
#include "language/shown_language.h"
#include "settings/settings.h"
#include "support/harness.h"

namespace zurik {
namespace {

// The numbers are scenario line numbers; the translation's msgctxt "open.scn:N" keys its entries
// by them. "$" marks where the hero's name is put in, and the "*:" lines are the labels the
// choices jump to.
constexpr const char* kStory =
    "こんにちは、$さん\n"  // 1: translated, the name put in
    "二行目です\n"         // 2: untranslated
    "三行目です\n"         // 3: fuzzy
    "SELECT1:はい|yes\n"   // 4
    "SELECT2:いいえ|no\n"  // 5: untranslated
    "SELECT3:|\n"          // 6
    "*:yes\n"
    "はいを選んだ\n"  // 8
    "EXIT:\n"
    "*:no\n"
    "いいえを選んだ\n"  // 11
    "EXIT:\n";

constexpr const char* kEnglish =
    "msgid \"\"\n"
    "msgstr \"\"\n"
    "\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
    "\"Language: en\\n\"\n"
    "\n"
    "msgctxt \"open.scn:1\"\n"
    "msgid \"こんにちは、$さん\"\n"
    "msgstr \"Hello, $!\"\n"
    "\n"
    "msgctxt \"open.scn:2\"\n"
    "msgid \"二行目です\"\n"
    "msgstr \"\"\n"
    "\n"
    "#, fuzzy\n"
    "msgctxt \"open.scn:3\"\n"
    "msgid \"三行目です\"\n"
    "msgstr \"The third line\"\n"
    "\n"
    "msgctxt \"open.scn:4\"\n"
    "msgid \"はい\"\n"
    "msgstr \"Yes, of course\"\n"
    "\n"
    "msgctxt \"open.scn:8\"\n"
    "msgid \"はいを選んだ\"\n"
    "msgstr \"You said yes.\"\n"
    "\n"
    "msgctxt \"screen:message\"\n"
    "msgid \"終了します。よろしいですか？\"\n"
    "msgstr \"Quit the game?\"\n";

constexpr const char* kGerman =
    "msgid \"\"\n"
    "msgstr \"\"\n"
    "\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
    "\n"
    "msgctxt \"open.scn:1\"\n"
    "msgid \"こんにちは、$さん\"\n"
    "msgstr \"Hallo, $!\"\n";

// The header every translation file of these tests opens with.
constexpr const char* kPoHeader =
    "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n\n";

// A game with English and German translations, keeping its settings in a folder of its own.
struct TranslatedGame : test::Harness {
  // Collects the platform's log for ShownInLog and the dialog checks; it belongs to the derived
  // struct, so it goes before the harness, which is why the destructor detaches it.
  std::ostringstream log;

  // Settings and player data are kept under the game folder, so a Restart reads what the run
  // before it stored. Passing false leaves the game with no translations folder.
  explicit TranslatedGame(bool withTranslations = true) {
    platform.configFolder = folder.Path() + "config/";
    platform.playerDataFolder = folder.Path() + "player/";
    platform.log.SetStream(&log);
    folder.WriteScenario("open.scn", kStory);
    if (withTranslations) {
      WriteTranslation("en", "game.po", kEnglish);
      WriteTranslation("de", "alles.po", kGerman);
    }
  }
  // The log goes before the harness, whose platform would write the event still held into it.
  ~TranslatedGame() { platform.log.SetStream(nullptr); }
  void WriteTranslation(const std::string& tag, const std::string& name,
                        const std::string& po) const {
    folder.WriteRaw("translations/" + tag + "/" + name, po);
  }
  // Starts again on the same folders, as the player starts the program again.
  void Restart(std::optional<std::string> commandLine = std::nullopt,
               std::vector<std::string> desktop = {}) {
    // Only an engine that got as far as loading its settings is closed; the next engine is then
    // built on the same platform, so folders, diagnostics and spoken text carry over.
    if (engine->settingsLoaded) engine->CloseNow();
    engine = std::make_unique<Game>(platform);
    engine->checkFrames = true;
    StartIn(std::move(commandLine), std::move(desktop));
  }
  void StartIn(std::optional<std::string> commandLine, std::vector<std::string> desktop = {}) {
    // Both must be set before Start, which picks the language; TypeOut then finishes typing so
    // Shown returns the whole first line.
    engine->Part<ShownLanguage>().commandLine = std::move(commandLine);
    engine->Part<ShownLanguage>().desktop = std::move(desktop);
    Start();
    TypeOut();
  }
  std::string Shown() const { return ToUtf8(engine->window.mText); }
  bool Translated() const { return engine->window.mTextTranslated; }
  std::string Caption(int row) const {
    const LabelPair* rows[] = {&engine->controls.lblSelect1, &engine->controls.lblSelect2,
                               &engine->controls.lblSelect3};
    // Rows are numbered 1 to 3 as in SELECT1..3; the caption checked is the one at index 1 of each
    // pair.
    return (*rows[row - 1])[1].caption;
  }
  const MenuItem* Item(const std::string& name) { return FindMenuItem(engine->menus, name); }
  std::vector<std::string> LanguageMenu() {
    std::vector<std::string> items;
    for (const MenuItem& item : Item("mnuLanguage")->items)
      items.push_back((item.checked ? "* " : "") + item.caption);
    return items;
  }
  // The `shown` fields of the log's line events, by line number ("" where there is none).
  std::vector<std::pair<int, std::string>> ShownInLog() const {
    std::vector<std::pair<int, std::string>> shown;
    std::istringstream in(log.str());
    // Each log line is one event. The line number is read after "\"line\":" (7 characters), and
    // the shown text runs from after "\"shown\":\"" (9 characters) up to the event's last quote,
    // so shown must be its last quoted value.
    for (std::string event; std::getline(in, event);) {
      if (event.find("\"ev\":\"line\"") == std::string::npos) continue;
      const size_t at = event.find("\"line\":");
      const int line = std::stoi(event.substr(at + 7));
      const size_t field = event.find("\"shown\":\"");
      shown.emplace_back(line, field == std::string::npos
                                   ? ""
                                   : event.substr(field + 9, event.rfind('"') - field - 9));
    }
    return shown;
  }
};

TEST(TranslatedGame, ShowsEachLineAndCaptionFromTheChosenTranslationAndTheOriginalWhereItHasNone) {
  TranslatedGame g;
  // The command line names English, so the first line comes from kEnglish.
  g.StartIn("en");
  // The translation keeps "$", and the hero's name goes into the translated text.
  EXPECT_EQ(g.Shown(), "Hello, 晴彦!") << "the name is put in after translating";
  EXPECT_TRUE(g.Translated());
  g.Next();
  g.TypeOut();
  EXPECT_EQ(g.Shown(), "二行目です") << "untranslated";
  EXPECT_FALSE(g.Translated());
  g.Next();
  g.TypeOut();
  EXPECT_EQ(g.Shown(), "三行目です") << "fuzzy entries are not shown";
  EXPECT_FALSE(g.Translated());
  g.Next();
  ASSERT_EQ(g.engine->window.mSelecting, kTrue);
  EXPECT_EQ(g.Caption(1), "Yes, of course");
  EXPECT_EQ(g.Caption(2), "いいえ");
  g.engine->KeyDown(kKey1);
  g.TypeOut();
  EXPECT_EQ(g.Shown(), "You said yes.");
  g.engine->CloseNow();
  // The log gives what was shown where it differs from the scenario's text.
  const std::vector<std::pair<int, std::string>> expected = {
      {1, "Hello, $!"},    {2, ""}, {3, ""}, {4, "Yes, of course"}, {5, ""}, {6, ""},
      {8, "You said yes."}};
  EXPECT_EQ(g.ShownInLog(), expected);
}

TEST(TranslatedGame, TheOriginalChangesNothing) {
  // The same game played in the original, and a game without translations: the same texts,
  // no `shown` field, no language menu.
  for (const bool withTranslations : {true, false}) {
    SCOPED_TRACE(withTranslations ? "translations found" : "no translations");
    TranslatedGame g(withTranslations);
    // With neither command line nor desktop languages, the original is shown.
    g.StartIn(std::nullopt);
    EXPECT_EQ(g.Shown(), "こんにちは、晴彦さん");
    EXPECT_FALSE(g.Translated());
    g.Next();
    g.Next();
    g.Next();
    EXPECT_EQ(g.Caption(1), "はい");
    g.engine->CloseNow();
    for (const auto& [line, shown] : g.ShownInLog()) EXPECT_EQ(shown, "") << "line " << line;
    // The language menu appears only when a translation exists.
    EXPECT_EQ(g.Item("mnuLanguage")->visible, withTranslations);
    // lineStart stays empty without translations, as the test's message says.
    EXPECT_EQ(g.engine->Part<ShownLanguage>().lineStart.has_value(), false)
        << "nothing is kept for a switch when there is nothing to switch to";
  }
}

TEST(TranslatedGame, TheMenuListsTheOriginalAndEachTranslationByItsOwnName) {
  TranslatedGame g;
  g.StartIn(std::nullopt);
  EXPECT_TRUE(g.Item("mnuLanguage")->visible);
  // The original comes first and is checked; German is listed by its own name though its file has
  // no Language header.
  EXPECT_EQ(g.LanguageMenu(),
            (std::vector<std::string>{"* 日本語 (オリジナル)", "Deutsch", "English"}));
  g.engine->MenuCommand("mnuLanguage:en");
  EXPECT_EQ(g.LanguageMenu(),
            (std::vector<std::string>{"日本語 (オリジナル)", "Deutsch", "* English"}));
  // platform.menus is the window's copy of the menu, checked apart from the engine's.
  const MenuItem* shown = FindMenuItem(g.platform.menus, "mnuLanguage:en");
  ASSERT_NE(shown, nullptr);
  EXPECT_TRUE(shown->checked) << "the window shows the menu as it is";
}

TEST(TranslatedGame, ASwitchShowsTheLineAgainInTheNewLanguageWhereItStarted) {
  TranslatedGame g;
  g.StartIn(std::nullopt);
  // Kept to check that the line is drawn again from the row where it began.
  const int16_t top = g.engine->globals.gTextY;
  g.engine->MenuCommand("mnuLanguage:en");
  EXPECT_EQ(g.Shown(), "Hello, 晴彦!");
  EXPECT_TRUE(g.Translated());
  EXPECT_EQ(g.engine->window.mTypePos, -1) << "a line shown whole is shown whole again";
  EXPECT_EQ(g.engine->globals.gTextY, top);
  g.engine->MenuCommand("mnuLanguage:de");
  EXPECT_EQ(g.Shown(), "Hallo, 晴彦!");
  g.engine->MenuCommand("mnuLanguage:ja");
  EXPECT_EQ(g.Shown(), "こんにちは、晴彦さん");
  EXPECT_FALSE(g.Translated());
  EXPECT_EQ(g.engine->window.mTypePos, -1);

  // Half-typed: typed again from its start in the new language.
  g.Next();
  // Three timer ticks leave the line half-typed.
  g.Advance(g.engine->timerGranularity * 3);
  ASSERT_GT(g.engine->window.mTypePos, 1);
  g.engine->MenuCommand("mnuLanguage:en");
  // Typing goes on rather than showing the line whole.
  EXPECT_GT(g.engine->window.mTypePos, 0) << "still being typed";
  g.TypeOut();
  EXPECT_EQ(g.Shown(), "二行目です") << "untranslated: the original again";

  // The choice panel's captions follow.
  g.Next();
  g.Next();
  ASSERT_EQ(g.engine->window.mSelecting, kTrue);
  EXPECT_EQ(g.Caption(1), "Yes, of course");
  g.engine->MenuCommand("mnuLanguage:ja");
  EXPECT_EQ(g.Caption(1), "はい");
  EXPECT_EQ(g.engine->window.mSelecting, kTrue);
  // The panel keeps mSelecting set, and mTypePos stays 0 while it waits.
  EXPECT_EQ(g.engine->window.mTypePos, 0) << "the panel still waits for a pick";
}

TEST(TranslatedGame, TheChoiceIsKeptAndTheFirstStartFollowsTheDesktop) {
  TranslatedGame g;
  // Never chosen: the desktop's first language with a translation.
  g.StartIn(std::nullopt, {"fr-FR", "de-AT", "en"});
  EXPECT_EQ(g.Shown(), "Hallo, 晴彦!");
  // "ja-JP" is the original's language, so a Japanese desktop reads the original even though
  // English is listed after it.
  g.Restart(std::nullopt, {"ja-JP", "en"});
  EXPECT_EQ(g.Shown(), "こんにちは、晴彦さん") << "a Japanese desktop reads the original";
  // A missing settings file reads as "", so the check also passes when nothing was written at all.
  EXPECT_EQ(g.platform.ReadFileBytes(g.platform.configFolder + kSettingsFileName)
                .value_or("")
                .find("Language"),
            std::string::npos)
      << "nothing is stored until the reader chooses";

  g.engine->MenuCommand("mnuLanguage:en");
  g.Restart(std::nullopt, {"de"});
  EXPECT_EQ(g.Shown(), "Hello, 晴彦!") << "the choice outweighs the desktop";
  // The command line chooses for one run and leaves the choice stored.
  g.Restart("ja", {"de"});
  EXPECT_EQ(g.Shown(), "こんにちは、晴彦さん");
  g.Restart(std::nullopt, {});
  EXPECT_EQ(g.Shown(), "Hello, 晴彦!");
  // The original chosen is kept too, whatever the desktop reads.
  g.engine->MenuCommand("mnuLanguage:ja");
  g.Restart(std::nullopt, {"en"});
  EXPECT_EQ(g.Shown(), "こんにちは、晴彦さん");
}

TEST(TranslatedGame, AnUnknownLanguageOnTheCommandLineShowsTheOriginalAndSaysSo) {
  TranslatedGame g;
  // No "fr" translation exists, so the original is shown and a diagnostic names the option and the
  // available tags.
  g.StartIn("fr");
  EXPECT_EQ(g.Shown(), "こんにちは、晴彦さん");
  bool said = false;
  for (const std::string& d : g.platform.diagnostics)
    said |= d.find("--language fr") != std::string::npos && d.find("de en") != std::string::npos;
  EXPECT_TRUE(said) << "the author learns which translations there are";
}

TEST(TranslatedGame, ReadsAloudInTheLanguageShown) {
  TranslatedGame g;
  g.StartIn("en");
  g.engine->MenuCommand("mnuReadAloud");
  g.Next();
  g.Next();
  g.TypeOut();
  ASSERT_FALSE(g.platform.spoken.empty());
  // Spoken text is recorded as "say <tag> <text>"; the tag follows the chosen language even for a
  // line it leaves untranslated.
  EXPECT_EQ(g.platform.spoken.front(), "say en 二行目です")
      << "an untranslated line still goes to the translation's voice";
  g.engine->MenuCommand("mnuLanguage:ja");
  EXPECT_EQ(g.platform.spoken.back(), "say ja 三行目です") << "the line shown again is read again";
}

TEST(TranslatedGame, TheEngineTextsAndTheHerosNameFollowTheLanguage) {
  TranslatedGame g;
  // Added beside game.po: "screen:name-dialog" translates the hero's default name and
  // "screen:menu" a menu caption.
  g.WriteTranslation(
      "en", "engine.po",
      std::string(kPoHeader) +
          "msgctxt \"screen:name-dialog\"\nmsgid \"晴彦\"\nmsgstr \"Haruhiko\"\n\n"
          "msgctxt \"screen:menu\"\nmsgid \"オプション(&O)\"\nmsgstr \"Options(&O)\"\n");
  g.StartIn("en");
  EXPECT_EQ(g.Shown(), "Hello, Haruhiko!") << "the hero's name until the player gives one";
  EXPECT_EQ(g.Item("mnuPlayer")->caption, "Options(&O)");
  // The language menu's caption names both languages, so a reader can find it in any language.
  EXPECT_EQ(g.Item("mnuLanguage")->caption, "言語 / Language(&N)") << "the same in every language";
  // The queued Cancel answers the quit question, so the game keeps running for the rest of the
  // test.
  g.platform.answers.push_back(MsgAnswer::Cancel);
  g.engine->MenuCommand("mnuEnd");
  ASSERT_FALSE(g.platform.messages.empty());
  EXPECT_EQ(g.platform.messages.back().text, "Quit the game?");
  g.engine->MenuCommand("mnuLanguage:ja");
  EXPECT_EQ(g.Shown(), "こんにちは、晴彦さん");
  EXPECT_EQ(g.Item("mnuPlayer")->caption, "オプション(&O)");
}

TEST(TranslatedGame, TheDialogsShowTheirWordsInTheLanguageShownAndTheLogSaysWhich) {
  TranslatedGame g;
  g.WriteTranslation("en", "dialogs.po",
                     std::string(kPoHeader) +
                         "msgctxt \"screen:name-dialog\"\nmsgid \"名前の変更\"\nmsgstr \"Name\"\n\n"
                         "msgctxt \"screen:name-dialog\"\nmsgid \"ｷｬﾝｾﾙ\"\nmsgstr \"Cancel\"\n\n"
                         "msgctxt \"screen:version-dialog\"\nmsgid \"Ｏ Ｋ\"\nmsgstr \"Close\"\n\n"
                         "msgctxt \"screen:font-dialog\"\nmsgid \"サンプル\"\nmsgstr \"Sample\"\n");
  g.StartIn("en");
  // The log is cleared first, so only the events of this dialog are searched; if no dialog opens,
  // empty texts are returned and the checks after fail instead of crashing.
  const auto opened = [&](const char* menu) {
    g.log.str("");
    g.engine->MenuCommand(menu);
    EXPECT_TRUE(g.platform.dialog.has_value()) << menu;
    return g.platform.dialog ? g.platform.dialog->texts : DialogTexts{};
  };
  const DialogTexts name = opened("mnuOption");
  EXPECT_EQ(name.title, "Name");
  EXPECT_EQ(name.prompt, "名前：") << "a text the translation lacks stays the original";
  // "Ｏ Ｋ" is translated under "screen:version-dialog" only, so the name dialog keeps the original:
  // entries belong to one dialog each.
  EXPECT_EQ(name.ok, "Ｏ Ｋ");
  EXPECT_EQ(name.cancel, "Cancel");
  EXPECT_NE(g.log.str().find("\"title\":\"Name\""), std::string::npos) << g.log.str();
  EXPECT_NE(g.log.str().find("\"cancel\":\"Cancel\""), std::string::npos) << g.log.str();
  g.engine->DialogCancel();

  EXPECT_EQ(opened("mnuAbout").ok, "Close") << "each dialog has its own entries";
  // The version dialog's title has no entry and stays the original.
  EXPECT_EQ(g.platform.dialog->texts.title, "バージョン情報");
  g.engine->DialogOk("");

  g.engine->MenuCommand("mnuLanguage:ja");
  // Back in the original, the dialog gets exactly the original texts, and its log carries no text
  // fields.
  EXPECT_EQ(opened("mnuOption"), OriginalDialogTexts(DialogId::Name));
  EXPECT_FALSE(g.platform.dialog->translated);
  EXPECT_EQ(g.log.str().find("\"title\""), std::string::npos)
      << "the original's log is as it always was: " << g.log.str();
  g.engine->DialogCancel();
}

TEST(TranslatedGame, TheCountOfClearsPutsTheNumberWhereTheTranslationHasIt) {
  TranslatedGame g;
  g.WriteTranslation("en", "clears.po",
                     std::string(kPoHeader) +
                         "msgctxt \"screen:bookmarks\"\nmsgid \"クリア {n} 回目\"\n"
                         "msgstr \"Cleared {n} times\"\n");
  g.StartIn("en");
  // ClearCountText's second argument indexes gClearCounts: 0 gives 0, 2 gives 12.
  g.engine->globals.gClearCounts = {0, 2, 12};
  EXPECT_EQ(ClearCountText(*g.engine, 0), "Cleared 0 times");
  EXPECT_EQ(ClearCountText(*g.engine, 2), "Cleared 12 times");
  g.engine->MenuCommand("mnuLanguage:ja");
  EXPECT_EQ(ClearCountText(*g.engine, 1), "クリア 2 回目");
  EXPECT_EQ(ClearCountText(*g.engine, 2), "クリア 12 回目");
}

TEST(TranslatedGame, ATranslationThatLosesTheNumberShowsTheOriginalAndSaysWhere) {
  TranslatedGame g;
  g.WriteTranslation("en", "clears.po",
                     std::string(kPoHeader) +
                         "msgctxt \"screen:bookmarks\"\nmsgid \"クリア {n} 回目\"\n"
                         "msgstr \"Cleared some times\"\n");
  g.StartIn("en");
  g.engine->globals.gClearCounts = {3, 0, 0};
  // The msgstr drops "{n}", so the original text is used with the number put in, 3 here.
  EXPECT_EQ(ClearCountText(*g.engine, 0), "クリア 3 回目");
  bool told = false;
  for (const std::string& d : g.platform.diagnostics)
    told = told || (d.find("clears.po:4") != std::string::npos &&
                    d.find("drops the number \"{n}\"") != std::string::npos);
  EXPECT_TRUE(told) << "the author is told the file, the line and what is wrong";
}

TEST(TranslatedGame, TheHistoryKeepsWhatWasShown) {
  TranslatedGame g;
  g.StartIn("en");
  g.Next();
  g.TypeOut();
  // The second line goes on where the first ended, as it was shown.
  const std::vector<HistoryLine> lines = g.engine->Part<TextHistory>().Lines();
  ASSERT_FALSE(lines.empty());
  // rfind at position 0 tests that the history entry starts with the translated first line.
  EXPECT_EQ(lines[0].text.rfind("Hello, 晴彦!", 0), 0u) << lines[0].text;
  EXPECT_NE(lines.back().text.find("二行目です"), std::string::npos) << lines.back().text;
}

TEST(TranslatedGame, ABookmarkSavedInATranslationLoadsInTheOriginal) {
  TranslatedGame g(false);
  g.folder.WriteScenario("open.scn", "SCN:rik_1.scn\n");
  g.folder.WriteScenario("rik_1.scn", "FLAG:19|7\n保存の前\nSAVE:\n保存した\nEXIT:\n");
  g.folder.WriteScenario("open_l.scn", "LOAD:\nEXIT:\n");
  g.WriteTranslation("en", "rik.po",
                     std::string(kPoHeader) +
                         "msgctxt \"rik_1.scn:2\"\nmsgid \"保存の前\"\nmsgstr \"Before saving\"\n\n"
                         "msgctxt \"rik_1.scn:4\"\nmsgid \"保存した\"\nmsgstr \"Saved\"\n");
  // A full click: move there, then press and release at the same point.
  const auto click = [&](int x, int y) {
    g.engine->MouseMove(0, x, y);
    g.engine->MouseDown(kLeftButton, x, y);
    g.engine->MouseUp(kLeftButton, x, y);
  };
  // The next click reaches SAVE, which opens the bookmark screen; the Ok answer is queued before
  // the clicks.
  const auto saveInSlot1 = [&] {
    g.Next();
    ASSERT_EQ(g.engine->window.mShioriOpen, kTrue);
    g.platform.answers.push_back(MsgAnswer::Ok);
    click(320, 88);
    click(50, 433);  // back to the story, which goes on at the next click
    g.Next();
    g.TypeOut();
  };
  const std::string bookmark = g.folder.Path() + "zurik0.sav";

  g.StartIn("ja");
  saveInSlot1();
  EXPECT_EQ(g.Shown(), "保存した");
  const std::optional<std::string> original = g.platform.ReadFileBytes(bookmark);
  ASSERT_TRUE(original);
  // Removed so the save in English writes a new file to compare with the one saved in Japanese.
  g.folder.Remove("zurik0.sav");

  // Restart reads open.scn again, which runs rik_1.scn from its start in English.
  g.Restart("en");
  EXPECT_EQ(g.Shown(), "Before saving");
  saveInSlot1();
  EXPECT_EQ(g.Shown(), "Saved");
  EXPECT_EQ(g.platform.ReadFileBytes(bookmark), original) << "the same record in any language";

  g.engine->CloseNow();
  g.engine = std::make_unique<Game>(g.platform);
  g.engine->Part<ShownLanguage>().commandLine = "ja";
  // Started on open_l.scn directly instead of Restart, which always starts the default scenario.
  g.Start(g.folder.Path() + "open_l.scn");
  ASSERT_EQ(g.engine->window.mShioriOpen, kTrue);
  g.platform.answers.push_back(MsgAnswer::Ok);
  click(320, 88);
  g.TypeOut();
  // The loaded bookmark restores the scenario, the flag and the line before the save, shown in the
  // original since "ja" was chosen.
  EXPECT_EQ(g.engine->globals.gScnName, "rik_1.scn");
  EXPECT_EQ(g.engine->globals.gFlags[19], 7);
  EXPECT_EQ(g.Shown(), "保存の前");
  EXPECT_FALSE(g.Translated());
}

}  // namespace
}  // namespace zurik
