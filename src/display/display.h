#pragma once
#include <optional>

#include "port/platform.h"
#include <cstdint>

namespace zurik {

class Engine;

// How the window shows the scene.
struct DisplayState {
  bool displaySwitched = false;  // the scene fills the screen
  bool displayMeasured = false;  // the desktop size was measured at the first switch
  // The player's choices, kept in our settings section; a window scale given on the command
  // line wins over the stored one and is stored.
  Scaling scaling;
  std::optional<int> windowScaleArgument;
};

// The screen's colour depth in bits per pixel. The first time in a run it is asked, the desktop
// size to return to (gScreenW, gScreenH) is measured again.
int16_t DisplayBitsPerPixel(Engine& e);
// Switches between full screen (640x480: the scene scaled over the screen) and the desktop's own
// size (gScreenW x gScreenH). A switch the platform refuses is reported, leaves gFullScreen
// false and gives false.
bool ChangeResolution(Engine& e, int32_t width, int32_t height);
// Puts the main window's title bar and border back (true) or takes them off.
void SetBorderless(Engine& e, bool withCaption);
// Sizes the main window so that its client area is width x height scene pixels.
void SizeClientArea(Engine& e, int width, int height);

// "Full Screen(&F)" and "Window(&W)" of the menu "画面サイズ(&D)".
void mnuFullScreen_Click(Engine& e);
void mnuWindow_Click(Engine& e);
// Alt+Enter and F11.
bool IsFullScreenShortcut(int keyCode, bool alt);
// The full-screen shortcut: whichever of the two commands is enabled, as its menu click.
void ToggleFullScreen(Engine& e);

}  // namespace zurik
