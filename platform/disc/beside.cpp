/*
 * Finds the files that a disc image's table names, and files that share the table's name, matching
 * letter case loosely. It also reads the table's text with a size limit. FindBeside tries the
 * exact path first, then a name differing only in case in that folder, then the bare file name
 * beside the table. SameNameBeside looks for the path's stem with another extension.
 */
#include "platform/disc/beside.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "base/text_util.h"

namespace zurik {

namespace fs = std::filesystem;

namespace {

// 1 << 20 is 1048576 bytes; a larger file is refused as a table.
constexpr uintmax_t kLargestTable = 1 << 20;

// The entry of `folder` named `name` in any letter case, as `folder`/name.
std::optional<fs::path> InFolder(const fs::path& folder, const std::string& name,
                                 bool (*wanted)(const fs::path&, const std::string&)) {
  std::error_code ec;
  // An empty folder is read as the current directory. An error makes the iterator end at once, so
  // the result is nothing.
  for (const auto& entry : fs::directory_iterator(folder.empty() ? fs::path(".") : folder, ec)) {
    if (!wanted(entry.path(), name)) continue;
    // Joining with the folder as given keeps an empty folder from putting "./" in front of the
    // result.
    const fs::path found = folder / entry.path().filename();
    // A matching entry that is not a regular file, such as a folder, is skipped and the search
    // goes on.
    if (fs::is_regular_file(found, ec)) return found;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> FindBeside(const std::string& table, const std::string& name) {
  if (name.empty()) return std::nullopt;
  std::string plain = name;
  for (char& c : plain)
    if (c == '\\') c = '/';
  // A leading "/" marks an absolute path; any other name is taken under the table's folder. For
  // example, table "discs/a.cue" and name "tr\01.bin" give "discs/tr/01.bin".
  const fs::path exact =
      plain.front() == '/' ? fs::path(plain) : fs::path(table).parent_path() / plain;
  std::error_code ec;
  if (fs::is_regular_file(exact, ec)) return exact.string();
  const auto sameName = [](const fs::path& p, const std::string& n) {
    return EqualsNoCase(p.filename().string(), n);
  };
  auto found = InFolder(exact.parent_path(), exact.filename().string(), sameName);
  // A table written elsewhere may name its files by a path of that place ("C:\rips\x.bin"):
  // the file of that name beside the table is the one meant.
  if (!found && plain.find('/') != std::string::npos)
    found = InFolder(fs::path(table).parent_path(), exact.filename().string(), sameName);
  if (!found) return std::nullopt;
  return found->string();
}

std::optional<std::string> SameNameBeside(const std::string& path, const std::string& extension) {
  const fs::path p(path);
  const auto found = InFolder(p.parent_path(), p.stem().string() + extension,
                              [](const fs::path& q, const std::string& n) {
                                return EqualsNoCase(q.filename().string(), n);
                              });
  if (!found) return std::nullopt;
  return found->string();
}

std::optional<std::string> ReadTableFile(const std::string& path, std::string& error) {
  std::error_code ec;
  const uintmax_t size = fs::file_size(path, ec);
  if (ec) {
    error = path + ": cannot be read";
    return std::nullopt;
  }
  // The size is checked before reading, so a file that is too large is never loaded.
  if (size > kLargestTable) {
    error = path + ": " + std::to_string(size) + " bytes, too large for a track list";
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Reading to the end sets both eof and fail, so only a failure without eof counts as an error.
  if (!in && !in.eof()) {
    error = path + ": cannot be read";
    return std::nullopt;
  }
  return text;
}

}  // namespace zurik
