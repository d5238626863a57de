#pragma once
#include <string>

#include "port/platform.h"

namespace zurik {

class Engine;
class ProfileFile;

// The player's display choices in our own section of the settings file: how full screen scales
// the scene, sharp or smooth pixels, and the window scale. Missing or unknown values read as
// the defaults (fit with the aspect kept, sharp, 1).
Scaling ReadScaling(const ProfileFile& file);
void WriteScaling(ProfileFile& file, const Scaling& scaling);

// Reads the choices into the engine (a window scale from the command line wins), hands them to
// the window and sets the check marks of our menu.
void LoadPlayerOptions(Engine& e, const ProfileFile& file);
// Writes them back when they differ from the defaults or the file already keeps them, so a
// player who never chose anything finds no section of ours.
void SavePlayerOptions(const Engine& e, ProfileFile& file);
// Changes the choices and shows them at once.
void ApplyScaling(Engine& e, const Scaling& scaling);

}  // namespace zurik
