#pragma once
#include <string>

namespace zurik {

class Engine;

// The settings file's name, in the platform's folder for settings.
inline constexpr const char* kSettingsFileName = "QIRSOFT.INI";
// Our own section of that file, for what this player adds to the game (display scaling, the
// home-page address, reading comforts). The game's own section is never given keys of ours.
inline constexpr const char* kPlayerSection = "zurik";

// What a game without settings uses: the player's name and the story font.
inline constexpr const char* kDefaultPlayerName = "晴彦";
inline constexpr const char* kDefaultFontName = "ＭＳ ゴシック";

// Reads the player's name, the sound switches, fast character display and the story font
// from the settings file (defaults for what is missing) into the engine, the menu check marks
// and the hidden controls of the name dialog; a stored font other than the design font is put
// on the text surfaces at once.
void LoadSettings(Engine& e);
// Writes every setting back. Writes nothing when the settings were never read, so stored
// values are not replaced by empty ones; a file that cannot be written is reported on standard
// error and the program goes on.
void SaveSettings(Engine& e);

}  // namespace zurik
