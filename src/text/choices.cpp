#include "text/choices.h"

#include "script/commands.h"

namespace zurik {

Then CmdSelect(Engine& e, const std::string&) {
  return NotBuiltYet(e, "SELECT", Then::ReadOn);
}
Then CmdSelect1(Engine& e, const std::string&) {
  return NotBuiltYet(e, "SELECT1", Then::ReadOn);
}
Then CmdSelect2(Engine& e, const std::string&) {
  return NotBuiltYet(e, "SELECT2", Then::ReadOn);
}
Then CmdSelect3(Engine& e, const std::string&) {
  return NotBuiltYet(e, "SELECT3", Then::Stop);
}

}  // namespace zurik
