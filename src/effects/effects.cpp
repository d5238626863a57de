#include "effects/effects.h"

#include "script/commands.h"

namespace zurik {

Then CmdSnow(Engine& e, const std::string&) {
  return NotBuiltYet(e, "SNOW", Then::Stop);
}
Then CmdJishin(Engine& e, const std::string&) {
  return NotBuiltYet(e, "JISHIN", Then::ReadOn);
}
Then CmdSlid(Engine& e, const std::string&) {
  return NotBuiltYet(e, "SLID", ContinueAfterEffect(e));
}
Then CmdZoom(Engine& e, const std::string&) {
  return NotBuiltYet(e, "ZOOM", ContinueAfterEffect(e));
}
Then CmdCchr(Engine& e, const std::string&) {
  return NotBuiltYet(e, "CCHR", Then::ReadOn);
}
Then CmdGcls(Engine& e, const std::string&) {
  return NotBuiltYet(e, "GCLS", ContinueAfterEffect(e));
}
Then CmdGrp(Engine& e, const std::string&) {
  return NotBuiltYet(e, "GRP", ContinueAfterEffect(e));
}
Then CmdChrGcls(Engine& e, const std::string&) {
  return NotBuiltYet(e, "CHRGCLS", Then::ReadOn);
}
Then CmdChr(Engine& e, const std::string&) {
  return NotBuiltYet(e, "CHR", Then::ReadOn);
}
Then CmdPunch(Engine& e, const std::string&) {
  return NotBuiltYet(e, "PUNCH", Then::ReadOn);
}
Then CmdScroll(Engine& e, const std::string&) {
  return NotBuiltYet(e, "SCROLL", ContinueAfterEffect(e));
}

void tmrGcls_Timer(Engine&) {}
void tmrJishin_Timer(Engine&) {}
void tmrSnow_Timer(Engine&) {}

}  // namespace zurik
