#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace zurik {

// What a cdrdao TOC file names, read before libcdio opens it, so that a missing data file is told
// in plain words.
struct TocSheet {
  std::vector<std::string> files;  // the data files, in the order named, each once
  std::string error;               // "line N: what is wrong"; empty when none
};

TocSheet ReadTocFile(std::string_view text);

}  // namespace zurik
