#pragma once
#include <cstdint>

namespace zurik {

class Engine;

// How long auto-read lets a finished line stand before it goes on: a base pause and a little
// more for each character the line shows.
uint32_t AutoReadPause(int characters);
// One tick: when the story has waited for the reader long enough, go on as a click would.
void AutoReadStep(Engine& e);
void SetAutoRead(Engine& e, bool on);

}  // namespace zurik
