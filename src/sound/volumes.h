#pragma once
#include <string>

namespace zurik {

class Engine;
class ProfileFile;
struct MenuItem;

// The player's volumes in percent, ours: the game itself had none. Music covers MIDI and the CD,
// effects the wave sounds.
struct SoundVolumes {
  int music = 100;
  int effects = 100;
  bool operator==(const SoundVolumes&) const = default;
};

// The two volume menus, for our own menu.
void AddVolumeMenuItems(MenuItem& menu);
// Takes a choice from them; false when `name` is none of theirs.
bool RouteVolumeMenu(Engine& e, const std::string& name);

// Kept in our own section of the settings file ("MusicVolume", "EffectsVolume"); a missing or
// unusable value is full volume. Written only when a volume was turned down or the file already
// keeps them.
void LoadVolumes(Engine& e, const ProfileFile& file);
void SaveVolumes(const Engine& e, ProfileFile& file);

}  // namespace zurik
