#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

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

// The main window's timers by name. Which ones there are, with their intervals, handlers and
// order, is the game's timer table (src/game/timer_table.cpp).
enum TimerName : int {
  tmrText,
  tmrNext,
  tmrGcls,
  tmrLogo,
  tmrMidiChk,
  tmrJishin,
  tmrSnow,
  tmrEff,      // the version dialog's animation; it runs while the dialog is up
  tmrComfort,  // the reader's comforts (skip, auto-read); it runs only while one of them is on
  kTimerCount
};

class Timers {
 public:
  // Room for every timer from the start, so a timer never moves while a handler holds it.
  Timers() { list_.reserve(kTimerCount); }
  // Timers due at the same moment tick in the order they were added.
  void Add(TimerName name, const Timer& timer);
  Timer& operator[](TimerName name) { return list_[static_cast<size_t>(index_[name])]; }
  const Timer& operator[](TimerName name) const { return list_[static_cast<size_t>(index_[name])]; }

  std::vector<Timer>::iterator begin() { return list_.begin(); }
  std::vector<Timer>::iterator end() { return list_.end(); }
  std::vector<Timer>::const_iterator begin() const { return list_.begin(); }
  std::vector<Timer>::const_iterator end() const { return list_.end(); }

 private:
  std::vector<Timer> list_;
  std::array<int, kTimerCount> index_{};
};

void StartTimer(Engine& e, Timer& t);
void StopTimer(Timer& t);
// The time between two ticks: the interval, or the timer granularity when that is longer.
uint64_t TimerPeriod(const Engine& e, const Timer& t);

}  // namespace zurik
