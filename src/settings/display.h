#pragma once
#include <cstdint>

namespace zurik {

class Engine;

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
