#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace zurik {

// Strings inside the engine are UTF-8.

// Removes leading and trailing ASCII spaces only; an ideographic space is kept, since
// scenario text uses it for indentation.
std::string TrimSpaces(std::string_view s);
std::string UpperAscii(std::string_view s);
// Letter case ignored for ASCII and full-width Latin letters.
bool EqualsNoCase(std::string_view a, std::string_view b);
std::string FoldCase(std::string_view s);

// True when every byte sequence of `s` is well-formed UTF-8.
bool IsValidUtf8(std::string_view s);

// Number of code points, and the code points themselves.
size_t CodePointCount(std::string_view s);
std::u32string ToUtf32(std::string_view s);
std::string ToUtf8(std::u32string_view s);
void AppendUtf8(std::string& out, char32_t c);

// The non-empty parts of `name` between any of the `separators` ("a\\b//c" -> a, b, c).
std::vector<std::string> SplitPath(std::string_view name, std::string_view separators);

// Text written for a JSON string literal (without the quotes).
std::string JsonEscape(std::string_view s);

}  // namespace zurik
