#pragma once
#include <cstdint>

namespace zurik {

class Engine;

// A timer of the main window. The platform's clock drives it through Engine::PumpTimers.
struct Timer {
  const char* name;
  uint32_t interval;  // milliseconds; never changes at run time
  bool enabled;
  void (*handler)(Engine&);
  uint64_t due = 0;  // clock value of the next tick while enabled
};

struct Timers {
  Timer tmrText;
  Timer tmrNext;
  Timer tmrGcls;
  Timer tmrLogo;
  Timer tmrMidiChk;
  Timer tmrJishin;
  Timer tmrSnow;

  Timers();
  Timer* begin() { return &tmrText; }
  Timer* end() { return &tmrSnow + 1; }
  const Timer* begin() const { return &tmrText; }
  const Timer* end() const { return &tmrSnow + 1; }
};

void StartTimer(Engine& e, Timer& t);
void StopTimer(Timer& t);

}  // namespace zurik
