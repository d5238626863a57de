#pragma once
#include <string>

namespace zurik {

class Engine;

// The name dialog "名前の変更" as the engine keeps it. It exists, hidden, from start-up on, so
// that the settings can fill its controls before it is ever shown.
struct NameDialog {
  bool created = false;
  bool visible = false;
  std::string txtName;
  // Check boxes the dialog keeps hidden and disabled; they still carry two sound settings
  // between the settings file and the dialog's OK.
  bool chkMidi = false;
  bool chkWave = false;
};

// Creates the dialog without showing it: its controls take the player's name and the MIDI and
// wave switches.
void CreateNameDialog(Engine& e);

// Its controls take the player's name and the MIDI and wave switches as the settings left them.
void FillNameDialog(Engine& e);
// "名前の変更(&N)...": shows the dialog, modal.
void mnuOption_Click(Engine& e);
// OK with the text the player typed: refuses an empty name, else takes the name, applies the
// two sound switches again and closes the dialog.
void frmOption_cmdOK(Engine& e, const std::string& text);
// Closes the dialog; nothing changes.
void frmOption_cmdCancel(Engine& e);

}  // namespace zurik
