/*
 * Implements the game harness for both the headless and the recording platform. The constructor
 * points the platform at the temporary game folder and builds the engine with frame checks on; the
 * destructor fails the test if any frame mismatch or stale frame was counted. The other helpers
 * send input, move virtual time, wait for a condition for at most thirty minutes of virtual time,
 * and collect the recorded lines and messages.
 */
#include "support/harness.h"

#include <gtest/gtest.h>

#include <type_traits>

#include "platform/headless/virtual_clock.h"
#include "kernel/graphics_library.h"

namespace zurik::test {

namespace {

// Longer than anything a test waits for; a wait that reaches it is a hang.
constexpr uint64_t kLongestWaitMs = 30 * 60 * 1000;

}  // namespace

template <class PlatformType>
GameHarness<PlatformType>::GameHarness() {
  platform.programFolder = folder.Path();
  // Never the player's own data folder, should a test make the game folder unwritable.
  platform.dataHome = folder.Path() + "userdata/";
  platform.libraryMode = HeadlessPlatform::LibraryMode::Linked;
  platform.echoDiagnostics = false;
  engine = std::make_unique<Game>(platform);
  engine->checkFrames = true;
  // Only the recording platform keeps a pointer to the engine. `if constexpr` lets the headless
  // instantiation compile without that member.
  if constexpr (std::is_base_of_v<RecordingPlatform, PlatformType>) platform.engine = engine.get();
}

template <class PlatformType>
GameHarness<PlatformType>::~GameHarness() {
  std::string first;
  for (const std::string& d : platform.diagnostics)
    if (first.empty() && d.find("frame brought up to date") != std::string::npos) first = d;
  EXPECT_EQ(engine->frameMismatches, 0) << first;
  EXPECT_EQ(platform.staleFrames, 0) << "the changed parts handed to the window missed a change";
}

template <class PlatformType>
void GameHarness<PlatformType>::Start(const std::string& scenarioArgument, bool firstTick) {
  engine->Start(scenarioArgument);
  if (firstTick) Advance(engine->timerGranularity);
}

template <class PlatformType>
void GameHarness<PlatformType>::Play(const std::string& openScn, bool firstTick) {
  folder.WriteScenario("open.scn", openScn);
  Start("", firstTick);
}

template <class PlatformType>
void GameHarness<PlatformType>::Click(int x, int y) {
  engine->MouseDown(kLeftButton, x, y);
  engine->MouseUp(kLeftButton, x, y);
}

template <class PlatformType>
void GameHarness<PlatformType>::Advance(uint64_t ms) {
  AdvanceClock(*engine, platform, ms);
}

template <class PlatformType>
bool GameHarness<PlatformType>::AdvanceUntil(const std::function<bool()>& done,
                                             const std::string& what, uint64_t stepMs) {
  // A step of 0 means one timer granularity.
  if (stepMs == 0) stepMs = engine->timerGranularity;
  // `done` is checked before every step, so a condition that is already true advances no time.
  for (uint64_t waited = 0; !done(); waited += stepMs) {
    // With the default step of one granularity, a hang stops after 1,800,000 ms of virtual time
    // rather than looping forever.
    if (waited >= kLongestWaitMs) {
      ADD_FAILURE() << "waited " << waited / 1000 << " s of virtual time for " << what;
      return false;
    }
    Advance(stepMs);
  }
  return true;
}

template <class PlatformType>
void GameHarness<PlatformType>::TypeOut() {
  // The wait ends when mTypePos drops to 0 or below, and the check then requires exactly -1.
  AdvanceUntil([&] { return engine->window.mTypePos <= 0; }, "the line to be typed out");
  EXPECT_EQ(engine->window.mTypePos, -1) << "the line was not finished";
}

template <class PlatformType>
void GameHarness<PlatformType>::Settle() {
  AdvanceUntil(
      [&] {
        // Settling also stops when the game has ended, since neither typing nor the transition
        // would ever finish then.
        return engine->Ended() ||
               (engine->window.mTypePos <= 0 && engine->window.mGclsMode == GclsMode::Idle);
      },
      "the line to be typed and the transition to end");
}

template <class PlatformType>
void GameHarness<PlatformType>::Next() {
  Settle();
  Click();
}

template <class PlatformType>
std::vector<std::string> GameHarness<PlatformType>::TakeRan() {
  std::vector<std::string> ran;
  // Each recorded line becomes "command:argument", and the record is cleared.
  for (const auto& l : platform.lines) ran.push_back(l.command + ":" + l.argument);
  platform.lines.clear();
  return ran;
}

template <class PlatformType>
std::vector<std::string> GameHarness<PlatformType>::MessageTexts() const {
  std::vector<std::string> texts;
  // Unlike the Take helpers, this leaves the messages in place, so repeated calls see the same
  // list.
  for (const auto& m : platform.messages) texts.push_back(m.text);
  return texts;
}

// The member definitions live in this file, so both platform variants are instantiated here
// explicitly.
template struct GameHarness<HeadlessPlatform>;
template struct GameHarness<RecordingPlatform>;

Image Tinted(Engine& engine, const Image& picture, std::initializer_list<int> levels) {
  Surface s;
  s.image = picture;
  s.width = picture.width;
  s.height = picture.height;
  // Each level is applied in turn to the same surface, so the tints stack in the order given.
  for (int level : levels) VorColorBlt(engine, s, s.width, s.height, level);
  return s.image;
}

}  // namespace zurik::test
