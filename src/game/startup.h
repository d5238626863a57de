#pragma once
#include <string>

namespace zurik {

class Engine;

// The start-up sequence of the main window.
void Form_Load(Engine& e, const std::string& scenarioArgument);
// The one-shot timer that reads the first line.
void tmrLogo_Timer(Engine& e);
// "終了(&Q)".
void mnuEnd_Click(Engine& e);
// "最初から(&N)".
void mnuNewGame_Click(Engine& e);

}  // namespace zurik
