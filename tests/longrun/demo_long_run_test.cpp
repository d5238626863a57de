// The long run: the shipped demo played through its routes again and again in one process, as
// a player who keeps the game open for days would. Every route must end as in the route test,
// and the memory the game holds must not grow from round to round. Peak and resident memory of
// each round are printed, for the record.
#include <gtest/gtest.h>

#include <malloc.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "build_paths.h"
#include "e2e/demo_route_script.h"
#include "platform/headless/runner.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZURIK_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define ZURIK_ASAN 1
#endif
#ifdef ZURIK_ASAN
// The sanitizer's own count of the bytes allocated and not yet freed (its runtime has it with
// either compiler; only clang ships the header).
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace zurik {
namespace {

namespace fs = std::filesystem;
using test::Route;
using test::SeedOf;

// Rounds played; ZURIK_LONG_RUN_ROUNDS may ask for more or fewer.
int Rounds() {
  const char* asked = std::getenv("ZURIK_LONG_RUN_ROUNDS");
  return asked ? std::max(2, std::atoi(asked)) : 4;
}

// What the heap holds now: the bytes of the allocations not yet freed.
size_t HeapInUse() {
#ifdef ZURIK_ASAN
  return __sanitizer_get_current_allocated_bytes();
#else
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;  // small blocks in the arenas, and large ones mapped apart
#endif
}

// A line of /proc/self/status in kB ("VmRSS", "VmHWM").
long StatusKb(const std::string& key) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind(key + ":", 0) == 0) return std::atol(line.c_str() + key.size() + 1);
  return -1;
}

// The routes of the route test: each row of every panel typed and shown at once, starting
// over from the menu, the title's other rows, and more seeds for the random branches.
std::vector<Route> Routes() {
  std::vector<Route> routes = {{"typed_row1", 1, true, false, SeedOf(1)},
                               {"new_game_row2", 2, false, true, SeedOf(2)},
                               {"title_row2", 1, false, false, SeedOf(52), 2},
                               {"title_row3", 1, false, false, SeedOf(53), 3}};
  for (uint32_t n = 1; n <= 6; ++n)
    routes.push_back({"row" + std::to_string((n - 1) % 3 + 1) + "_seed" + std::to_string(n),
                      static_cast<int>((n - 1) % 3 + 1), false, false, SeedOf(100 + n)});
  return routes;
}

TEST(LongRun, TheDemoAgainAndAgainInOneProcessKeepsItsMemory) {
  std::string pattern = (fs::temp_directory_path() / "zurik-long-XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  const fs::path work = pattern;
  const fs::path game = work / "game";
  fs::create_directories(game);
  for (const auto& entry : fs::directory_iterator(ZURIK_PROGRAM_DIR))
    if (entry.is_regular_file() && entry.path().filename() != "zurik")
      fs::copy_file(entry.path(), game / entry.path().filename());

  const std::vector<Route> routes = Routes();
  for (const Route& route : routes) std::ofstream(work / (route.name + ".txt")) << Script(route);

  const int rounds = Rounds();
  std::vector<size_t> heap;
  for (int round = 1; round <= rounds && !HasFailure(); ++round) {
    for (const Route& route : routes) {
      RunnerOptions o;
      o.programFolder = std::string(ZURIK_PROGRAM_DIR) + "/";
      o.gameFolder = game.string() + "/";
      o.inputPath = (work / (route.name + ".txt")).string();
      o.logPath = (work / "log.jsonl").string();
      o.seed = route.seed;
      o.checkFrames = true;
      ASSERT_EQ(RunHeadless(o), 0) << "round " << round << ", " << route.name;
      std::ifstream log(o.logPath);
      std::stringstream events;
      events << log.rdbuf();
      EXPECT_EQ(events.str().find("\"ev\":\"msgbox\""), std::string::npos)
          << "round " << round << ", " << route.name << ": a message box";
      EXPECT_NE(events.str().find("\"ev\":\"end\""), std::string::npos) << route.name;
    }
    heap.push_back(HeapInUse());
    std::cout << "round " << round << ": heap in use " << heap.back() / 1024 << " kB, resident "
              << StatusKb("VmRSS") << " kB, peak resident " << StatusKb("VmHWM") << " kB"
              << std::endl;
  }
  ASSERT_EQ(static_cast<int>(heap.size()), rounds);
  // The first round fills the caches of fonts and glyphs; from then on a round ends where the
  // one before it ended, give or take what a cache may still take in.
  constexpr size_t kSlack = 2 * 1024 * 1024;
  EXPECT_LE(heap.back(), heap[1] + kSlack) << "the heap grew by " << (heap.back() - heap[1]) / 1024
                                           << " kB from round 2 to round " << rounds;
  fs::remove_all(work);
}

}  // namespace
}  // namespace zurik
