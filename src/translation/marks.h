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

}  // namespace zurik
