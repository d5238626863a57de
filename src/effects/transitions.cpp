#include "effects/effects.h"

#include "script/commands.h"

namespace zurik {

Then CmdGcls(Engine& e, const std::string&) {
  return NotBuiltYet(e, "GCLS", ContinueAfterEffect(e));
}

}  // namespace zurik
