#pragma once
#include <string>

#include "script/reader.h"

namespace zurik {

class Engine;

Then CmdLiner(Engine& e, const std::string& argument);

}  // namespace zurik
