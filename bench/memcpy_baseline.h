#pragma once
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <vector>

#include "base/image.h"
#include "kernel/geometry.h"

namespace zurik::bench {

using zurik::kSceneHeight;
using zurik::kSceneWidth;
constexpr int64_t kSceneBytes = int64_t{kSceneWidth} * kSceneHeight * sizeof(Rgb);

// CPU time of this thread: figures stay comparable when other programs load the machine.
inline double ThreadCpuNs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e9 + static_cast<double>(t.tv_nsec);
}

// CPU nanoseconds for a plain memcpy of one 640x480 scene: the yardstick the drawing operations
// are measured against. The best of a few batches, each long enough to smooth out the clock.
inline double MemcpySceneNs() {
  static const double ns = [] {
    std::vector<Rgb> from(kSceneWidth * kSceneHeight, 0x123456), to(from.size());
    constexpr int kBatch = 500;
    double best = 1e18;
    for (int batch = 0; batch < 5; ++batch) {
      const double start = ThreadCpuNs();
      for (int i = 0; i < kBatch; ++i) {
        std::memcpy(to.data(), from.data(), kSceneBytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
      }
      best = std::min(best, (ThreadCpuNs() - start) / kBatch);
    }
    return best;
  }();
  return ns;
}

// Runs `body` once per iteration and reports the scene's bytes per second and the CPU time of
// one run as a multiple of the memcpy yardstick ("x_memcpy").
template <typename Body>
void RunAgainstMemcpy(benchmark::State& state, Body body) {
  const double yardstick = MemcpySceneNs();
  const double start = ThreadCpuNs();
  for (auto _ : state) {
    body();
    benchmark::ClobberMemory();
  }
  const double ns = ThreadCpuNs() - start;
  state.SetBytesProcessed(state.iterations() * kSceneBytes);
  state.counters["x_memcpy"] = ns / static_cast<double>(state.iterations()) / yardstick;
}

// A scene with every kind of pixel value, so no operation meets only zeros.
inline Image BenchScene(int w = kSceneWidth, int h = kSceneHeight) {
  Image img(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) img.At(x, y) = MakeRgb(x * 7 + y, y * 3 - x, x ^ y);
  return img;
}

// The yardstick itself, reported in each benchmark program that includes this header.
inline void BM_Memcpy(benchmark::State& state) {
  const Image source = BenchScene();
  Image dest(kSceneWidth, kSceneHeight);
  RunAgainstMemcpy(state, [&] {
    std::memcpy(dest.Data(), source.Data(), kSceneBytes);
    benchmark::DoNotOptimize(dest.Data());
  });
}
BENCHMARK(BM_Memcpy);

}  // namespace zurik::bench
