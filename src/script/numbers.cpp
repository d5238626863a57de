/*
 * Parses a scenario number: an optional sign, digits, and an optional fraction rounded half to
 * even. The range is checked after the sign is applied, and a failure throws ScenarioError quoting
 * the untrimmed text.
 */
#include "script/numbers.h"

#include <cctype>

#include "base/text_util.h"
#include "kernel/engine.h"

namespace zurik {

int64_t ParseNumber(const std::string& text, int64_t min, int64_t max) {
  const std::string s = TrimSpaces(text);
  const auto fail = [&]() -> int64_t {
    throw ScenarioError("\"" + text + "\" is not a number in range " + std::to_string(min) + ".." +
                        std::to_string(max));
  };
  size_t i = 0;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  if (i >= s.size() || !std::isdigit(static_cast<unsigned char>(s[i]))) return fail();
  int64_t value = 0;
  for (; i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])); ++i) {
    value = value * 10 + (s[i] - '0');
    // The 2^40 cap stops value * 10 from ever overflowing int64.
    if (value > (int64_t{1} << 40)) return fail();
  }
  if (i < s.size() && s[i] == '.') {
    const size_t first = ++i;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i;
    const std::string fraction = s.substr(first, i - first);
    // Only the first fraction digit and any nonzero digit after it count: "2.51" gives 3, "2.5"
    // and "2.50" stay 2, and "3.5" gives 4.
    const bool aboveHalf =
        !fraction.empty() &&
        (fraction[0] > '5' ||
         (fraction[0] == '5' && fraction.find_first_not_of('0', 1) != std::string::npos));
    const bool half = !fraction.empty() && fraction[0] == '5' && !aboveHalf;
    if (aboveHalf || (half && value % 2 == 1)) ++value;
  }
  // Any text after the digits fails, but "3." is accepted as 3.
  if (i != s.size()) return fail();
  // The sign is applied after rounding, so "-2.5" gives -2 and "-3.5" gives -4.
  if (negative) value = -value;
  if (value < min || value > max) return fail();
  return value;
}

}  // namespace zurik
