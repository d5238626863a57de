#include "effects/effects.h"

#include "effects/transitions.h"
#include "shell/engine.h"
#include "shell/timers.h"
#include "text/hide_restore.h"

namespace zurik {

void tmrGcls_Timer(Engine& e) {
  MainWindowState& m = e.m;
  if (m.mGclsMode >= 1 && m.mGclsMode <= 10) {
    // The first tick of every transition and of the hide and restore effects.
    m.mGclsMode += 10;
    m.mGclsStep = 0;
    e.c.PicText.visible = false;
    e.c.PicSelect.visible = false;
  } else if (m.mGclsMode == 16) {
    RestoreEffectTick(e);
  } else if (m.mGclsMode == 17) {
    HideEffectTick(e);
  } else {
    TransitionTick(e);
  }
  e.MarkDirty();
}

void EndGclsActivity(Engine& e) {
  e.m.mGclsMode = 0;
  StopTimer(e.t.tmrGcls);
}

}  // namespace zurik
