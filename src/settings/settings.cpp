#include "settings/settings.h"

#include "shell/engine.h"
#include "shell/menu.h"

namespace zurik {

// Until the settings file is read, every run starts with the values of a missing file.
void LoadSettings(Engine& e) {
  e.g.gPlayerName = "晴彦";
  e.g.gMidiOn = e.g.gWaveOn = e.g.gCddaOn = e.g.gChrFast = kTrue;
  for (const char* item : {"mnuMidi", "mnuWave", "mnuCDDA", "mnuChr"})
    SetMenuChecked(e, item, true);
  e.g.gFontName = "ＭＳ ゴシック";
  e.settingsLoaded = true;
}

void SaveSettings(Engine& e) {
  if (!e.settingsLoaded) return;
}

}  // namespace zurik
