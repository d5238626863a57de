#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace zurik {

// Shift_JIS (Windows code page 932) to UTF-8. Bytes that do not decode come out as U+FFFD
// one at a time, so a damaged line still shows what it can.
std::string DecodeCp932(std::string_view bytes);
// UTF-8 to code page 932; nothing when a character has no code in it.
std::optional<std::string> EncodeCp932(std::string_view utf8);

}  // namespace zurik
