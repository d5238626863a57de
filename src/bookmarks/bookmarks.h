#pragma once
#include <string>

#include "script/reader.h"

namespace zurik {

class Engine;

Then CmdLoad(Engine& e, const std::string& argument);
Then CmdSave(Engine& e, const std::string& argument);

}  // namespace zurik
