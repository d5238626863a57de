#pragma once
#include <string>

#include "script/reader.h"

namespace zurik {

class Engine;
struct Surface;

// LINER: opens the liner-notes screen over the dimmed scene; the story waits until "もどる".
Then CmdLiner(Engine& e, const std::string& argument);
// Shows the screen from liner.scn and liner.ini, read afresh, with entry 0 chosen.
void OpenLiner(Engine& e);
// Shows the entry chosen in cmbLiner: its text in txtLiner, its picture in imgStaff.
void cmbLiner_Click(Engine& e);
// Shows the open screen's captions and the chosen entry's text again in the language now shown.
void ShowLinerInLanguage(Engine& e);
// Chooses entry `index` of cmbLiner as the player does, showing it when it is another entry.
void ChooseLinerEntry(Engine& e, int index);

// Draws the list and the text box again from their state.
void RedrawLinerList(Engine& e);
void RedrawLinerText(Engine& e);

// Hides the screen's list, text box and picture, with the list closed.
void HideLinerControls(Engine& e);
// The liner step of "もどる": the screen is left for gLinerReturn (file, optionally "|label").
void LeaveLinerToReturn(Engine& e);

// Input while the screen is up. Each says whether the list or the text box took the event;
// events they leave go to the game's own handlers.
bool LinerMouseDown(Engine& e, Surface* target, int button, int x, int y);
bool LinerMouseUp(Engine& e, Surface* target, int button, int x, int y);
bool LinerMouseMove(Engine& e, Surface* target, int button, int x, int y);
// `steps` notches of the wheel, positive towards the player (down the text).
bool LinerMouseWheel(Engine& e, Surface* target, int steps);
// The keys go to the control that has the focus (Tab moves it between the two).
void LinerKeyDown(Engine& e, int keyCode);

// The common steps of leaving the bookmark or liner-notes screen: their controls hidden, the
// clean scene put back, the text window and choice panel shown again if they were up.
void CloseScreenOverScene(Engine& e);
// "もどる": leaves the bookmark or liner-notes screen; from the liner notes on to their return
// scenario, else back to the story in save mode, to the title in load mode.
void lblPrev_Click(Engine& e, int index);

}  // namespace zurik
