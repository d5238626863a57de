#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>

#include "platform/disc/disc_module.h"

namespace zurik {

// When the progress of the first copy of an image's files is shown: not before it has lasted
// half a second (a short copy shows nothing), then at most every `interval`, and its end once
// it has been shown.
class ProgressPace {
 public:
  using Clock = std::chrono::steady_clock;
  using Now = std::function<Clock::time_point()>;
  explicit ProgressPace(Now now = Clock::now,
                        Clock::duration interval = std::chrono::milliseconds(250));

  // True when figures told now are to be shown.
  bool Due(uint64_t done, uint64_t total);
  bool Shown() const { return shown_; }

 private:
  Now now_;
  Clock::duration interval_;
  Clock::time_point start_;
  Clock::time_point last_;
  bool shown_ = false;
};

// The copy's progress as one line on `out` (the runner's and the check's standard error),
// written again in place: "zurik: copying NAME into the cache: 12 of 345 MB (3%)", ended by a
// new line when the copy is done.
CopyProgress ProgressLine(std::ostream& out, const std::string& name,
                          ProgressPace::Now now = ProgressPace::Clock::now);

// "12 of 345 MB (3%)", the figures in whole megabytes, rounded alike.
std::string ProgressFigures(uint64_t done, uint64_t total);

}  // namespace zurik
