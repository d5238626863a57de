#include <benchmark/benchmark.h>

#include <cstring>

#include "bench/memcpy_baseline.h"
#include "kernel/raster.h"

namespace zurik {
namespace {

void BM_BitBlt(benchmark::State& state, RasterOp op) {
  const Image source = bench::BenchScene();
  Image dest = bench::BenchScene();
  // A dither tile as the pattern, as the dissolves use it.
  Image tile(8, 8, kBlack);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x)
      if ((x + y) % 2 == 0) tile.At(x, y) = kWhite;
  const PatternBrush brush = MakePatternBrush(tile);
  bench::RunAgainstMemcpy(state, [&] {
    BitBlt(dest, 0, 0, bench::kSceneWidth, bench::kSceneHeight, source, 0, 0, op, &brush);
    benchmark::DoNotOptimize(dest.Data());
  });
}
BENCHMARK_CAPTURE(BM_BitBlt, SrcCopy, RasterOp::SrcCopy);
BENCHMARK_CAPTURE(BM_BitBlt, SrcPaint, RasterOp::SrcPaint);
BENCHMARK_CAPTURE(BM_BitBlt, SrcAnd, RasterOp::SrcAnd);
BENCHMARK_CAPTURE(BM_BitBlt, NotSrcCopy, RasterOp::NotSrcCopy);
BENCHMARK_CAPTURE(BM_BitBlt, MergeCopy, RasterOp::MergeCopy);

void BM_StretchBltTwice(benchmark::State& state) {
  // The middle quarter of the scene enlarged to the whole scene, as a zoom does.
  const Image source = bench::BenchScene();
  Image dest(bench::kSceneWidth, bench::kSceneHeight);
  bench::RunAgainstMemcpy(state, [&] {
    StretchBlt(dest, 0, 0, bench::kSceneWidth, bench::kSceneHeight, source, 160, 120,
               bench::kSceneWidth / 2, bench::kSceneHeight / 2);
    benchmark::DoNotOptimize(dest.Data());
  });
}
BENCHMARK(BM_StretchBltTwice);

}  // namespace
}  // namespace zurik
