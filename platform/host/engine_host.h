#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "kernel/menu.h"

#include "port/platform.h"

namespace zurik {

class Engine;
class Game;

// What the command line sets on the engine, the same in the window and in the playback runner.
struct EngineOptions {
  uint32_t timerMs = 16;     // the granularity of the game's timers
  std::optional<int> scale;  // the window scale; none: the stored one
  // Checks every frame against one composed whole (for tests).
  bool checkFrames = false;
  // Runs every timer tick, also those that would change nothing.
  bool everyTick = false;
  // The language shown in this run (a translation's tag, or "ja" for the original); none: the
  // one chosen before, else the desktop's.
  std::optional<std::string> language;
};

// Sets the options on an engine before it starts.
void ApplyEngineOptions(Game& engine, const EngineOptions& options);

// The platforms' clockwork sleeps until the engine's next tick that counts, then pumps its
// timers: the tick's due time, and how long the sleep lasts from `now` (0 when the tick is due
// already). Nothing when no timer will tick, and only input can wake the engine.
struct NextTick {
  uint64_t due;
  uint64_t sleepMs;
};
std::optional<NextTick> NextTickFrom(const Engine& engine, uint64_t now);

// A jump of the pointer made by the engine (onto a row of choices) is reported back to it as a
// move to where the pointer landed, as a real pointer's would be, once the handler that made it
// has ended. `takeJump` gives where a jump not yet reported landed (nothing when none is left),
// and `move` reports the move. A move may jump the pointer again (a row lights and the pointer
// follows it), but a handful of rounds settles any screen of the game.
void ReportPointerJumps(const std::function<std::optional<Point>()>& takeJump,
                        const std::function<void(Point)>& move);

// Whether the menu item `name` can be chosen, as a window's menu bar offers it: it and every
// menu it sits in are enabled and shown. Nothing when the bar has no such item.
std::optional<bool> MenuItemChoosable(const std::vector<MenuItem>& menus, const std::string& name);

}  // namespace zurik
