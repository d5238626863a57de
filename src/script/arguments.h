#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zurik {

// The arguments of the flow and branch commands, read exactly as the commands read them. Each
// parser throws ScenarioError where the command's line fails; the scenario check uses the same
// parsers, so it judges a line as running it would.

// WAIT: milliseconds, 32-bit signed. CNT: the loop counter, 0..255.
int32_t ParseWaitArgument(const std::string& argument);
uint8_t ParseCounterArgument(const std::string& argument);

// RND and RNDSCN: the fields between "|", 2 to 10 of them, empty ones included.
std::vector<std::string> SplitAlternatives(const std::string& argument);

// SCN: a file, and after the first "|" a label (which may be empty).
struct ScnArgument {
  std::string file;
  std::optional<std::string> label;
};
ScnArgument SplitScnArgument(const std::string& argument);

// FLAG and FLG: "n|value" sets flag n, "n|condition|label" tests it.
struct FlagArgument {
  enum class Op {
    On,
    Off,
    Increment,
    Decrement,
    Value,  // setting
    TestOn,
    TestOff,
    Greater,
    Less,
    Equal,
    Both,  // testing, with a label
  };
  uint8_t flag = 0;
  Op op = Op::On;
  // The value set, the value compared with, or the second flag tested (Both); whether it lies
  // in 0..255 is asked by RangeProblem, since an out-of-range one is forgiven with a message.
  int64_t value = 0;
  std::string valueText;
  std::string label;

  bool IsTest() const { return op >= Op::TestOn; }
  // The flags a test looks at.
  std::vector<int64_t> TestedFlags() const;
  // What is out of range, for the flag message; nothing when every number fits.
  std::optional<std::string> RangeProblem() const;
};
FlagArgument ParseFlagArgument(const std::string& argument);

}  // namespace zurik
