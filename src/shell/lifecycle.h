#pragma once
#include <string>

namespace zurik {

class Engine;

// The start-up sequence of the main window.
void Form_Load(Engine& e, const std::string& scenarioArgument);
// The confirmation before closing; false when the player refused.
bool Form_QueryUnload(Engine& e);
// The shutdown sequence after the confirmation; every step runs even if one fails.
void Form_Unload(Engine& e);
// The one-shot timer that reads the first line.
void tmrLogo_Timer(Engine& e);
void mnuEnd_Click(Engine& e);
void mnuNewGame_Click(Engine& e);

// The major version, ".", then the minor version and the revision with nothing between (1.01).
std::string VersionNumber();
std::string VersionCaption();

}  // namespace zurik
