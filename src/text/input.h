#pragma once
#include <string>

#include "base/keys.h"

namespace zurik {

class Engine;

// Go on with the story, unless something on screen refuses it.
void Form_Click(Engine& e);
// Left: brings the hidden text window back, or goes on. Right: hides the text window.
void MainPicture_MouseDown(Engine& e, int button, int x, int y);
void PicText_MouseDown(Engine& e, int button, int x, int y);
// The press already went on; the click that completes it does nothing more.
void PicText_Click(Engine& e);

// The quit label shown while the text window is hidden.
void lblExit_Click(Engine& e, int index);
void lblExit_MouseMove(Engine& e, int index);

}  // namespace zurik
