/*
 * Normalises language tags and picks the available translation that best fits the reader's
 * preferences. For each preferred tag in turn, MatchLanguage tries an exact match, then the bare
 * primary language, then any tag that shares that primary language.
 */
#include "language/language_match.h"

#include <cctype>

namespace zurik {

namespace {

std::string Primary(std::string_view tag) {
  const std::string normal = NormalTag(tag);
  return normal.substr(0, normal.find('-'));
}

}  // namespace

std::string NormalTag(std::string_view tag) {
  std::string normal;
  size_t subtag = 0;
  size_t start = 0;
  // The loop runs one past the end, so the last subtag is closed like the others; "_" splits
  // subtags just as "-" does.
  for (size_t i = 0; i <= tag.size(); ++i) {
    if (i < tag.size() && tag[i] != '-' && tag[i] != '_') continue;
    const std::string_view part = tag.substr(start, i - start);
    start = i + 1;
    // An empty subtag, one longer than eight characters, or any character that is not a letter or
    // digit makes the whole result empty, as with "en--US" or "en_US!".
    if (part.empty() || part.size() > 8) return {};
    std::string word;
    for (char c : part) {
      if (!std::isalnum(static_cast<unsigned char>(c))) return {};
      word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    // After the language: a four-letter script is capitalised, a two-letter region upper case.
    if (subtag > 0 && word.size() == 4 && std::isalpha(static_cast<unsigned char>(word[0])))
      word[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(word[0])));
    else if (subtag > 0 && word.size() == 2)
      for (char& c : word) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // The first subtag stays lower case even at four letters; "zh_hant_tw" becomes "zh-Hant-TW".
    if (subtag > 0) normal += '-';
    normal += word;
    ++subtag;
  }
  return normal;
}

bool SameTag(std::string_view a, std::string_view b) {
  const std::string na = NormalTag(a);
  // Tags that fail to normalise never match, not even each other.
  return !na.empty() && na == NormalTag(b);
}

std::optional<std::string> MatchLanguage(const std::vector<std::string>& preferred,
                                         const std::vector<std::string>& available) {
  for (const std::string& want : preferred) {
    const std::string primary = Primary(want);
    // Preferences that cannot be parsed are skipped.
    if (primary.empty()) continue;
    // Preferring the original language ends the search with no match, even when lower preferences
    // have translations.
    if (primary == kOriginalLanguage) return std::nullopt;
    for (const std::string& tag : available)
      if (SameTag(tag, want)) return tag;
    for (const std::string& tag : available)
      if (SameTag(tag, primary)) return tag;
    for (const std::string& tag : available)
      if (Primary(tag) == primary) return tag;
  }
  return std::nullopt;
}

}  // namespace zurik
