// The scenario reader and every command behind it, on the test platform: the input is the
// game's opening scenario file, played with a few clicks and keys on the virtual clock. Each run
// is bounded by virtual time and by the lines it may read, so no input can hang the target; a
// scenario that loops without a wait is ended the way the window ends it (a close while it runs).
#include <cstdlib>
#include <string>

#include "base/keys.h"
#include "fuzz/fuzz_support.h"
#include "platform/headless/headless_platform.h"
#include "platform/headless/virtual_clock.h"
#include "game/game.h"
#include "kernel/engine.h"

namespace zurik {
namespace {

// Lines one input may run in all; a loop without a wait stops here, unwinding like a close.
constexpr int64_t kLineBudget = 1000;
// Virtual time one input may take, blocking effects included.
constexpr uint64_t kTimeBudgetMs = 10 * 60 * 1000;

struct OverBudget {};

class BoundedPlatform : public HeadlessPlatform {
 public:
  Engine* engine = nullptr;
  int turns = 0;  // of the window, in this input
  void TraceLine(const std::string& file, int line, const std::string& command,
                 const std::string& argument) override {
    if (linesRun >= kLineBudget) throw OverBudget{};
    HeadlessPlatform::TraceLine(file, line, command, argument);
  }
  void Sleep(uint32_t ms) override {
    if (now > kTimeBudgetMs) throw OverBudget{};
    HeadlessPlatform::Sleep(ms);
  }
  // A long run of commands is closed as a player would close it, after a few turns of the
  // window (a chain of effects under RETURN takes the window's turns too).
  void ServeWindow() override {
    HeadlessPlatform::ServeWindow();
    if (++turns > 8) engine->CloseBox();
  }
};

std::string GameFolder() {
  const std::string game = fuzz::WorkFolder() + "game/";
  // The start-up looks for the graphics library's file; the test platform links the library.
  fuzz::WriteFile(game + "libvorel32.so", "");
  fuzz::WriteFile(game + "bg.bmp", fuzz::BmpFile(640, 480, 0x336699));
  fuzz::WriteFile(game + "wide.bmp", fuzz::BmpFile(700, 520, 0x224488));
  fuzz::WriteFile(game + "a.bmp", fuzz::BmpFile(40, 60, 0xFFFFFF));
  fuzz::WriteFile(game + "Ma.bmp", fuzz::BmpFile(40, 60, 0x000000));
  fuzz::WriteFile(game + "a.mid", fuzz::MidiFile(700));
  fuzz::WriteFile(game + "a.wav", fuzz::WaveFile(100));
  fuzz::WriteFile(game + "track02.wav", fuzz::WaveFile(300));
  fuzz::WriteFile(game + "rik.scn", "\x82\xA0\r\nEXIT:\r\n");
  return game;
}

}  // namespace
}  // namespace zurik

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  zurik::fuzz::StartQt();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zurik;
  static const std::string game = GameFolder();
  fuzz::WriteFile(game + "open.scn", fuzz::AsText(data, size));
  for (int slot = 0; slot < 3; ++slot)
    fuzz::RemoveFile(game + "zurik" + std::to_string(slot) + ".sav");

  BoundedPlatform platform;
  platform.programFolder = game;
  platform.echoDiagnostics = false;
  platform.recordLines = false;
  platform.seed = static_cast<uint32_t>(size);
  {
    Game engine(platform);
    platform.engine = &engine;
    engine.checkFrames = true;
    try {
      engine.Start("");
      AdvanceClock(engine, platform, 20);
      // Clicks on the text window and on the rows of a choice panel, keys, and time between.
      const struct {
        int x, y;
      } clicks[] = {{320, 400}, {320, 250}, {320, 400}, {320, 300}, {320, 400}, {100, 100}};
      for (const auto& c : clicks) {
        if (engine.Ended()) break;
        engine.MouseMove(0, c.x, c.y);
        engine.MouseDown(kLeftButton, c.x, c.y);
        engine.MouseUp(kLeftButton, c.x, c.y);
        AdvanceClock(engine, platform, 3000);
        engine.KeyDown(kKeyEnter);
        AdvanceClock(engine, platform, 1000);
      }
      if (!engine.Ended()) engine.CloseNow();
    } catch (const OverBudget&) {
      return 0;
    }
    // The frame each step showed must be the one composed whole.
    if (engine.frameMismatches > 0 || platform.staleFrames > 0) std::abort();
    // Something was read: a start-up that failed would leave every input untried.
    if (platform.linesRun == 0 && size > 0 && data[0] != '\r') std::abort();
  }
  return 0;
}
