#include <benchmark/benchmark.h>

#include "bench/memcpy_baseline.h"
#include "effects/dissolve.h"
#include "platform/headless/headless_platform.h"
#include "game/game.h"
#include "kernel/engine.h"
#include "kernel/raster.h"

namespace zurik {
namespace {

// A platform that takes frames without keeping them, so only the engine's work is measured:
// the dissolve's drawing and the composing of each frame it shows.
struct QuietPlatform : HeadlessPlatform {
  void PresentFrame(const Image&, const std::vector<Rect>&) override {}
};

struct Stage {
  QuietPlatform platform;
  zurik::Game e{platform};
  Stage() {
    SetPicture(e.controls.Master, bench::BenchScene());
    e.controls.MainPicture.image = bench::BenchScene(bench::kSceneWidth, bench::kSceneHeight);
    Image figure(bench::kSceneWidth, bench::kSceneHeight, kWhite);
    Image mask(bench::kSceneWidth, bench::kSceneHeight, kBlack);
    for (int y = 80; y < 480; ++y)
      for (int x = 200; x < 440; ++x) {
        figure.At(x, y) = MakeRgb(x, y, x ^ y);
        mask.At(x, y) = kWhite;
      }
    SetPicture(e.controls.PicChr, figure);
    SetPicture(e.controls.PicMask, mask);
  }
};

// What GRP costs on the scene: one plain copy of the background.
void BM_CopyScene(benchmark::State& state) {
  Stage s;
  bench::RunAgainstMemcpy(state, [&] {
    BitBlt(s.e.controls.MainPicture.image, 0, 0, bench::kSceneWidth, bench::kSceneHeight,
           s.e.controls.Master.image, 0, 0, RasterOp::SrcCopy);
    benchmark::DoNotOptimize(s.e.controls.MainPicture.image.Data());
  });
}
BENCHMARK(BM_CopyScene);

// CHRGCLS dissolving the whole scene back to the background: six steps, six frames.
void BM_DissolveAreaWholeScene(benchmark::State& state) {
  Stage s;
  bench::RunAgainstMemcpy(state, [&] {
    DissolveArea(s.e, s.e.controls.MainPicture, s.e.controls.Master, 0, 0, s.e.controls.Master,
                 bench::kSceneWidth, bench::kSceneHeight);
  });
}
BENCHMARK(BM_DissolveAreaWholeScene);

// CHR dissolving a scene-sized figure in: six steps, six frames.
void BM_DissolveFigureInWholeScene(benchmark::State& state) {
  Stage s;
  bench::RunAgainstMemcpy(state, [&] {
    DissolveFigureIn(s.e, s.e.controls.MainPicture, s.e.controls.PicMask, bench::kSceneWidth,
                     bench::kSceneHeight, 0, 0, s.e.controls.PicChr, bench::kSceneWidth,
                     bench::kSceneHeight);
  });
}
BENCHMARK(BM_DissolveFigureInWholeScene);

// CCHR off the 8-pixel grid with a 240x400 figure.
void BM_DissolveAreaFigure(benchmark::State& state) {
  Stage s;
  bench::RunAgainstMemcpy(state, [&] {
    DissolveArea(s.e, s.e.controls.MainPicture, s.e.controls.PicMask, 203, 77, s.e.controls.PicChr,
                 240, 400);
  });
}
BENCHMARK(BM_DissolveAreaFigure);

}  // namespace
}  // namespace zurik
