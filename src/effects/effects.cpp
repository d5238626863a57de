#include "effects/effects.h"

#include "script/commands.h"
#include "shell/engine.h"
#include "text/hide_restore.h"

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

void tmrGcls_Timer(Engine& e) {
  MainWindowState& m = e.m;
  if (m.mGclsMode >= 1 && m.mGclsMode <= 10) {
    // The first tick of every transition and of the hide and restore effects.
    m.mGclsMode += 10;
    m.mGclsStep = 0;
    e.c.PicText.visible = false;
    e.c.PicSelect.visible = false;
  } else if (m.mGclsMode == 16) {
    RestoreEffectTick(e);
  } else if (m.mGclsMode == 17) {
    HideEffectTick(e);
  }
  // The running ticks of GCLS 1 to 5 (modes 12, 14, 18, 19, 20) come with that command.
  e.MarkDirty();
}

void tmrJishin_Timer(Engine&) {}
void tmrSnow_Timer(Engine&) {}

}  // namespace zurik
