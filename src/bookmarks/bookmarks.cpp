#include "bookmarks/bookmarks.h"

#include "script/commands.h"

namespace zurik {

Then CmdLoad(Engine& e, const std::string&) {
  return NotBuiltYet(e, "LOAD", Then::Stop);
}
Then CmdSave(Engine& e, const std::string&) {
  return NotBuiltYet(e, "SAVE", Then::Stop);
}

}  // namespace zurik
