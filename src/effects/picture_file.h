#pragma once
#include <string>

namespace zurik {

class Engine;
struct Surface;

// Loads the picture file `name` of the game folder (".bmp" added when the name has no ".")
// into `surface`, which keeps it for clearing. A missing file ends the program with the
// missing-file message; a file that is not a picture fails the scenario line.
void LoadPictureFile(Engine& e, Surface& surface, const std::string& name);

}  // namespace zurik
