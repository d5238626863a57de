#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "kernel/menu.h"
#include "support/harness.h"

namespace zurik::test {

// A game that keeps its settings and the player's records in folders of its own, and can be
// started again on them as the player starts the program again.
struct ComfortGame : Harness {
  ComfortGame() {
    platform.configFolder = folder.Path() + "config/";
    platform.playerDataFolder = folder.Path() + "player/";
  }

  // Closes the game (its shutdown keeps what it keeps) and starts it again from the start.
  void Restart() {
    engine->CloseNow();
    engine = std::make_unique<Game>(platform);
    engine->checkFrames = true;
    Start();
  }

  void Ticks(int n) { Advance(static_cast<uint64_t>(n) * engine->timerGranularity); }
  int Line() const { return engine->current.number; }
  bool Checked(const std::string& name) { return FindMenuItem(engine->menus, name)->checked; }
  void HoldCtrl() { engine->KeyDown(kKeyCtrl); }
  void ReleaseCtrl() { engine->KeyUp(kKeyCtrl); }
  // The liner notes LINER opens: one entry with its text and picture, leaving to back.scn.
  void WriteLinerNotes() {
    folder.WriteScenario("liner.scn", "あとがき\n");
    folder.WriteScenario("liner.ini",
                         "[liner]\ncount=1\nname0=あとがき\ngrp0=staff\n"
                         "return=back.scn|after\n");
    folder.WritePicture("staff.bmp", Image(40, 30, kWhite));
    folder.WriteScenario("back.scn", "*:after\n戻った\nEXIT:\n");
  }
  bool LinerUp() const { return engine->window.mLinerMode == kTrue; }
  bool BookmarksUp() const { return engine->window.mShioriOpen == kTrue; }
  // Waits until the story stands at `line`, failing the test when it never does.
  void UntilLine(int line) {
    AdvanceUntil([&] { return Line() == line; }, "line " + std::to_string(line));
  }
};

}  // namespace zurik::test
