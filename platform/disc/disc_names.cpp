#include "platform/disc/disc_names.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "base/text_util.h"
#include "platform/disc/forms/beside.h"
#include "platform/disc/forms/cue_sheet.h"
#include "platform/disc/disc_module.h"
#include "platform/disc/forms/toc_file.h"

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

// The names (in lower case) of the files the cue sheet or TOC file `sheet` names directly in its
// own folder; none for other files.
std::vector<std::string> NamedBySheet(const fs::path& sheet) {
  std::vector<std::string> named;
  const std::string e = DiscExtension(sheet.string());
  if (e != ".cue" && e != ".toc") return named;
  std::string error;
  const auto text = ReadTableFile(sheet.string(), error);
  if (!text) return named;
  for (std::string name : (e == ".cue" ? ReadCueSheet(*text) : ReadTocFile(*text)).files) {
    std::replace(name.begin(), name.end(), '\\', '/');
    if (name.find('/') == std::string::npos) named.push_back(FoldCase(name));
  }
  return named;
}

// The names of the files the sheets among `found` name in the folder: they are parts of those
// images, not images of their own.
std::vector<std::string> NamedBySheets(const std::vector<fs::path>& found) {
  std::vector<std::string> named;
  for (const fs::path& p : found) {
    const std::vector<std::string> more = NamedBySheet(p);
    named.insert(named.end(), more.begin(), more.end());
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

std::optional<std::string> SheetNaming(const std::string& file) {
  const fs::path path(file);
  const std::string name = FoldCase(path.filename().string());
  std::error_code ec;
  std::optional<std::string> sheet;
  for (const auto& entry : fs::directory_iterator(
           path.parent_path().empty() ? fs::path(".") : path.parent_path(), ec)) {
    const std::vector<std::string> named = NamedBySheet(entry.path());
    if (std::find(named.begin(), named.end(), name) == named.end()) continue;
    if (sheet) return std::nullopt;
    sheet = (path.parent_path() / entry.path().filename()).string();
  }
  return sheet;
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
