/*
 * Drives the liner screen through LinerGame, a scripted game whose scenario runs LINER and whose
 * folder holds liner.scn, liner.ini and two pictures. The tests follow the screen from opening (a
 * tinted scene, with an untinted copy kept in gBackDC) through choosing entries by mouse and keys.
 * They then cover leaving by the back button or the new-game menu, and the failures that end the
 * program. While the screen is up, TakeRan must stay empty, showing that the scenario does not
 * advance; leaving resumes the scenario named by the return key.
 */
#include <gtest/gtest.h>

#include "liner/liner.h"
#include "liner/liner_game.h"
#include "script/scenario_file.h"

namespace zurik {
namespace {

using test::LinerGame;
using Ran = std::vector<std::string>;

TEST(LinerScreen, LinerOpensOverTheTintedSceneWithEntryZeroAndTheStoryWaits) {
  LinerGame g;
  Engine& e = *g.engine;
  const Controls& c = e.controls;
  EXPECT_EQ(e.window.mLinerMode, kTrue);
  // gBackDC keeps the untinted scene so leaving can restore it; the new-game test checks that the
  // scene is no longer dimmed.
  EXPECT_TRUE(*e.globals.gBackDC == g.scene) << "a clean copy of the scene is kept";
  EXPECT_TRUE(c.MainPicture.image == test::Tinted(e, g.scene));
  EXPECT_FALSE(c.PicText.visible);
  EXPECT_EQ(e.window.mTextWasVisible, kTrue);
  for (const Surface* s : {&c.cmbLiner, &c.txtLiner, &c.imgStaff, &c.lblPrev[0], &c.lblPrev[1]})
    EXPECT_TRUE(s->visible) << s->name;
  EXPECT_FALSE(c.lblInit[1].visible);

  EXPECT_EQ(g.ListState().items, (std::vector<std::string>{"あとがき", "制作"}));
  EXPECT_EQ(g.ListState().listIndex, 0);
  EXPECT_EQ(g.TextState().text, "あとがき\r\n\r\n本文");
  EXPECT_EQ(g.TextState().rows, (std::vector<std::string>{"あとがき", "", "本文"}));
  EXPECT_EQ(e.globals.gLinerReturn, "rik.scn|after");
  // The picture sits at (328, 40) at its own size, so its last pixel (39, 29) lands at (367, 69)
  // in the composed frame.
  EXPECT_EQ(c.imgStaff.left, 328);
  EXPECT_EQ(c.imgStaff.top, 40);
  EXPECT_EQ(c.imgStaff.width, 40);
  EXPECT_EQ(c.imgStaff.height, 30);
  const Image frame = e.ComposeFrame();
  EXPECT_EQ(frame.At(328 + 39, 40 + 29), test::kStaffColor);

  // Nothing of the story runs: clicks, Enter, Space, the right button and the save menu.
  g.Click(100, 300);
  g.Click(500, 460);
  g.Key(kKeyEnter);
  g.Key(kKeySpace);
  g.Press(kRightButton, 500, 300);
  e.MenuCommand("mnuSave");
  g.Advance(2000);
  EXPECT_EQ(g.TakeRan(), Ran{});
  EXPECT_EQ(e.window.mTextHidden, kFalse);
  EXPECT_EQ(e.window.mShioriOpen, kFalse);
  EXPECT_EQ(e.window.mLinerMode, kTrue);
  EXPECT_TRUE(g.platform.messages.empty());
}

TEST(LinerScreen, ChoosingAnEntryShowsItsTextAndPicture) {
  LinerGame g;
  Engine& e = *g.engine;
  g.ClickArrow();
  EXPECT_TRUE(g.ListState().dropped);
  // The open list grows to the face height plus two pixels plus one row per item; with two items
  // that is two rows.
  EXPECT_EQ(g.List().height, drop_down::kFaceHeight + 2 + 2 * drop_down::RowHeight(g.List()));
  g.ClickEntry(1);
  EXPECT_FALSE(g.ListState().dropped);
  EXPECT_EQ(g.List().height, drop_down::kFaceHeight);
  EXPECT_EQ(g.ListState().listIndex, 1);
  EXPECT_EQ(g.TextState().text, "制作");
  EXPECT_EQ(e.controls.imgStaff.width, 20);
  EXPECT_EQ(e.controls.imgStaff.height, 50);
  const Image frame = e.ComposeFrame();
  EXPECT_EQ(frame.At(328 + 19, 40 + 49), test::kCrewColor);
  // The point (358, 50) lies inside the old 40×30 picture but to the right of the new 20-wide one,
  // so it must have lost the staff colour.
  EXPECT_NE(frame.At(328 + 30, 40 + 10), test::kStaffColor) << "the old picture is gone";
  EXPECT_EQ(g.TakeRan(), Ran{});
}

TEST(LinerScreen, TheListAnswersItsOwnKeys) {
  LinerGame g;
  struct Step {
    int key;
    int listIndex;
    bool dropped;
  };
  // Traced from entry 0 with the list closed: Down moves to 1 and stops there, Up and Home go to
  // 0, and End goes to 1. kKeyF1 + 3 drops the list, and Down while dropped leaves listIndex
  // alone. Escape closes without choosing, while Enter closes and takes entry 1. Enter, Space and
  // Right while closed keep 1, and Left moves back to 0.
  const Step steps[] = {
      {kKeyDown, 1, false},  {kKeyDown, 1, false},  {kKeyUp, 0, false},    {kKeyEnd, 1, false},
      {kKeyHome, 0, false},  {kKeyF1 + 3, 0, true}, {kKeyDown, 0, true},   {kKeyEscape, 0, false},
      {kKeyF1 + 3, 0, true}, {kKeyDown, 0, true},   {kKeyEnter, 1, false}, {kKeyEnter, 1, false},
      {kKeySpace, 1, false}, {kKeyRight, 1, false}, {kKeyLeft, 0, false},
  };
  for (const Step& s : steps) {
    g.Key(s.key);
    EXPECT_EQ(g.ListState().listIndex, s.listIndex) << "after " << *KeyName(s.key);
    EXPECT_EQ(g.ListState().dropped, s.dropped) << "after " << *KeyName(s.key);
    // Each step also checks that the shown text follows the selected index at once.
    EXPECT_EQ(g.TextState().text, s.listIndex == 0 ? "あとがき\r\n\r\n本文" : "制作");
  }
  EXPECT_EQ(g.TakeRan(), Ran{});
}

TEST(LinerScreen, APressOutsideTheOpenListOnlyClosesIt) {
  LinerGame g;
  g.ClickArrow();
  // With the list open, this press on the back button is used up closing the list, so the screen
  // stays.
  g.ClickBack();
  EXPECT_FALSE(g.ListState().dropped);
  EXPECT_EQ(g.engine->window.mLinerMode, kTrue) << "the press that closed the list left nothing";
  g.ClickArrow();
  g.ClickArrow();
  EXPECT_FALSE(g.ListState().dropped) << "a second click on the arrow closes the list";
  EXPECT_EQ(g.ListState().listIndex, 0);
}

TEST(LinerScreen, BackLeavesForTheReturnScenarioAtItsLabel) {
  LinerGame g;
  Engine& e = *g.engine;
  // Clears what the opening produced, so the comparison below sees only what runs after leaving.
  g.TakeRan();
  g.ClickBack();
  EXPECT_EQ(e.window.mLinerMode, kFalse);
  for (const Surface* s :
       {&e.controls.cmbLiner, &e.controls.txtLiner, &e.controls.imgStaff, &e.controls.lblPrev[1]})
    EXPECT_FALSE(s->visible) << s->name;
  EXPECT_TRUE(e.controls.PicText.visible);
  // The return "rik.scn|after" loads rik.scn and starts after its label `after`, so "前" never runs
  // and ":続き" comes first.
  EXPECT_EQ(g.TakeRan(), Ran{":続き"});
  EXPECT_EQ(e.Part<ScenarioFile>().Name(), "rik.scn");
}

TEST(LinerScreen, WithoutAReturnKeyBackStartsOpenScnAndClearsItsFlags) {
  // Built closed so that open.scn can be written before Next() reaches LINER; with no return key,
  // back starts open.scn again.
  LinerGame g(test::kLinerScn, "[liner]\nname0=a\ngrp0=staff\n", false);
  Engine& e = *g.engine;
  g.folder.WriteScenario("open.scn", "FLAG:3|ON\nLINER:\n始め直し\nEXIT:\n");
  g.Next();
  // Set while the screen is up, so the check below shows that leaving reset it to 0.
  e.globals.gFlags[5] = 1;
  g.TakeRan();
  g.ClickBack();
  EXPECT_EQ(e.globals.gFlags[5], 0);
  EXPECT_EQ(g.TakeRan(), (Ran{"FLAG:3|ON", "LINER:"})) << "open.scn begins again";
  EXPECT_EQ(e.window.mLinerMode, kTrue) << "and opens the screen again";
}

TEST(LinerScreen, ANewGameFromTheMenuClosesTheScreenAndTheTitleCanBeRead) {
  LinerGame g;
  Engine& e = *g.engine;
  // The new game starts from open_l.scn, whose title line runs at once; the next Next() reaches
  // its EXIT:.
  g.folder.WriteScenario("open_l.scn", "タイトル\nEXIT:\n");
  e.MenuCommand("mnuNewGame");
  EXPECT_EQ(e.window.mLinerMode, kFalse);
  for (const Surface* s :
       {&e.controls.cmbLiner, &e.controls.txtLiner, &e.controls.imgStaff, &e.controls.lblPrev[1]})
    EXPECT_FALSE(s->visible) << s->name;
  EXPECT_TRUE(e.controls.MainPicture.image == g.scene) << "the scene is no longer dimmed";
  EXPECT_EQ(g.TakeRan(), Ran{":タイトル"});
  g.Next();
  EXPECT_EQ(g.TakeRan(), Ran{"EXIT:"});
}

TEST(LinerScreen, TheFilesAreReadAgainAtEachOpening) {
  // Entry 1 has no block of its own: at the first opening it is empty; at the second it keeps
  // what the first file gave it.
  LinerGame g("ひとつめ\n*\nふたつめ\n",
              "[liner]\ncount=2\nreturn=open.scn\ngrp0=staff\ngrp1=crew\n", false);
  // Two LINER: commands in a row make Back from the first opening land straight in a second
  // opening, which reads the files again.
  g.folder.WriteScenario("open.scn", "LINER:\nLINER:\nEXIT:\n");
  // A file whose entry 1 is missing is read by the second opening.
  g.Next();
  g.Choose(1);
  EXPECT_EQ(g.TextState().text, "ふたつめ");
  // liner.scn now has a single block, so at the second opening entry 0 shows the new text while
  // entry 1 has no block.
  g.folder.WriteScenario("liner.scn", "新しい\n");
  g.ClickBack();
  g.Choose(1);
  EXPECT_EQ(g.ListState().listIndex, 1);
  EXPECT_EQ(g.TextState().text, "ふたつめ") << "an entry past the last block keeps its text";
  g.Choose(0);
  EXPECT_EQ(g.TextState().text, "新しい");
}

TEST(LinerScreen, FewerBlocksThanEntriesShowEmptyTextsWithTheirPictures) {
  // One block for two entries: entry 1's text is empty, yet its picture crew.bmp (20 wide) is
  // still loaded.
  LinerGame g("だけ\n", "[liner]\ncount=2\ngrp0=staff\ngrp1=crew\n");
  g.Choose(1);
  EXPECT_EQ(g.TextState().text, "");
  EXPECT_EQ(g.engine->controls.imgStaff.width, 20);
}

TEST(LinerScreen, FailuresEndTheProgramWithTheGameMessage) {
  const std::string scenarioError = "シナリオ記述エラー\n\nEXIT:がありません";
  struct Case {
    const char* what;
    const char* scn;  // null: no liner.scn
    const char* ini;  // null: no liner.ini
    std::string message;
  };
  // Ten markers make eleven blocks, one more than ten entries, and this is reported like a count
  // outside 1 to 10.
  std::string elevenBlocks;
  for (int k = 0; k < 10; ++k) elevenBlocks += "text\n*\n";
  // A missing file or picture is named in the message. The picture name gets ".bmp" appended, so
  // grp0=gone looks for gone.bmp and an entry without grp looks for ".bmp". A count past the
  // 32-bit range is refused like 11.
  const Case cases[] = {
      {"no liner.scn", nullptr, test::kLinerIni, "ファイル liner.scn が見つかりません"},
      {"no liner.ini", test::kLinerScn, nullptr, "ファイル liner.ini が見つかりません"},
      {"a missing picture", test::kLinerScn, "[liner]\ngrp0=gone\n",
       "ファイル gone.bmp が見つかりません"},
      {"an entry without a picture", test::kLinerScn, "[liner]\nname0=a\n",
       "ファイル .bmp が見つかりません"},
      {"a count of 0", test::kLinerScn, "[liner]\ncount=0\n", scenarioError},
      {"a count of 11", test::kLinerScn, "[liner]\ncount=11\n", scenarioError},
      {"an absurd count", test::kLinerScn, "[liner]\ncount=4294967297\n", scenarioError},
      {"eleven blocks", elevenBlocks.c_str(), test::kLinerIni, scenarioError},
  };
  for (const Case& c : cases) {
    LinerGame g(c.scn, c.ini, false);
    g.Next();
    // Each failure must end the engine, show exactly one message and leave at least one
    // diagnostic.
    EXPECT_TRUE(g.engine->Ended()) << c.what;
    EXPECT_EQ(g.MessageTexts(), std::vector<std::string>{c.message}) << c.what;
    EXPECT_FALSE(g.platform.diagnostics.empty()) << c.what << ": the author is told";
  }
}

TEST(LinerScreen, APictureThatIsNotAPictureLeavesItsSpaceEmpty) {
  LinerGame g(test::kLinerScn, test::kLinerIni, false);
  // A staff.bmp that does not decode gives only a diagnostic: the game goes on, no message shows,
  // and the picture takes no space.
  g.folder.WriteRaw("staff.bmp", "not a picture");
  // Clears diagnostics from setup, so the size check below counts only the one naming staff.bmp.
  g.platform.diagnostics.clear();
  g.Next();
  Engine& e = *g.engine;
  EXPECT_FALSE(e.Ended());
  EXPECT_TRUE(g.platform.messages.empty());
  ASSERT_EQ(g.platform.diagnostics.size(), 1u);
  EXPECT_NE(g.platform.diagnostics[0].find("staff.bmp"), std::string::npos);
  EXPECT_EQ(e.controls.imgStaff.width, 0);
  EXPECT_EQ(g.TextState().text, "あとがき\r\n\r\n本文");
  const Image frame = e.ComposeFrame();
  // Where the picture would be, the frame shows the tinted scene behind it.
  EXPECT_EQ(frame.At(330, 42), e.controls.MainPicture.image.At(330, 42))
      << "the dimmed scene shows";
  g.Choose(1);
  EXPECT_EQ(e.controls.imgStaff.width, 20) << "the next entry's picture shows";
}

TEST(LinerScreen, APictureLargerThanItsSpaceIsCutAtTheSceneEdges) {
  LinerGame g(test::kLinerScn, test::kLinerIni, false);
  Image big(400, 500, MakeRgb(10, 200, 10));
  // This marker pixel lands at (328 + 311, 40 + 439) = (639, 479) in the frame, so the picture is
  // drawn up to that corner and cut there.
  big.At(311, 439) = MakeRgb(1, 2, 3);
  g.folder.WritePicture("staff.bmp", big);
  g.Next();
  const Engine& e = *g.engine;
  EXPECT_EQ(e.controls.imgStaff.width, 400);
  EXPECT_EQ(e.controls.imgStaff.height, 500);
  Engine& engine = *g.engine;
  const Image frame = engine.ComposeFrame();
  EXPECT_EQ(frame.At(639, 479), MakeRgb(1, 2, 3));
  // At x = 400 the picture overlaps the list, yet the frame matches the list's own image at its
  // point (72, 10), so the list is drawn over it.
  EXPECT_EQ(frame.At(400, 20), e.controls.cmbLiner.image.At(400 - 328, 10))
      << "the list stays on top";
}

}  // namespace
}  // namespace zurik
