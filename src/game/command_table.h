#pragma once
#include "script/command_table.h"

namespace zurik {

// The game's scenario commands, shared by the reader and the scenario check.
const CommandTable& GameCommands();

}  // namespace zurik
