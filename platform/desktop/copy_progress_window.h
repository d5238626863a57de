#pragma once
#include <string>

#include "platform/disc/cache/copy_progress.h"

namespace zurik {

// The progress of the first copy of a disc image's files in a small window of its own (the
// disc's name and a bar), shown once the copy has lasted half a second and closed when the
// callback goes. The copy runs on the program's thread: each figure shown lets Qt draw.
CopyProgress ProgressWindow(const std::string& discName,
                            ProgressPace::Now now = ProgressPace::Clock::now);

}  // namespace zurik
