#include "liner/liner.h"

#include "script/commands.h"

namespace zurik {

Then CmdLiner(Engine& e, const std::string&) {
  return NotBuiltYet(e, "LINER", Then::Stop);
}

}  // namespace zurik
