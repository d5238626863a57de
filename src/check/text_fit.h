#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "check/line_flow.h"

namespace zurik {

class FindingList;
struct FlowGraph;
struct ScenarioSource;

// The text window as the story's text is laid out in it.
struct TextWindowShape {
  int width = 0;
  int height = 0;
  int lineHeight = 0;                     // the character cell
  int lineStep = 0;                       // from one line to the next
  std::string playerName;                 // put in for "$"
  std::function<int(char32_t)> width_of;  // a character's width in the text font
};

// Lays out every text line the way the typewriter does, along every way the story can reach
// it from `entries` (each starting on an empty page), and warns about text that would stand
// below the text window.
void ReportTextBelowWindow(const ScenarioSource& source, const std::vector<LineFlow>& flows,
                           const FlowGraph& graph, const std::vector<size_t>& entries,
                           const TextWindowShape& window, FindingList& findings);

}  // namespace zurik
