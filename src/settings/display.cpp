#include "settings/display.h"

#include "base/keys.h"
#include "shell/engine.h"
#include "shell/geometry.h"
#include "shell/menu.h"
#include "text/input.h"

namespace zurik {

namespace {

constexpr const char* kRefusedMessage =
    "解像度を変更できませんでした。\nウィンドウ表示で起動します。";

// The main picture and the text window cover the client area; in full screen they leave its top
// row to the window, where the pointer brings the menu bar back.
void PlaceScene(Engine& e, int top) {
  Move(e.c.MainPicture, 0, top, kSceneWidth, kSceneHeight);
  Move(e.c.PicText, 0, top, kSceneWidth, kSceneHeight);
  e.MarkDirty();
}

bool MenuEnabled(Engine& e, const char* name) {
  const MenuItem* item = FindMenuItem(e.menus, name);
  return item && item->enabled;
}

}  // namespace

int16_t DisplayBitsPerPixel(Engine& e) {
  if (!e.displayMeasured) {
    // The size to return to is the desktop's just before the first switch of the run.
    const Size desktop = e.platform.DesktopSize();
    e.g.gScreenW = desktop.width;
    e.g.gScreenH = desktop.height;
    e.displayMeasured = true;
  }
  return static_cast<int16_t>(e.platform.DisplayBitsPerPixel());
}

// The display itself is never switched: "640x480" is the scene scaled over the whole screen,
// and the desktop size saved at start is the desktop as it is. Asking for the mode already in
// use changes nothing, as it would on a real display; on a desktop that is itself 640x480, the
// saved size asked for in full screen means leaving it.
bool ChangeResolution(Engine& e, int32_t width, int32_t height) {
  // A mode switch keeps the depth; the scene is scaled instead, so only the measuring counts.
  static_cast<void>(DisplayBitsPerPixel(e));
  const bool toScene = width == kSceneWidth && height == kSceneHeight &&
                       !(e.displaySwitched && width == e.g.gScreenW && height == e.g.gScreenH);
  if (toScene == e.displaySwitched) return true;
  if (e.platform.SetFullScreen(toScene)) {
    e.displaySwitched = toScene;
    return true;
  }
  e.MessageBox(kRefusedMessage, "Zu.Rik", MsgIcon::Warning, MsgButtons::Ok);
  e.g.gFullScreen = kFalse;
  return false;
}

void SetBorderless(Engine& e, bool withCaption) {
  e.platform.SetWindowFrame(withCaption);
}

void SizeClientArea(Engine& e, int width, int height) {
  e.platform.SetClientSize({width, height});
}

void mnuFullScreen_Click(Engine& e) {
  if (!ChangeResolution(e, kSceneWidth, kSceneHeight)) return;
  e.platform.MoveWindow({0, 0});
  SetBorderless(e, false);
  ShowMenuBar(e, false);
  PlaceScene(e, 1);
  SetMenuEnabled(e, "mnuFullScreen", false);
  SetMenuEnabled(e, "mnuWindow", true);
  e.g.gFullScreen = kTrue;
}

void mnuWindow_Click(Engine& e) {
  ChangeResolution(e, e.g.gScreenW, e.g.gScreenH);
  SetBorderless(e, true);
  SizeClientArea(e, kSceneWidth, kSceneHeight);
  e.platform.CenterWindow();
  ShowMenuBar(e, true);
  PlaceScene(e, 0);
  SetMenuEnabled(e, "mnuFullScreen", true);
  SetMenuEnabled(e, "mnuWindow", false);
  e.g.gFullScreen = kFalse;
}

bool IsFullScreenShortcut(int keyCode, bool alt) {
  return keyCode == kKeyF11 || (alt && keyCode == kKeyEnter);
}

void ToggleFullScreen(Engine& e) {
  if (MenuEnabled(e, "mnuFullScreen"))
    mnuFullScreen_Click(e);
  else if (MenuEnabled(e, "mnuWindow"))
    mnuWindow_Click(e);
}

}  // namespace zurik
