#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zurik {

enum class Severity { Error, Warning };

// One thing the scenario check found. Line 0 stands for the whole file.
struct Finding {
  std::string file;  // relative to the game folder, as on disk
  int line = 0;
  Severity severity = Severity::Error;
  std::string message;
};

// How far a translation has come (`--check --language`): the game's texts, and how many of them
// are translated, untranslated (no entry, or an empty one) and fuzzy.
struct TranslationSummary {
  std::string language;
  int texts = 0;
  int translated = 0;
  int untranslated = 0;
  int fuzzy = 0;
};

// What the check of a game folder found, sorted by file and line.
struct CheckReport {
  std::string folder;
  bool folderReadable = true;
  std::vector<Finding> findings;
  // Names the scenarios use that are found only by ignoring letter case: as written, as on disk.
  std::vector<std::pair<std::string, std::string>> caseOnlyNames;
  // Set when a translation was checked.
  std::optional<TranslationSummary> translation;

  int Count(Severity s) const;
  // 0 without errors, 1 with errors, 2 when the folder could not be read.
  int ExitStatus() const;
  // One line each: "file:line: error|warning: message".
  std::string Text() const;
  // The same findings as one JSON object.
  std::string Json() const;
};

// Collects findings while the check runs.
class FindingList {
 public:
  void Error(const std::string& file, int line, const std::string& message) {
    Add(file, line, Severity::Error, message);
  }
  void Warning(const std::string& file, int line, const std::string& message) {
    Add(file, line, Severity::Warning, message);
  }
  void Add(const std::string& file, int line, Severity severity, const std::string& message);
  // Sorted by file and line; equal places keep the order they were found in.
  std::vector<Finding> Sorted() const;

 private:
  std::vector<Finding> findings_;
};

}  // namespace zurik
