#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace zurik::cp932_table {

// Code page 932 through tables generated from the C library's converter, for builds whose C
// library has none (the browser's). Each gives exactly what the converter gives: see cp932.h.
std::string Decode(std::string_view bytes);
std::optional<size_t> FirstInvalid(std::string_view bytes);
std::optional<std::string> Encode(std::string_view utf8);

}  // namespace zurik::cp932_table
