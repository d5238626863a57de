#pragma once
#include <optional>
#include <string>
#include <vector>

#include "check/line_flow.h"

namespace zurik {

class FindingList;
class GameFiles;
struct ScenarioSource;

// A scenario file that a line opens, and the label it looks for there.
struct ScenarioReference {
  std::string fromFile;
  int fromLine = 0;
  std::string command;
  std::string name;                  // as written
  std::optional<std::string> label;  // nothing: the file is read from its start
};

// Judges every line of a scenario file as running it would, reporting what would fail and
// what the player would get stuck on, and tells how the story can go on from each line.
struct LineRules {
  GameFiles& files;
  FindingList& findings;
  std::vector<ScenarioReference>& references;  // scenario files the lines open
  bool usesLiner = false;

  std::vector<LineFlow> Check(const ScenarioSource& source);
};

}  // namespace zurik
