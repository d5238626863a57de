#include <benchmark/benchmark.h>

#include "bench/memcpy_baseline.h"
#include "kernel/raster.h"

namespace zurik {
namespace {

// One frame of a sideways scroll: the scene's part of a picture twice its width, taken from a
// new offset each time, copied over the scene.
void BM_ScrollFrame(benchmark::State& state) {
  const Image master = bench::BenchScene(2 * bench::kSceneWidth, bench::kSceneHeight);
  Image scene(bench::kSceneWidth, bench::kSceneHeight);
  int offset = 0;
  bench::RunAgainstMemcpy(state, [&] {
    BitBlt(scene, 0, 0, bench::kSceneWidth, bench::kSceneHeight, master, offset, 0,
           RasterOp::SrcCopy);
    benchmark::DoNotOptimize(scene.Data());
    offset = (offset + 2) % bench::kSceneWidth;
  });
}
BENCHMARK(BM_ScrollFrame);

// One frame of an upward scroll: rows taken from a picture twice the scene's height.
void BM_ScrollFrameVertical(benchmark::State& state) {
  const Image master = bench::BenchScene(bench::kSceneWidth, 2 * bench::kSceneHeight);
  Image scene(bench::kSceneWidth, bench::kSceneHeight);
  int offset = bench::kSceneHeight;
  bench::RunAgainstMemcpy(state, [&] {
    BitBlt(scene, 0, 0, bench::kSceneWidth, bench::kSceneHeight, master, 0, offset,
           RasterOp::SrcCopy);
    benchmark::DoNotOptimize(scene.Data());
    offset = offset > 2 ? offset - 2 : bench::kSceneHeight;
  });
}
BENCHMARK(BM_ScrollFrameVertical);

// The threefold frame of a centred zoom: the scene enlarged to 1920x1440, clipped to the scene.
void BM_ZoomFrameThreefold(benchmark::State& state) {
  const Image saved = bench::BenchScene();
  Image scene(bench::kSceneWidth, bench::kSceneHeight);
  const int w = bench::kSceneWidth;
  const int h = bench::kSceneHeight;
  bench::RunAgainstMemcpy(state, [&] {
    StretchBlt(scene, (w - 3 * w) / 2, (h - 3 * h) / 2, 3 * w, 3 * h, saved, 0, 0, w, h);
    benchmark::DoNotOptimize(scene.Data());
  });
}
BENCHMARK(BM_ZoomFrameThreefold);

}  // namespace
}  // namespace zurik
