/*
 * Finds the files an image's table names, and reads the table itself. FindBeside and
 * SameNameBeside build a folder and a bare name and pass both to FindFileBeside, which tries the
 * exact path before scanning the folder for the single name that differs only in letter case.
 * FolderOf and StemOf split paths for them, with only '/' as a separator. ReadTableFile measures a
 * table before reading it.
 */
#include "platform/disc/forms/beside.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "base/text_util.h"

namespace zurik {

namespace fs = std::filesystem;

std::string FindFileBeside(const std::string& folder, const std::string& name) {
  std::error_code ec;
  if (name.empty()) return {};
  // An exact match returns at once, so another name that differs only in letter case is never
  // looked at.
  if (fs::is_regular_file(folder + name, ec)) return folder + name;
  std::string found;
  // An error opening or stepping through the folder ends the scan quietly and returns whatever
  // match was found so far.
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

std::optional<std::string> FindBeside(const std::string& table, const std::string& name) {
  if (name.empty()) return std::nullopt;
  std::string plain = name;
  for (char& c : plain)
    if (c == '\\') c = '/';
  // Example: table "/g/disc.cue" naming "C:\rips\x.bin" gives "/g/C:/rips/x.bin", looked up as
  // "x.bin" in "/g/C:/rips/"; when that finds nothing, the fallback looks for "x.bin" in "/g/".
  const std::string exact = plain.front() == '/' ? plain : FolderOf(table) + plain;
  std::string found = FindFileBeside(FolderOf(exact), exact.substr(FolderOf(exact).size()));
  // A table written elsewhere may name its files by a path of that place ("C:\rips\x.bin"):
  // the file of that name beside the table is the one meant.
  if (found.empty() && plain.find('/') != std::string::npos)
    found = FindFileBeside(FolderOf(table), exact.substr(FolderOf(exact).size()));
  if (found.empty()) return std::nullopt;
  return found;
}

std::optional<std::string> SameNameBeside(const std::string& path, const std::string& extension) {
  std::string found = FindFileBeside(FolderOf(path), StemOf(path) + extension);
  if (found.empty()) return std::nullopt;
  return found;
}

std::optional<std::string> ReadTableFile(const std::string& path, std::string& error,
                                         size_t maxBytes) {
  std::error_code ec;
  const uintmax_t size = fs::file_size(path, ec);
  if (ec) {
    error = path + " cannot be read: " + ec.message();
    return std::nullopt;
  }
  // The size is checked before any byte is read, so an oversized file is never loaded.
  if (size > maxBytes) {
    error = path + " is " + std::to_string(size) + " bytes long, too large for a table of contents";
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // A file that failed to open leaves failbit set without eofbit and is caught here.
  if (!in.good() && !in.eof()) {
    error = path + " cannot be read";
    return std::nullopt;
  }
  return bytes;
}

std::string FolderOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string StemOf(const std::string& path) {
  return fs::path(path).stem().string();
}

}  // namespace zurik
