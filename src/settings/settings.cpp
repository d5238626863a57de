/*
 * Loads and saves the game's keys in its ZU_RIK section of the profile file, moving each value
 * between the file and the engine's globals and, on load, setting the menu check marks.
 */
#include "settings/settings.h"

#include "base/text_util.h"
#include "settings/font.h"
#include "settings/profile_file.h"
#include "kernel/engine.h"
#include "kernel/menu.h"

namespace zurik {

namespace {

constexpr const char* kSection = "ZU_RIK";
const std::string kDefaultName = kDefaultPlayerName;
const std::string kDefaultFont = kDefaultFontName;

// Text keys come back trimmed of blanks and cut at a NUL.
std::string ReadText(const ProfileFile& file, const char* key, const std::string& fallback) {
  return TrimSpaces(file.ReadString(kSection, key, fallback));
}

// An on/off key with its menu check mark.
void LoadSwitch(Engine& e, const ProfileFile& file, const char* key, Flag& value,
                const char* menuItem) {
  // A missing key reads as 1, so every switch defaults to on. Any nonzero number means on, but
  // text such as "True" reads as 0, which is off.
  const bool on = file.ReadInt(kSection, key, 1) != 0;
  value = AsFlag(on);
  SetMenuChecked(e, menuItem, on);
}

const char* OnOff(Flag f) {
  return f == kTrue ? "1" : "0";
}

}  // namespace

std::string SettingsPath(Engine& e) {
  const std::string folder = e.platform.ConfigFolder();
  // An empty config folder gives an empty path, meaning no settings file.
  return folder.empty() ? folder : folder + kSettingsFileName;
}

void LoadGameSettings(Engine& e, const ProfileFile& file) {
  Globals& g = e.globals;
  g.gPlayerName = ReadText(file, "Name", kDefaultName);
  LoadSwitch(e, file, "Midi", g.gMidiOn, "mnuMidi");
  LoadSwitch(e, file, "Wave", g.gWaveOn, "mnuWave");
  LoadSwitch(e, file, "CDDA", g.gCddaOn, "mnuCDDA");
  LoadSwitch(e, file, "Chr", g.gChrFast, "mnuChr");
  g.gFontName = ReadText(file, "FontName", kDefaultFont);
  // The font goes onto the surfaces only when it differs from the default, compared without regard
  // to case.
  if (!EqualsNoCase(g.gFontName, kDefaultFont)) ApplyFont(e);
}

void SaveGameSettings(const Engine& e, ProfileFile& file) {
  const Globals& g = e.globals;
  // Each Write replaces its key in place or adds it after the last entry, so a new section gets
  // the keys in this order.
  file.Write(kSection, "Name", g.gPlayerName);
  file.Write(kSection, "Screen", OnOff(g.gFullScreen));
  file.Write(kSection, "Midi", OnOff(g.gMidiOn));
  file.Write(kSection, "Wave", OnOff(g.gWaveOn));
  file.Write(kSection, "CDDA", OnOff(g.gCddaOn));
  file.Write(kSection, "Chr", OnOff(g.gChrFast));
  file.Write(kSection, "FontName", g.gFontName);
}

}  // namespace zurik
