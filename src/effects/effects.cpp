#include "effects/effects.h"

#include "effects/transitions.h"
#include "shell/engine.h"
#include "shell/timers.h"
#include "text/hide_restore.h"

namespace zurik {

void tmrGcls_Timer(Engine& e) {
  MainWindowState& m = e.m;
  if (IsStarting(m.mGclsMode)) {
    // The first tick of every transition and of the hide and restore effects.
    m.mGclsMode = RunningMode(m.mGclsMode);
    m.mGclsStep = 0;
    e.c.PicText.visible = false;
    e.c.PicSelect.visible = false;
  } else if (m.mGclsMode == GclsMode::Restore) {
    RestoreEffectTick(e);
  } else if (m.mGclsMode == GclsMode::Hide) {
    HideEffectTick(e);
  } else {
    TransitionTick(e);
  }
  e.MarkDirty();
}

void EndGclsActivity(Engine& e) {
  e.m.mGclsMode = GclsMode::Idle;
  StopTimer(e.t.tmrGcls);
}

}  // namespace zurik
