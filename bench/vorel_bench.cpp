#include <benchmark/benchmark.h>

#include <cstring>

#include "bench/memcpy_baseline.h"
#include "port/vorel32.h"

namespace zurik {
namespace {

VorSurface View(Image& img) {
  return {img.Data(), img.width, img.height, img.width};
}

void BM_VorColorBlt100(benchmark::State& state) {
  const Image scene = bench::BenchScene();
  Image img = scene;
  VorSurface s = View(img);
  bench::RunAgainstMemcpy(state, [&] {
    VorColorBlt(nullptr, &s, bench::kSceneWidth, bench::kSceneHeight, 100);
    benchmark::DoNotOptimize(img.Data());
  });
}
BENCHMARK(BM_VorColorBlt100);

void BM_VorTransBlt(benchmark::State& state) {
  // The text window: a text layer, mostly the key colour with a few lines of "text", composed
  // over the window's own image.
  const Rgb key = MakeRgb(128, 128, 255);
  Image layer(bench::kSceneWidth, bench::kSceneHeight, key);
  for (int line = 0; line < 5; ++line)
    for (int y = 24 + 39 * line; y < 48 + 39 * line; ++y)
      for (int x = 24; x < 600; x += 3) layer.At(x, y) = y % 2 ? kWhite : kBlack;
  Image window = bench::BenchScene();
  VorSurface w = View(window), l = View(layer);
  bench::RunAgainstMemcpy(state, [&] {
    VorTransBlt(&w, &w, bench::kSceneWidth, bench::kSceneHeight, 0, 0, &l, bench::kSceneWidth,
                bench::kSceneHeight);
    benchmark::DoNotOptimize(window.Data());
  });
}
BENCHMARK(BM_VorTransBlt);

}  // namespace
}  // namespace zurik
