#pragma once
#include <string>

namespace zurik {

// Whether the machine seems to have an optical drive, from its device files alone: a node the
// drive scan would look at in `dev` (cdrom, dvd, sr0..sr7, scd0..scd7, hda..hdh), or a drive
// the kernel lists in `cdromInfo`. It loads no library, so a game that looks for its CD at start
// loads the disc module (and the codecs it brings) only where a drive may hold that CD.
bool OpticalDriveMayBePresent(const std::string& dev = "/dev",
                              const std::string& cdromInfo = "/proc/sys/dev/cdrom/info");

}  // namespace zurik
