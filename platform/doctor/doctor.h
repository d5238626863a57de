#pragma once
#include <string>

namespace zurik {

struct DoctorOptions {
  std::string programFolder;  // ends in '/'
  std::string gameFolder;     // ends in '/'
  std::string configFolder;   // empty: the player's own settings folder
  std::string soundFont;      // empty: found as the game finds it
  std::string cd;             // the drive or image named on the command line; empty: none
};

// `zurik --doctor`: prints what the engine finds and will use on this machine for the game
// (fonts, soundfont, audio device, CD tracks, start scenario, names that match only by letter
// case, where bookmarks and settings go, the graphics library), with the fix for anything
// missing. Returns 0 when nothing is missing, 1 otherwise.
int RunDoctor(const DoctorOptions& options);

}  // namespace zurik
