#pragma once

namespace zurik {

class Engine;

// The right button's effects on tmrGcls, after the first tick that every transition shares.
// Hide (mode 17): one tick that dims the picture and shows the quit label.
void HideEffectTick(Engine& e);
// Restore (mode 16): a lightened tick, then the clean picture with the text window back.
void RestoreEffectTick(Engine& e);

}  // namespace zurik
