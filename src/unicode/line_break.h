#pragma once
#include <string_view>
#include <vector>

namespace zurik {

enum class LineBreakAction : unsigned char {
  None,       // the line must not break here
  Allowed,    // a line may break here
  Mandatory,  // the line ends here (a line or paragraph separator before it, or the text's end)
};

// The line-breaking opportunities of `text` by the Unicode line-breaking rules (UAX #14, default
// rules, numbers tailored as the standard's seventh example of customisation shows). Element i
// is the break before text[i]; there are text.size() + 1 of them, the first None (no break at
// the start) and the last Mandatory (the end).
std::vector<LineBreakAction> LineBreakActions(std::u32string_view text);

}  // namespace zurik
