#pragma once
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "platform/headless/headless_platform.h"
#include "game/game.h"
#include "kernel/engine.h"
#include "support/game_folder.h"
#include "support/recording_platform.h"

namespace zurik::test {

// An engine on a headless platform (HeadlessPlatform or RecordingPlatform), over a temporary
// game folder, driven the way a player drives it.
template <class PlatformType>
struct GameHarness {
  GameFolder folder;
  PlatformType platform;
  std::unique_ptr<Engine> engine;

  // Every frame the engine brings up to date is checked against one composed whole; a
  // difference fails the test when the harness goes.
  GameHarness();
  ~GameHarness();
  // Runs the start-up sequence and, unless told otherwise, the first timer tick that reads the
  // first line.
  void Start(const std::string& scenarioArgument = "", bool firstTick = true);
  // Writes open.scn and starts on it.
  void Play(const std::string& openScn, bool firstTick = true);
  // A left click (press and release) at a point of the scene, at once.
  void Click(int x = 320, int y = 240);
  // Moves the virtual clock, ticking timers that fall due.
  void Advance(uint64_t ms);
  // Moves the clock `stepMs` at a time (a timer tick when 0) until `done` holds, and fails the
  // test, naming `what`, when it does not within half an hour of virtual time. Returns whether
  // it held.
  bool AdvanceUntil(const std::function<bool()>& done, const std::string& what,
                    uint64_t stepMs = 0);
  // Ticks the typewriter until the line is fully shown.
  void TypeOut();
  // Lets time pass until no line is being typed and no transition runs, as a reader waits for
  // the page before clicking on.
  void Settle();
  // Settle, then click: the reader goes on.
  void Next();
  // The lines run so far, as "COMMAND:argument" (a text line is ":text"); forgets them.
  std::vector<std::string> TakeRan();
  // The texts of the message boxes shown so far.
  std::vector<std::string> MessageTexts() const;
};

using Harness = GameHarness<HeadlessPlatform>;
// Keeps every frame shown (see RecordingPlatform).
using RecordingHarness = GameHarness<RecordingPlatform>;

extern template struct GameHarness<HeadlessPlatform>;
extern template struct GameHarness<RecordingPlatform>;

// `picture` tinted by the graphics library at each level in turn: the text window's tint is
// level 100, the hide effect's dimming 0, 5, 10, 15 and 20.
Image Tinted(Engine& engine, const Image& picture, std::initializer_list<int> levels = {100});

}  // namespace zurik::test
