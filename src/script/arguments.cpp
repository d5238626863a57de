/*
 * Parses the argument text of scenario commands: wait and counter numbers, "|"-separated
 * alternatives, SCN arguments and FLAG arguments. A FLAG argument is "flag|setting" to change a
 * flag, or "flag|test|label" to test one and name a label. ParseFlagArgument keeps the raw setting
 * or test in valueText and checks no value's range; RangeProblem reports values outside 0..255
 * afterwards.
 */
#include "script/arguments.h"

#include "base/text_util.h"
#include "script/numbers.h"
#include "kernel/engine.h"

namespace zurik {

namespace {

constexpr int64_t kByteMax = 255;
constexpr size_t kMaxAlternatives = 10;

bool IsByte(int64_t v) {
  return v >= 0 && v <= kByteMax;
}

// Any decimal number; whether it suits a flag is asked later.
int64_t Number(const std::string& text) {
  return ParseNumber(text, INT64_MIN, INT64_MAX);
}

// ON and OFF match in any letter case, "+" and "-" only exactly; anything else is read as a
// number, so "12" sets Value 12.
void ParseSetting(FlagArgument& f, const std::string& value) {
  using Op = FlagArgument::Op;
  f.valueText = value;
  if (EqualsNoCase(value, "ON")) {
    f.op = Op::On;
  } else if (EqualsNoCase(value, "OFF")) {
    f.op = Op::Off;
  } else if (value == "+") {
    f.op = Op::Increment;
  } else if (value == "-") {
    f.op = Op::Decrement;
  } else {
    f.op = Op::Value;
    f.value = Number(value);
  }
}

// ">" wins over "<", and "<" over "="; the text before the sign is ignored, so "<>3" tests for
// greater than 3.
char ComparisonSign(const std::string& cond) {
  for (const char sign : {'>', '<', '='})
    if (cond.find(sign) != std::string::npos) return sign;
  return 0;
}

void ParseTest(FlagArgument& f, const std::string& cond) {
  using Op = FlagArgument::Op;
  f.valueText = cond;
  if (EqualsNoCase(cond, "ON")) {
    f.op = Op::TestOn;
  } else if (EqualsNoCase(cond, "OFF")) {
    f.op = Op::TestOff;
  } else if (const char sign = ComparisonSign(cond)) {
    f.op = sign == '>' ? Op::Greater : sign == '<' ? Op::Less : Op::Equal;
    // The value is read from the text after the first occurrence of the winning sign.
    f.value = Number(cond.substr(cond.find(sign) + 1));
  } else {
    // A bare number is a second flag number, which TestedFlags then lists with the first.
    f.op = Op::Both;
    f.value = Number(cond);
  }
}

}  // namespace

int32_t ParseWaitArgument(const std::string& argument) {
  return static_cast<int32_t>(ParseNumber(argument, INT32_MIN, INT32_MAX));
}

uint8_t ParseCounterArgument(const std::string& argument) {
  return static_cast<uint8_t>(ParseNumber(argument, 0, kByteMax));
}

std::vector<std::string> SplitAlternatives(const std::string& argument) {
  std::vector<std::string> fields;
  for (size_t start = 0;;) {
    const size_t bar = argument.find('|', start);
    // An absent bar makes substr take the rest; empty fields are kept, so "a||b" gives three
    // fields and "|" gives two empty ones.
    fields.push_back(argument.substr(start, bar - start));
    if (bar == std::string::npos) break;
    start = bar + 1;
  }
  // A text without "|" is one field and is refused.
  if (fields.size() < 2 || fields.size() > kMaxAlternatives)
    throw ScenarioError("needs 2 to 10 alternatives, not " + std::to_string(fields.size()));
  return fields;
}

ScnArgument SplitScnArgument(const std::string& argument) {
  const size_t bar = argument.find('|');
  // Only the first "|" splits: "a|b|c" gives "a" and "b|c".
  if (bar == std::string::npos) return {argument, std::nullopt};
  return {argument.substr(0, bar), argument.substr(bar + 1)};
}

FlagArgument ParseFlagArgument(const std::string& argument) {
  const size_t bar = argument.find('|');
  if (bar == std::string::npos) throw ScenarioError("FLAG needs a flag number and \"|\"");
  FlagArgument f;
  // Unlike the setting or comparison value, the flag number is limited to 0..255 as it is parsed.
  f.flag = static_cast<uint8_t>(ParseNumber(argument.substr(0, bar), 0, kByteMax));
  const std::string rest = argument.substr(bar + 1);
  const size_t second = rest.find('|');
  // One "|" means a setting; with two or more, the label takes everything after the second.
  if (second == std::string::npos) {
    ParseSetting(f, rest);
  } else {
    f.label = rest.substr(second + 1);
    ParseTest(f, rest.substr(0, second));
  }
  return f;
}

std::vector<int64_t> FlagArgument::TestedFlags() const {
  if (op == Op::Both) return {flag, value};
  return {flag};
}

std::optional<std::string> FlagArgument::RangeProblem() const {
  // Ops without a number (ON, OFF, "+", "-" and the ON and OFF tests) never report a problem.
  switch (op) {
    case Op::Value:
      if (!IsByte(value)) return "flag value " + valueText + " outside 0..255";
      break;
    case Op::Greater:
    case Op::Less:
    case Op::Equal:
      if (!IsByte(value)) return std::string("comparison value outside 0..255");
      break;
    case Op::Both:
      if (!IsByte(value)) return std::string("second flag number outside 0..255");
      break;
    default:
      break;
  }
  return std::nullopt;
}

}  // namespace zurik
