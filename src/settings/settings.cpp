#include "settings/settings.h"

#include "base/text_util.h"
#include "comforts/comfort_options.h"
#include "settings/font.h"
#include "settings/player_options.h"
#include "settings/profile_file.h"
#include "shell/engine.h"
#include "shell/menu.h"

namespace zurik {

namespace {

constexpr const char* kSection = "ZU_RIK";
const std::string kDefaultName = kDefaultPlayerName;
const std::string kDefaultFont = kDefaultFontName;

// Empty when this run keeps no settings file.
std::string SettingsPath(Engine& e) {
  const std::string folder = e.platform.ConfigFolder();
  return folder.empty() ? folder : folder + kSettingsFileName;
}

// Text keys come back trimmed of blanks and cut at a NUL.
std::string ReadText(const ProfileFile& file, const char* key, const std::string& fallback) {
  return TrimSpaces(file.ReadString(kSection, key, fallback));
}

// An on/off key with its menu check mark and, for some, a check box of the name dialog.
void LoadSwitch(Engine& e, const ProfileFile& file, const char* key, Flag& value,
                const char* menuItem, bool* checkBox) {
  const bool on = file.ReadInt(kSection, key, 1) != 0;
  value = AsFlag(on);
  SetMenuChecked(e, menuItem, on);
  if (checkBox) *checkBox = on;
}

const char* OnOff(Flag f) {
  return f == kTrue ? "1" : "0";
}

}  // namespace

void LoadSettings(Engine& e) {
  const std::string path = SettingsPath(e);
  const ProfileFile file(path.empty() ? "" : e.platform.ReadFileBytes(path).value_or(""));
  Globals& g = e.g;
  g.gPlayerName = ReadText(file, "Name", kDefaultName);
  e.frmOption.txtName = g.gPlayerName;
  LoadSwitch(e, file, "Midi", g.gMidiOn, "mnuMidi", &e.frmOption.chkMidi);
  LoadSwitch(e, file, "Wave", g.gWaveOn, "mnuWave", &e.frmOption.chkWave);
  LoadSwitch(e, file, "CDDA", g.gCddaOn, "mnuCDDA", nullptr);
  LoadSwitch(e, file, "Chr", g.gChrFast, "mnuChr", nullptr);
  g.gFontName = ReadText(file, "FontName", kDefaultFont);
  if (!EqualsNoCase(g.gFontName, kDefaultFont)) ApplyFont(e);

  LoadPlayerOptions(e, file);
  LoadComfortOptions(e, file);
  e.settingsLoaded = true;
}

void SaveSettings(Engine& e) {
  if (!e.settingsLoaded) return;
  const std::string path = SettingsPath(e);
  if (path.empty()) return;
  // Read again: other programs sharing the file may have changed their own sections meanwhile.
  const std::optional<std::string> old = e.platform.ReadFileBytes(path);
  ProfileFile file(old.value_or(""));
  const Globals& g = e.g;
  file.Write(kSection, "Name", g.gPlayerName);
  file.Write(kSection, "Screen", OnOff(g.gFullScreen));
  file.Write(kSection, "Midi", OnOff(g.gMidiOn));
  file.Write(kSection, "Wave", OnOff(g.gWaveOn));
  file.Write(kSection, "CDDA", OnOff(g.gCddaOn));
  file.Write(kSection, "Chr", OnOff(g.gChrFast));
  file.Write(kSection, "FontName", g.gFontName);

  SavePlayerOptions(e, file);
  SaveComfortOptions(e, file);
  const std::string bytes = file.Bytes();
  if (old == bytes) return;
  std::string error;
  if (!e.platform.ReplaceFile(path, bytes, error))
    e.platform.Diagnostic(path + ": cannot write the settings: " + error);
}

}  // namespace zurik
