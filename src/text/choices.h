#pragma once
#include <string>

#include "script/reader.h"

namespace zurik {

class Engine;

Then CmdSelect(Engine& e, const std::string& argument);
Then CmdSelect1(Engine& e, const std::string& argument);
Then CmdSelect2(Engine& e, const std::string& argument);
Then CmdSelect3(Engine& e, const std::string& argument);

}  // namespace zurik
