/*
 * Reads a scenario file into decoded, trimmed and parsed lines, plus a map from each case-folded
 * label to the index of its first line. While reading, it warns about bytes outside code page 932,
 * repeated labels and label lines whose command is not "*". JumpTarget then answers through that
 * map.
 */
#include "check/scenario_source.h"

#include "base/cp932.h"
#include "base/text_util.h"
#include "check/findings.h"
#include "script/scenario_file.h"

namespace zurik {

std::optional<size_t> ScenarioSource::JumpTarget(const std::string& label) const {
  // An empty label leads to index 0, the first kept line.
  if (label.empty()) return 0;
  const auto it = labels.find(FoldCase(label));
  if (it == labels.end()) return std::nullopt;
  // A jump goes on after the label line itself: a label at index 4 gives 5, and one on the last
  // line gives lines.size().
  return it->second + 1;
}

ScenarioSource ReadScenarioSource(const std::string& path, const std::string& shown,
                                  const std::string& bytes, FindingList& findings) {
  ScenarioSource source{path, shown, {}, {}};
  ScenarioFile file(shown, bytes);
  while (!file.AtEnd()) {
    const RawLine raw = file.ReadLine();
    // Lines with no bytes are not kept, so indexes count kept lines and can differ from line
    // numbers.
    if (raw.bytes.empty()) continue;
    // The offset is zero-based, so the +1 reports a one-based position: a bad first byte shows as
    // "byte 1".
    if (const auto bad = FirstInvalidCp932(raw.bytes))
      findings.Warning(shown, raw.number,
                       "byte " + std::to_string(*bad + 1) +
                           " of the line is not Shift_JIS (code page 932); it shows as \"\uFFFD\"");
    const std::string decoded = DecodeCp932(raw.bytes);
    SourceLine line{raw.number, TrimSpaces(decoded), ParseLine(decoded), LabelOfLine(decoded)};
    if (line.label) {
      // The index is lines.size() before the push, which is the line's own index. On a repeat,
      // try_emplace keeps the earlier index, which is why the warning names the earlier line.
      const auto [it, fresh] =
          source.labels.try_emplace(FoldCase(*line.label), source.lines.size());
      if (!fresh)
        findings.Warning(shown, line.number,
                         "label \"" + *line.label + "\" is also on line " +
                             std::to_string(source.lines[it->second].number) +
                             ", and jumps always reach that one");
      if (line.parsed.command != "*")
        findings.Warning(shown, line.number,
                         "\"" + line.text +
                             "\" is a label only to jumps: read in turn, it stops the game as an "
                             "unknown command; write \"*:" +
                             *line.label + "\"");
    }
    source.lines.push_back(std::move(line));
  }
  return source;
}

}  // namespace zurik
