#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace zurik {

// The marks a translated scenario text keeps as its source has them: "^" ends the page, ";"
// breaks the line, "$" is the player's name.
inline constexpr std::string_view kTextMarks = "^;$";

// What differs between the marks of `source` and of `translation` ("drops the mark \"^\""),
// or nothing when each mark stands as often in both.
std::optional<std::string> MarksDiffer(std::string_view source, std::string_view translation);

// Where an engine text shows a number ("クリア {n} 回目"): the translation keeps it as it is.
inline constexpr std::string_view kNumberPlaceholder = "{n}";

// What differs between the number placeholders of `source` and of `translation`, or nothing
// when both hold it as often.
std::optional<std::string> PlaceholdersDiffer(std::string_view source,
                                              std::string_view translation);
// `text` with each number placeholder replaced by `number`.
std::string WithNumber(std::string_view text, long long number);

}  // namespace zurik
