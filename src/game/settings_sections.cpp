/*
 * Loads and saves the settings file by handing one parsed profile to each section's reader or
 * writer in turn. The settingsLoaded flag is set only at the end of loading and gates any saving.
 */
#include "game/settings_sections.h"

#include <optional>
#include <string>

#include "comforts/comfort_options.h"
#include "dialogs/name_dialog.h"
#include "game/language_menu.h"
#include "display/player_options.h"
#include "kernel/engine.h"
#include "settings/profile_file.h"
#include "settings/settings.h"
#include "sound/volumes.h"

namespace zurik {

void LoadSettings(Engine& e) {
  const std::string path = SettingsPath(e);
  // With no settings path or an unreadable file, parsing starts from empty text, so each reader
  // sees an empty profile.
  const ProfileFile file(path.empty() ? "" : e.platform.ReadFileBytes(path).value_or(""));
  LoadGameSettings(e, file);
  // The name dialog is filled right after the game's own section is read.
  FillNameDialog(e);
  LoadPlayerOptions(e, file);
  LoadComfortOptions(e, file);
  LoadVolumes(e, file);
  LoadLanguageSetting(e, file);
  // This is set only after every section was read, so SaveSettings writes nothing until then.
  e.settingsLoaded = true;
}

void SaveSettings(Engine& e) {
  if (!e.settingsLoaded) return;
  const std::string path = SettingsPath(e);
  if (path.empty()) return;
  // Read again: other programs sharing the file may have changed their own sections meanwhile.
  const std::optional<std::string> old = e.platform.ReadFileBytes(path);
  ProfileFile file(old.value_or(""));
  SaveGameSettings(e, file);
  SavePlayerOptions(e, file);
  SaveComfortOptions(e, file);
  SaveVolumes(e, file);
  SaveLanguageSetting(e, file);
  const std::string bytes = file.Bytes();
  // Equal bytes mean nothing changed, and the file is left untouched. A file that could not be
  // read gives an empty optional, which never equals the new bytes, so it is written.
  if (old == bytes) return;
  std::string error;
  if (!e.platform.ReplaceFile(path, bytes, error))
    e.platform.Diagnostic(path + ": cannot write the settings: " + error);
}

}  // namespace zurik
