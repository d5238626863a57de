#pragma once
#include <string>

#include "script/reader.h"

namespace zurik {

class Engine;

// LOAD and SAVE open the bookmark screen for loading or for saving; the story waits for it.
Then CmdLoad(Engine& e, const std::string& argument);
Then CmdSave(Engine& e, const std::string& argument);
// "セーブ(&S)": opens the bookmark screen for saving, unless something on screen refuses it.
void mnuSave_Click(Engine& e);

}  // namespace zurik
