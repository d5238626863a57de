#include "dialogs/name_dialog.h"

#include "dialogs/dialogs.h"
#include "kernel/engine.h"
#include "kernel/timers.h"
#include "sound/sound.h"

namespace zurik {

namespace {

void Close(Engine& e) {
  e.Part<NameDialog>().visible = false;
  e.Part<NameDialog>().created = false;
  CloseModal(e, DialogId::Name);
}

}  // namespace

void CreateNameDialog(Engine& e) {
  NameDialog& d = e.Part<NameDialog>();
  d.created = true;
  d.txtName = e.globals.gPlayerName;
  d.chkMidi = e.globals.gMidiOn == kTrue;
  d.chkWave = e.globals.gWaveOn == kTrue;
}

void mnuOption_Click(Engine& e) {
  // Made afresh at each opening, the one made at start-up too: its hidden check boxes must carry
  // the sound switches as they are now, or an OK would undo a switch made in the menu since.
  CreateNameDialog(e);
  e.Part<NameDialog>().visible = true;
  ShowModal(e, DialogId::Name);
}

void frmOption_cmdOK(Engine& e, const std::string& text) {
  NameDialog& d = e.Part<NameDialog>();
  d.txtName = text;
  // Blanks are text: only a box with nothing in it is refused.
  if (d.txtName.empty()) {
    e.MessageBox("名前を入力して下さい。", "Zu.Rik", MsgIcon::Stop, MsgButtons::Ok);
    return;
  }
  Globals& g = e.globals;
  g.gPlayerName = d.txtName;
  if (d.chkMidi) {
    g.gMidiOn = kTrue;
    StartTimer(e, e.timers[tmrMidiChk]);
    PlayMidi(e);
  } else {
    // The music watch stops with it, and so does the CD's return to its track.
    StopTimer(e.timers[tmrMidiChk]);
    StopMidi(e);
    g.gMidiOn = kFalse;
  }
  if (d.chkWave) {
    g.gWaveOn = kTrue;
  } else {
    StopWave(e);
    g.gWaveOn = kFalse;
  }
  Close(e);
}

void frmOption_cmdCancel(Engine& e) {
  Close(e);
}

void FillNameDialog(Engine& e) {
  NameDialog& d = e.Part<NameDialog>();
  d.txtName = e.globals.gPlayerName;
  d.chkMidi = e.globals.gMidiOn == kTrue;
  d.chkWave = e.globals.gWaveOn == kTrue;
}

}  // namespace zurik
