#pragma once
#include "kernel/state.h"

namespace zurik {

// What may hold the story so that the reader cannot move it on just now. Every place that asks
// whether the story waits for the reader names the holds it lets pass, and why.
enum StoryHold : unsigned {
  kHoldTyping = 1u << 0,       // a line is typing out
  kHoldFastDrawing = 1u << 1,  // a line is drawn at once
  kHoldTextHidden = 1u << 2,   // the reader hid the text window
  kHoldTextEffect = 1u << 3,   // the text window is going or coming back
  kHoldChoices = 1u << 4,      // choices are up
  kHoldBookmarks = 1u << 5,    // the bookmark screen is up
  kHoldLiner = 1u << 6,        // the liner screen is up
};

// The holds on the story now.
unsigned StoryHolds(const MainWindowState& m);

// True when nothing but the holds in `letPass` holds the story.
inline bool StoryWaitsForReader(const MainWindowState& m, unsigned letPass = 0) {
  return (StoryHolds(m) & ~letPass) == 0;
}

}  // namespace zurik
