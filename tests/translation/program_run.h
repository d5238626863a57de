#pragma once
#include <string>
#include <vector>

#include "support/game_folder.h"

namespace zurik::test {

// What the real program printed and how it ended.
struct Printed {
  int status = -1;
  std::string out, err;
};

// Runs the build's program with `arguments`, keeping what it prints in `work`.
Printed RunZurik(const GameFolder& work, std::vector<std::string> arguments);

std::string ReadWholeFile(const std::string& path);

// Whether `msgfmt --check` accepts the file; its complaints in `why`.
bool MsgfmtAccepts(const std::string& path, std::string& why);

}  // namespace zurik::test
