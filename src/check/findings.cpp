/*
 * Collects check findings and sorts them by file and line, then turns a report into plain-text
 * lines, a JSON object or an exit status.
 */
#include "check/findings.h"

#include <algorithm>

#include "base/text_util.h"

namespace zurik {

namespace {

const char* SeverityName(Severity s) {
  return s == Severity::Error ? "error" : "warning";
}

std::string Place(const Finding& f) {
  return f.line > 0 ? f.file + ":" + std::to_string(f.line) : f.file;
}

}  // namespace

void FindingList::Add(const std::string& file, int line, Severity severity,
                      const std::string& message) {
  findings_.push_back({file, line, severity, message});
}

std::vector<Finding> FindingList::Sorted() const {
  std::vector<Finding> sorted = findings_;
  // Findings at the same file and line keep the order they were added in. Files compare as plain
  // strings, so "B" sorts before "a".
  std::stable_sort(sorted.begin(), sorted.end(), [](const Finding& a, const Finding& b) {
    return a.file != b.file ? a.file < b.file : a.line < b.line;
  });
  return sorted;
}

int CheckReport::Count(Severity s) const {
  return static_cast<int>(std::count_if(findings.begin(), findings.end(),
                                        [s](const Finding& f) { return f.severity == s; }));
}

int CheckReport::ExitStatus() const {
  // An unreadable folder takes precedence over any count of errors.
  if (!folderReadable) return 2;
  return Count(Severity::Error) > 0 ? 1 : 0;
}

std::string CheckReport::Text() const {
  std::string out;
  for (const Finding& f : findings)
    out += Place(f) + ": " + SeverityName(f.severity) + ": " + f.message + "\n";
  return out;
}

std::string CheckReport::Json() const {
  std::string out = "{\"folder\": \"" + JsonEscape(folder) +
                    "\", \"readable\": " + (folderReadable ? "true" : "false") +
                    ", \"errors\": " + std::to_string(Count(Severity::Error)) +
                    ", \"warnings\": " + std::to_string(Count(Severity::Warning));
  // The translation figures appear only when a translation was checked.
  if (translation)
    out += ", \"language\": \"" + JsonEscape(translation->language) +
           "\", \"texts\": " + std::to_string(translation->texts) +
           ", \"translated\": " + std::to_string(translation->translated) +
           ", \"untranslated\": " + std::to_string(translation->untranslated) +
           ", \"fuzzy\": " + std::to_string(translation->fuzzy);
  out += ", \"findings\": [";
  for (size_t i = 0; i < findings.size(); ++i) {
    const Finding& f = findings[i];
    out += std::string(i ? ", " : "") + "\n  {\"file\": \"" + JsonEscape(f.file) +
           "\", \"line\": " + std::to_string(f.line) + ", \"severity\": \"" +
           SeverityName(f.severity) + "\", \"message\": \"" + JsonEscape(f.message) + "\"}";
  }
  // Each finding starts on its own line, so a non-empty list closes on a new line, while an empty
  // one gives "[]}".
  out += findings.empty() ? "]}\n" : "\n]}\n";
  return out;
}

}  // namespace zurik
