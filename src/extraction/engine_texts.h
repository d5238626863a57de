#pragma once
#include <vector>

#include "translation/game_text.h"

namespace zurik {

// The engine's own texts a player sees, each at its screen's context (translation/screens.h):
// every caption of the menu bar as the game makes it, the message boxes' texts (those with a
// file name or a system's error in them aside), the bookmark screen's labels, slot names and
// questions, the liner screen's label, the three dialogs' texts (the name dialog's with the
// hero's name until the player gives another), and the label over the scene
// while the text window is hidden. The engine shows them through the translation with the
// same context and source.
std::vector<GameText> EngineTexts();

}  // namespace zurik
