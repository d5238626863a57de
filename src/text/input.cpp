#include "text/input.h"

#include "kernel/engine.h"
#include "kernel/window_close.h"
#include "script/reader.h"
#include "kernel/story_holds.h"

namespace zurik {

namespace {

void StartHide(Engine& e) {
  MainWindowState& m = e.window;
  m.mTextHidden = kTrue;
  m.mTextWasVisible = AsFlag(e.controls.PicText.visible);
  m.mSelWasVisible = AsFlag(e.controls.PicSelect.visible);
  m.mGclsMode = GclsMode::HideStarting;
  StartTimer(e, e.timers[tmrGcls]);
}

void StartRestore(Engine& e) {
  // Until the hide effect has saved the scene there is nothing to bring back; restoring then
  // would paint an old copy over the picture.
  if (e.window.mGclsMode == GclsMode::HideStarting || e.window.mGclsMode == GclsMode::Hide) return;
  for (Surface& label : e.controls.lblExit) label.visible = false;
  e.window.mGclsMode = GclsMode::RestoreStarting;
  StartTimer(e, e.timers[tmrGcls]);
  e.MarkDirty();
}

// The text window may be hidden over choices and while a line is drawn at once.
bool HideRefused(const MainWindowState& m) {
  return !StoryWaitsForReader(m, kHoldFastDrawing | kHoldChoices);
}

}  // namespace

void Form_Click(Engine& e) {
  if (!StoryWaitsForReader(e.window, kHoldTyping)) return;
  NextLine(e);
}

void MainPicture_MouseDown(Engine& e, int button, int, int) {
  if (button == kLeftButton) {
    if (e.window.mTextHidden == kTrue)
      StartRestore(e);
    else
      Form_Click(e);
  } else if (button == kRightButton) {
    if (!HideRefused(e.window)) StartHide(e);
  }
}

void PicText_MouseDown(Engine& e, int button, int x, int y) {
  MainPicture_MouseDown(e, button, x, y);
}

void PicText_Click(Engine&) {}

void lblExit_Click(Engine& e, int) {
  CloseMainWindow(e);
}

void lblExit_MouseMove(Engine& e, int) {
  e.controls.lblExit[1].foreColor = kYellow;
  e.MarkDirty();
}

}  // namespace zurik
