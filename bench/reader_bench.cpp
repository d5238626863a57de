// How fast the reader goes: a long chain of commands that read on, and label jumps in a large
// file, first (the label index is built) and repeated.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "bench/bench_game.h"
#include "script/reader.h"
#include "kernel/engine.h"
#include "script/scenario_file.h"

namespace zurik {
namespace {

using bench::Folder;
using bench::Game;

// Builds a script of `lines` MEMO lines ended by STOP and EXIT. Constructing the game is left out
// of the timing, so only Start running the script is measured.
void BM_ChainOfCommands(benchmark::State& state) {
  const int lines = static_cast<int>(state.range(0));
  Folder folder;
  std::string scenario;
  for (int i = 0; i < lines; ++i) scenario += "MEMO:a comment line\r\n";
  scenario += "STOP:\r\nEXIT:\r\n";
  folder.Write("open.scn", scenario);
  for (auto _ : state) {
    state.PauseTiming();
    Game game(folder);
    state.ResumeTiming();
    game.Start();
    benchmark::DoNotOptimize(game.platform.linesRun);
  }
  // Counts only the MEMO lines, so items per second reads as lines per second.
  state.SetItemsProcessed(state.iterations() * lines);
  state.SetLabel("items/s = lines read per second");
}
BENCHMARK(BM_ChainOfCommands)->Arg(100000)->Unit(benchmark::kMillisecond);

// A 1 MB file whose label stands near its end.
std::string LargeScenario() {
  // Each pair is a label and a text line, 28 bytes at i = 0, appended until the text reaches
  // 1,000,000 bytes, so tens of thousands of labels come before TARGET.
  std::string s;
  int i = 0;
  while (s.size() < 1'000'000) s += "*:L" + std::to_string(i++) + "\r\nsome story text line\r\n";
  s += "*:TARGET\r\nEXIT:\r\n";
  return s;
}

void BM_LabelJumpFirst(benchmark::State& state) {
  const std::string bytes = LargeScenario();
  Folder folder;
  Game game(folder);
  for (auto _ : state) {
    // A new ScenarioFile every iteration, so each timed jump is a first one on that file.
    game.engine->Part<ScenarioFile>() = ScenarioFile("big.scn", bytes);  // a freshly opened file
    SeekLabel(*game.engine, "target");
    benchmark::DoNotOptimize(game.engine->Part<ScenarioFile>().Tell());
  }
}
BENCHMARK(BM_LabelJumpFirst)->Unit(benchmark::kMillisecond);

void BM_LabelJumpRepeated(benchmark::State& state) {
  Folder folder;
  Game game(folder);
  game.engine->Part<ScenarioFile>() = ScenarioFile("big.scn", LargeScenario());
  // One jump before the loop, so every timed jump is a repeated one.
  SeekLabel(*game.engine, "target");
  for (auto _ : state) {
    SeekLabel(*game.engine, "target");
    benchmark::DoNotOptimize(game.engine->Part<ScenarioFile>().Tell());
  }
}
BENCHMARK(BM_LabelJumpRepeated)->Unit(benchmark::kMicrosecond);

// Unlike BM_ChainOfCommands, constructing the game and starting it are both inside the timing.
void BM_StartupToFirstLine(benchmark::State& state) {
  Folder folder;
  folder.Write("open.scn", "TITLE:start\r\nSTOP:\r\nEXIT:\r\n");
  for (auto _ : state) {
    Game game(folder);
    game.Start();
    benchmark::DoNotOptimize(game.platform.linesRun);
  }
}
BENCHMARK(BM_StartupToFirstLine)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zurik
