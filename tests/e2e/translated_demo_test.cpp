// The demo played in a translation by the real program: in its shipped English, and in a
// pseudo-translation the test makes from the template `--extract-text` writes (each text 40 %
// longer, accented Latin letters, a few long words). Every text line and choice caption the
// routes reach must be shown translated (the log's `shown` field), with the same flow as the
// original; and conformance cases played in a translation keep their flow too.
#include <gtest/gtest.h>

#include <unistd.h>

#include <QJsonDocument>
#include <QJsonObject>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "base/cp932.h"
#include "base/text_util.h"
#include "build_paths.h"
#include "e2e/demo_copy.h"
#include "e2e/demo_route_script.h"
#include "support/program.h"
#include "translation/po_file.h"
#include "translation/po_writer.h"
#include "translation/translation.h"

namespace zurik {
namespace {

namespace fs = std::filesystem;

constexpr int kRunLimitSeconds = 100;

struct LineEvent {
  std::string file;
  int line = 0;
  std::string command, argument;
  std::optional<std::string> shown;
  std::string Where() const { return file + ":" + std::to_string(line); }
};

struct Played {
  std::vector<LineEvent> lines;
  std::vector<std::string> messages;
  bool ended = false;
};

std::string Text(const QJsonObject& o, const char* key) {
  return o.value(key).toString().toStdString();
}

Played ReadLog(const fs::path& log) {
  Played played;
  std::ifstream in(log, std::ios::binary);
  for (std::string text; std::getline(in, text);) {
    const QJsonObject o = QJsonDocument::fromJson(QByteArray::fromStdString(text)).object();
    const std::string ev = Text(o, "ev");
    if (ev == "line") {
      LineEvent l{Text(o, "file"), o.value("line").toInt(), Text(o, "cmd"), Text(o, "arg"), {}};
      if (o.contains("shown")) l.shown = Text(o, "shown");
      played.lines.push_back(l);
    } else if (ev == "msgbox") {
      played.messages.push_back(Text(o, "text"));
    } else if (ev == "end") {
      played.ended = true;
    }
  }
  return played;
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The text a line shows: a text line's whole text, a choice row's caption (empty: no text).
std::optional<std::string> ShownSource(const LineEvent& l) {
  if (l.command.empty()) return l.argument;
  const std::string word = UpperAscii(l.command);
  if (word != "SELECT1" && word != "SELECT2" && word != "SELECT3") return std::nullopt;
  const std::string caption = l.argument.substr(0, l.argument.find('|'));
  if (caption.empty()) return std::nullopt;
  return caption;
}

// A pseudo-translation of `source`: the marks ("^", ";", "$") kept in their order, each run of
// text between them replaced by words of accented Latin letters, `percent` as long in characters
// (140: 40 % longer), and now and then a long word.
std::string Pseudo(const std::string& source, int percent) {
  static const std::vector<std::string> kLetters = {"a", "à", "é", "e", "ï", "o", "ô", "u",
                                                    "ü", "ç", "ñ", "s", "t", "r", "l", "ø"};
  const std::u32string text = ToUtf32(source);
  uint32_t seed = 2166136261u;
  for (char c : source) seed = (seed ^ static_cast<uint8_t>(c)) * 16777619u;
  const auto next = [&] {
    seed = seed * 1103515245u + 12345u;
    return seed >> 16;
  };
  std::string out;
  size_t start = 0;
  const auto run = [&](size_t end) {
    const size_t length = end - start;
    if (length == 0) return;
    const size_t wanted = (length * static_cast<size_t>(percent) + 99) / 100;
    std::string words;
    size_t made = 0;
    bool longWord = next() % 5 == 0;
    while (made < wanted) {
      if (made > 0) {
        words += ' ';
        ++made;
      }
      const size_t word = longWord ? 24 : 2 + next() % 6;
      longWord = false;
      for (size_t i = 0; i < word && made < wanted; ++i, ++made)
        words += kLetters[next() % kLetters.size()];
    }
    out += words;
  };
  for (size_t i = 0; i < text.size(); ++i) {
    const char32_t c = text[i];
    if (c == U'^' || c == U';' || c == U'$' || c == U'\n') {
      run(i);
      out += static_cast<char>(c);
      start = i + 1;
    }
  }
  run(text.size());
  return out;
}

// Writes the template of the game in `game` and a pseudo-translation `tag` of every text in it,
// each `percent` as long as its source; gives the pseudo-translation by context and source.
std::map<std::pair<std::string, std::string>, std::string> PseudoTranslate(const fs::path& game,
                                                                           const fs::path& work,
                                                                           const std::string& tag,
                                                                           int percent) {
  std::map<std::pair<std::string, std::string>, std::string> pseudo;
  const fs::path pot = work / (tag + ".pot");
  const fs::path err = work / (tag + "-extract.err");
  const test::ProgramRun run =
      test::RunProgram({std::string(ZURIK_PROGRAM_DIR) + "/zurik", "--extract-text", "--game",
                        game.string(), "-o", pot.string()},
                       kRunLimitSeconds, err.string());
  EXPECT_TRUE(run.finished && run.status == 0) << ReadFile(err);
  std::vector<std::string> problems;
  PoFile po = ReadPo(pot.string(), ReadFile(pot), problems);
  for (const std::string& p : problems) ADD_FAILURE() << p;
  for (PoEntry& entry : po.entries) {
    if (entry.IsHeader()) {
      entry.strs = {"Content-Type: text/plain; charset=UTF-8\nLanguage: " + tag + "\n"};
      continue;
    }
    entry.strs = {Pseudo(entry.id, percent)};
    pseudo[{entry.context.value_or(""), entry.id}] = entry.strs[0];
  }
  fs::create_directories(game / "translations" / tag);
  std::ofstream(game / "translations" / tag / "pseudo.po", std::ios::binary) << WritePo(po);
  return pseudo;
}

class TranslatedDemo : public test::DemoCopyTest {
 protected:
  void SetUp() override {
    DemoCopyTest::SetUp();
    // The demo's translations too.
    const fs::path translations = fs::path(ZURIK_PROGRAM_DIR) / "translations";
    ASSERT_TRUE(fs::is_directory(translations)) << "the demo ships its translations";
    fs::copy(translations, game() / "translations", fs::copy_options::recursive);
  }

  // The translation `tag` of the copy, as the engine reads it.
  Translation Load(const std::string& tag) const {
    Translation t(tag);
    std::vector<std::string> problems;
    for (const auto& entry : fs::directory_iterator(game() / "translations" / tag))
      t.AddPoFile(entry.path().string(), ReadFile(entry.path()), problems);
    for (const std::string& p : problems) ADD_FAILURE() << p;
    return t;
  }

  Played Play(const std::string& name, const std::string& script, uint32_t seed,
              std::vector<std::string> options) {
    const fs::path input = work_ / (name + ".txt");
    const fs::path log = work_ / (name + ".jsonl");
    const fs::path errors = work_ / (name + ".err");
    std::ofstream(input) << script;
    std::vector<std::string> args = {std::string(ZURIK_PROGRAM_DIR) + "/zurik",
                                     "--headless",
                                     "--game",
                                     game().string(),
                                     "--input",
                                     input.string(),
                                     "--log",
                                     log.string(),
                                     "--seed",
                                     std::to_string(seed),
                                     "--check-frames"};
    args.insert(args.end(), options.begin(), options.end());
    const test::ProgramRun run = test::RunProgram(args, kRunLimitSeconds, errors.string());
    EXPECT_TRUE(run.finished) << run.error;
    EXPECT_EQ(run.status, 0) << "standard error: " << ReadFile(errors);
    Played played = ReadLog(log);
    EXPECT_TRUE(played.ended) << name << ": the log was not closed";
    for (const std::string& m : played.messages) ADD_FAILURE() << name << ": a message box: " << m;
    return played;
  }

  // The routes through the demo: each row of its panels, typed and at once.
  std::vector<test::Route> Routes() const {
    return {{"row1-typed", 1, true, false, test::SeedOf(1)},
            {"row2-fast", 2, false, false, test::SeedOf(2)},
            {"row3-typed", 3, true, false, test::SeedOf(3)}};
  }

  // Plays every route in `tag` and holds each text line and caption against `expected`: it
  // must be there, and the log must give it as `shown` where it differs from the scenario's.
  // Gives how many lines were held.
  int PlayEveryRouteIn(
      const std::string& tag,
      const std::function<const std::string*(const LineEvent&, const std::string&)>& expected) {
    int held = 0;
    for (const test::Route& route : Routes()) {
      SCOPED_TRACE(route.name);
      const Played played =
          Play(tag + "-" + route.name, test::Script(route), route.seed, {"--language", tag});
      EXPECT_FALSE(played.lines.empty());
      for (const LineEvent& l : played.lines) {
        const std::optional<std::string> source = ShownSource(l);
        if (!source) {
          EXPECT_FALSE(l.shown) << l.Where() << " shows no text";
          continue;
        }
        ++held;
        const std::string* translated = expected(l, *source);
        if (!translated) {
          ADD_FAILURE() << l.Where() << ": untranslated: " << *source;
          continue;
        }
        if (*translated == *source)
          EXPECT_FALSE(l.shown) << l.Where();
        else
          EXPECT_EQ(l.shown.value_or("(none)"), *translated) << l.Where() << " " << *source;
      }
    }
    return held;
  }

  // The check lays every page and choice of the translation out with the real font: none may
  // run below the text window or be too wide for its row.
  void ExpectNothingOverflows(const std::string& tag) {
    const fs::path out = work_ / (tag + "-check.txt");
    const fs::path err = work_ / (tag + "-check.err");
    const test::ProgramRun run =
        test::RunProgram({std::string(ZURIK_PROGRAM_DIR) + "/zurik", "--check", "--game",
                          game().string(), "--language", tag},
                         kRunLimitSeconds, err.string(), out.string());
    ASSERT_TRUE(run.finished) << run.error;
    std::istringstream findings(ReadFile(out));
    for (std::string finding; std::getline(findings, finding);)
      EXPECT_TRUE(finding.find("runs below the text window") == std::string::npos &&
                  finding.find("too wide for its row") == std::string::npos)
          << finding;
  }
};

// The file a log names, as the game folder holds it (the scenario may name it in another
// letter case).
std::string OnDisk(const fs::path& folder, const std::string& name) {
  for (const auto& entry : fs::directory_iterator(folder))
    if (FoldCase(entry.path().filename().string()) == FoldCase(name))
      return entry.path().filename().string();
  return name;
}

TEST_F(TranslatedDemo, PlaysInEnglishWithEveryLineAndCaptionTranslated) {
  const Translation english = Load("en");
  const int held = PlayEveryRouteIn("en", [&](const LineEvent& l, const std::string& source) {
    return english.Find(ScenarioContext(OnDisk(game(), l.file), l.line), source);
  });
  EXPECT_GT(held, 50) << "the routes read the demo's text";
  ExpectNothingOverflows("en");
}

TEST_F(TranslatedDemo, AnExtractedTemplateFilledWithAPseudoTranslationPlaysTranslated) {
  const auto pseudo = PseudoTranslate(game(), work_, "eo", 140);
  ASSERT_GT(pseudo.size(), 50u) << "the template holds the demo's texts";
  ExpectNothingOverflows("eo");

  PlayEveryRouteIn("eo", [&](const LineEvent& l, const std::string& source) -> const std::string* {
    const auto it = pseudo.find({ScenarioContext(OnDisk(game(), l.file), l.line), source});
    return it == pseudo.end() ? nullptr : &it->second;
  });
}

TEST_F(TranslatedDemo, TheSameRoutesInTheOriginalShowNothingElse) {
  for (const test::Route& route : Routes()) {
    const Played original = Play("ja-" + route.name, test::Script(route), route.seed, {});
    const Played english =
        Play("en-" + route.name, test::Script(route), route.seed, {"--language", "en"});
    ASSERT_EQ(original.lines.size(), english.lines.size()) << route.name;
    for (size_t i = 0; i < original.lines.size(); ++i) {
      const LineEvent& a = original.lines[i];
      const LineEvent& b = english.lines[i];
      EXPECT_FALSE(a.shown) << a.Where();
      EXPECT_EQ(a.Where() + " " + a.command + ":" + a.argument,
                b.Where() + " " + b.command + ":" + b.argument)
          << route.name << ": the translation changes the flow";
    }
  }
}

// The runner's desktop reads English: the first start shows the demo in it; the menu switches
// to the original, which is kept and outweighs the desktop at the next start.
TEST_F(TranslatedDemo, TheFirstStartFollowsTheDesktopAndTheMenuChoiceIsKept) {
  const std::string config = (work_ / "config-runs").string();
  const auto texts = [](const Played& played) {
    std::vector<bool> shown;
    for (const LineEvent& l : played.lines)
      if (l.command.empty()) shown.push_back(l.shown.has_value());
    return shown;
  };
  const Played first = Play("first-start",
                            "desktop-language fr\ndesktop-language en\nwait 5000\n"
                            "menu mnuLanguage:ja\nclick 50 433\nwait 500\nkey 1\nwait 5000\n",
                            1, {"--config", config});
  const std::vector<bool> firstTexts = texts(first);
  ASSERT_GE(firstTexts.size(), 2u);
  EXPECT_TRUE(firstTexts.front()) << "the desktop's English";
  EXPECT_FALSE(firstTexts.back()) << "the original, chosen in the menu";
  EXPECT_NE(ReadFile(fs::path(config) / "QIRSOFT.INI").find("Language=ja"), std::string::npos);

  const Played again =
      Play("next-start", "desktop-language en\nwait 5000\n", 1, {"--config", config});
  for (const bool shown : texts(again)) EXPECT_FALSE(shown) << "the choice outweighs the desktop";
}

// Conformance cases played in a translation: the same lines run in the same order as the case
// expects, and each text line and caption is shown translated. Their scripts wait fixed times
// for each line to be typed, so the pseudo-translation keeps each text's length.
TEST_F(TranslatedDemo, ConformanceCasesKeepTheirFlowInATranslation) {
  for (const char* name : {"demo_reading_route", "goto_call_and_labels", "flags_set_and_test",
                           "bookmark_save_keys_and_menu", "history_open_scroll_close"}) {
    SCOPED_TRACE(name);
    const fs::path source = fs::path(ZURIK_TEST_DATA) / "e2e" / "cases" / name;
    const fs::path caseGame = work_ / name / "game";
    fs::create_directories(caseGame);
    for (const auto& entry : fs::directory_iterator(source / "game")) {
      const std::string ext = FoldCase(entry.path().extension().string());
      std::string bytes = ReadFile(entry.path());
      if (ext == ".scn" || ext == ".ini") {
        const Cp932Scenario sjis = EncodeCp932Scenario(bytes);
        ASSERT_EQ(sjis.failedLine, 0) << entry.path() << ": " << sjis.problem;
        bytes = sjis.bytes;
      }
      std::ofstream(caseGame / entry.path().filename(), std::ios::binary) << bytes;
    }
    const auto pseudo = PseudoTranslate(caseGame, work_ / name, "eo", 100);
    const fs::path log = work_ / name / "log.jsonl";
    const fs::path err = work_ / name / "run.err";
    std::vector<std::string> args = {std::string(ZURIK_PROGRAM_DIR) + "/zurik",
                                     "--headless",
                                     "--game",
                                     caseGame.string(),
                                     "--log",
                                     log.string(),
                                     "--seed",
                                     "1",
                                     "--config",
                                     (work_ / name / "config").string(),
                                     "--language",
                                     "eo",
                                     "--input",
                                     (source / "input.txt").string()};
    const test::ProgramRun run = test::RunProgram(args, kRunLimitSeconds, err.string());
    ASSERT_TRUE(run.finished && run.status == 0) << ReadFile(err);
    const Played translated = ReadLog(log);
    const Played expected = ReadLog(source / "expected.jsonl");
    ASSERT_EQ(translated.lines.size(), expected.lines.size());
    for (size_t i = 0; i < expected.lines.size(); ++i) {
      const LineEvent& a = expected.lines[i];
      const LineEvent& b = translated.lines[i];
      ASSERT_EQ(a.Where() + " " + a.command + ":" + a.argument,
                b.Where() + " " + b.command + ":" + b.argument);
      const std::optional<std::string> shown = ShownSource(b);
      if (!shown) continue;
      const auto it = pseudo.find({ScenarioContext(OnDisk(caseGame, b.file), b.line), *shown});
      ASSERT_NE(it, pseudo.end()) << b.Where() << " is not in the template";
      EXPECT_EQ(b.shown.value_or("(none)"), it->second) << b.Where();
    }
  }
}

}  // namespace
}  // namespace zurik
