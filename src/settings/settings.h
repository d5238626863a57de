#pragma once
#include <string>

namespace zurik {

class Engine;
class ProfileFile;

// The settings file's name, in the platform's folder for settings.
inline constexpr const char* kSettingsFileName = "QIRSOFT.INI";
// Our own section of that file, for what this player adds to the game (display scaling, the
// home-page address, reading comforts). The game's own section is never given keys of ours.
inline constexpr const char* kPlayerSection = "zurik";

// What a game without settings uses: the player's name and the story font.
inline constexpr const char* kDefaultPlayerName = "晴彦";
inline constexpr const char* kDefaultFontName = "ＭＳ ゴシック";

// The settings file's path; empty when this run keeps no settings file.
std::string SettingsPath(Engine& e);
// The game's own section: the player's name, the sound switches, fast character display and the
// story font (defaults for what is missing) into the engine and the menu check marks; a stored
// font other than the design font is put on the text surfaces at once.
void LoadGameSettings(Engine& e, const ProfileFile& file);
// Sets the game's seven keys, in the game's order.
void SaveGameSettings(const Engine& e, ProfileFile& file);

}  // namespace zurik
