#include "translation/marks.h"

#include <algorithm>

namespace zurik {

std::optional<std::string> MarksDiffer(std::string_view source, std::string_view translation) {
  for (const char mark : kTextMarks) {
    const auto in = std::count(source.begin(), source.end(), mark);
    const auto out = std::count(translation.begin(), translation.end(), mark);
    if (in == out) continue;
    return std::string(out < in ? "drops" : "adds") + " the mark \"" + mark + "\" (" +
           std::to_string(in) + " in the original, " + std::to_string(out) + " in the translation)";
  }
  return std::nullopt;
}

}  // namespace zurik
