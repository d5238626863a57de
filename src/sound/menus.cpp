#include "kernel/engine.h"
#include "kernel/menu.h"
#include "sound/sound.h"

namespace zurik {

namespace {

// Turns the item's check mark over; true when it is now checked.
bool Toggle(Engine& e, const char* item) {
  const MenuItem* m = FindMenuItem(e.menus, item);
  const bool checked = !(m && m->checked);
  SetMenuChecked(e, item, checked);
  return checked;
}

}  // namespace

void mnuMidi_Click(Engine& e) {
  if (Toggle(e, "mnuMidi")) {
    e.globals.gMidiOn = kTrue;
    PlayMidi(e);
  } else {
    StopMidi(e);
    e.globals.gMidiOn = kFalse;
  }
}

void mnuCDDA_Click(Engine& e) {
  // Switched on, the CD stays silent until the next CDA command.
  if (Toggle(e, "mnuCDDA")) {
    e.globals.gCddaOn = kTrue;
  } else {
    SendMci(e, "stop cdaudio");
    e.window.mCdTrack.clear();
    e.globals.gCddaOn = kFalse;
  }
}

void mnuWave_Click(Engine& e) {
  if (Toggle(e, "mnuWave")) {
    e.globals.gWaveOn = kTrue;
  } else {
    StopWave(e);
    e.globals.gWaveOn = kFalse;
  }
}

}  // namespace zurik
