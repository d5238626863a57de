/*
 * Answers the scenario check's questions about the game folder's files through the platform,
 * remembering each answer. Find asks the platform for a name, keeps the path and its shown form,
 * and marks a hit as case-only when a part of the name differs from the part on disk both as
 * written and in Shift_JIS bytes. Decodes caches picture loads per path. CheckDataFile turns one
 * probe into findings, and CaseOnlyNames lists every case-only name Find has met so far.
 */
#include "check/game_files.h"

#include <vector>

#include "base/cp932.h"
#include "base/text_util.h"
#include "check/findings.h"
#include "port/platform.h"

namespace zurik {

GameFiles::GameFiles(Platform& platform, std::string folder)
    : platform_(platform), folder_(std::move(folder)) {
  // The trailing slash lets Shown and Find cut the folder off a path by its length; "game" becomes
  // "game/".
  if (!folder_.empty() && folder_.back() != '/') folder_ += '/';
}

std::string GameFiles::Shown(const std::string& path) const {
  // A path outside the folder is shown whole; every part goes through NameAsText so on-disk bytes
  // read as text.
  const std::string rest =
      path.compare(0, folder_.size(), folder_) == 0 ? path.substr(folder_.size()) : path;
  std::string shown;
  for (const std::string& part : SplitPath(rest, "/"))
    shown += (shown.empty() ? "" : "/") + NameAsText(part);
  return shown;
}

FileProbe GameFiles::Find(const std::string& name) {
  // Misses are cached too, so each name reaches the platform once.
  if (const auto it = found_.find(name); it != found_.end()) return it->second;
  FileProbe probe;
  probe.shown = name;
  probe.path = platform_.FindFile(folder_, name);
  if (probe.path) {
    probe.shown = Shown(*probe.path);
    // Each part of the name against the part found: the same, or the same in Shift_JIS bytes.
    const std::vector<std::string> asked = SplitPath(name, "\\/");
    const std::vector<std::string> onDisk = SplitPath(probe.path->substr(folder_.size()), "/");
    // Only parts present on both sides are compared; asking "BG\Town.bmp" and finding
    // "bg/town.bmp" differs in both parts, so caseOnly is set.
    for (size_t i = 0; i < asked.size() && i < onDisk.size(); ++i)
      if (asked[i] != onDisk[i] && EncodeCp932(asked[i]) != onDisk[i]) probe.caseOnly = true;
  }
  return found_.emplace(name, probe).first->second;
}

bool GameFiles::Decodes(const std::string& path) {
  if (const auto it = decodes_.find(path); it != decodes_.end()) return it->second;
  // Stores the result, so a picture named on many lines is decoded once.
  return decodes_[path] = platform_.LoadPicture(path).has_value();
}

std::optional<std::string> GameFiles::Read(const std::string& path) {
  return platform_.ReadFileBytes(path);
}

std::vector<std::pair<std::string, std::string>> GameFiles::CaseOnlyNames() const {
  std::vector<std::pair<std::string, std::string>> names;
  for (const auto& [name, probe] : found_)
    if (probe.caseOnly) names.emplace_back(name, probe.shown);
  return names;
}

bool CheckDataFile(GameFiles& files, FindingList& findings, const std::string& file, int line,
                   const std::string& name, bool picture) {
  const FileProbe probe = files.Find(name);
  if (!probe.path) {
    // An empty name gets its own message instead of an empty quoted name.
    findings.Error(file, line,
                   name.empty() ? "no file is named" : "file \"" + name + "\" is missing");
    return false;
  }
  if (probe.caseOnly)
    findings.Warning(file, line,
                     "\"" + name + "\" is found as \"" + probe.shown +
                         "\" only by ignoring letter case: it works here, but not on a "
                         "case-sensitive copy of the game");
  // A missing file stops at the first error and returns false; case-only and undecodable files
  // still return true.
  if (picture && !files.Decodes(*probe.path))
    findings.Error(file, line, "\"" + probe.shown + "\" is not a picture the engine can read");
  return true;
}

}  // namespace zurik
