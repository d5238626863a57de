#pragma once

namespace zurik {

class Timers;

// Adds the main window's timers, in the order in which timers due at the same moment tick.
void AddTimers(Timers& timers);

}  // namespace zurik
