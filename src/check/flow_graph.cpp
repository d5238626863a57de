/*
 * Models a scenario file as a graph of its lines. BuildFlowGraph adds edges for falling through,
 * for jumping to labels and for returning, and Reachable walks those edges from the entry lines.
 * ReportFlowProblems uses both to warn about running past the end and about loops that never wait
 * and cannot be left. The node End() stands past the last line: Reachable keeps a slot for it but
 * follows no edge from it.
 */
#include "check/flow_graph.h"

#include <algorithm>
#include <set>

#include "check/findings.h"
#include "check/scenario_source.h"

namespace zurik {

namespace {

// Strongly connected parts of the lines that do not wait, each a list of line indexes
// (Tarjan's algorithm, without recursion so a long file cannot exhaust the stack).
std::vector<std::vector<size_t>> BusyLoops(const FlowGraph& g, const std::vector<LineFlow>& flows,
                                           const std::vector<bool>& reachable) {
  const size_t n = g.End();
  // Only reachable lines that do not wait take part, so a loop through any waiting line is never
  // reported.
  const auto busy = [&](size_t v) { return v < n && reachable[v] && !flows[v].waits; };
  constexpr size_t kUnseen = SIZE_MAX;
  std::vector<size_t> index(n, kUnseen), low(n, 0);
  std::vector<bool> onStack(n, false);
  std::vector<size_t> stack;
  std::vector<std::vector<size_t>> parts;
  size_t counter = 0;
  // Each frame holds a line and the next of its edges to visit, in place of one level of
  // recursion.
  struct Frame {
    size_t v;
    size_t edge;
  };
  for (size_t root = 0; root < n; ++root) {
    if (!busy(root) || index[root] != kUnseen) continue;
    std::vector<Frame> frames{{root, 0}};
    index[root] = low[root] = counter++;
    stack.push_back(root);
    onStack[root] = true;
    while (!frames.empty()) {
      Frame& f = frames.back();
      const auto& edges = g.edges[f.v];
      if (f.edge < edges.size()) {
        const size_t w = edges[f.edge++].to;
        if (!busy(w)) continue;
        if (index[w] == kUnseen) {
          index[w] = low[w] = counter++;
          stack.push_back(w);
          onStack[w] = true;
          frames.push_back({w, 0});
        } else if (onStack[w]) {
          // A line still on the stack belongs to the part being built, and its index pulls this
          // line's low link down.
          low[f.v] = std::min(low[f.v], index[w]);
        }
        continue;
      }
      const size_t v = f.v;
      frames.pop_back();
      // Returning to the parent passes the child's low link up, as the recursive form does after
      // its call.
      if (!frames.empty()) low[frames.back().v] = std::min(low[frames.back().v], low[v]);
      // Only a part's root, whose low link equals its own index, pops that part off the stack.
      if (low[v] != index[v]) continue;
      std::vector<size_t> part;
      size_t w = 0;
      do {
        w = stack.back();
        stack.pop_back();
        onStack[w] = false;
        part.push_back(w);
      } while (w != v);
      // A single line counts as a loop only when it has an edge back to itself.
      const bool loops =
          part.size() > 1 || std::any_of(g.edges[v].begin(), g.edges[v].end(),
                                         [v](const FlowEdge& e) { return e.to == v; });
      if (loops) parts.push_back(std::move(part));
    }
  }
  return parts;
}

// A loop ends when one of its ways out can be taken after a round: a counter that runs down, a
// random pick, a return, or a flag test on a flag that the loop itself changes. A test of flags
// the loop leaves alone comes out the same every round.
bool CanLeave(const std::vector<size_t>& part, const FlowGraph& g,
              const std::vector<LineFlow>& flows) {
  const std::set<size_t> inside(part.begin(), part.end());
  std::set<int64_t> flagsSet;
  bool setsCounter = false;
  for (size_t v : part) {
    if (flows[v].setsFlag) flagsSet.insert(*flows[v].setsFlag);
    setsCounter |= flows[v].setsCounter.has_value();
  }
  for (size_t v : part)
    for (const FlowEdge& e : g.edges[v]) {
      if (inside.count(e.to)) continue;
      switch (e.kind) {
        case EdgeKind::Always:
          return true;
        case EdgeKind::Counted:
          // A counted way out is taken once the counter runs down, unless a line of the loop sets
          // the counter again.
          if (!setsCounter) return true;
          break;
        case EdgeKind::Random:
        case EdgeKind::Return:
          return true;
        case EdgeKind::FlagTest:
          // One tested flag that the loop sets is enough to make the way out possible.
          for (int64_t flag : flows[v].testedFlags)
            if (flagsSet.count(flag)) return true;
          break;
      }
    }
  return false;
}

}  // namespace

FlowGraph BuildFlowGraph(const ScenarioSource& source, const std::vector<LineFlow>& flows) {
  FlowGraph g;
  const size_t n = source.lines.size();
  g.edges.resize(n);
  std::vector<size_t> afterCalls;
  for (size_t i = 0; i < n; ++i)
    if (flows[i].isCall) afterCalls.push_back(i + 1);
  for (size_t i = 0; i < n; ++i) {
    const LineFlow& f = flows[i];
    auto& out = g.edges[i];
    if (f.next) out.push_back({i + 1, f.nextKind, PageEffect::Keep, true});
    for (const LabelJump& j : f.jumps)
      if (const auto to = source.JumpTarget(j.label)) out.push_back({*to, j.kind, j.page});
    if (f.returns)
      for (size_t to : afterCalls) out.push_back({to, EdgeKind::Return, PageEffect::Keep});
  }
  return g;
}

std::vector<bool> Reachable(const FlowGraph& graph, const std::vector<size_t>& entries) {
  std::vector<bool> seen(graph.End() + 1, false);
  std::vector<size_t> todo;
  // Entries past End() are ignored.
  for (size_t e : entries)
    if (e <= graph.End() && !seen[e]) {
      seen[e] = true;
      todo.push_back(e);
    }
  while (!todo.empty()) {
    const size_t v = todo.back();
    todo.pop_back();
    if (v == graph.End()) continue;
    for (const FlowEdge& e : graph.edges[v])
      if (!seen[e.to]) {
        seen[e.to] = true;
        todo.push_back(e.to);
      }
  }
  return seen;
}

void ReportFlowProblems(const ScenarioSource& source, const std::vector<LineFlow>& flows,
                        const FlowGraph& graph, const std::vector<bool>& reachable,
                        FindingList& findings) {
  // Reaching End() means some path falls past the last line.
  if (reachable[graph.End()])
    findings.Warning(source.shown, source.LastLineNumber(),
                     "the story can run past the end of the file without EXIT (the game then "
                     "ends with its scenario error)");
  for (std::vector<size_t> part : BusyLoops(graph, flows, reachable)) {
    if (CanLeave(part, graph, flows)) continue;
    std::sort(part.begin(), part.end());
    std::string lines;
    // At most six sorted line numbers are listed: a loop of eight lines shows the first six, then
    // ", ...".
    constexpr size_t kShown = 6;
    for (size_t i = 0; i < part.size() && i < kShown; ++i)
      lines += (i ? ", " : "") + std::to_string(source.lines[part[i]].number);
    if (part.size() > kShown) lines += ", ...";
    // The warning is placed at the loop's lowest line.
    findings.Warning(source.shown, source.lines[part.front()].number,
                     (part.size() > 1 ? "lines " : "line ") + lines +
                         " can loop for ever without anything that waits: the game would hang");
  }
}

}  // namespace zurik
