/*
 * Holds the engine-host logic shared by the runners: it copies options into the engine, works out
 * how long until the next timer, feeds cursor jumps back to the engine with a cap on rounds, and
 * finds out whether a menu item can be chosen.
 */
#include "platform/host/engine_host.h"

#include "display/display.h"
#include "game/game.h"
#include "kernel/engine.h"
#include "language/shown_language.h"

namespace zurik {

void ApplyEngineOptions(Game& engine, const EngineOptions& options) {
  engine.timerGranularity = options.timerMs;
  engine.checkFrames = options.checkFrames;
  engine.skipIdleTicks = !options.everyTick;
  engine.Part<DisplayState>().windowScaleArgument = options.scale;
  engine.Part<ShownLanguage>().commandLine = options.language;
}

std::optional<NextTick> NextTickFrom(const Engine& engine, uint64_t now) {
  const std::optional<uint64_t> due = engine.NextTimerDue();
  if (!due) return std::nullopt;
  // A timer already due gives no wait: with due 1000 and now 1040 the wait is 0; with now 960 it
  // is 40.
  return NextTick{*due, *due > now ? *due - now : 0};
}

void ReportPointerJumps(const std::function<std::optional<Point>()>& takeJump,
                        const std::function<void(Point)>& move) {
  constexpr int kMaxRounds = 16;
  for (int round = 0; round < kMaxRounds; ++round) {
    const std::optional<Point> landed = takeJump();
    if (!landed) return;
    move(*landed);
  }
}

std::optional<bool> MenuItemChoosable(const std::vector<MenuItem>& menus, const std::string& name) {
  for (const MenuItem& menu : menus) {
    const std::optional<bool> inside =
        menu.name == name ? std::optional<bool>(true) : MenuItemChoosable(menu.items, name);
    // The first match in depth-first order wins. It is choosable only if the item and every menu
    // around it are enabled and visible; a name found nowhere gives nullopt, and the runner still
    // sends that command.
    if (inside) return *inside && menu.enabled && menu.visible;
  }
  return std::nullopt;
}

}  // namespace zurik
