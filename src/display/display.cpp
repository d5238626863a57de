#include "display/display.h"

#include "base/keys.h"
#include "kernel/engine.h"
#include "kernel/geometry.h"
#include "kernel/menu.h"
#include "text/input.h"

namespace zurik {

namespace {

constexpr const char* kRefusedMessage =
    "解像度を変更できませんでした。\nウィンドウ表示で起動します。";

// The main picture and the text window cover the client area; in full screen they leave its top
// row to the window, where the pointer brings the menu bar back.
void PlaceScene(Engine& e, int top) {
  Move(e.controls.MainPicture, 0, top, kSceneWidth, kSceneHeight);
  Move(e.controls.PicText, 0, top, kSceneWidth, kSceneHeight);
  e.MarkDirty();
}

bool MenuEnabled(Engine& e, const char* name) {
  const MenuItem* item = FindMenuItem(e.menus, name);
  return item && item->enabled;
}

}  // namespace

int16_t DisplayBitsPerPixel(Engine& e) {
  if (!e.Part<DisplayState>().displayMeasured) {
    // The size to return to is the desktop's just before the first switch of the run.
    const Size desktop = e.platform.DesktopSize();
    e.globals.gScreenW = desktop.width;
    e.globals.gScreenH = desktop.height;
    e.Part<DisplayState>().displayMeasured = true;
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
                       !(e.Part<DisplayState>().displaySwitched && width == e.globals.gScreenW &&
                         height == e.globals.gScreenH);
  if (toScene == e.Part<DisplayState>().displaySwitched) return true;
  if (e.platform.SetFullScreen(toScene)) {
    e.Part<DisplayState>().displaySwitched = toScene;
    return true;
  }
  e.MessageBox(kRefusedMessage, "Zu.Rik", MsgIcon::Warning, MsgButtons::Ok);
  e.globals.gFullScreen = kFalse;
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
  e.globals.gFullScreen = kTrue;
}

void mnuWindow_Click(Engine& e) {
  ChangeResolution(e, e.globals.gScreenW, e.globals.gScreenH);
  SetBorderless(e, true);
  SizeClientArea(e, kSceneWidth, kSceneHeight);
  e.platform.CenterWindow();
  ShowMenuBar(e, true);
  PlaceScene(e, 0);
  SetMenuEnabled(e, "mnuFullScreen", true);
  SetMenuEnabled(e, "mnuWindow", false);
  e.globals.gFullScreen = kFalse;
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
