#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace zurik {

// Finds the file a scenario names: "\" and "/" both separate folders, and each part of the name
// is matched exactly first, then without regard to letter case. A Japanese name is found whether
// the name on disk is UTF-8 or raw Shift_JIS bytes. Folder listings are cached.
class PathResolver {
 public:
  std::optional<std::string> Find(const std::string& folder, const std::string& name);
  // Forget cached listings (after the program itself created or renamed files).
  void Forget() { listings_.clear(); }

 private:
  const std::vector<std::string>& Listing(const std::string& folder);
  std::map<std::string, std::vector<std::string>> listings_;
};

// Attributes as the bookmark files keep them: read-only when the owner may not write, hidden
// when the name starts with a dot.
std::optional<uint32_t> FileAttributes(const std::string& path);
bool SetFileAttributes(const std::string& path, uint32_t attributes);
std::optional<std::vector<std::string>> FolderNames(const std::string& folder);
std::optional<std::string> ReadWholeFile(const std::string& path);

}  // namespace zurik
