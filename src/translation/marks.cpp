/*
 * Compares a source text and its translation by their marks and number placeholders, and fills
 * placeholders with a number. The compare functions return a message for the first difference
 * found, or nothing when the counts agree.
 */
#include "translation/marks.h"

#include <algorithm>
#include <string>

namespace zurik {

std::optional<std::string> MarksDiffer(std::string_view source, std::string_view translation) {
  // Marks are checked in kTextMarks order and only the first differing one is reported, e.g.
  // "a^b^" against "a^b" gives drops the mark "^" (2 in the original, 1 in the translation).
  for (const char mark : kTextMarks) {
    const auto in = std::count(source.begin(), source.end(), mark);
    const auto out = std::count(translation.begin(), translation.end(), mark);
    if (in == out) continue;
    return std::string(out < in ? "drops" : "adds") + " the mark \"" + mark + "\" (" +
           std::to_string(in) + " in the original, " + std::to_string(out) + " in the translation)";
  }
  return std::nullopt;
}

namespace {

// Counts occurrences that do not overlap: each search resumes after the whole piece.
long Occurrences(std::string_view text, std::string_view piece) {
  long count = 0;
  for (size_t at = text.find(piece); at != std::string_view::npos;
       at = text.find(piece, at + piece.size()))
    ++count;
  return count;
}

}  // namespace

std::optional<std::string> PlaceholdersDiffer(std::string_view source,
                                              std::string_view translation) {
  const long in = Occurrences(source, kNumberPlaceholder);
  const long out = Occurrences(translation, kNumberPlaceholder);
  if (in == out) return std::nullopt;
  return std::string(out < in ? "drops" : "adds") + " the number \"" +
         std::string(kNumberPlaceholder) + "\" (" + std::to_string(in) + " in the original, " +
         std::to_string(out) + " in the translation)";
}

std::string WithNumber(std::string_view text, long long number) {
  std::string out;
  const std::string shown = std::to_string(number);
  size_t from = 0;
  // Copies each stretch before a placeholder, then the number in its place, e.g. "クリア {n} 回目" with
  // 3 gives "クリア 3 回目"; text without placeholders comes back unchanged.
  for (size_t at = text.find(kNumberPlaceholder); at != std::string_view::npos;
       at = text.find(kNumberPlaceholder, from)) {
    out.append(text.substr(from, at - from)).append(shown);
    from = at + kNumberPlaceholder.size();
  }
  out.append(text.substr(from));
  return out;
}

}  // namespace zurik
