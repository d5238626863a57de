#pragma once

namespace zurik {

class Engine;

// Reads the settings file: the game's own section, then ours (display choices, the reader's
// comforts), and fills the hidden controls of the name dialog.
void LoadSettings(Engine& e);
// Writes every section back, replacing the file only when it changed. Writes nothing when the
// settings were never read, so stored values are not replaced by empty ones; a file that cannot
// be written is reported on standard error and the program goes on.
void SaveSettings(Engine& e);

}  // namespace zurik
