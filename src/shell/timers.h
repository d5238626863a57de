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
  // True while a tick would change nothing (the typewriter with no line to type): such ticks
  // are skipped and do not wake the platform. Nothing: every tick counts.
  bool (*idle)(const Engine&) = nullptr;
  // Clock value of the next tick while enabled. Ticks keep to the grid laid when the timer was
  // started, whether they run or are skipped.
  uint64_t due = 0;
};

struct Timers {
  Timer tmrText;
  Timer tmrNext;
  Timer tmrGcls;
  Timer tmrLogo;
  Timer tmrMidiChk;
  Timer tmrJishin;
  Timer tmrSnow;
  // The version dialog's animation; it runs while the dialog is up.
  Timer tmrEff;
  // The reader's comforts (skip, auto-read); it runs only while one of them is on.
  Timer tmrComfort;

  Timers();
  Timer* begin() { return &tmrText; }
  Timer* end() { return &tmrComfort + 1; }
  const Timer* begin() const { return &tmrText; }
  const Timer* end() const { return &tmrComfort + 1; }
};

void StartTimer(Engine& e, Timer& t);
void StopTimer(Timer& t);
// The time between two ticks: the interval, or the timer granularity when that is longer.
uint64_t TimerPeriod(const Engine& e, const Timer& t);

}  // namespace zurik
