#pragma once
#include <vector>

#include "base/image.h"
#include "comforts/history.h"
#include "kernel/surface.h"

namespace zurik {

class Engine;

// The history screen: the text shown so far, over the scene dimmed as under the text window,
// scrolled by the reader. It lies above every control of the window and takes every input
// while it is up, so closing it leaves the game exactly where it was.
struct HistoryScreen {
  Surface overlay;  // a child of the window, over the whole scene; visible while open
  Image backdrop;   // the scene at the opening, dimmed
  std::vector<HistoryLine> lines;
  int top = 0;  // the first line shown
  bool Open() const { return overlay.visible; }
};

// Puts the (hidden) screen above the window's controls; once, when the engine is made.
void AttachHistoryScreen(Engine& e);

// True while the story waits for the reader with text to look back on: not while a line is
// typed, a transition or effect runs, the text window is hidden, the bookmark or liner screen
// or a dialog is up.
bool HistoryAvailable(const Engine& e);
// Opens it showing the newest lines; false when it is not available.
bool OpenHistory(Engine& e);
void CloseHistory(Engine& e);
// Moves the lines shown by `lines` (negative: back to older text), within the history.
void ScrollHistory(Engine& e, int lines);
// How many lines the screen shows at once.
int HistoryPageLines(const Engine& e);

// The reader's inputs, taken before the game's handlers. Each says whether it took the input:
// while the screen is up it takes them all; otherwise only Page Up and the wheel turned away
// from the reader, and only when they open it.
bool HistoryKeyDown(Engine& e, int keyCode);
bool HistoryWheel(Engine& e, int steps);
bool HistoryMouseDown(Engine& e, int button);
// "履歴を見る(&L)" in our menu.
void mnuHistory_Click(Engine& e);

}  // namespace zurik
