#include "effects/effects.h"

#include "script/commands.h"

namespace zurik {

Then CmdGrp(Engine& e, const std::string&) {
  return NotBuiltYet(e, "GRP", ContinueAfterEffect(e));
}
Then CmdChr(Engine& e, const std::string&) {
  return NotBuiltYet(e, "CHR", Then::ReadOn);
}
Then CmdCchr(Engine& e, const std::string&) {
  return NotBuiltYet(e, "CCHR", Then::ReadOn);
}
Then CmdChrGcls(Engine& e, const std::string&) {
  return NotBuiltYet(e, "CHRGCLS", Then::ReadOn);
}

}  // namespace zurik
