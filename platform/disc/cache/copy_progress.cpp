/*
 * ProgressPace decides from a given clock when a progress line is due, ProgressFigures formats its
 * figures, and ProgressLine joins both in a callback whose copies share one pace through a shared
 * pointer.
 */
#include "platform/disc/cache/copy_progress.h"

#include <memory>

namespace zurik {

ProgressPace::ProgressPace(Now now, Clock::duration interval)
    : now_(std::move(now)), interval_(interval), start_(now_()), last_(start_) {}

bool ProgressPace::Due(uint64_t done, uint64_t total) {
  const Clock::time_point now = now_();
  if (!shown_) {
    // Until the line is first shown, even the end waits out half a second, so a short copy prints
    // nothing.
    if (now - start_ < std::chrono::milliseconds(500)) return false;
  } else if (done < total && now - last_ < interval_) {
    return false;
  }
  shown_ = true;
  last_ = now;
  return true;
}

std::string ProgressFigures(uint64_t done, uint64_t total) {
  constexpr uint64_t kMb = 1000 * 1000;
  // Megabytes round while the percent truncates: 12,400,000 of 345,000,000 bytes gives "12 of 345
  // MB (3%)".
  const uint64_t percent = total == 0 ? 100 : done * 100 / total;
  const auto megabytes = [](uint64_t bytes) { return std::to_string((bytes + kMb / 2) / kMb); };
  return megabytes(done) + " of " + megabytes(total) + " MB (" + std::to_string(percent) + "%)";
}

CopyProgress ProgressLine(std::ostream& out, const std::string& name, ProgressPace::Now now) {
  auto pace = std::make_shared<ProgressPace>(std::move(now));
  return [&out, name, pace](uint64_t done, uint64_t total) {
    if (!pace->Due(done, total)) return;
    out << "\rzurik: copying " << name << " into the cache: " << ProgressFigures(done, total)
        << (done >= total ? "\n" : "") << std::flush;
  };
}

}  // namespace zurik
