#pragma once
#include <string>

#include "script/reader.h"

namespace zurik {

class Engine;

Then CmdText(Engine& e, const std::string& text);

// Rebuilds the text window from the scene under it, tinted, and the page's text.
void RefreshTextWindow(Engine& e);
// Empties the page: the next text starts at the top left.
void ClearTextPage(Engine& e);

void tmrText_Timer(Engine& e);
void tmrNext_Timer(Engine& e);

}  // namespace zurik
