#pragma once

namespace zurik {

class Engine;

// Skip goes on through lines the reader has gone on from before, one line a tick of the
// comforts' timer, by the game's own going on (so flags and pages change exactly as for a
// click). It is on while Ctrl is held or the menu's toggle is set.
bool SkipOn(const Engine& e);
// One tick: finishes typing a read line at once, or goes on from a read line the story waits
// at. At a choice, unread text (unless unread text is skipped too), the bookmark or liner
// screen, the toggle turns itself off; held Ctrl only waits there.
void SkipStep(Engine& e);
// The toggle of the menu.
void SetSkipToggle(Engine& e, bool on);
// Whether the line the story stands at was read in an earlier showing.
bool CurrentLineRead(const Engine& e);

}  // namespace zurik
