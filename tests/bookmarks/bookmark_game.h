#pragma once
#include <array>
#include <fstream>
#include <sstream>
#include <string>

#include "bookmarks/shiori_file.h"
#include "text/choice_game.h"

namespace zurik::test {

// The bytes of a bookmark record, from its fields.
inline std::string Record(int mark, int clears, int index, std::array<int, 7> flags = {}) {
  std::string r(kShioriSize, '\0');
  r[0] = static_cast<char>(mark & 0xFF);
  r[1] = static_cast<char>((mark >> 8) & 0xFF);
  r[2] = static_cast<char>(clears);
  r[3] = static_cast<char>(index & 0xFF);
  r[4] = static_cast<char>((index >> 8) & 0xFF);
  for (size_t k = 0; k < 7; ++k) r[5 + k] = static_cast<char>(flags[k]);
  return r;
}

// A game whose bookmark files lie in its game folder.
struct BookmarkGame : ChoiceGame {
  std::string FilePath(const std::string& name) const { return folder.Path() + name; }
  // The file's bytes; "missing" when there is no such file.
  std::string FileBytes(const std::string& name) const {
    std::ifstream in(FilePath(name), std::ios::binary);
    if (!in) return "missing";
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // A left click in the middle of slot panel `slot`.
  void ClickSlot(int slot) { Press(kLeftButton, 320, 40 + 132 * slot + 48); }
  void ClickInit() { Press(kLeftButton, 500, 433); }
  void ClickBack() { Press(kLeftButton, 50, 433); }
  void Answer(MsgAnswer a) { platform.answers.push_back(a); }
  const HeadlessPlatform::MessageRecord& LastMessage() { return platform.messages.back(); }
};

}  // namespace zurik::test
