#include <cstdint>
#include <string>
#include <vector>

#include "base/text_util.h"
#include "script/commands.h"
#include "script/numbers.h"
#include "shell/engine.h"
#include "text/text_window.h"

namespace zurik {

namespace {

constexpr int64_t kByteMax = 255;
constexpr size_t kMaxAlternatives = 10;

bool IsByte(int64_t v) {
  return v >= 0 && v <= kByteMax;
}

// Any decimal number; whether it suits a flag is the caller's question.
int64_t Number(const std::string& text) {
  return ParseNumber(text, INT64_MIN, INT64_MAX);
}

// An out-of-range value is forgiven: the player is told, and the line does nothing.
void FlagMessage(Engine& e, const std::string& what) {
  ReportLine(e, what);
  e.MessageBox(
      "シナリオ記述エラー\n\n"
      "フラグの値が不正です\n"
      "0 から 255 の間に設定して下さい\n"
      "ＯＫを押すとそのまま続行します",
      "Zu.Rik", MsgIcon::Warning, MsgButtons::Ok);
}

void SetFlag(Engine& e, uint8_t& flag, const std::string& value) {
  if (EqualsNoCase(value, "ON")) {
    flag = 1;
  } else if (EqualsNoCase(value, "OFF")) {
    flag = 0;
  } else if (value == "+") {
    if (flag < kByteMax) ++flag;
  } else if (value == "-") {
    if (flag > 0) --flag;
  } else {
    const int64_t v = Number(value);
    if (!IsByte(v)) return FlagMessage(e, "flag value " + value + " outside 0..255");
    flag = static_cast<uint8_t>(v);
  }
}

// ">" wins over "<", and "<" over "="; the text before the sign is ignored, so "<>3" tests for
// greater than 3.
char ComparisonSign(const std::string& cond) {
  for (const char sign : {'>', '<', '='})
    if (cond.find(sign) != std::string::npos) return sign;
  return 0;
}

// Jumps to `label` when the flag meets `cond`.
void TestFlag(Engine& e, uint8_t flag, const std::string& cond, const std::string& label) {
  bool jump = false;
  if (EqualsNoCase(cond, "ON")) {
    jump = flag != 0;
  } else if (EqualsNoCase(cond, "OFF")) {
    jump = flag == 0;
  } else if (const char sign = ComparisonSign(cond)) {
    const int64_t v = Number(cond.substr(cond.find(sign) + 1));
    if (!IsByte(v)) return FlagMessage(e, "comparison value outside 0..255");
    jump = sign == '>' ? flag > v : sign == '<' ? flag < v : flag == v;
  } else {
    const int64_t m = Number(cond);
    if (!IsByte(m)) return FlagMessage(e, "second flag number outside 0..255");
    jump = flag != 0 && e.g.gFlags[static_cast<size_t>(m)] != 0;
  }
  if (jump) SeekLabel(e, label);
}

// FLAG and FLG: "n|value" sets flag n, "n|condition|label" jumps when it holds.
void DoFlag(Engine& e, const std::string& argument) {
  const size_t bar = argument.find('|');
  if (bar == std::string::npos) throw ScenarioError("FLAG needs a flag number and \"|\"");
  uint8_t& flag =
      e.g.gFlags[static_cast<size_t>(ParseNumber(argument.substr(0, bar), 0, kByteMax))];
  const std::string rest = argument.substr(bar + 1);
  const size_t second = rest.find('|');
  if (second == std::string::npos)
    SetFlag(e, flag, rest);
  else
    TestFlag(e, flag, rest.substr(0, second), rest.substr(second + 1));
}

std::vector<std::string> Alternatives(const std::string& argument) {
  std::vector<std::string> fields;
  for (size_t start = 0;;) {
    const size_t bar = argument.find('|', start);
    fields.push_back(argument.substr(start, bar - start));
    if (bar == std::string::npos) break;
    start = bar + 1;
  }
  if (fields.size() < 2 || fields.size() > kMaxAlternatives)
    throw ScenarioError("needs 2 to 10 alternatives, not " + std::to_string(fields.size()));
  return fields;
}

// r × (n − 1) rounded half to even: the first and the last alternative come up half as often
// as each of the others. Scenarios were written for this, so it stays.
std::string Pick(Engine& e, const std::vector<std::string>& alternatives) {
  const double x = static_cast<double>(e.rnd.Next()) * static_cast<double>(alternatives.size() - 1);
  auto k = static_cast<size_t>(x);
  const double fraction = x - static_cast<double>(k);
  if (fraction > 0.5 || (fraction == 0.5 && k % 2 == 1)) ++k;
  return alternatives[k];
}

}  // namespace

Then CmdFlag(Engine& e, const std::string& argument) {
  DoFlag(e, argument);
  return Then::ReadOn;
}

Then CmdCnt(Engine& e, const std::string& argument) {
  e.m.mLoopCount = static_cast<uint8_t>(ParseNumber(argument, 0, kByteMax));
  return Then::ReadOn;
}

Then CmdLoop(Engine& e, const std::string& argument) {
  if (e.m.mLoopCount > 1) {
    --e.m.mLoopCount;
    SeekLabel(e, argument);
  }
  return Then::ReadOn;
}

Then CmdRnd(Engine& e, const std::string& argument) {
  SeekLabel(e, Pick(e, Alternatives(argument)));
  ClearTextPage(e);
  return Then::ReadOn;
}

// Unlike SCN: no label, no flags cleared, line and page breaks left as they are.
Then CmdRndScn(Engine& e, const std::string& argument) {
  const std::string file = Pick(e, Alternatives(argument));
  e.g.gScnName = file;
  OpenScenario(e, file);
  ClearTextPage(e);
  return Then::ReadOn;
}

}  // namespace zurik
