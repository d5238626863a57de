/*
 * Holds a scenario file's bytes and reads them one line at a time from a byte cursor, with two
 * indexes built on first use. The line starts give line numbers by binary search. The labels come
 * from one full scan that saves and restores the cursor and maps each case-folded label to the
 * position just after its line. Close resets every member, so each newly opened file builds its
 * own indexes.
 */
#include "script/scenario_file.h"

#include <algorithm>

#include "base/cp932.h"
#include "base/text_util.h"
#include "script/line.h"

namespace zurik {

ScenarioFile::ScenarioFile(std::string name, std::string bytes)
    : open_(true), name_(std::move(name)), bytes_(std::move(bytes)) {}

void ScenarioFile::Close() {
  *this = ScenarioFile();
}

RawLine ScenarioFile::ReadLine() {
  RawLine line;
  // The clamp makes a cursor sought past the end read as an empty line at the end.
  line.start = std::min(pos_, bytes_.size());
  line.number = LineNumberAt(line.start);
  const size_t cr = bytes_.find('\r', line.start);
  const size_t end = cr == std::string::npos ? bytes_.size() : cr;
  line.bytes.assign(bytes_, line.start, end - line.start);
  pos_ = end;
  // Steps over the CR and at most one LF after it.
  if (pos_ < bytes_.size()) {
    ++pos_;
    if (pos_ < bytes_.size() && bytes_[pos_] == '\n') ++pos_;
  }
  return line;
}

void ScenarioFile::IndexLines() const {
  if (!lineStarts_.empty()) return;
  lineStarts_.push_back(0);
  for (size_t i = 0; i < bytes_.size(); ++i) {
    if (bytes_[i] != '\r') continue;
    if (i + 1 < bytes_.size() && bytes_[i + 1] == '\n') ++i;
    // A CR at the very end starts no new line, so a trailing line end adds no empty last line.
    if (i + 1 < bytes_.size()) lineStarts_.push_back(i + 1);
  }
}

int ScenarioFile::LineNumberAt(size_t pos) const {
  IndexLines();
  const auto it = std::upper_bound(lineStarts_.begin(), lineStarts_.end(), pos);
  return static_cast<int>(it - lineStarts_.begin());
}

void ScenarioFile::IndexLabels() {
  labelsIndexed_ = true;
  const size_t saved = pos_;
  pos_ = 0;
  while (!AtEnd()) {
    const RawLine raw = ReadLine();
    // Only a line whose first non-space byte is "*" can be a label line; "*" and " " never occur
    // inside a Shift_JIS character, so the bytes tell without decoding.
    const size_t first = raw.bytes.find_first_not_of(' ');
    if (first == std::string::npos || raw.bytes[first] != '*') continue;
    if (auto label = LabelOfLine(DecodeCp932(raw.bytes)))
      labels_.try_emplace(FoldCase(*label), pos_);  // the first of equal labels wins
  }
  pos_ = saved;
}

std::optional<size_t> ScenarioFile::FindLabel(const std::string& folded) {
  if (!labelsIndexed_) IndexLabels();
  const auto it = labels_.find(folded);
  if (it == labels_.end()) return std::nullopt;
  return it->second;
}

}  // namespace zurik
