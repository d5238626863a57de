#include <cstdint>
#include <string>
#include <vector>

#include "script/arguments.h"
#include "flow/flow_commands.h"
#include "kernel/engine.h"
#include "text/text_window.h"

namespace zurik {

namespace {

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

uint8_t NewValue(uint8_t flag, const FlagArgument& f) {
  using Op = FlagArgument::Op;
  switch (f.op) {
    case Op::On:
      return 1;
    case Op::Off:
      return 0;
    case Op::Increment:
      return flag < 255 ? static_cast<uint8_t>(flag + 1) : flag;
    case Op::Decrement:
      return flag > 0 ? static_cast<uint8_t>(flag - 1) : flag;
    default:
      return static_cast<uint8_t>(f.value);
  }
}

bool TestHolds(const Engine& e, uint8_t flag, const FlagArgument& f) {
  using Op = FlagArgument::Op;
  switch (f.op) {
    case Op::TestOn:
      return flag != 0;
    case Op::TestOff:
      return flag == 0;
    case Op::Greater:
      return flag > f.value;
    case Op::Less:
      return flag < f.value;
    case Op::Equal:
      return flag == f.value;
    default:
      return flag != 0 && e.globals.gFlags[static_cast<size_t>(f.value)] != 0;
  }
}

// FLAG and FLG: "n|value" sets flag n, "n|condition|label" jumps when it holds.
void DoFlag(Engine& e, const std::string& argument) {
  const FlagArgument f = ParseFlagArgument(argument);
  if (const auto problem = f.RangeProblem()) return FlagMessage(e, *problem);
  uint8_t& flag = e.globals.gFlags[f.flag];
  if (!f.IsTest())
    flag = NewValue(flag, f);
  else if (TestHolds(e, flag, f))
    SeekLabel(e, f.label);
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
  e.window.mLoopCount = ParseCounterArgument(argument);
  return Then::ReadOn;
}

Then CmdLoop(Engine& e, const std::string& argument) {
  if (e.window.mLoopCount > 1) {
    --e.window.mLoopCount;
    SeekLabel(e, argument);
  }
  return Then::ReadOn;
}

Then CmdRnd(Engine& e, const std::string& argument) {
  SeekLabel(e, Pick(e, SplitAlternatives(argument)));
  ClearTextPage(e);
  return Then::ReadOn;
}

// Unlike SCN: no label, no flags cleared, line and page breaks left as they are.
Then CmdRndScn(Engine& e, const std::string& argument) {
  const std::string file = Pick(e, SplitAlternatives(argument));
  e.globals.gScnName = file;
  OpenScenario(e, file);
  ClearTextPage(e);
  return Then::ReadOn;
}

}  // namespace zurik
