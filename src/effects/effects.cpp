#include "effects/effects.h"

#include "shell/engine.h"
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
  }
  // The running ticks of GCLS 1 to 5 (modes 12, 14, 18, 19, 20) come with that command.
  e.MarkDirty();
}

}  // namespace zurik
