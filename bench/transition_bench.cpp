#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>

#include "bench/memcpy_baseline.h"
#include "effects/effects.h"
#include "platform/headless/headless_platform.h"
#include "game/game.h"
#include "kernel/engine.h"

namespace zurik {
namespace {

// An engine started over a one-line scenario, its scene and Master holding two busy pictures,
// so a tick of either transition works on a full 640x480 scene.
struct TransitionBench {
  std::string folder;
  HeadlessPlatform platform;
  std::unique_ptr<Engine> engine;

  TransitionBench() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "zurik-transition-bench-XXXXXX").string();
    folder = std::string(mkdtemp(pattern.data())) + "/";
    std::ofstream(folder + "libvorel32.so") << "";
    std::ofstream(folder + "open.scn", std::ios::binary) << "\x82\xa0\r\n";  // one text line
    platform.programFolder = folder;
    platform.echoDiagnostics = false;
    platform.recordLines = false;
    engine = std::make_unique<zurik::Game>(platform);
    engine->Start("");
    SetPicture(engine->controls.Master, bench::BenchScene());
    engine->controls.MainPicture.image = bench::BenchScene();
    for (Rgb& p : engine->controls.MainPicture.image.Pixels()) p ^= 0x5A5A5A;
    *engine->globals.gBackDC = engine->controls.MainPicture.image;
  }
  ~TransitionBench() { std::filesystem::remove_all(folder); }
};

// One running tick at a step that does not end the transition.
void BM_GclsTick(benchmark::State& state, GclsMode mode, int16_t step) {
  TransitionBench b;
  Engine& e = *b.engine;
  bench::RunAgainstMemcpy(state, [&] {
    e.window.mGclsMode = mode;
    e.window.mGclsStep = step;
    tmrGcls_Timer(e);
    benchmark::DoNotOptimize(e.controls.MainPicture.image.Data());
  });
}
BENCHMARK_CAPTURE(BM_GclsTick, CurtainStrip, GclsMode::Curtain, 31);
BENCHMARK_CAPTURE(BM_GclsTick, TwoScreenSwitchStep, GclsMode::TwoScreen, 6);

}  // namespace
}  // namespace zurik
