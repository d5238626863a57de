#include "effects/effects.h"

#include "script/commands.h"

namespace zurik {

Then CmdScroll(Engine& e, const std::string&) {
  return NotBuiltYet(e, "SCROLL", ContinueAfterEffect(e));
}
Then CmdZoom(Engine& e, const std::string&) {
  return NotBuiltYet(e, "ZOOM", ContinueAfterEffect(e));
}
Then CmdSlid(Engine& e, const std::string&) {
  return NotBuiltYet(e, "SLID", ContinueAfterEffect(e));
}
Then CmdPunch(Engine& e, const std::string&) {
  return NotBuiltYet(e, "PUNCH", Then::ReadOn);
}
Then CmdJishin(Engine& e, const std::string&) {
  return NotBuiltYet(e, "JISHIN", Then::ReadOn);
}

void tmrJishin_Timer(Engine&) {}

}  // namespace zurik
