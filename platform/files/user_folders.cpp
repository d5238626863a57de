/*
 * Finds the player's XDG folders and decides where a game's bookmarks and records go. They go in
 * the game folder when it may be written, else under the data home in a folder keyed by the game's
 * name and a hash of its path, seeded once with the game folder's bookmark files.
 */
#include "platform/files/user_folders.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "base/text_util.h"

namespace zurik {

namespace {

std::string AsFolder(std::string path) {
  if (!path.empty() && path.back() != '/') path += '/';
  return path;
}

// HOME wins when set and non-empty, then the password entry of the real user, then /tmp.
std::string Home() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) return pw->pw_dir;
  return "/tmp";
}

std::string XdgFolder(const char* variable, const char* underHome) {
  // Only an absolute value counts. An unset, empty or relative one falls back under Home().
  if (const char* value = std::getenv(variable); value && value[0] == '/') return AsFolder(value);
  return AsFolder(Home() + "/" + underHome);
}

// A readable and unique folder name for a game folder: its last part and a hash of the path.
std::string GameKey(const std::string& gameFolder) {
  std::string path = gameFolder;
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return ReadableKey(path.substr(path.find_last_of('/') + 1), path);
}

}  // namespace

std::string ReadableKey(std::string name, const std::string& hashed, size_t mostNameBytes) {
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '_' && c != '-') c = '_';
  // The prefix keeps the key from being empty or starting with a dot, which would hide the folder.
  if (name.empty() || name[0] == '.') name = "game" + name;
  // Every byte is ASCII by now, so any cut falls between two characters.
  if (name.size() > mostNameBytes) name.resize(mostNameBytes);
  uint64_t hash = 14695981039346656037u;  // FNV-1a
  for (unsigned char c : hashed) hash = (hash ^ c) * 1099511628211u;
  char hex[17];
  // A dash and sixteen hex digits follow the name, so the default cut of 238 gives at most 255
  // bytes.
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
  return name + "-" + hex;
}

std::string XdgConfigHome() {
  return XdgFolder("XDG_CONFIG_HOME", ".config");
}

std::string XdgDataHome() {
  return XdgFolder("XDG_DATA_HOME", ".local/share");
}

std::string XdgCacheHome() {
  return XdgFolder("XDG_CACHE_HOME", ".cache");
}

bool IsDiscCopy(const std::string& folder) {
  std::error_code ec;
  return std::filesystem::is_regular_file(AsFolder(folder) + kDiscCopyMarker, ec);
}

std::string PlayedGameFolder(const std::string& namedFolder, const std::string& programFolder) {
  return namedFolder.empty() ? programFolder : namedFolder;
}

bool FolderWritable(const std::string& folder) {
  return ::access(folder.c_str(), W_OK) == 0;
}

bool IsSystemFolder(const std::string& folder) {
  namespace fs = std::filesystem;
  std::error_code ec;
  // weakly_canonical resolves links along the part of the path that exists. If that fails, the
  // absolute path with "." and ".." removed lexically is used.
  fs::path path = fs::weakly_canonical(fs::absolute(folder, ec), ec);
  if (ec) path = fs::absolute(folder, ec).lexically_normal();
  const fs::path system[] = {"/usr", "/opt"};
  for (const fs::path& root : system) {
    // Compares whole components: "/usr/share" starts with "/" and "usr" and matches, while "/usrx"
    // does not.
    if (std::mismatch(root.begin(), root.end(), path.begin(), path.end()).first == root.end())
      return true;
  }
  return false;
}

bool MayWriteGameFolder(const std::string& folder) {
  return FolderWritable(folder) && !IsDiscCopy(folder) && !IsSystemFolder(folder);
}

std::string ChooseSaveFolder(const std::string& gameFolder, bool gameFolderWritable,
                             const std::string& dataHome) {
  if (gameFolderWritable) return gameFolder;
  namespace fs = std::filesystem;
  const std::string folder = GameSaveFolder(gameFolder, dataHome);
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec || !fs::is_directory(folder, ec)) return gameFolder;
  for (const auto& entry : fs::directory_iterator(gameFolder, ec)) {
    const std::string name = FoldCase(entry.path().filename().string());
    // Only these three names are copied, matched in any letter case and written under the folded
    // name. A file already in the save folder is never overwritten, and copy errors are ignored.
    const bool bookmark = name == "zurik0.sav" || name == "zurik1.sav" || name == "zurik2.sav";
    if (!bookmark || fs::exists(folder + name, ec)) continue;
    fs::copy_file(entry.path(), folder + name, ec);
  }
  return folder;
}

std::string GameSaveFolder(const std::string& gameFolder, const std::string& dataHome) {
  return AsFolder(dataHome) + "zurik/saves/" + GameKey(gameFolder) + "/";
}

std::string GameDataFolder(const std::string& gameFolder, const std::string& dataHome) {
  return AsFolder(dataHome) + "zurik/games/" + GameKey(gameFolder) + "/";
}

}  // namespace zurik
