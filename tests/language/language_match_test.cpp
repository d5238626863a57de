/*
 * Checks the language helpers: how a tag is brought to one spelling, how the reader's preferred
 * list is matched against the available translations, and how the desktop's languages are read
 * from locale variables. DesktopLanguages takes a lookup function in place of the process
 * environment, so each case supplies its own variables and runs apart from the real ones.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "language/language_match.h"
#include "platform/host/desktop_languages.h"

namespace zurik {
namespace {

using Tags = std::vector<std::string>;

TEST(LanguageMatch, TagsAreSpelledOneWay) {
  // Normalising lowers the language, turns "_" into "-", title-cases a script and upper-cases a
  // region; an empty part, a space or path characters make the whole tag "" instead.
  const std::pair<const char*, const char*> cases[] = {
      {"en", "en"},       {"EN", "en"},           {"pt_br", "pt-BR"},
      {"pt-BR", "pt-BR"}, {"zh-hant", "zh-Hant"}, {"zh_Hant_TW", "zh-Hant-TW"},
      {"", ""},           {"en--US", ""},         {"en US", ""},
      {"../en", ""},
  };
  for (const auto& [tag, normal] : cases) EXPECT_EQ(NormalTag(tag), normal) << tag;
  // Tags are compared in their normal spelling, and an empty or invalid tag never matches, not
  // even another empty one.
  EXPECT_TRUE(SameTag("pt_br", "PT-BR"));
  EXPECT_FALSE(SameTag("pt", "pt-BR"));
  EXPECT_FALSE(SameTag("", ""));
}

TEST(LanguageMatch, TheReaderGetsTheClosestTranslationOfTheFirstLanguageThatHasOne) {
  struct Case {
    Tags preferred;
    Tags available;
    std::optional<std::string> chosen;
  };
  // For each preferred language in turn: the exact tag, then the bare language, then any regional
  // variant of it. A preference for "ja" that comes before any translated one gives nullopt, the
  // original, while other untranslated preferences are skipped.
  const Case cases[] = {
      {{"en"}, {"en", "pt-BR"}, "en"},
      {{"pt-BR"}, {"pt", "pt-BR"}, "pt-BR"},  // the exact one first
      {{"pt-BR"}, {"en", "pt"}, "pt"},        // then the language alone
      {{"pt"}, {"en", "pt-BR"}, "pt-BR"},     // then a variant of it
      {{"de", "en"}, {"en", "fr"}, "en"},     // the first preferred that has one
      {{"fr-CA", "pt"}, {"pt", "fr"}, "fr"},  // the language of a region comes first
      {{"ja", "en"}, {"en"}, std::nullopt},   // the original preferred first
      {{"ja-JP"}, {"en"}, std::nullopt},
      {{"en", "ja"}, {"de"}, std::nullopt},  // none translated
      {{"de"}, {}, std::nullopt},
      {{}, {"en"}, std::nullopt},
      {{"EN_us"}, {"en-US", "en"}, "en-US"},  // letter case and "_" aside
  };
  for (const Case& c : cases) {
    std::string what;
    for (const std::string& t : c.preferred) what += t + " ";
    EXPECT_EQ(MatchLanguage(c.preferred, c.available), c.chosen) << what;
  }
}

TEST(DesktopLanguages, ComeFromTheEnvironmentAsGettextReadsIt) {
  using Env = std::map<std::string, std::string>;
  struct Case {
    Env env;
    Tags languages;
  };
  // LC_ALL outranks LC_MESSAGES, which outranks LANG; encoding and "@" modifier are dropped. A
  // LANGUAGE list is put before the locale's own tag, with empty and repeated entries left out,
  // and is ignored when the locale is C, POSIX or unset.
  const Case cases[] = {
      {{{"LANG", "pt_BR.UTF-8"}}, {"pt-BR"}},
      {{{"LANG", "de_DE.UTF-8@euro"}}, {"de-DE"}},
      {{{"LANG", "en_GB.UTF-8"}, {"LC_MESSAGES", "fr_FR.UTF-8"}}, {"fr-FR"}},
      {{{"LANG", "en_GB.UTF-8"}, {"LC_MESSAGES", "fr_FR"}, {"LC_ALL", "es_ES.UTF-8"}}, {"es-ES"}},
      // LANGUAGE's list comes first, but only where a locale is set at all.
      {{{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "pt_BR:pt:en"}}, {"pt-BR", "pt", "en", "en-US"}},
      {{{"LANG", "C.UTF-8"}, {"LANGUAGE", "de"}}, {}},
      {{{"LC_ALL", "POSIX"}, {"LANG", "de_DE.UTF-8"}}, {}},
      {{{"LANGUAGE", "de"}}, {}},
      {{{"LANG", ""}, {"LC_ALL", ""}}, {}},
      {{{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "en_US::en_US"}}, {"en-US"}},
  };
  for (const Case& c : cases) {
    // Stands in for getenv: nullptr for a variable the case does not set.
    const Tags got = DesktopLanguages([&](const char* name) -> const char* {
      const auto it = c.env.find(name);
      return it == c.env.end() ? nullptr : it->second.c_str();
    });
    std::string what;
    for (const auto& [name, value] : c.env) what += name + "=" + value + " ";
    EXPECT_EQ(got, c.languages) << what;
  }
}

}  // namespace
}  // namespace zurik
