#pragma once
// Routes through the shipped demo, written as input scripts of the playback runner: shared by
// the route test, which plays each once with the real program, and the long run, which plays
// them again and again in one process.
#include <cstdint>
#include <sstream>
#include <string>

namespace zurik::test {

// Far more going on than any route of the demo needs; a story that does not end stops here.
inline constexpr int kMaxGoOns = 2000;
// The title: where the story starts over.
inline constexpr const char* kTitle = "open_l.scn";

struct Route {
  std::string name;
  int row;           // the row picked on every panel; row 1 where the panel has no such row
  bool typed;        // lines typed out as a reader sees them, or shown at once (fast display)
  bool newGame;      // starts over from the menu first, through the new-game scenario
  uint32_t seed;     // picks the random branches
  int titleRow = 1;  // the row picked on the title, the first panel of every route
};

// Goes on until the story ends: each round waits, picks the route's row if a panel is up (row 1
// where the panel lacks it; a key without a panel does nothing), then clicks on. The click lands
// where "もどる" stands on the bookmark screen, so save points are passed without saving; and
// the run stops when the title comes again.
inline std::string Script(const Route& route) {
  std::ostringstream s;
  if (route.newGame) s << "wait 1000\nmenu mnuNewGame\n";
  // Fast display is switched on between lines: switching it on while a line is being typed
  // would stop the typewriter halfway.
  if (!route.typed) s << "wait 5000\nmenu mnuTxtSpeed\n";
  // The title's line is shown by now; the click on it brings up the title's panel.
  s << "wait 5000\nclick 50 433\nwait 500\nkey " << route.titleRow << "\nstop-at " << kTitle
    << "\n";
  for (int i = 0; i < kMaxGoOns; ++i)
    s << "wait " << (route.typed ? 500 : 300) << "\nkey " << route.row << "\nkey 1\nclick 50 433\n";
  return s.str();
}

// Seeds far apart: the generator's first draws from neighbouring seeds lie close together.
inline uint32_t SeedOf(uint32_t n) {
  n ^= n >> 16;
  n *= 0x7FEB352Du;
  n ^= n >> 15;
  n *= 0x846CA68Bu;
  return n ^ (n >> 16);
}

}  // namespace zurik::test
