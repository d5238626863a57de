#include "base/cp932.h"
#include "base/cp932_table.h"

// Code page 932 through the generated tables, where the C library has no converter for it.
namespace zurik {

std::string DecodeCp932(std::string_view bytes) {
  return cp932_table::Decode(bytes);
}

std::optional<size_t> FirstInvalidCp932(std::string_view bytes) {
  return cp932_table::FirstInvalid(bytes);
}

std::optional<std::string> EncodeCp932(std::string_view utf8) {
  return cp932_table::Encode(utf8);
}

}  // namespace zurik
