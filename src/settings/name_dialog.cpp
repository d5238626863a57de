/*
 * Fills the name dialog from the stored player name and the MIDI and wave switches.
 */
#include "settings/name_dialog.h"

#include "shell/engine.h"

namespace zurik {

void CreateNameDialog(Engine& e) {
  NameDialog& d = e.frmOption;
  d.created = true;
  d.txtName = e.g.gPlayerName;
  d.chkMidi = e.g.gMidiOn == kTrue;
  d.chkWave = e.g.gWaveOn == kTrue;
}

}  // namespace zurik
