/*
 * Works out the desktop user's reading languages from the locale environment variables. The
 * messages locale decides whether any language applies. LANGUAGE's colon list comes first, and the
 * locale's own language is added last; empty and repeated tags are dropped.
 */
#include "platform/host/desktop_languages.h"

#include <cstdlib>
#include <string_view>

#include "language/language_match.h"

namespace zurik {

namespace {

// "pt_BR.UTF-8@euro" -> "pt-BR"; empty for "C", "POSIX" and what is no locale name.
std::string LocaleLanguage(std::string_view locale) {
  locale = locale.substr(0, locale.find_first_of(".@"));
  if (locale == "C" || locale == "POSIX") return {};
  return NormalTag(locale);
}

void AddOnce(std::vector<std::string>& tags, const std::string& tag) {
  if (tag.empty()) return;
  for (const std::string& known : tags)
    if (known == tag) return;
  tags.push_back(tag);
}

}  // namespace

std::vector<std::string> DesktopLanguages(const std::function<const char*(const char*)>& variable) {
  const auto value = [&](const char* name) -> std::string_view {
    const char* v = variable(name);
    return v ? v : "";
  };
  std::string_view locale;
  // Empty variables count as unset, so the first one with a value wins.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (!value(name).empty()) {
      locale = value(name);
      break;
    }
  const std::string localeLanguage = LocaleLanguage(locale);
  if (localeLanguage.empty()) return {};
  std::vector<std::string> tags;
  std::string_view list = value("LANGUAGE");
  while (!list.empty()) {
    const size_t colon = list.find(':');
    AddOnce(tags, LocaleLanguage(list.substr(0, colon)));
    list = colon == std::string_view::npos ? std::string_view{} : list.substr(colon + 1);
  }
  // With LANGUAGE "pt_BR:en" and LANG "pt_BR.UTF-8", the result is pt-BR, then en's tag, and the
  // locale's pt-BR is not added a second time.
  AddOnce(tags, localeLanguage);
  return tags;
}

std::vector<std::string> DesktopLanguages() {
  return DesktopLanguages([](const char* name) { return std::getenv(name); });
}

}  // namespace zurik
