/*
 * Helpers for disc image readers that find and check the files a table of contents names: a lookup
 * beside the table that tolerates letter case, a size-capped read of the table itself, splitting a
 * path, and a check that every data extent fits in its file. Failures come back as an empty
 * result, or as false with a message.
 */
#include "platform/disc/sector_files.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "base/text_util.h"

namespace zurik {

namespace fs = std::filesystem;

std::string FindFileBeside(const std::string& folder, const std::string& name) {
  std::error_code ec;
  // An exact match wins without listing the folder at all.
  if (fs::is_regular_file(folder + name, ec)) return folder + name;
  std::string found;
  // For an empty folder the current one is listed, yet the path returned stays the bare entry
  // name.
  for (fs::directory_iterator it(folder.empty() ? "." : folder, ec), end; !ec && it != end;
       it.increment(ec)) {
    const std::string entry = it->path().filename().string();
    if (EqualsNoCase(entry, name) && it->is_regular_file(ec)) {
      if (!found.empty()) return {};  // two candidates: neither is the one
      found = folder + entry;
    }
  }
  return found;
}

bool ReadTableFile(const std::string& path, size_t maxBytes, std::string& bytes,
                   std::string& error) {
  std::error_code ec;
  const uintmax_t size = fs::file_size(path, ec);
  if (ec) {
    error = path + " cannot be read: " + ec.message();
    return false;
  }
  if (size > maxBytes) {
    error = path + " is " + std::to_string(size) + " bytes long, too large for a table of contents";
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  // A stream that could not open the file is neither good nor at its end, so it is reported here;
  // reaching the end is not an error.
  if (!in.good() && !in.eof()) {
    error = path + " cannot be read";
    return false;
  }
  return true;
}

std::string FolderOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  // The slash is kept so a name can be appended directly: "a/b.cue" gives "a/", "b.cue" gives "".
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string StemOf(const std::string& path) {
  return fs::path(path).stem().string();
}

bool CheckExtentFiles(const ImageLayout& layout, std::string& error) {
  std::map<std::string, uintmax_t> sizes;
  for (const ImageExtent& e : layout.extents) {
    // Extents with no file or a zero stride take no bytes of any file; each file's size is asked
    // once and cached in the map.
    if (e.file.empty() || e.stride == 0) continue;
    auto size = sizes.find(e.file);
    if (size == sizes.end()) {
      std::error_code ec;
      const uintmax_t bytes = fs::file_size(e.file, ec);
      if (ec) {
        error = e.file + " cannot be read: " + ec.message();
        return false;
      }
      size = sizes.emplace(e.file, bytes).first;
    }
    // The product is widened to 64 bits before multiplying. Example: offset 0 and 10 sectors of
    // stride 2352 reach byte 23520, so a file of 23519 bytes fails.
    const uint64_t end = e.offset + static_cast<uint64_t>(e.sectors) * e.stride;
    if (end > size->second) {
      error = e.file + " is " + std::to_string(size->second) + " bytes long, but sectors " +
              std::to_string(e.start) + " to " + std::to_string(e.start + e.sectors - 1) +
              " of the disc lie in it up to byte " + std::to_string(end) +
              ": the file is cut short";
      return false;
    }
  }
  return true;
}

}  // namespace zurik
