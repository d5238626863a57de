#include "text/input.h"

#include "script/reader.h"
#include "shell/engine.h"
#include "shell/lifecycle.h"
#include "shell/services.h"

namespace zurik {

void Form_Click(Engine& e) {
  const MainWindowState& m = e.m;
  if (m.mFastDrawing == kTrue || m.mTextHidden == kTrue || m.mGclsMode > 0 ||
      m.mSelecting == kTrue || m.mShioriOpen == kTrue || m.mLinerMode == kTrue)
    return;
  NextLine(e);
}

void MainPicture_MouseDown(Engine& e, int button, int, int) {
  if (button == kLeftButton && e.m.mTextHidden != kTrue) Form_Click(e);
}

void Form_KeyDown(Engine& e, int keyCode) {
  if (e.m.sKeyBusy == kTrue) return;
  e.m.sKeyBusy = kTrue;
  if (keyCode == kKeyEnter || keyCode == kKeySpace) {
    try {
      Form_Click(e);
    } catch (...) {
      e.m.sKeyBusy = kFalse;
      throw;
    }
  }
  e.m.sKeyBusy = kFalse;
}

void ShowMenuBar(Engine& e, bool visible) {
  e.platform.ShowMenuBar(visible);
}

void RouteMouseDown(Engine& e, Surface* target, int button, int x, int y) {
  if (target == &e.c.MainPicture || target == &e.c.PicText) MainPicture_MouseDown(e, button, x, y);
}

void RouteClick(Engine& e, Surface* target) {
  if (target == nullptr)
    Form_Click(e);
  else if (target == &e.c.lblExit[0] || target == &e.c.lblExit[1])
    CloseMainWindow(e);
}

void RouteMouseMove(Engine&, Surface*, int, int, int) {}

void RouteMenu(Engine& e, const std::string& name) {
  if (name == "mnuEnd")
    mnuEnd_Click(e);
  else if (name == "mnuNewGame")
    mnuNewGame_Click(e);
}

}  // namespace zurik
