#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace zurik {

// One raw line of a scenario file, still in Shift_JIS, with where it stood.
struct RawLine {
  std::string bytes;
  int number = 0;    // 1-based line number
  size_t start = 0;  // byte position of its first byte
};

// A scenario file held in memory and read strictly forwards by byte position. A line ends at
// CR, and an LF right after that CR belongs to the line end; an LF alone is part of the line.
class ScenarioFile {
 public:
  ScenarioFile() = default;
  ScenarioFile(std::string name, std::string bytes);

  bool IsOpen() const { return open_; }
  void Close();
  const std::string& Name() const { return name_; }

  bool AtEnd() const { return pos_ >= bytes_.size(); }
  size_t Tell() const { return pos_; }
  // Positions past the end read as the end.
  void Seek(size_t pos) { pos_ = pos; }
  RawLine ReadLine();
  // Line number of the line that starts at or holds byte `pos`.
  int LineNumberAt(size_t pos) const;

  // Position just after the first label line whose label equals `folded` (already case-folded),
  // worked out once per file.
  std::optional<size_t> FindLabel(const std::string& folded);

 private:
  void IndexLines() const;
  void IndexLabels();

  bool open_ = false;
  std::string name_;
  std::string bytes_;
  size_t pos_ = 0;
  mutable std::vector<size_t> lineStarts_;
  bool labelsIndexed_ = false;
  std::unordered_map<std::string, size_t> labels_;
};

}  // namespace zurik
