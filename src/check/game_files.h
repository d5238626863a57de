#pragma once
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zurik {

class FindingList;
class Platform;

// A data file named by a scenario, looked up as the engine looks it up.
struct FileProbe {
  std::optional<std::string> path;  // on disk; nothing when the engine would not find it
  std::string shown;                // relative to the game folder, as on disk (or as named)
  bool caseOnly = false;            // found only by ignoring letter case
};

// The game folder's files as the scenario check sees them: the engine's name look-up and
// picture decoding through the platform, each file asked once.
class GameFiles {
 public:
  GameFiles(Platform& platform, std::string folder);

  const std::string& Folder() const { return folder_; }
  FileProbe Find(const std::string& name);
  // True when the file at `path` decodes as a picture.
  bool Decodes(const std::string& path);
  std::optional<std::string> Read(const std::string& path);
  // Every name asked for that was found only by ignoring letter case, with the name on disk.
  std::vector<std::pair<std::string, std::string>> CaseOnlyNames() const;
  // `path` relative to the game folder, as readable text.
  std::string Shown(const std::string& path) const;

 private:
  Platform& platform_;
  std::string folder_;
  std::map<std::string, FileProbe> found_;
  std::map<std::string, bool> decodes_;
};

// Reports, at `file`:`line`, a data file `name` that is missing, found only by ignoring letter
// case, or (a picture) not readable as one; false when it is missing.
bool CheckDataFile(GameFiles& files, FindingList& findings, const std::string& file, int line,
                   const std::string& name, bool picture);

}  // namespace zurik
