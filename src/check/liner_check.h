#pragma once
#include <vector>

namespace zurik {

class FindingList;
class GameFiles;
struct ScenarioReference;

// Reads the liner-notes files as the LINER screen would: the entry count, each entry's
// picture, the blocks of liner.scn, and the scenario (and label) "return" leaves to, which
// is added to `references`.
void CheckLinerFiles(GameFiles& files, FindingList& findings,
                     std::vector<ScenarioReference>& references);

}  // namespace zurik
