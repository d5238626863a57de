#include "platform/disc/disc_names.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "base/text_util.h"
#include "platform/disc/beside.h"
#include "platform/disc/cue_sheet.h"
#include "platform/disc/disc_module.h"
#include "platform/disc/toc_file.h"

namespace zurik {

namespace fs = std::filesystem;

namespace {

// Images named by their table or a file of their own, and data files with a table beside them.
const char* const kImages[] = {".cue", ".toc", ".ccd", ".mds", ".iso", ".nrg"};
struct DataFile {
  const char* extension;
  std::vector<std::string> tables;
};
const DataFile kDataFiles[] = {{".bin", {".cue"}}, {".img", {".ccd", ".cue"}}, {".mdf", {".mds"}}};

// The names (in lower case) of the files a cue sheet or TOC file in the folder names directly
// in the folder: they are parts of that image, not images of their own.
std::vector<std::string> NamedBySheets(const std::vector<fs::path>& found) {
  std::vector<std::string> named;
  for (const fs::path& p : found) {
    const std::string e = DiscExtension(p.string());
    if (e != ".cue" && e != ".toc") continue;
    std::string error;
    const auto text = ReadTableFile(p.string(), error);
    if (!text) continue;
    const std::vector<std::string> names =
        (e == ".cue" ? ReadCueSheet(*text) : ReadTocFile(*text)).files;
    for (std::string name : names) {
      std::replace(name.begin(), name.end(), '\\', '/');
      if (name.find('/') == std::string::npos) named.push_back(FoldCase(name));
    }
  }
  return named;
}

}  // namespace

std::string DiscExtension(const std::string& path) {
  return FoldCase(fs::path(path).extension().string());
}

std::vector<std::string> TablesOfDataFile(const std::string& extension) {
  for (const DataFile& d : kDataFiles)
    if (extension == d.extension) return d.tables;
  return {};
}

bool IsDiscImageName(const std::string& path) {
  const std::string e = DiscExtension(path);
  return std::find(std::begin(kImages), std::end(kImages), e) != std::end(kImages) ||
         !TablesOfDataFile(e).empty();
}

std::optional<std::string> ImageInFolder(const std::string& folder) {
  std::error_code ec;
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(folder, ec))
    if (entry.is_regular_file(ec) && IsDiscImageName(entry.path().filename().string()))
      found.push_back(entry.path());
  const std::vector<std::string> named = NamedBySheets(found);
  std::vector<std::string> images;
  for (const fs::path& p : found) {
    if (std::find(named.begin(), named.end(), FoldCase(p.filename().string())) != named.end())
      continue;
    // A data file with its table beside it is the table's image.
    const auto tables = TablesOfDataFile(DiscExtension(p.string()));
    const bool tableBeside = std::any_of(found.begin(), found.end(), [&](const fs::path& q) {
      return std::find(tables.begin(), tables.end(), DiscExtension(q.string())) != tables.end() &&
             EqualsNoCase(q.stem().string(), p.stem().string());
    });
    if (!tableBeside) images.push_back(p.string());
  }
  if (images.size() != 1) return std::nullopt;
  return images.front();
}

}  // namespace zurik
