// The scenario check on small broken game folders: each kind of finding, where it is reported,
// how bad it is, and that correct scenarios (the demo among them) pass clean.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "build_paths.h"
#include "check/check.h"
#include "platform/headless/headless_platform.h"
#include "support/game_folder.h"

namespace zurik {
namespace {

using Files = std::map<std::string, std::string>;  // scenario name -> UTF-8 source

// A game folder with a background, a figure with its mask, and the given scenario files.
struct CheckedGame {
  // Each CheckedGame gets its own folder, so findings from one case cannot leak into another.
  test::GameFolder folder;
  HeadlessPlatform platform;

  // Writes bg, chr and the figure mask Mchr, so pictures and figures named in a scenario can be
  // found, then writes each scenario file.
  explicit CheckedGame(const Files& scenarios) {
    folder.WritePicture("bg.bmp", Image(8, 8, kWhite));
    folder.WritePicture("chr.bmp", Image(8, 8, kWhite));
    folder.WritePicture("Mchr.bmp", Image(8, 8, kBlack));
    for (const auto& [name, text] : scenarios) folder.WriteScenario(name, text);
  }
  // Runs the whole check on this folder through the headless platform.
  CheckReport Run() { return CheckGame(platform, folder.Path()); }
};

// Splits the report text at newlines. A last line without a newline is kept, and an empty text
// gives no lines.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Each finding must start as expected, in order, and nothing else may be found.
void ExpectFindings(const CheckReport& report, const std::vector<std::string>& expected,
                    const std::string& name) {
  // Counts are compared first, so an unexpected extra finding fails with the whole report printed.
  const std::vector<std::string> got = Lines(report.Text());
  ASSERT_EQ(got.size(), expected.size()) << name << ":\n" << report.Text();
  // find(...) == 0 requires each line to begin with its expected prefix, so a message may carry
  // more text after it.
  for (size_t i = 0; i < got.size(); ++i)
    EXPECT_EQ(got[i].find(expected[i]), 0u) << name << ": " << got[i];
}

struct Case {
  const char* name;
  // Source of open.scn, the file the game starts with.
  std::string open;                // open.scn
  // Prefixes in report order; an empty list means the case must pass clean.
  std::vector<std::string> found;  // the start of each line reported, in order
};

TEST(ScenarioCheck, ReportsEachKindOfFindingWhereItIs) {
  const Case cases[] = {
      {"unknown command word", "FOO:1\nEXIT:\n", {"open.scn:1: warning: unknown command \"FOO\""}},
      {"a space before the colon", "GOTO :x\nEXIT:\n", {"open.scn:1: warning: unknown command"}},
      {"number that is not one", "WAIT:abc\nEXIT:\n", {"open.scn:1: error: \"WAIT:abc\" fails"}},
      {"SELECT that is not a number", "SELECT:x\nEXIT:\n", {"open.scn:1: error:"}},
      {"FLAG without a bar", "FLAG:7\nEXIT:\n", {"open.scn:1: error:"}},
      {"flag number out of range", "FLAG:256|ON\nEXIT:\n", {"open.scn:1: error:"}},
      {"flag value out of range",
       "FLAG:7|300\nEXIT:\n",
       {"open.scn:1: error: flag value 300 outside 0..255"}},
      {"comparison that is not a number", "*:A\nFLAG:7|>=3|A\nEXIT:\n", {"open.scn:2: error:"}},
      {"comparison out of range",
       "*:A\nFLAG:7|>300|A\nEXIT:\n",
       {"open.scn:2: error: comparison value"}},
      {"RND with one alternative", "RND:A\n*:A\nEXIT:\n", {"open.scn:1: error:"}},
      {"RNDSCN with eleven", "RNDSCN:a|b|c|d|e|f|g|h|i|j|k\nEXIT:\n", {"open.scn:1: error:"}},
      {"choice without a bar", "SELECT1:行く\nEXIT:\n", {"open.scn:1: error:"}},
      {"GCLS mode 7", "GCLS:7\nEXIT:\n", {"open.scn:1: error: GCLS mode \"7\""}},
      {"GCLS mode with a leading zero", "GCLS:01\nEXIT:\n", {"open.scn:1: error: GCLS mode"}},
      {"GCLS 2 without a picture",
       "GCLS:2\nEXIT:\n",
       {"open.scn:1: error: GCLS 2 needs a picture"}},
      {"SCROLL mode 4", "SCROLL:4|2|bg\nEXIT:\n", {"open.scn:1: error: SCROLL mode 4"}},
      {"SCROLL without its step", "SCROLL:0|bg\nEXIT:\n", {"open.scn:1: error:"}},
      {"ZOOM out of range", "ZOOM:256\nEXIT:\n", {"open.scn:1: error:"}},
      {"CDA that is not a number", "CDA:two\nEXIT:\n", {"open.scn:1: error:"}},
      {"CDA that names no track", "CDA:0\nEXIT:\n", {"open.scn:1: warning: \"0\" names no track"}},
      {"CDA with a leading zero", "CDA:05\nEXIT:\n", {"open.scn:1: warning: track \"05\""}},
      {"jump to a missing label", "GOTO:nowhere\n", {"open.scn:1: error: no label \"nowhere\""}},
      {"CALL, LOOP and RND to missing labels",
       "CALL:a\nLOOP:b\nRND:c|\nEXIT:\n",
       {"open.scn:1: error: no label \"a\"", "open.scn:2: error: no label \"b\"",
        "open.scn:3: error: no label \"c\""}},
      {"flag test to a missing label",
       "FLAG:1|ON|X\nEXIT:\n",
       {"open.scn:1: error: no label \"X\""}},
      {"choice to a missing label",
       "SELECT1:a|A\nSELECT2:b|B\nSELECT3:c|C\n*:A\n*:B\nEXIT:\n",
       {"open.scn:3: error: no label \"C\""}},
      {"a label elsewhere is not here", "GOTO:L\n", {"open.scn:1: error: no label \"L\""}},
      {"SCN to a missing file",
       "SCN:gone.scn\n",
       {"open.scn:1: error: file \"gone.scn\" is missing"}},
      {"SCN to a label the other file lacks",
       "SCN:b.scn|NOPE\n",
       {"open.scn:1: error: SCN: no label \"NOPE\" in b.scn"}},
      {"duplicate labels",
       "*:A\nあ\nGOTO:a\n*:a\nEXIT:\n",
       {"open.scn:4: warning: label \"a\" is also on line 1"}},
      {"a label only jumps see",
       "GOTO:x\n* :x\nEXIT:\n",
       {"open.scn:2: warning: \"* :x\" is a label only"}},
      {"missing picture",
       "GRP:nothere\nEXIT:\n",
       {"open.scn:1: error: file \"nothere.bmp\" is missing"}},
      {"picture found only by ignoring case",
       "GRP:BG\nEXIT:\n",
       {"open.scn:1: warning: \"BG.bmp\" is found as \"bg.bmp\" only by ignoring letter case"}},
      {"figure without its mask",
       "CHR:bg|10|20\nEXIT:\n",
       {"open.scn:1: error: figure \"bg.bmp\" has no mask \"Mbg.bmp\""}},
      {"figure position that is not a number", "CCHR:chr|x\nEXIT:\n", {"open.scn:1: error:"}},
      {"picture that does not decode",
       "GRP:broken.bmp\nEXIT:\n",
       {"open.scn:1: error: \"broken.bmp\" is not a picture"}},
      {"missing MIDI and wave files",
       "MIDI:a.mid\nWAVE:b.wav\nMIDI:off\nWAVE:OFF\nEXIT:\n",
       {"open.scn:1: error: file \"a.mid\"", "open.scn:2: error: file \"b.wav\""}},
      {"running off the end",
       "あ\nFOO:\n",
       {"open.scn:2: warning: unknown", "open.scn:2: warning: the story can run past the end"}},
      {"an endless loop that never waits",
       "*:A\nFLAG:1|ON\nGOTO:A\n",
       {"open.scn:2: warning: lines 2, 3 can loop for ever"}},
      {"a jump to itself", "*:A\nGOTO:A\n", {"open.scn:2: warning: line 2 can loop for ever"}},
      {"a flag test the loop never changes",
       "*:A\nFLAG:2|ON\nFLAG:1|ON|A\nEXIT:\n",
       {"open.scn:2: warning: lines 2, 3 can loop for ever"}},
  };
  // Every case also gets b.scn, holding label L, for the SCN cases. Each also gets broken.bmp, a
  // file that exists but does not decode.
  for (const Case& c : cases) {
    CheckedGame game(Files{{"open.scn", c.open}, {"b.scn", "*:L\nEXIT:\n"}});
    game.folder.WriteRaw("broken.bmp", "not a picture");
    ExpectFindings(game.Run(), c.found, c.name);
  }
}

TEST(ScenarioCheck, PassesCorrectScenariosClean) {
  struct Clean {
    const char* name;
    std::string open;
  } cases[] = {
      {"every command in its right form",
       "TITLE:t\nRETURN:1\nWAIT:100\nGRP:bg\nCHR:chr|10|-20\nCCHR:chr\nCHRGCLS:\nGCLS:0\n"
       "GCLS:2|bg\nGCLS:1|anything\nSCROLL:0|4|bg\nZOOM:3\nSLID:1|bg\nPUNCH:\nJISHIN:\nJISHIN:\n"
       "SNOW:\nCDA:2\nCDA:OFF\nMIDI:OFF\nSELECT:3\nSELECT1:a|A\nSELECT2:b|B\nSELECT3:|\n"
       "*:A\n*:B\nFLAG:7|+\nFLAG:7|<>3|B\nFLAG:7|3|B\nSAVE:\nSCN:b.scn|L\n"},
      {"a loop that changes the flag it tests", "*:A\nFLAG:1|+\nFLAG:1|<5|A\nEXIT:\n"},
      {"a counted loop", "CNT:3\n*:L\nLOOP:L\nEXIT:\n"},
      {"a loop that waits", "*:A\nあ\nGOTO:A\n"},
      {"an empty label rewinds", "あ\nGOTO:\n"},
      {"text ended by pages",
       "あ;\nあ;\nあ;\nあ;\nあ;\nあ;\nあ;\nあ;\nあ;\nあ;\nあ;\nあ^\nあ\nEXIT:\n"},
      {"a counted loop of lines is laid out as often as it runs",
       "CNT:11\n*:L\nあ;\nLOOP:L\nあ^\nEXIT:\n"},
      {"choices start a fresh page",
       "あ;\nあ;\nあ;\nあ;\nあ;\nあ;\nあ;\nあ;\nあ;\nあ;\nSELECT1:a|A\nSELECT2:b|A\nSELECT3:c|A\n"
       "*:A\nい;\nい;\nEXIT:\n"},
  };
  // No findings are allowed. The first case uses every command in a valid form, including SCN into
  // b.scn's label L. The others cover loops that change their tested flag, count down or wait for
  // text, and text that starts a new page before it overflows.
  for (const Clean& c : cases) {
    CheckedGame game(Files{{"open.scn", c.open}, {"b.scn", "*:L\nEXIT:\n"}});
    ExpectFindings(game.Run(), {}, c.name);
  }
}

TEST(ScenarioCheck, MeasuresTextAsTheTextWindowLaysItOut) {
  // Twelve lines fit (the last at y 429); the thirteenth would stand at y 468.
  std::string lines;
  // Twelve lines ending in ';' put the last one at y 429, and a thirteenth would stand at 468, a
  // pitch of 39.
  for (int i = 0; i < 12; ++i) lines += "あ;\n";
  CheckedGame fits(Files{{"open.scn", lines + "EXIT:\n"}});
  ExpectFindings(fits.Run(), {}, "twelve lines");
  CheckedGame below(Files{{"open.scn", lines + "い\nEXIT:\n"}});
  ExpectFindings(
      below.Run(),
      {"open.scn:13: warning: text runs below the text window: \"い\" would stand at y 468"},
      "thirteen lines");
  // 25 full-width characters fill a line, so one line of 300 wraps onto the thirteenth row; the
  // player's name counts with its real width.
  CheckedGame wrapped(Files{{"open.scn", std::string(300, ' ') + "\nEXIT:\n"}});
  // The 300 spaces are trimmed before layout, so nothing is measured.
  ExpectFindings(wrapped.Run(), {}, "spaces trimmed away");
  std::string long_line;
  // 301 full-width characters at 25 per row need 13 rows, one more than the twelve that fit.
  for (int i = 0; i < 301; ++i) long_line += "あ";
  CheckedGame wraps(Files{{"open.scn", long_line + "\nEXIT:\n"}});
  ExpectFindings(wraps.Run(), {"open.scn:1: warning: text runs below"}, "a wrapping line");
}

TEST(ScenarioCheck, FollowsEveryFileAScenarioOrTheLinerNotesName) {
  CheckedGame game(Files{{"open.scn", "SCN:sub/Next.scn\n"}, {"sub/Next.scn", "GOTO:x\n"}});
  game.folder.WriteScenario("back.scn", "*:IN\nEXIT:\n");
  game.folder.WriteRaw("liner.ini",
                       "[liner]\r\ncount=1\r\nname0=a\r\ngrp0=bg\r\nreturn=back.scn|OUT\r\n");
  game.folder.WriteRaw("liner.scn", "text\r\n");
  ExpectFindings(game.Run(),
                 {"liner.ini:5: error: return: no label \"OUT\" in back.scn",
                  "sub/Next.scn:1: error: no label \"x\""},
                 "named files");
}

TEST(ScenarioCheck, ReportsBytesThatAreNotShiftJis) {
  CheckedGame game(Files{});
  // The scenario is written raw, and its second line holds a byte pair the check rejects at byte 1
  // of that line.
  game.folder.WriteRaw("open.scn", "ok\r\n\x82\x20\r\nEXIT:\r\n");
  ExpectFindings(game.Run(), {"open.scn:2: warning: byte 1 of the line is not Shift_JIS"}, "cp932");
}

TEST(ScenarioCheck, ExitStatusTellsErrorsFromWarningsAndUnreadableFolders) {
  CheckedGame clean(Files{{"open.scn", "EXIT:\n"}});
  // The exit status is 0 for a clean report or warnings only and 1 once an error is found,
  // including a folder with no open.scn.
  EXPECT_EQ(clean.Run().ExitStatus(), 0);
  CheckedGame warned(Files{{"open.scn", "FOO:\nEXIT:\n"}});
  EXPECT_EQ(warned.Run().ExitStatus(), 0);
  CheckedGame failed(Files{{"open.scn", "GOTO:x\n"}});
  EXPECT_EQ(failed.Run().ExitStatus(), 1);
  CheckedGame noStart(Files{{"a.scn", "EXIT:\n"}});
  const CheckReport missing = noStart.Run();
  ExpectFindings(missing, {"open.scn: error: the game starts with this file"}, "no open.scn");
  EXPECT_EQ(missing.ExitStatus(), 1);
  HeadlessPlatform platform;
  // A folder that cannot be read gives exit status 2 and folderReadable false.
  const CheckReport unreadable = CheckGame(platform, "/nonexistent/zurik-check/");
  EXPECT_FALSE(unreadable.folderReadable);
  EXPECT_EQ(unreadable.ExitStatus(), 2);
}

TEST(ScenarioCheck, JsonListsTheSameFindings) {
  CheckedGame game(Files{{"open.scn", "FOO:\nGOTO:\"x\"\n"}});
  const CheckReport report = game.Run();
  const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(report.Json()));
  ASSERT_TRUE(doc.isObject()) << report.Json();
  const QJsonObject root = doc.object();
  // The JSON holds the error and warning totals, readable, and findings in report order. Each
  // finding carries file, line, severity and the same message as the report.
  EXPECT_EQ(root["errors"].toInt(), 1);
  EXPECT_EQ(root["warnings"].toInt(), 1);
  EXPECT_TRUE(root["readable"].toBool());
  const QJsonArray findings = root["findings"].toArray();
  ASSERT_EQ(findings.size(), 2);
  const QJsonObject second = findings[1].toObject();
  EXPECT_EQ(second["file"].toString(), "open.scn");
  EXPECT_EQ(second["line"].toInt(), 2);
  EXPECT_EQ(second["severity"].toString(), "error");
  EXPECT_EQ(second["message"].toString().toStdString(), report.findings[1].message);
}

TEST(ScenarioCheck, TheDemoPassesClean) {
  HeadlessPlatform platform;
  // ZURIK_PROGRAM_DIR comes from build_paths.h. The demo folder there must produce an empty text
  // report.
  const CheckReport report = CheckGame(platform, ZURIK_PROGRAM_DIR "/");
  EXPECT_TRUE(report.folderReadable);
  EXPECT_EQ(report.Text(), "");
}

}  // namespace
}  // namespace zurik
