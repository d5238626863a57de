#include <algorithm>
#include <filesystem>
#include <vector>

#include "base/text_util.h"
#include "platform/disc/disc_module.h"

namespace zurik {

namespace fs = std::filesystem;

namespace {

std::string Extension(const std::string& path) {
  return FoldCase(fs::path(path).extension().string());
}

}  // namespace

bool IsDiscImageName(const std::string& path) {
  const std::string e = Extension(path);
  return e == ".cue" || e == ".toc" || e == ".iso" || e == ".bin" || e == ".nrg";
}

std::optional<std::string> ImageInFolder(const std::string& folder) {
  std::error_code ec;
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(folder, ec))
    if (entry.is_regular_file(ec) && IsDiscImageName(entry.path().filename().string()))
      found.push_back(entry.path());
  std::vector<std::string> images;
  for (const fs::path& p : found) {
    // A bin file with its cue sheet beside it is the cue sheet's image.
    const bool cueBeside = Extension(p.string()) == ".bin" &&
                           std::any_of(found.begin(), found.end(), [&](const fs::path& q) {
                             return Extension(q.string()) == ".cue" &&
                                    EqualsNoCase(q.stem().string(), p.stem().string());
                           });
    if (!cueBeside) images.push_back(p.string());
  }
  if (images.size() != 1) return std::nullopt;
  return images.front();
}

}  // namespace zurik
