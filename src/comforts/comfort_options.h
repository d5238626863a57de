#pragma once

namespace zurik {

class Engine;
class ProfileFile;

// The comforts the player chose, in our own section of the settings file: skip unread text too,
// auto-read, read aloud (all off when missing), and the game controller (on when missing). The skip
// toggle is not kept: a skip that started by itself would run past the opening. Loading also reads
// the record of read lines.
void LoadComfortOptions(Engine& e, const ProfileFile& file);
// Written only when a choice differs from its default or the file already keeps it, so a player who
// never chose anything finds no key of ours.
void SaveComfortOptions(const Engine& e, ProfileFile& file);

}  // namespace zurik
