// The snow's costs: one tmrSnow tick (scene copy and 200 flake blits) against a plain copy of
// the scene, and the share of one core the engine takes while snow falls.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "bench/bench_game.h"
#include "bench/memcpy_baseline.h"
#include "effects/effects.h"
#include "platform/headless/virtual_clock.h"
#include "kernel/engine.h"

namespace zurik {
namespace {

// "SNOW:" then "EXIT:", with the snow started over a busy scene.
struct SnowGame {
  bench::Folder folder;
  bench::Game game{folder};
  explicit SnowGame(uint32_t granularity) {
    folder.Write("open.scn", "SNOW:\r\nEXIT:\r\n");
    game.engine->timerGranularity = granularity;
    game.engine->Start("");
    game.engine->controls.MainPicture.image = bench::BenchScene();
    game.engine->rnd.Seed(1);
    RunTimers(granularity);  // tmrLogo: SNOW saves the scene and starts tmrSnow
  }
  void RunTimers(uint64_t ms) { AdvanceClock(*game.engine, game.platform, ms); }
};

void BM_SnowTick(benchmark::State& state) {
  SnowGame snow(16);
  Engine& e = *snow.game.engine;
  bench::RunAgainstMemcpy(state, [&] {
    tmrSnow_Timer(e);
    benchmark::DoNotOptimize(e.controls.MainPicture.image.Data());
  });
  state.SetLabel("scene copy from gBackDC and 100 flakes, mask and flake each");
}
BENCHMARK(BM_SnowTick);

// Ten seconds of virtual time per iteration while snow falls, frames composed and shown as in
// the game: CPU time per second of game time and the share of one core it makes. Granularity
// 10 ticks at the snow's own 100 per second; 16 is the default of the desktop.
void BM_SnowFallingTenSeconds(benchmark::State& state) {
  SnowGame snow(static_cast<uint32_t>(state.range(0)));
  const int framesBefore = snow.game.platform.framesPresented;
  const int64_t pixelsBefore = snow.game.platform.pixelsPresented;
  const double start = bench::ThreadCpuNs();
  for (auto _ : state) snow.RunTimers(10'000);
  const double seconds = 10.0 * static_cast<double>(state.iterations());
  const int frames = snow.game.platform.framesPresented - framesBefore;
  const double cpuNsPerSecond = (bench::ThreadCpuNs() - start) / seconds;
  state.counters["cpu_ms_per_s_snowing"] = cpuNsPerSecond / 1e6;
  state.counters["core_share_pct"] = cpuNsPerSecond / 1e9 * 100.0;
  state.counters["frames_per_s"] = frames / seconds;
  // What the window uploads: the flakes' tiles, not the scene.
  state.counters["pixels_per_frame"] =
      static_cast<double>(snow.game.platform.pixelsPresented - pixelsBefore) / std::max(frames, 1);
}
BENCHMARK(BM_SnowFallingTenSeconds)->Arg(10)->Arg(16)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zurik
