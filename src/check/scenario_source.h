#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "script/line.h"

namespace zurik {

class FindingList;

// One line of a scenario file as the reader meets it (lines with no bytes at all are skipped).
struct SourceLine {
  int number = 0;
  std::string text;  // decoded, trimmed of spaces
  ParsedLine parsed;
  // The label a jump finds here ("*:name", also "* :name"), as written.
  std::optional<std::string> label;
};

// A scenario file read for the check: its lines and where each label leads.
struct ScenarioSource {
  std::string path;
  std::string shown;  // relative to the game folder
  std::vector<SourceLine> lines;
  // Case-folded label -> index of the first label line with it.
  std::map<std::string, size_t> labels;

  // The index of the line a jump to `label` reads next (lines.size(): past the end); nothing
  // when the file has no such label. An empty label is the start of the file.
  std::optional<size_t> JumpTarget(const std::string& label) const;
  int LastLineNumber() const { return lines.empty() ? 0 : lines.back().number; }
};

// Splits the file's bytes into lines as the reader does, and reports bytes that are not code
// page 932, duplicate labels and label lines that only a jump recognises.
ScenarioSource ReadScenarioSource(const std::string& path, const std::string& shown,
                                  const std::string& bytes, FindingList& findings);

}  // namespace zurik
