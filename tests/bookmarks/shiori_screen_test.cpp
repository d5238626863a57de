/*
 * Tests the bookmark screen through BookmarkGame. Scenarios reach SAVE or LOAD, or the mnuSave
 * menu opens the screen. Each test then clicks slots, the initialise row and the back row, presses
 * keys and moves the pointer, and preset message-box answers decide each confirmation. Assertions
 * read window state, control images and colours, the globals and the bookmark files, pinning down
 * both what is drawn and what reaches disk. Save mode writes a record and captions the slot with
 * the clock time, load mode starts the stored scenario or the title, and initialising clears all
 * three files. A failed write, from a read-only file or a size limit, must leave the old bookmark
 * in place.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <functional>

#include "bookmarks/bookmark_game.h"
#include "bookmarks/bookmarks.h"
#include "bookmarks/shiori_title.h"
#include "kernel/raster.h"
#include "text/input.h"

namespace zurik {
namespace {

using test::BookmarkGame;
using test::PaintBands;
using test::Record;
using Ran = std::vector<std::string>;

// The story stops at SAVE. The text line after it runs only once the screen has been left, which
// shows when the story resumed.
const char* const kSavePoint = "前\nSAVE:\n後\nEXIT:\n";
// Every confirmation's title ends with this window caption.
const char* const kCaption = "Zu.Rik Ver.1.01";
// The caption a slot shows when it holds no game.
const char* const kNoData = "データがありません";

// A game at its save point: the scene painted, the text window up, the screen open.
struct AtSavePoint : BookmarkGame {
  // The banded picture as it stood before SAVE. It is compared with the kept copy, with the tinted
  // view and with the restored scene.
  Image scene;
  // Distinct bands are painted first so that tinting and panel offsets show up in pixel
  // comparisons. Next runs up to SAVE, and TakeRan drops the lines run so far, so each test sees
  // only its own.
  explicit AtSavePoint(const char* scenario = kSavePoint) {
    Play(scenario);
    PaintBands(engine->controls.MainPicture.image);
    scene = engine->controls.MainPicture.image;
    Next();  // SAVE
    TakeRan();
  }
};

// Reads a pixel of one slot panel in that panel's own coordinates. The frame pixels show whether
// the slot is lit (yellow) or plain (white).
Rgb PanelPixel(BookmarkGame& g, int slot, int x, int y) {
  return g.engine->controls.PicShiori[static_cast<size_t>(slot)].image.At(x, y);
}

TEST(BookmarkScreen, SaveOpensItOverTheTintedSceneAndTheStoryWaits) {
  AtSavePoint g;
  const Engine& e = *g.engine;
  const Controls& c = e.controls;
  EXPECT_EQ(e.window.mShioriOpen, kTrue);
  EXPECT_EQ(e.window.mLoadMode, kFalse);
  EXPECT_TRUE(*e.globals.gBackDC == g.scene) << "a clean copy of the scene is kept";
  EXPECT_TRUE(c.MainPicture.image == test::Tinted(*g.engine, g.scene));
  EXPECT_FALSE(c.PicText.visible);
  EXPECT_FALSE(c.PicSelect.visible);
  EXPECT_EQ(e.window.mTextWasVisible, kTrue);
  EXPECT_EQ(e.window.mSelWasVisible, kFalse);
  for (const Surface* s : {&c.PicShioriTitle, &c.PicShiori[0], &c.PicShiori[1], &c.PicShiori[2],
                           &c.lblInit[0], &c.lblInit[1], &c.lblPrev[0], &c.lblPrev[1]})
    EXPECT_TRUE(s->visible) << s->name;
  for (const std::string& caption : e.window.mShioriCaption) EXPECT_EQ(caption, kNoData);
  EXPECT_EQ(e.globals.gSelCursor, 0);

  // Each panel shows the tinted scene under it, inside a white frame over a black one.
  const Image tinted = test::Tinted(*g.engine, g.scene);
  // Panel 1's pixel (300, 10) matches the tinted scene at (320, 182), so panel 1 sits at x 20, y
  // 172. Pixels two in from opposite corners are the white frame, and (598, 95) is the black outer
  // frame.
  EXPECT_EQ(PanelPixel(g, 1, 300, 10), tinted.At(320, 172 + 10));
  EXPECT_EQ(PanelPixel(g, 1, 2, 2), kWhite);
  EXPECT_EQ(PanelPixel(g, 1, 596, 93), kWhite);
  EXPECT_EQ(PanelPixel(g, 1, 598, 95), kBlack);

  // A click at (100, 300), which lies between panels 1 and 2, an Enter with no row selected, and a
  // right press must run no story line, keep the text shown and open no message box.
  g.Click(100, 300);
  g.Key(kKeyEnter);
  g.Press(kRightButton, 100, 300);
  EXPECT_EQ(g.TakeRan(), Ran{});
  EXPECT_EQ(e.window.mTextHidden, kFalse);
  EXPECT_TRUE(g.platform.messages.empty());
}

TEST(BookmarkScreen, SavingAsksThenWritesAndRedrawsWithTheTime) {
  AtSavePoint g;
  // Flag 26 = 2 becomes the record's second field and gClearCounts[1]. The clock, 5000 ms past its
  // start, gives the caption 00:00:05. The answer is set before the click that raises the
  // question.
  g.engine->globals.gFlags[26] = 2;
  g.Advance(5000);
  g.Answer(MsgAnswer::Ok);
  g.ClickSlot(1);
  ASSERT_EQ(g.platform.messages.size(), 1u);
  const auto& ask = g.LastMessage();
  EXPECT_EQ(ask.text, "しおり2に保存します。よろしいですか？");
  EXPECT_EQ(ask.title, std::string("しおり2 - ") + kCaption);
  EXPECT_EQ(ask.icon, MsgIcon::Question);
  EXPECT_EQ(ask.buttons, MsgButtons::OkCancel);
  // gResult holds the clicked slot's index, 1. Only zurik1.sav is written.
  EXPECT_EQ(g.engine->globals.gResult, 1);
  EXPECT_EQ(g.FileBytes("zurik1.sav"), Record(1, 2, 0));
  EXPECT_EQ(g.FileBytes("zurik0.sav"), "missing");
  EXPECT_EQ(g.engine->window.mShioriCaption[1], "2000/01/01 00:00:05");
  EXPECT_EQ(g.engine->window.mShioriCaption[0], kNoData);
  EXPECT_EQ(g.engine->globals.gClearCounts[1], 2);
  EXPECT_EQ(g.engine->window.mShioriOpen, kTrue);

  // The same slot again, after the same question.
  g.Advance(60'000);
  // A second save to the same slot, 60 s later, asks again and replaces both the record and the
  // caption, now 00:01:05.
  g.engine->globals.gFlags[26] = 3;
  g.Answer(MsgAnswer::Ok);
  g.ClickSlot(1);
  EXPECT_EQ(g.LastMessage().text, "しおり2に保存します。よろしいですか？");
  EXPECT_EQ(g.FileBytes("zurik1.sav"), Record(1, 3, 0));
  EXPECT_EQ(g.engine->window.mShioriCaption[1], "2000/01/01 00:01:05");
}

TEST(BookmarkScreen, CancelAndOtherButtonsChangeNothing) {
  AtSavePoint g;
  // ComposeFrame captures the whole visible frame, so comparing it at the end proves nothing on
  // screen changed.
  const Image before = g.engine->ComposeFrame();
  g.Answer(MsgAnswer::Cancel);
  g.ClickSlot(2);
  EXPECT_EQ(g.LastMessage().title, std::string("しおり3 - ") + kCaption);
  // A cancelled question still leaves the slot index, 2, in gResult, but nothing is written.
  EXPECT_EQ(g.engine->globals.gResult, 2);
  g.Press(kRightButton, 320, 100);
  g.Press(kMiddleButton, 320, 100);
  // Right and middle presses neither close the screen nor raise another question.
  EXPECT_EQ(g.platform.messages.size(), 1u);
  EXPECT_EQ(g.FileBytes("zurik2.sav"), "missing");
  EXPECT_EQ(g.engine->window.mShioriOpen, kTrue);
  g.Move(300, 20);  // over the title: lights nothing, clears nothing
  EXPECT_TRUE(g.engine->ComposeFrame() == before);
}

TEST(BookmarkScreen, BackInSaveModeReturnsToTheStoryAsItStood) {
  AtSavePoint g;
  // Back restores the untinted scene from the kept copy. It shows the text window again because it
  // had been visible, keeps the choice panel hidden because it had not been, and hides the
  // screen's own surfaces.
  g.ClickBack();
  const Engine& e = *g.engine;
  EXPECT_EQ(e.window.mShioriOpen, kFalse);
  EXPECT_TRUE(e.controls.MainPicture.image == g.scene);
  EXPECT_TRUE(e.controls.PicText.visible);
  EXPECT_FALSE(e.controls.PicSelect.visible);
  for (const Surface* s : {&e.controls.PicShioriTitle, &e.controls.PicShiori[0],
                           &e.controls.lblInit[1], &e.controls.lblPrev[0]})
    EXPECT_FALSE(s->visible) << s->name;
  EXPECT_EQ(g.TakeRan(), Ran{});
  // Only the following Next runs the line after SAVE.
  g.Next();
  EXPECT_EQ(g.TakeRan(), Ran{":後"});
}

TEST(BookmarkScreen, TheMenuOpensItUnlessSomethingRefuses) {
  const struct {
    const char* name;
    std::function<void(MainWindowState&)> set;
  } refusals[] = {
      {"fast drawing", [](MainWindowState& m) { m.mFastDrawing = kTrue; }},
      {"text hidden", [](MainWindowState& m) { m.mTextHidden = kTrue; }},
      {"transition", [](MainWindowState& m) { m.mGclsMode = GclsMode::FadeOutStarting; }},
      {"liner notes", [](MainWindowState& m) { m.mLinerMode = kTrue; }},
  };
  // Each refusal sets one window state on a fresh game before mnuSave, and any one of them keeps
  // the screen closed.
  for (const auto& r : refusals) {
    BookmarkGame g;
    g.Play("あ\nEXIT:\n");
    r.set(g.engine->window);
    g.engine->MenuCommand("mnuSave");
    EXPECT_EQ(g.engine->window.mShioriOpen, kFalse) << r.name;
  }
  AtSavePoint open;
  const Image before = open.engine->controls.MainPicture.image;
  // Opening the screen while it is already open must not tint the tinted scene a second time.
  open.engine->MenuCommand("mnuSave");
  EXPECT_TRUE(open.engine->controls.MainPicture.image == before) << "not tinted twice";
}

TEST(BookmarkScreen, OverAChoicePanelTheChoiceIsStillOpenAfterBack) {
  BookmarkGame g;
  g.Play(test::kThreeChoices);
  g.TakeRan();
  // Over an open choice, the menu records the choice panel in mSelWasVisible and hides it. Back
  // shows it again, and key 2 still picks the second choice.
  g.engine->MenuCommand("mnuSave");
  EXPECT_EQ(g.engine->window.mShioriOpen, kTrue);
  EXPECT_EQ(g.engine->window.mSelWasVisible, kTrue);
  EXPECT_FALSE(g.engine->controls.PicSelect.visible);
  g.ClickBack();
  EXPECT_TRUE(g.engine->controls.PicSelect.visible);
  EXPECT_EQ(g.engine->window.mSelecting, kTrue);
  g.Key(kKey2);
  EXPECT_EQ(g.TakeRan(), Ran{test::LineOfRow(2)});
}

// A game that loads: flags set before LOAD, a stored game in slot 0, a title scenario.
struct AtLoadPoint : BookmarkGame {
  AtLoadPoint() {
    // Slot 0 holds mark 1, flag 26 = 4, index 8 (rik_2.scn) and flags 1..7.
    folder.WriteRaw("zurik0.sav", Record(1, 4, 8, {1, 2, 3, 4, 5, 6, 7}));
    folder.WriteScenario("rik_2.scn", "ロードした\nEXIT:\n");
    folder.WriteScenario("open_l.scn", "タイトル\nEXIT:\n");
    // The scenario sets flags 3, 255 and 26 before LOAD, so each test can tell which flags a load
    // replaces and which it keeps.
    Play("FLAG:3|5\nFLAG:255|9\nFLAG:26|1\nLOAD:\nEXIT:\n");
    TakeRan();
  }
};

TEST(BookmarkScreen, LoadingStartsTheStoredScenarioWithItsFlags) {
  AtLoadPoint g;
  EXPECT_EQ(g.engine->window.mLoadMode, kTrue);
  g.Answer(MsgAnswer::Ok);
  g.ClickSlot(0);
  EXPECT_EQ(g.LastMessage().text, "しおり1をロードします。よろしいですか？");
  EXPECT_EQ(g.LastMessage().title, std::string("しおり1 - ") + kCaption);
  // Confirming runs rik_2.scn's first line. Flags 19..26 come from the record, flag 255 is zero
  // and flag 3 keeps its 5. The screen closes with its mode and cursor reset and its surfaces
  // hidden.
  EXPECT_EQ(g.TakeRan(), Ran{":ロードした"});
  const Engine& e = *g.engine;
  EXPECT_EQ(e.globals.gScnName, "rik_2.scn");
  for (int f = 19; f <= 25; ++f) EXPECT_EQ(e.globals.gFlags[f], f - 18) << f;
  EXPECT_EQ(e.globals.gFlags[26], 4);
  EXPECT_EQ(e.globals.gFlags[255], 0);
  EXPECT_EQ(e.globals.gFlags[3], 5) << "other flags hold what they held";
  EXPECT_EQ(e.window.mShioriOpen, kFalse);
  EXPECT_EQ(e.window.mLoadMode, kFalse);
  EXPECT_EQ(e.globals.gSelCursor, 0);
  EXPECT_FALSE(e.controls.PicShiori[0].visible);
  EXPECT_FALSE(e.controls.lblPrev[1].visible);
}

TEST(BookmarkScreen, AnEmptySlotLoadsTheTitleWithTheKeptFlagsAtZero) {
  // A missing file and twelve zero bytes (mark 0) both count as empty. Either way the title runs,
  // and flag 3 and flags 19..26 end up zero.
  for (const std::string& stored : {std::string("missing"), std::string(kShioriSize, '\0')}) {
    AtLoadPoint g;
    if (stored == "missing")
      g.folder.Remove("zurik0.sav");
    else
      g.folder.WriteRaw("zurik0.sav", stored);
    g.Answer(MsgAnswer::Ok);
    g.ClickSlot(0);
    EXPECT_EQ(g.TakeRan(), Ran{":タイトル"}) << stored.size();
    EXPECT_EQ(g.engine->globals.gFlags[3], 0) << "the title clears the other flags";
    for (int f = 19; f <= 26; ++f) EXPECT_EQ(g.engine->globals.gFlags[f], 0) << f;
  }
}

TEST(BookmarkScreen, BackInLoadModeStartsTheTitle) {
  AtLoadPoint g;
  // A cancelled load runs nothing and keeps the screen open. Back in load mode then starts the
  // title: flag 26 keeps the 1 the scenario set, and flag 255 is zero.
  g.Answer(MsgAnswer::Cancel);
  g.ClickSlot(0);
  EXPECT_EQ(g.TakeRan(), Ran{}) << "a cancelled load changes nothing";
  EXPECT_EQ(g.engine->window.mShioriOpen, kTrue);
  g.ClickBack();
  EXPECT_EQ(g.TakeRan(), Ran{":タイトル"});
  EXPECT_EQ(g.engine->window.mLoadMode, kFalse);
  EXPECT_EQ(g.engine->globals.gFlags[255], 0);
  EXPECT_EQ(g.engine->globals.gFlags[26], 1) << "flags 19 to 26 survive the title";
}

TEST(BookmarkScreen, InitialisingEmptiesEverySlotAndTheRunningGame) {
  AtLoadPoint g;
  g.folder.WriteRaw("zurik1.sav", Record(1, 2, 4) + "tail");
  // A cancelled initialise leaves zurik1.sav and flag 26 untouched.
  g.Answer(MsgAnswer::Cancel);
  g.ClickInit();
  EXPECT_EQ(g.LastMessage().text, "しおりをすべて初期化します。よろしいですか？");
  EXPECT_EQ(g.LastMessage().title, std::string("しおりの初期化 - ") + kCaption);
  EXPECT_EQ(g.FileBytes("zurik1.sav"), Record(1, 2, 4) + "tail");
  EXPECT_EQ(g.engine->globals.gFlags[26], 1);

  // Once confirmed, every slot file becomes a zero record. zurik1.sav keeps its tail, and the
  // absent zurik2.sav appears as twelve zero bytes. Captions, clear counts, mark, index and flag
  // 26 reset, while the screen stays open in load mode.
  g.Answer(MsgAnswer::Ok);
  g.ClickInit();
  EXPECT_EQ(g.FileBytes("zurik0.sav"), Record(0, 0, 0));
  EXPECT_EQ(g.FileBytes("zurik1.sav"), Record(0, 0, 0) + "tail");
  EXPECT_EQ(g.FileBytes("zurik2.sav"), Record(0, 0, 0));
  const Engine& e = *g.engine;
  EXPECT_EQ(e.globals.gSaveMark, 0);
  EXPECT_EQ(e.globals.gScnIndex, 0);
  EXPECT_EQ(e.globals.gFlags[26], 0);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(e.window.mShioriCaption[static_cast<size_t>(i)], kNoData) << i;
    EXPECT_EQ(e.globals.gClearCounts[static_cast<size_t>(i)], 0) << i;
  }
  EXPECT_EQ(e.window.mShioriOpen, kTrue);
  EXPECT_EQ(e.window.mLoadMode, kTrue) << "the screen stays in its mode";
}

TEST(BookmarkScreen, ClearCountsComeFromTheFilesEvenOfEmptySlots) {
  BookmarkGame g;
  // Slot 0 has mark 0 and clear count 5, so its caption says no data but its count is still read.
  // A mark of 2 in slot 1 counts as a game.
  g.folder.WriteRaw("zurik0.sav", Record(0, 5, 0));
  g.folder.WriteRaw("zurik1.sav", Record(2, 1, 4));  // anything but 0 holds a game
  g.Play("SAVE:\nSAVE:\nEXIT:\n");
  const Engine& e = *g.engine;
  EXPECT_EQ(e.globals.gClearCounts[0], 5);
  EXPECT_EQ(e.window.mShioriCaption[0], kNoData);
  EXPECT_NE(e.window.mShioriCaption[1], kNoData);
  EXPECT_EQ(e.globals.gClearCounts[1], 1);

  // After zurik0.sav is removed, reopening at the second SAVE leaves the count of 5 from the
  // earlier read.
  g.folder.Remove("zurik0.sav");
  g.ClickBack();
  g.Next();  // the second SAVE
  EXPECT_EQ(e.window.mShioriOpen, kTrue);
  EXPECT_EQ(e.globals.gClearCounts[0], 5) << "a slot without a file keeps the count last read";
  EXPECT_EQ(e.window.mShioriCaption[0], kNoData);
}

TEST(BookmarkScreen, KeysWalkTheRowsAndActivateThem) {
  AtSavePoint g;
  // Enter with no row selected does nothing. Down lights slot 0, and Space raises that slot's
  // question.
  g.Key(kKeyEnter);
  EXPECT_TRUE(g.platform.messages.empty()) << "no row under the cursor yet";
  g.Key(kKeyDown);
  EXPECT_EQ(PanelPixel(g, 0, 2, 2), kYellow) << "the pointer jump lights the first slot";
  g.Answer(MsgAnswer::Cancel);
  g.Key(kKeySpace);
  EXPECT_EQ(g.LastMessage().text, "しおり1に保存します。よろしいですか？");
  // Up from slot 0 reaches cursor 1, the initialise row, and Enter there asks to initialise. Up
  // from 1 wraps to cursor 5, the back row, whose Enter closes the screen in save mode.
  g.Key(kKeyUp);
  EXPECT_EQ(g.engine->globals.gSelCursor, 1);
  EXPECT_EQ(PanelPixel(g, 0, 2, 2), kWhite);
  EXPECT_EQ(g.engine->controls.lblInit[1].foreColor, kYellow);
  g.Answer(MsgAnswer::Cancel);
  g.Key(kKeyEnter);
  EXPECT_EQ(g.LastMessage().text, "しおりをすべて初期化します。よろしいですか？");
  g.Key(kKeyUp);
  EXPECT_EQ(g.engine->globals.gSelCursor, 5);
  EXPECT_EQ(g.engine->controls.lblPrev[1].foreColor, kYellow);
  g.Key(kKeyEnter);
  EXPECT_EQ(g.engine->window.mShioriOpen, kFalse);
}

TEST(BookmarkScreen, ThePointerLightsRowsAndMovesOverTheSceneClearThem) {
  AtSavePoint g;
  const Image plain = g.engine->controls.PicShiori[2].image;
  // (320, 354) lies inside panel 2, whose top is at y 304. It lights that panel's frame and fore
  // colour, while panel 1 stays white.
  g.Move(320, 304 + 50);
  EXPECT_EQ(PanelPixel(g, 2, 2, 2), kYellow);
  EXPECT_EQ(g.engine->controls.PicShiori[2].foreColor, kYellow);
  EXPECT_EQ(PanelPixel(g, 1, 2, 2), kWhite);
  // (500, 433) is over the initialise label. Moving onto another row leaves panel 2 lit.
  g.Move(500, 433);
  EXPECT_EQ(g.engine->controls.lblInit[1].foreColor, kYellow);
  EXPECT_EQ(PanelPixel(g, 2, 2, 2), kYellow) << "only a move over the scene clears";
  // Only a move onto the scene, at (5, 5), clears every highlight and restores panel 2's image
  // exactly. (50, 433) then lights the back label.
  g.Move(5, 5);
  EXPECT_EQ(g.engine->controls.lblInit[1].foreColor, kWhite);
  EXPECT_TRUE(g.engine->controls.PicShiori[2].image == plain);
  g.Move(50, 433);
  EXPECT_EQ(g.engine->controls.lblPrev[1].foreColor, kYellow);
}

TEST(BookmarkScreen, AFailedSaveIsToldAndTheOldBookmarkStays) {
  AtSavePoint g;
  const std::string old = Record(1, 1, 4);
  g.folder.WriteRaw("zurik0.sav", old);
  // chmod 0444 makes the write fail. A second box, a warning naming slot 1, follows the question.
  // The file stays unchanged, and Back followed by Next resumes the story.
  ASSERT_EQ(chmod(g.FilePath("zurik0.sav").c_str(), 0444), 0);
  g.Answer(MsgAnswer::Ok);
  g.ClickSlot(0);
  ASSERT_EQ(g.platform.messages.size(), 2u);
  EXPECT_EQ(g.LastMessage().text,
            "しおり1に保存できませんでした。\n前のしおりはそのまま残っています。");
  EXPECT_EQ(g.LastMessage().icon, MsgIcon::Warning);
  EXPECT_EQ(g.FileBytes("zurik0.sav"), old);
  EXPECT_EQ(g.engine->window.mShioriOpen, kTrue);
  g.ClickBack();
  g.Next();
  EXPECT_EQ(g.TakeRan(), Ran{":後"}) << "the game goes on";

  // Initialising with zurik1.sav read-only reports slot 2 and keeps its old record, while
  // zurik0.sav is still cleared.
  AtSavePoint init;
  init.folder.WriteRaw("zurik1.sav", old);
  ASSERT_EQ(chmod(init.FilePath("zurik1.sav").c_str(), 0444), 0);
  init.Answer(MsgAnswer::Ok);
  init.ClickInit();
  EXPECT_EQ(init.LastMessage().text,
            "しおり2を初期化できませんでした。\n前のしおりはそのまま残っています。");
  EXPECT_EQ(init.FileBytes("zurik1.sav"), old);
  EXPECT_EQ(init.FileBytes("zurik0.sav"), Record(0, 0, 0));
}

// While it lives, no file of this process may grow past `bytes`: a write beyond fails as on a
// full disk (EFBIG instead of ENOSPC), through the very write path the game uses.
class FileSizeLimit {
 public:
  // Saves the old limit and the SIGXFSZ handler and ignores the signal, so an oversized write
  // returns an error instead of ending the process. Only the soft limit is lowered.
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &old_);
    oldSignal_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = old_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  // Restores the limit before the handler, so the signal stays ignored until the limit is lifted.
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, oldSignal_);
  }

 private:
  // The limit as it was before; the constructor lowers only its soft field, so this copy also
  // holds the hard limit to restore.
  rlimit old_{};
  void (*oldSignal_)(int) = nullptr;
};

TEST(BookmarkScreen, ADiskThatFillsDuringASaveLeavesTheOldBookmark) {
  AtSavePoint g;
  const std::string old = Record(1, 1, 4) + "kept";
  g.folder.WriteRaw("zurik2.sav", old);
  g.Answer(MsgAnswer::Ok);
  {
    const FileSizeLimit full(8);  // the new record stops after 8 of its 16 bytes
    g.ClickSlot(2);
  }
  ASSERT_EQ(g.platform.messages.size(), 2u);
  EXPECT_EQ(g.LastMessage().text,
            "しおり3に保存できませんでした。\n前のしおりはそのまま残っています。");
  // The old record and its tail, "kept", must be intact, and the last diagnostic must say cannot
  // write.
  EXPECT_EQ(g.FileBytes("zurik2.sav"), old);
  ASSERT_FALSE(g.platform.diagnostics.empty());
  EXPECT_NE(g.platform.diagnostics.back().find("cannot write"), std::string::npos)
      << g.platform.diagnostics.back();
  // No name in the game folder may contain ".zurik" once the failed save is over.
  for (const auto& entry : std::filesystem::directory_iterator(g.folder.Path()))
    EXPECT_EQ(entry.path().filename().string().find(".zurik"), std::string::npos)
        << "no half-written temporary file is left behind";

  // With room again, the same save goes through.
  g.Answer(MsgAnswer::Ok);
  // Without the limit the same save succeeds: mark 1 fills the first two bytes, and the tail from
  // byte 12 on is kept.
  g.ClickSlot(2);
  EXPECT_EQ(g.FileBytes("zurik2.sav").substr(0, 2), std::string("\x01\x00", 2));
  EXPECT_EQ(g.FileBytes("zurik2.sav").substr(12), "kept");
}

TEST(BookmarkScreen, TheTitleIsLaidOverTheSceneAtEveryOpening) {
  AtSavePoint g;
  const Surface& title = g.engine->controls.PicShioriTitle;
  // MakeShioriTitle renders the title letters with a key colour where the scene should show
  // through.
  const Image letters = MakeShioriTitle(g.platform, kShioriTitle);
  const auto check = [&](const Image& tintedScene, const char* when) {
    int keyed = 0, lettered = 0;
    for (int y = 0; y < title.height; ++y)
      for (int x = 0; x < title.width; ++x) {
        // Each title pixel must match either the letter colour or, for keyed pixels, the tinted
        // scene at (156 + x, 3 + y).
        const Rgb want =
            letters.At(x, y) == kShioriTitleKey ? tintedScene.At(156 + x, 3 + y) : letters.At(x, y);
        ASSERT_EQ(title.image.At(x, y), want) << when << " at " << x << "," << y;
        // The condition picks which counter to increment, keyed or lettered.
        ++(letters.At(x, y) == kShioriTitleKey ? keyed : lettered);
      }
    // Requiring more than 1000 of each kind stops the check from passing on a title that is all
    // key or all letters.
    EXPECT_GT(lettered, 1000) << when;
    EXPECT_GT(keyed, 1000) << when;
  };
  check(test::Tinted(*g.engine, g.scene), "first opening");
  g.ClickBack();
  // The scene is painted red before the second opening, so a title kept from the first opening
  // would fail the check.
  FillBox(g.engine->controls.MainPicture.image, 0, 0, 639, 479, MakeRgb(200, 40, 40));
  g.engine->MenuCommand("mnuSave");
  check(test::Tinted(*g.engine, Image(640, 480, MakeRgb(200, 40, 40))), "second opening");
}

}  // namespace
}  // namespace zurik
