#include "check/text_fit.h"

#include <algorithm>
#include <set>
#include <tuple>

#include "base/text_util.h"
#include "check/findings.h"
#include "check/flow_graph.h"
#include "check/scenario_source.h"
#include "text/text_layout.h"

namespace zurik {

namespace {

// The pen, and the loop counter when it is known, so that a counted loop of text lines is
// laid out as many times as it runs.
constexpr int kUnknownCounter = -1;

struct PenState {
  int x = 0, y = 0;
  bool pageBreak = false, lineBreak = false;
  int counter = kUnknownCounter;
  bool operator<(const PenState& o) const {
    return std::tie(x, y, pageBreak, lineBreak, counter) <
           std::tie(o.x, o.y, o.pageBreak, o.lineBreak, o.counter);
  }
};

// Enough for any story; beyond it a line's further ways in are not followed.
constexpr size_t kMaxStatesPerLine = 64;

std::string Substituted(const std::string& text, const std::string& name) {
  std::string out;
  for (char c : text) {
    if (c == '$')
      out += name;
    else
      out += c;
  }
  return out;
}

// Types one text line from `pen`; returns the first character that stands below the window.
std::optional<std::pair<char32_t, int>> TypeLine(TypewriterPen& pen, const std::u32string& text,
                                                 const TextWindowShape& w) {
  std::optional<std::pair<char32_t, int>> below;
  for (char32_t c : text) {
    const TypedStep step = TypeCharacter(pen, c, w.width, w.lineStep, w.width_of);
    if (step.kind == TypedKind::PageEnd) break;
    if (step.kind == TypedKind::Character && step.y + w.lineHeight > w.height && !below)
      below = {{c, step.y}};
  }
  // Text further down stays below, so the depth need not be followed past the window.
  pen.y = std::min(pen.y, w.height);
  return below;
}

}  // namespace

void ReportTextBelowWindow(const ScenarioSource& source, const std::vector<LineFlow>& flows,
                           const FlowGraph& graph, const std::vector<size_t>& entries,
                           const TextWindowShape& window, FindingList& findings) {
  const size_t n = graph.End();
  std::vector<std::set<PenState>> states(n);
  std::vector<bool> reported(n, false);
  std::vector<std::pair<size_t, PenState>> todo;
  const auto arrive = [&](size_t v, const PenState& s) {
    if (v >= n || states[v].size() >= kMaxStatesPerLine) return;
    if (states[v].insert(s).second) todo.emplace_back(v, s);
  };
  for (size_t e : entries) arrive(e, PenState{});
  std::vector<std::u32string> texts(n);
  for (size_t v = 0; v < n; ++v)
    if (flows[v].text) texts[v] = ToUtf32(Substituted(*flows[v].text, window.playerName));

  while (!todo.empty()) {
    const auto [v, in] = todo.back();
    todo.pop_back();
    PenState out = in;
    if (flows[v].text) {
      TypewriterPen pen{in.x, in.y, in.pageBreak, in.lineBreak};
      const auto below = TypeLine(pen, texts[v], window);
      if (below && !reported[v]) {
        reported[v] = true;
        std::string glyph;
        AppendUtf8(glyph, below->first);
        findings.Warning(source.shown, source.lines[v].number,
                         "text runs below the text window: \"" + glyph + "\" would stand at y " +
                             std::to_string(below->second) + ", and the window is " +
                             std::to_string(window.height) +
                             " pixels high; end the page with \"^\" sooner");
      }
      out = {pen.x, pen.y, pen.pageBreak, pen.lineBreak, in.counter};
    }
    if (flows[v].setsCounter) out.counter = *flows[v].setsCounter;
    for (const FlowEdge& e : graph.edges[v]) {
      PenState next = out;
      if (e.kind == EdgeKind::Counted && out.counter != kUnknownCounter) {
        // LOOP jumps back while the counter is above 1, counting it down.
        const bool jumps = out.counter > 1;
        if (e.next == jumps) continue;
        if (jumps) --next.counter;
      }
      if (e.page != PageEffect::Keep) next.x = next.y = 0;
      if (e.page == PageEffect::Fresh) next.pageBreak = next.lineBreak = false;
      arrive(e.to, next);
    }
  }
}

}  // namespace zurik
