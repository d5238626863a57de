#include "effects/effects.h"

#include "effects/transitions.h"
#include "kernel/engine.h"
#include "kernel/timers.h"
#include "effects/hide_restore.h"

namespace zurik {

void tmrGcls_Timer(Engine& e) {
  MainWindowState& m = e.window;
  if (IsStarting(m.mGclsMode)) {
    // The first tick of every transition and of the hide and restore effects.
    m.mGclsMode = RunningMode(m.mGclsMode);
    m.mGclsStep = 0;
    e.controls.PicText.visible = false;
    e.controls.PicSelect.visible = false;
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
  e.window.mGclsMode = GclsMode::Idle;
  StopTimer(e.timers[tmrGcls]);
}

}  // namespace zurik
