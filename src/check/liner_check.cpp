/*
 * Checks the liner-notes files: liner.ini's liner section for its entry count, each entry's
 * picture and the scenario to return to, and liner.scn for too many "*" lines. A file that cannot
 * be found or read is skipped without a finding. The return scenario is appended to references
 * only when its file exists.
 */
#include "check/liner_check.h"

#include <string>

#include "base/text_util.h"
#include "check/findings.h"
#include "check/game_files.h"
#include "check/line_rules.h"
#include "script/arguments.h"
#include "script/line.h"
#include "settings/profile_file.h"

namespace zurik {

namespace {

constexpr const char* kSection = "liner";
constexpr int kMaxEntries = 10;

void CheckIndex(GameFiles& files, FindingList& findings, std::vector<ScenarioReference>& refs,
                const std::string& shown, const std::string& bytes) {
  const ProfileFile ini(bytes);
  const auto lineOf = [&](const std::string& key) {
    return ini.KeyLine(kSection, key).value_or(0);
  };
  // A missing count reads as 1; the loop checks at most ten entries, so count 12 is reported and
  // checks grp0 to grp9, while count 0 checks none.
  const int count = ini.ReadInt(kSection, "count", 1);
  if (count < 1 || count > kMaxEntries)
    findings.Error(shown, lineOf("count"),
                   "count " + std::to_string(count) +
                       " is not 1 to 10: the liner notes end the game with its scenario error");
  for (int k = 0; k < std::min(count, kMaxEntries); ++k) {
    const std::string key = "grp" + std::to_string(k);
    // An absent grp key reads as empty and is checked as such.
    const std::string picture = WithBmpExt(TrimSpaces(ini.ReadString(kSection, key, "")));
    CheckDataFile(files, findings, shown, lineOf(key), picture, true);
  }
  // Without a return key the story goes back to open.scn, which is checked the same way.
  const std::string back = TrimSpaces(ini.ReadString(kSection, "return", "open.scn"));
  const ScnArgument a = SplitScnArgument(back);
  if (CheckDataFile(files, findings, shown, lineOf("return"), a.file, false))
    refs.push_back({shown, lineOf("return"), "return", a.file, a.label});
}

void CheckTexts(FindingList& findings, const std::string& shown, const std::string& bytes) {
  int markers = 0;
  int number = 0;
  // Looping while start is at most the size reads a last line without a newline; number counts
  // from 0, hence number + 1. Only the tenth line containing "*" is reported, once: ten such lines
  // give one error at the tenth.
  for (size_t start = 0; start <= bytes.size(); ++number) {
    const size_t end = bytes.find('\n', start);
    const std::string line = bytes.substr(start, end - start);
    if (line.find('*') != std::string::npos && ++markers == kMaxEntries)
      findings.Error(shown, number + 1,
                     "a tenth \"*\" line makes more than 10 entries: the liner notes end the "
                     "game with its scenario error");
    if (end == std::string::npos) break;
    start = end + 1;
  }
}

}  // namespace

void CheckLinerFiles(GameFiles& files, FindingList& findings,
                     std::vector<ScenarioReference>& references) {
  // Each file is checked only when found and readable.
  const FileProbe index = files.Find("liner.ini");
  if (index.path)
    if (const auto bytes = files.Read(*index.path))
      CheckIndex(files, findings, references, index.shown, *bytes);
  const FileProbe texts = files.Find("liner.scn");
  if (texts.path)
    if (const auto bytes = files.Read(*texts.path)) CheckTexts(findings, texts.shown, *bytes);
}

}  // namespace zurik
