#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace zurik {

class Engine;
class ProfileFile;

// The screen holds at most this many entries.
constexpr int kLinerEntries = 10;

// The blocks of a liner text file (Shift_JIS, lines ended by CR LF or CR): a line holding "*"
// anywhere ends a block and belongs to none; a block's lines are joined with CR LF, without the
// empty lines that open it. Block k is the text of entry k; there is always a block 0.
std::vector<std::string> LinerBlocks(std::string_view bytes);

// The index of the liner notes: the scenario to go on to, and each entry's caption and picture,
// trimmed of spaces.
struct LinerIndex {
  int count = 1;
  std::string returnTo;
  std::vector<std::string> names;
  std::vector<std::string> pictures;
};
// Reads section "liner"; the entries only when the count is one the screen can show.
LinerIndex ReadLinerIndex(const ProfileFile& file);

// Reads the texts of liner.scn at `path` into gLinerText; entries past the last block keep what
// they held. More blocks than entries fail the scenario line.
void LoadLinerText(Engine& e, const std::string& path);
// Reads liner.ini (which must exist) into gLinerReturn, the list of cmbLiner and gLinerGrp. A
// count outside 1 to 10 fails the scenario line.
void LoadLinerIndex(Engine& e);

}  // namespace zurik
