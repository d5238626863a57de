/*
 * Registers timers by name and starts or stops them. A start lays the tick grid one period after
 * the current clock; a stop only clears the flag.
 */
#include "kernel/timers.h"

#include <algorithm>
#include <stdexcept>

#include "kernel/engine.h"

namespace zurik {

void Timers::Add(TimerName name, const Timer& timer) {
  if (list_.size() >= kTimerCount) throw std::logic_error("more timers than timer names");
  index_[name] = static_cast<int>(list_.size());
  list_.push_back(timer);
}

void StartTimer(Engine& e, Timer& t) {
  if (t.enabled) return;  // enabling a running timer does not restart its count
  t.enabled = true;
  t.due = e.platform.TimeGetTime() + TimerPeriod(e, t);
}

uint64_t TimerPeriod(const Engine& e, const Timer& t) {
  // An interval of 1 with a granularity of 10 ticks every 10.
  return std::max(t.interval, e.timerGranularity);
}

void StopTimer(Timer& t) {
  t.enabled = false;
}

}  // namespace zurik
