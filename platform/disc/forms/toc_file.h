#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace zurik {

// What a cdrdao TOC file (or a cue sheet, ReadCueSheet) names, read before the image is opened,
// so that a missing data file is told in plain words.
struct ImageSheet {
  std::vector<std::string> files;  // the data files, in the order named, each once
  std::string error;               // "line N: what is wrong"; empty when none
};

ImageSheet ReadTocFile(std::string_view text);

}  // namespace zurik
