/*
 * Builds the music and effects volume menus, each with five levels from 100 down to 0, and keeps
 * the chosen SoundVolumes in the engine. A menu pick and a load from the settings file both go
 * through ApplyVolumes. It stores the values, passes them to the sound devices and checks the
 * matching menu items. An item's name joins the menu name and the level, so "mnuMusicVolume50"
 * sets music to 50.
 */
#include "sound/volumes.h"

#include <charconv>

#include "kernel/engine.h"
#include "kernel/menu.h"
#include "settings/profile_file.h"
#include "settings/settings.h"

namespace zurik {

namespace {

// These are the only levels the menus offer. A value such as 60 from the file is still applied,
// but it leaves no item checked.
constexpr int kLevels[] = {100, 75, 50, 25, 0};

struct VolumeMenu {
  const char* name;
  const char* caption;
  const char* key;
  // Member pointer to the SoundVolumes field this menu sets, so one loop serves both menus.
  int SoundVolumes::*level;
};
constexpr VolumeMenu kMenus[] = {
    {"mnuMusicVolume", "音楽の音量(&B)", "MusicVolume", &SoundVolumes::music},
    {"mnuEffectsVolume", "効果音の音量(&E)", "EffectsVolume", &SoundVolumes::effects},
};

std::string LevelName(const VolumeMenu& menu, int level) {
  return menu.name + std::to_string(level);
}

std::string LevelCaption(int level) {
  return level == 0 ? "消音(&0)" : std::to_string(level) + "%";
}

// A whole number of percent from 0 to 100; anything else is full volume, so a mistyped value
// never silences the game.
int ReadLevel(const ProfileFile& file, const char* key) {
  const std::string text = file.ReadString(kPlayerSection, key, "");
  int level = 0;
  // For example, "75" reads as 75. "75%" stops at '%', " 75" and "" do not parse, and "150" is out
  // of range; each of these gives 100.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), level);
  const bool whole = !text.empty() && error == std::errc() && end == text.data() + text.size();
  return whole && level >= 0 && level <= 100 ? level : 100;
}

void ApplyVolumes(Engine& e, const SoundVolumes& volumes) {
  e.Part<SoundVolumes>() = volumes;
  e.platform.Sound().SetVolumes(volumes.music, volumes.effects);
  for (const VolumeMenu& menu : kMenus)
    for (const int level : kLevels)
      if (MenuItem* item = FindMenuItem(e.menus, LevelName(menu, level)))
        item->checked = volumes.*menu.level == level;
  // The menu bar is sent again so the platform shows the new check marks.
  e.platform.SetMenuBar(e.menus);
}

}  // namespace

void AddVolumeMenuItems(MenuItem& menu) {
  menu.items.push_back(MenuSeparator("mnuVolumeSep"));
  for (const VolumeMenu& volume : kMenus) {
    MenuItem levels = MenuEntry(volume.name, volume.caption);
    for (const int level : kLevels)
      levels.items.push_back(MenuEntry(LevelName(volume, level), LevelCaption(level)));
    menu.items.push_back(std::move(levels));
  }
}

bool RouteVolumeMenu(Engine& e, const std::string& name) {
  for (const VolumeMenu& menu : kMenus)
    for (const int level : kLevels)
      if (name == LevelName(menu, level)) {
        SoundVolumes volumes = e.Part<SoundVolumes>();
        volumes.*menu.level = level;
        ApplyVolumes(e, volumes);
        return true;
      }
  return false;
}

void LoadVolumes(Engine& e, const ProfileFile& file) {
  SoundVolumes volumes;
  for (const VolumeMenu& menu : kMenus) volumes.*menu.level = ReadLevel(file, menu.key);
  ApplyVolumes(e, volumes);
}

void SaveVolumes(const Engine& e, ProfileFile& file) {
  const SoundVolumes& volumes = e.Part<SoundVolumes>();
  for (const VolumeMenu& menu : kMenus) {
    const int level = volumes.*menu.level;
    // Full volume is written only over a key that already exists. That way, going back to 100
    // replaces an earlier lower value instead of leaving it in the file.
    if (level != 100 || file.Read(kPlayerSection, menu.key))
      file.Write(kPlayerSection, menu.key, std::to_string(level));
  }
}

}  // namespace zurik
