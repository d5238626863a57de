#include "script/commands.h"

namespace zurik {

Then CmdRnd(Engine& e, const std::string&) {
  return NotBuiltYet(e, "RND", Then::ReadOn);
}
Then CmdRndScn(Engine& e, const std::string&) {
  return NotBuiltYet(e, "RNDSCN", Then::ReadOn);
}
Then CmdCnt(Engine& e, const std::string&) {
  return NotBuiltYet(e, "CNT", Then::ReadOn);
}
Then CmdLoop(Engine& e, const std::string&) {
  return NotBuiltYet(e, "LOOP", Then::ReadOn);
}
Then CmdFlag(Engine& e, const std::string&) {
  return NotBuiltYet(e, "FLAG", Then::ReadOn);
}

}  // namespace zurik
