// The text window's costs: one typewriter tick (one character on two surfaces), the full
// rebuild of the window, and what waiting costs while the next mark blinks.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>

#include "bench/memcpy_baseline.h"
#include "bench/bench_game.h"
#include "platform/headless/virtual_clock.h"
#include "game/game.h"
#include "kernel/engine.h"
#include "text/text_window.h"

namespace zurik {
namespace {

using bench::Folder;

// A game that has read its first line: a text line of 300 full-width characters, 12 lines of
// the window, in Shift_JIS ("あ" is 82 A0).
struct Game {
  Folder folder;
  bench::WindowPlatform platform;
  std::unique_ptr<Engine> engine;
  Game() {
    std::string line;
    for (int i = 0; i < 300; ++i) line += "\x82\xa0";
    folder.Write("open.scn", line + "\r\nEXIT:\r\n");
    platform.programFolder = folder.path;
    platform.echoDiagnostics = false;
    platform.recordLines = false;
    engine = std::make_unique<zurik::Game>(platform);
    engine->Start("");
    RunTimers(engine->timerGranularity);
    engine->controls.MainPicture.image = bench::BenchScene();
    RefreshTextWindow(*engine);
  }
  void RunTimers(uint64_t ms) { AdvanceClock(*engine, platform, ms); }
};

void BM_TypewriterTick(benchmark::State& state) {
  Game game;
  Engine& e = *game.engine;
  bench::RunAgainstMemcpy(state, [&] {
    if (e.window.mTypePos <= 0) {  // the page is full: type it again over itself
      e.window.mTypePos = 1;
      e.globals.gTextX = e.globals.gTextY = 0;
    }
    tmrText_Timer(e);
  });
  state.SetLabel("one character, shadow and face, on the window and its buffer");
}
BENCHMARK(BM_TypewriterTick);

void BM_RefreshTextWindow(benchmark::State& state) {
  Game game;
  game.RunTimers(400 * 16);  // the whole line typed
  bench::RunAgainstMemcpy(state, [&] { RefreshTextWindow(*game.engine); });
  state.SetLabel("scene copy, tint, text layer over it");
}
BENCHMARK(BM_RefreshTextWindow);

// Ten seconds of virtual time per iteration with the line finished and the mark blinking:
// the CPU time the engine spends on its timers and frames while the story waits.
void BM_WaitingWithBlinkingMark(benchmark::State& state) {
  Game game;
  game.RunTimers(400 * 16);
  const int framesBefore = game.platform.framesPresented;
  const int64_t pixelsBefore = game.platform.pixelsPresented;
  const double start = bench::ThreadCpuNs();
  for (auto _ : state) game.RunTimers(10'000);
  const double seconds = 10.0 * static_cast<double>(state.iterations());
  const int frames = game.platform.framesPresented - framesBefore;
  state.counters["cpu_us_per_s_waited"] = (bench::ThreadCpuNs() - start) / 1e3 / seconds;
  state.counters["frames_per_s_waited"] = frames / seconds;
  state.counters["pixels_per_frame"] =
      static_cast<double>(game.platform.pixelsPresented - pixelsBefore) / std::max(frames, 1);
}
BENCHMARK(BM_WaitingWithBlinkingMark)->Unit(benchmark::kMillisecond);

// One second of typing: 62 ticks of 16 ms, a character and a frame each.
void BM_TypingOneSecond(benchmark::State& state) {
  Game game;
  const double start = bench::ThreadCpuNs();
  const int64_t pixelsBefore = game.platform.pixelsPresented;
  int frames = 0;
  for (auto _ : state) {
    if (game.engine->window.mTypePos <= 0) {
      game.engine->window.mTypePos = 1;
      game.engine->globals.gTextX = game.engine->globals.gTextY = 0;
    }
    const int before = game.platform.framesPresented;
    game.RunTimers(1000);
    frames += game.platform.framesPresented - before;
  }
  const double seconds = static_cast<double>(state.iterations());
  state.counters["cpu_us_per_s_typed"] = (bench::ThreadCpuNs() - start) / 1e3 / seconds;
  state.counters["frames_per_s_typed"] = frames / seconds;
  state.counters["pixels_per_frame"] =
      static_cast<double>(game.platform.pixelsPresented - pixelsBefore) / std::max(frames, 1);
}
BENCHMARK(BM_TypingOneSecond)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zurik
