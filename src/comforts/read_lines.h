#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>

namespace zurik {

// The lines of a game the reader has gone on from, in any earlier run. A line is known by its
// scenario file (letter case ignored), its line number and a hash of its text, so a scenario
// that was edited since counts its changed lines as unread.
class ReadLines {
 public:
  // Reads the record's text; lines it does not understand are left out.
  void Load(std::string_view bytes);
  // The whole record, one line a line: "NUMBER HASH FILE".
  std::string Bytes() const;

  bool Contains(std::string_view file, int line, std::string_view text) const;
  // True when the line was not in the record yet.
  bool Mark(std::string_view file, int line, std::string_view text);
  size_t Size() const { return keys_.size(); }
  // Lines marked since the record was last loaded or written.
  int unsaved = 0;

 private:
  static std::string Key(std::string_view file, int line, std::string_view text);
  std::unordered_set<std::string> keys_;
};

// The record's file name in the player's data folder of the game.
inline constexpr const char* kReadLinesFileName = "read-lines.txt";

}  // namespace zurik
