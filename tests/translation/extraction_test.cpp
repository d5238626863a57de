// `zurik --extract-text` run on the demo and on small games: every text a player sees is in the
// template with its place, the template and every merged translation pass `msgfmt --check`,
// and `--merge` keeps, adds, marks fuzzy and makes obsolete as msgmerge does.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "base/text_util.h"
#include "build_paths.h"
#include "extraction/game_texts.h"
#include "program_run.h"
#include "support/game_folder.h"
#include "translation/po_file.h"
#include "translation/translation.h"

namespace zurik {
namespace {

using test::Printed;
using test::RunZurik;

// The entries of a PO file by context and source.
std::map<std::pair<std::string, std::string>, PoEntry> EntriesOf(const std::string& bytes) {
  std::vector<std::string> problems;
  const PoFile file = ReadPo("x.po", bytes, problems);
  EXPECT_TRUE(problems.empty()) << problems.front();
  std::map<std::pair<std::string, std::string>, PoEntry> entries;
  for (const PoEntry& e : file.entries)
    if (!e.IsHeader()) entries[{e.context.value_or(""), e.id}] = e;
  return entries;
}

// The demo's story texts and captions, read from its UTF-8 sources with a reading of our own:
// a line without ":" is story text, the part of a SELECT1 to SELECT3 line before "|" a caption.
std::map<std::string, std::string> DemoTexts() {
  std::map<std::string, std::string> texts;
  const std::string folder = std::string(ZURIK_TEST_DATA) + "/../demo/scenario/";
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (entry.path().extension() != ".scn" || name == "liner.scn") continue;
    std::ifstream in(entry.path());
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
      const std::string text = TrimSpaces(line);
      static const std::regex choice(R"(^SELECT[123]:([^|]*)\|.*$)");
      std::smatch m;
      if (std::regex_match(text, m, choice)) texts[name + ":" + std::to_string(number)] = m[1];
      if (texts.count(name + ":" + std::to_string(number)) &&
          texts[name + ":" + std::to_string(number)].empty())
        texts.erase(name + ":" + std::to_string(number));
      else if (!text.empty() && text.find(':') == std::string::npos)
        texts[name + ":" + std::to_string(number)] = text;
    }
  }
  return texts;
}

TEST(Extraction, TheDemosTemplateHoldsEveryTextAPlayerSees) {
  test::GameFolder work;
  const std::string pot = work.Path() + "demo.pot";
  const Printed printed =
      RunZurik(work, {"--extract-text", "--game", ZURIK_PROGRAM_DIR, "-o", pot});
  ASSERT_EQ(printed.status, 0) << printed.err;
  std::string why;
  EXPECT_TRUE(test::MsgfmtAccepts(pot, why)) << why;
  const auto entries = EntriesOf(test::ReadWholeFile(pot));
  const std::map<std::string, std::string> texts = DemoTexts();
  ASSERT_GT(texts.size(), 250u);
  for (const auto& [place, text] : texts) {
    const auto it = entries.find({place, text});
    ASSERT_NE(it, entries.end()) << place << " " << text;
    EXPECT_EQ(it->second.references, std::vector<std::string>{place});
    EXPECT_NE(it->second.extractedComments.at(0).find(place.substr(0, place.find(':'))),
              std::string::npos);
  }
  // The choices of the title, the engine's menus, messages, screens and dialogs, the help page.
  for (const auto& [context, source] : std::vector<std::pair<std::string, std::string>>{
           {"open_l.scn:18", "しおりから読む"},
           {"screen:menu", "終了(&Q)"},
           {"screen:menu", "履歴を見る(&L)\tPage Up"},
           {"screen:message", "終了します。よろしいですか？"},
           {"screen:message", "しおり2をロードします。よろしいですか？"},
           {"screen:bookmarks", "しおりの初期化"},
           {"screen:bookmarks", "クリア {n} 回目"},
           {"screen:name-dialog", "名前の変更"},
           {"screen:version-dialog", "バージョン情報"},
           {"screen:liner", "もどる"},
           {"screen:hidden-window", "ゲームを終了する"},
           {"screen:font-dialog", "正しく表示できるフォントを選んで下さい。"},
           {"screen:help", "夕凪の坂 — Zu.Rik engine demo"},
           {"liner.ini:4", "あとがき"},
           {"liner.ini:8", "音と絵のこと"}})
    EXPECT_TRUE(entries.count({context, source})) << context << " " << source;
  // The liner notes' texts, block by block as the liner screen shows them, line ends and all.
  const auto notes = entries.find({"liner.scn:14",
                                   "晴彦（はるひこ）\r\n\r\n　この物語の「ぼく」。"
                                   "五年ぶりに、祖母の住む海辺の町へ帰ってきた。"
                                   "名前は「環境設定」の「名前」で変えられます。"
                                   "\r\n\r\n\r\n灯（あかり）\r\n\r\n　坂の途中で"
                                   "出会う少女。夕凪の時間が好きで、港の祭りの夜を"
                                   "楽しみにしている。\r\n\r\n　表情の絵が二枚あり、"
                                   "場面に合わせて入れかわります。"});
  EXPECT_NE(notes, entries.end());
  const auto clears = entries.find({"screen:bookmarks", "クリア {n} 回目"});
  ASSERT_NE(clears, entries.end());
  EXPECT_NE(clears->second.extractedComments.at(0).find("{n}"), std::string::npos)
      << "the translator is told to keep the number";
  // Nothing the player never sees (commands, labels, memos, titles): the scenario's entries are
  // those texts and no more.
  size_t scenarioEntries = 0;
  for (const auto& [key, entry] : entries)
    if (!IsScreenContext(key.first) && key.first.rfind("liner.", 0) != 0) ++scenarioEntries;
  EXPECT_EQ(scenarioEntries, texts.size());
}

TEST(Extraction, WritesToStandardOutputAndMergesEqualTextsOfOneContext) {
  test::GameFolder work;
  work.WriteScenario("game/open.scn", "あ^\nSELECT1:はい|x\nSELECT2:いいえ|y\nSELECT3:|z\n");
  const Printed printed = RunZurik(work, {"--extract-text", "--game", work.Path() + "game"});
  ASSERT_EQ(printed.status, 0) << printed.err;
  const auto entries = EntriesOf(printed.out);
  EXPECT_TRUE(entries.count({"open.scn:1", "あ^"}));
  EXPECT_TRUE(entries.count({"open.scn:2", "はい"}));
  EXPECT_TRUE(entries.count({"open.scn:3", "いいえ"}));
  EXPECT_FALSE(entries.count({"open.scn:4", ""}));  // an empty caption is no text

  // The liner screen and the bookmark screen both say "もどる": one entry each, and a text
  // named twice at one context is one entry with both places.
  const PoFile pot = TemplateOf({{GameText::Kind::TextLine, "a.scn:1", "同じ", "a.scn", 1},
                                 {GameText::Kind::TextLine, "a.scn:1", "同じ", "a.scn", 1},
                                 {GameText::Kind::Engine, "screen:liner", "もどる", "", 0},
                                 {GameText::Kind::Engine, "screen:bookmarks", "もどる", "", 0}},
                                "x");
  ASSERT_EQ(pot.entries.size(), 4u);  // the header and three
  EXPECT_EQ(pot.entries[1].references, (std::vector<std::string>{"a.scn:1", "a.scn:1"}));
}

// A small game, translated, then changed: lines edited, added, removed and moved.
TEST(Extraction, MergeKeepsAddsMarksFuzzyAndMakesObsolete) {
  test::GameFolder work;
  const std::string game = work.Path() + "game/";
  work.WriteScenario("game/open.scn",
                     "海だ。^\n"         // 1: stays
                     "空だ。^\n"         // 2: edited
                     "風だ。^\n"         // 3: removed
                     "SELECT1:行く|a\n"  // 4: moves up by one
                     "雲だ。^\n"         // 5: removed, and its place holds no text
                     "EXIT:\n");
  ASSERT_EQ(RunZurik(work, {"--extract-text", "--game", game, "-o", work.Path() + "t.pot"}).status,
            0);
  std::filesystem::create_directories(game + "translations/en");
  // A translation as a translator leaves it, with a comment of their own.
  std::string po = test::ReadWholeFile(work.Path() + "t.pot");
  po =
      std::regex_replace(po, std::regex("#, fuzzy\n"), "", std::regex_constants::format_first_only);
  po = std::regex_replace(po, std::regex("Language: \\\\n"), "Language: en\\n");
  const std::map<std::string, std::string> english = {{"海だ。^", "The sea.^"},
                                                      {"空だ。^", "The sky.^"},
                                                      {"風だ。^", "The wind.^"},
                                                      {"行く", "Go"},
                                                      {"雲だ。^", "Clouds.^"}};
  for (const auto& [ja, en] : english) {
    const std::string untranslated = "msgid \"" + ja + "\"\nmsgstr \"\"";
    const size_t at = po.find(untranslated);
    ASSERT_NE(at, std::string::npos) << ja;
    po.replace(at, untranslated.size(), "msgid \"" + ja + "\"\nmsgstr \"" + en + "\"");
  }
  po = std::regex_replace(po, std::regex("(#\\. open\\.scn line 1:)"), "# checked twice\n$1");
  work.WriteRaw("game/translations/en/story.po", po);

  work.WriteScenario("game/open.scn",
                     "海だ。^\n"         // 1: kept
                     "青い空だ。^\n"     // 2: fuzzy, the old translation kept
                     "SELECT1:行く|a\n"  // 3: moved, kept
                     "新しい行。^\n"     // 4: new
                     "EXIT:\n");
  const Printed printed = RunZurik(work, {"--extract-text", "--game", game, "--merge", "en"});
  ASSERT_EQ(printed.status, 0) << printed.err;
  EXPECT_NE(printed.err.find("en: 2 kept, 1 new, 1 fuzzy, 2 obsolete"), std::string::npos)
      << printed.err;
  const std::string merged = test::ReadWholeFile(game + "translations/en/story.po");
  std::string why;
  EXPECT_TRUE(test::MsgfmtAccepts(game + "translations/en/story.po", why)) << why << merged;
  std::vector<std::string> problems;
  const PoFile file = ReadPo("story.po", merged, problems);
  ASSERT_TRUE(problems.empty()) << problems.front();
  std::map<std::string, const PoEntry*> byContext;
  std::vector<const PoEntry*> obsolete;
  for (const PoEntry& e : file.entries) {
    if (e.obsolete)
      obsolete.push_back(&e);
    else if (!e.IsHeader() && e.context->rfind("open.scn", 0) == 0)
      byContext[*e.context] = &e;
  }
  ASSERT_EQ(byContext.size(), 4u);
  EXPECT_EQ(byContext["open.scn:1"]->Str(), "The sea.^");
  EXPECT_FALSE(byContext["open.scn:1"]->fuzzy);
  EXPECT_EQ(byContext["open.scn:1"]->translatorComments, std::vector<std::string>{"checked twice"});
  EXPECT_EQ(byContext["open.scn:2"]->id, "青い空だ。^");
  EXPECT_EQ(byContext["open.scn:2"]->Str(), "The sky.^");
  EXPECT_TRUE(byContext["open.scn:2"]->fuzzy);
  EXPECT_EQ(byContext["open.scn:2"]->previousId, "空だ。^");
  EXPECT_EQ(byContext["open.scn:3"]->id, "行く");
  EXPECT_EQ(byContext["open.scn:3"]->Str(), "Go");
  EXPECT_FALSE(byContext["open.scn:3"]->fuzzy);
  EXPECT_EQ(byContext["open.scn:4"]->id, "新しい行。^");
  EXPECT_EQ(byContext["open.scn:4"]->Str(), "");
  ASSERT_EQ(obsolete.size(), 2u);
  EXPECT_EQ(obsolete[0]->id, "風だ。^");
  EXPECT_EQ(obsolete[0]->Str(), "The wind.^");
  EXPECT_EQ(obsolete[1]->Str(), "Clouds.^");
  EXPECT_NE(merged.find("#~ msgid \"風だ。^\""), std::string::npos);
  // The header is the translator's, and the engine's texts came along untranslated.
  EXPECT_EQ(HeaderField(*file.Header(), "Language"), "en");
  EXPECT_NE(merged.find("msgctxt \"screen:menu\""), std::string::npos);

  // Merged again with nothing changed, the file stays byte for byte.
  ASSERT_EQ(RunZurik(work, {"--extract-text", "--game", game, "--merge", "en"}).status, 0);
  EXPECT_EQ(test::ReadWholeFile(game + "translations/en/story.po"), merged);

  // What is shown: the kept and the moved ones; the fuzzy one shows the original.
  Translation t("en");
  t.AddPoFile("story.po", merged, problems);
  EXPECT_EQ(*t.Find("open.scn:1", "海だ。^"), "The sea.^");
  EXPECT_EQ(*t.Find("open.scn:3", "行く"), "Go");
  EXPECT_EQ(t.Find("open.scn:2", "青い空だ。^"), nullptr);
}

TEST(Extraction, MergeRefusesWhatItCannotReadWhole) {
  test::GameFolder work;
  const std::string game = work.Path() + "game/";
  work.WriteScenario("game/open.scn", "海だ。^\n");
  const std::string broken =
      "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n\n"
      "msgctxt \"open.scn:1\"\nmsgid \"海だ。^\"\nmsgstr \"The sea.^\n";
  work.WriteRaw("game/translations/de/a.po", broken);
  Printed printed = RunZurik(work, {"--extract-text", "--game", game, "--merge", "de"});
  EXPECT_EQ(printed.status, 1);
  EXPECT_NE(printed.err.find("translations/de/a.po:6: syntax error"), std::string::npos)
      << printed.err;
  EXPECT_EQ(test::ReadWholeFile(game + "translations/de/a.po"), broken);
  printed = RunZurik(work, {"--extract-text", "--game", game, "--merge", "fr"});
  EXPECT_EQ(printed.status, 2);
  EXPECT_NE(printed.err.find("msginit -i game.pot -l fr"), std::string::npos) << printed.err;
}

}  // namespace
}  // namespace zurik

namespace zurik {
namespace {

TEST(Extraction, ItsOptionsStandTogether) {
  test::GameFolder work;
  const struct {
    std::vector<std::string> arguments;
    const char* err;
  } cases[] = {
      {{"-o", "x.pot"}, "-o and --merge belong to --extract-text"},
      {{"--merge", "en"}, "-o and --merge belong to --extract-text"},
      {{"--extract-text", "--check"}, "are different ways to run"},
      {{"--extract-text", "--merge", "en", "-o", "x"}, "--merge writes the translation's own"},
      {{"--extract-text", "--language", "en"}, "--merge LANG updates a translation"},
  };
  for (const auto& c : cases) {
    const test::Printed printed = test::RunZurik(work, c.arguments);
    EXPECT_EQ(printed.status, 2) << c.err;
    EXPECT_NE(printed.err.find(c.err), std::string::npos) << printed.err;
  }
}

}  // namespace
}  // namespace zurik
