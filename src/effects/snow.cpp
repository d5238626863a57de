#include "effects/effects.h"

#include "script/commands.h"

namespace zurik {

Then CmdSnow(Engine& e, const std::string&) {
  return NotBuiltYet(e, "SNOW", Then::Stop);
}

void tmrSnow_Timer(Engine&) {}

}  // namespace zurik
