#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace zurik {

// What a cue sheet or a cdrdao TOC file names, read before the disc library opens it, so that a
// missing data file or tracks out of order are told in plain words with the line.
struct ImageSheet {
  std::vector<std::string> files;  // the data files, in the order named, each once
  std::string error;               // "line N: what is wrong"; empty when none
};

ImageSheet ReadCueSheet(std::string_view text);
ImageSheet ReadTocFile(std::string_view text);

}  // namespace zurik
