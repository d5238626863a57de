#pragma once

namespace zurik {

class Engine;

void LoadSettings(Engine& e);
// Writes nothing when the settings were never read, so stored values are not replaced by
// empty ones.
void SaveSettings(Engine& e);

}  // namespace zurik
