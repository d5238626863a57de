#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zurik {

// The word for the game's own text, wherever a language is named (`--language`, the setting):
// the original is Japanese.
inline constexpr std::string_view kOriginalLanguage = "ja";

// A language tag in its usual spelling: "pt_br" and "PT-BR" are "pt-BR", "zh-hant-tw" is
// "zh-Hant-TW". Empty for what is no tag.
std::string NormalTag(std::string_view tag);
// Whether two tags name the same language, letter case and "_" aside.
bool SameTag(std::string_view a, std::string_view b);

// The translation a reader who prefers `preferred` (best first) reads: for each preferred
// language in turn, a translation of exactly it, then one of its language alone ("pt-BR", then
// "pt"), then one of a variant of it ("pt" finds "pt-BR"). Nothing when the original is
// preferred first ("ja") or none of them has a translation.
std::optional<std::string> MatchLanguage(const std::vector<std::string>& preferred,
                                         const std::vector<std::string>& available);

}  // namespace zurik
