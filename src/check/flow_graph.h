#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "check/line_flow.h"

namespace zurik {

class FindingList;
struct ScenarioSource;

struct FlowEdge {
  size_t to = 0;  // a line index; the number of lines stands for running past the end
  EdgeKind kind = EdgeKind::Always;
  PageEffect page = PageEffect::Keep;
  bool next = false;  // to the following line, not a jump
};

// Which line can be read after which, within one scenario file.
struct FlowGraph {
  std::vector<std::vector<FlowEdge>> edges;  // one list per line
  size_t End() const { return edges.size(); }
};

FlowGraph BuildFlowGraph(const ScenarioSource& source, const std::vector<LineFlow>& flows);

// The lines (and the end, at index End()) that the story can reach from `entries`.
std::vector<bool> Reachable(const FlowGraph& graph, const std::vector<size_t>& entries);

// Warns when the story can run past the last line without EXIT, and about loops of lines that
// can go round for ever without anything that waits (the game would hang).
void ReportFlowProblems(const ScenarioSource& source, const std::vector<LineFlow>& flows,
                        const FlowGraph& graph, const std::vector<bool>& reachable,
                        FindingList& findings);

}  // namespace zurik
