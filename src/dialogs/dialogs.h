#pragma once
#include <string>

#include "port/platform.h"

namespace zurik {

class Engine;

// The game's modal dialogs. The engine keeps each dialog's state; the platform shows it. While
// one is up the main window takes no input, but the timers keep running; the player's actions
// come back through the engine's dialog entry points, which the routes below hand to the dialog.

// Puts a dialog up: the main window takes no input until it is closed.
void ShowModal(Engine& e, DialogId id);
// Shows the dialog's state again after it changed.
void RefreshDialog(Engine& e, DialogId id);
// Takes the dialog down (closed or only hidden, as the dialog keeps its state); the main window
// takes input again.
void CloseModal(Engine& e, DialogId id);

// What the platform shows of a dialog.
DialogView ViewOf(const Engine& e, DialogId id);

void RouteDialogOk(Engine& e, const std::string& text);
void RouteDialogCancel(Engine& e);
void RouteDialogSelect(Engine& e, int index);

}  // namespace zurik
