/*
 * Names a language tag in its own language and checks whether a folder name has the shape of a
 * language tag. LanguageOwnName tries the whole tag, then the part before the first dash, and
 * otherwise returns the tag unchanged. IsLanguageTag accepts a language, then an optional script,
 * then an optional region.
 */
#include <cctype>
#include <utility>
#include <vector>

#include "translation/translation.h"

namespace zurik {

namespace {

// Each language by its own name, as a reader of it looks for it in a list.
constexpr std::pair<std::string_view, std::string_view> kOwnNames[] = {
    {"ar", "العربية"},
    {"bg", "Български"},
    {"ca", "Català"},
    {"cs", "Čeština"},
    {"da", "Dansk"},
    {"de", "Deutsch"},
    {"el", "Ελληνικά"},
    {"en", "English"},
    {"eo", "Esperanto"},
    {"es", "Español"},
    {"et", "Eesti"},
    {"eu", "Euskara"},
    {"fa", "فارسی"},
    {"fi", "Suomi"},
    {"fr", "Français"},
    {"gl", "Galego"},
    {"he", "עברית"},
    {"hi", "हिन्दी"},
    {"hr", "Hrvatski"},
    {"hu", "Magyar"},
    {"id", "Bahasa Indonesia"},
    {"it", "Italiano"},
    {"ja", "日本語"},
    {"ko", "한국어"},
    {"lt", "Lietuvių"},
    {"lv", "Latviešu"},
    {"ms", "Bahasa Melayu"},
    {"nb", "Norsk bokmål"},
    {"nl", "Nederlands"},
    {"nn", "Norsk nynorsk"},
    {"pl", "Polski"},
    {"pt", "Português"},
    {"pt-BR", "Português (Brasil)"},
    {"pt-PT", "Português (Portugal)"},
    {"ro", "Română"},
    {"ru", "Русский"},
    {"sk", "Slovenčina"},
    {"sl", "Slovenščina"},
    {"sr", "Српски"},
    {"sv", "Svenska"},
    {"th", "ไทย"},
    {"tl", "Tagalog"},
    {"tr", "Türkçe"},
    {"uk", "Українська"},
    {"vi", "Tiếng Việt"},
    {"zh", "中文"},
    {"zh-CN", "中文（简体）"},
    {"zh-Hans", "中文（简体）"},
    {"zh-Hant", "中文（繁體）"},
    {"zh-TW", "中文（繁體）"},
};

std::string_view Known(std::string_view tag) {
  for (const auto& [t, name] : kOwnNames)
    if (t == tag) return name;
  return {};
}

template <typename Test>
bool AllOf(std::string_view s, Test test) {
  // Each byte reaches the test as an unsigned char, so bytes above 127 never reach std::isalpha as
  // negative values.
  for (const char c : s)
    if (!test(static_cast<unsigned char>(c))) return false;
  return true;
}

bool Lower(unsigned char c) {
  return c >= 'a' && c <= 'z';
}
bool Letter(unsigned char c) {
  return std::isalpha(c) != 0;
}
bool Digit(unsigned char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

std::string LanguageOwnName(std::string_view tag) {
  if (const auto name = Known(tag); !name.empty()) return std::string(name);
  // A known language in a region of its own: "Español (MX)".
  const size_t dash = tag.find('-');
  // Example: "de-AT" is not listed but "de" is, giving "Deutsch (AT)"; "xx-YY" comes back
  // unchanged.
  if (dash != std::string_view::npos)
    if (const auto name = Known(tag.substr(0, dash)); !name.empty())
      return std::string(name) + " (" + std::string(tag.substr(dash + 1)) + ")";
  return std::string(tag);
}

// A language (2 or 3 small letters), then maybe a script (4 letters) and a region (2 letters
// or 3 digits): what names a translation folder; anything else beside them is passed over.
bool IsLanguageTag(std::string_view name) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (true) {
    const size_t dash = name.find('-', start);
    // With no dash left, substr to npos takes the rest of the name; an empty name gives one empty
    // part, which the length check refuses.
    parts.push_back(name.substr(start, dash == std::string_view::npos ? dash : dash - start));
    if (dash == std::string_view::npos) break;
    start = dash + 1;
  }
  if (parts.size() > 3) return false;
  const std::string_view language = parts[0];
  // Only lowercase ASCII letters pass, so "EN" or "en1" is refused.
  if (language.size() < 2 || language.size() > 3 || !AllOf(language, Lower)) return false;
  size_t i = 1;
  if (i < parts.size() && parts[i].size() == 4 && AllOf(parts[i], Letter)) ++i;
  // A region comes after the script, if there is one: "en-Latn" passes with no region, and
  // "es-419" with a numeric one.
  if (i < parts.size() && ((parts[i].size() == 2 && AllOf(parts[i], Letter)) ||
                           (parts[i].size() == 3 && AllOf(parts[i], Digit))))
    ++i;
  // Example: "sr-Latn-RS" uses all three parts and passes; "en-US-x" stops at "x" with i at 2, so
  // it fails.
  return i == parts.size();
}

}  // namespace zurik
