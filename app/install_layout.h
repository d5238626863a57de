#pragma once
#include <string>

namespace zurik {

// Where the program finds its graphics library and, when no game folder is named, its game.
struct ProgramFolders {
  std::string program;  // holds the graphics library; ends in '/'
  std::string game;     // the game played by default; ends in '/'
};

// In the build tree (and any folder holding the library beside the executable) both are the
// executable's folder. Installed, the library lies in the installation's library folder and
// the demo game in its data folder, both found relative to the executable's folder.
ProgramFolders LocateProgramFolders(const std::string& executableFolder,
                                    const std::string& libraryName);

}  // namespace zurik
