#pragma once
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zurik {

// One entry as a translation holds it, with where it was written.
struct TranslationEntry {
  std::string context;
  std::string source;
  std::string text;  // empty: untranslated
  bool fuzzy = false;
  std::string file;  // the .po file's name as given to AddPoFile
  int line = 0;
  bool marksDiffer = false;  // told as a problem; the original is shown
};

// One language's entries, read from the .po files of one translations/LANG/ folder.
class Translation {
 public:
  Translation() = default;
  explicit Translation(std::string tag) : tag_(std::move(tag)) {}

  // Adds the entries of one .po file (its bytes, and a name for messages). Problems are
  // appended to `problems` as "FILE:LINE: message"; entries concerned are left out.
  void AddPoFile(std::string_view name, std::string_view bytes, std::vector<std::string>& problems);
  // The translation of `source` (UTF-8, exactly the text as the scenario or the engine has it)
  // at `context`, or nullptr when there is none to show (missing, fuzzy, empty msgstr).
  const std::string* Find(std::string_view context, std::string_view source) const;
  const std::string& Tag() const { return tag_; }

  // Every entry read, fuzzy and untranslated ones and those whose marks differ included, in
  // the order read.
  std::vector<TranslationEntry> Entries() const;
  bool Empty() const { return entries_.empty(); }
  // Leaves out every entry whose context is not among `known`, each with a problem.
  void KeepKnownPlaces(const std::vector<std::string>& known, std::vector<std::string>& problems);

 private:
  std::string tag_;
  std::map<std::pair<std::string, std::string>, TranslationEntry, std::less<>> entries_;
  size_t order_ = 0;
  std::map<std::pair<std::string, std::string>, size_t, std::less<>> orderOf_;
};

// Contexts (msgctxt): scenario texts are placed by file and line, the engine's own texts by screen.
std::string ScenarioContext(std::string_view scenarioFile, int line);  // e.g. "SCENE01.TXT:12"
std::string ScreenContext(std::string_view screen);                    // e.g. "screen:menu"
// True for a context ScreenContext makes.
bool IsScreenContext(std::string_view context);

// A language's own name for the menu ("English", "Deutsch", "Português (Brasil)"); the tag itself
// when unknown.
std::string LanguageOwnName(std::string_view tag);
// True for a language tag as translation folders are named: "en", "pt-BR", "zh-Hant".
bool IsLanguageTag(std::string_view name);

}  // namespace zurik
