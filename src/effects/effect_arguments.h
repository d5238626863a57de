#pragma once
#include <optional>
#include <string>

namespace zurik {

// The arguments of the picture and camera commands, read exactly as the commands read them.
// Parsers throw ScenarioError where the command's line fails; the scenario check uses them too.

// CHR and CCHR: "name", "name|x" or "name|x|y"; x and y default to 0. Positions are kept to 16
// bits, so nothing far off the scene can overflow the clipping.
struct FigurePlace {
  std::string name;
  int x = 0;
  int y = 0;
};
FigurePlace ParseFigure(const std::string& argument);
// The mask of a figure file: "M" before the figure's file name.
std::string MaskFileOf(const std::string& figureFile);

// GCLS: the mode, and after the first "|" a picture.
struct GclsArgument {
  std::string mode;
  bool hasPicture = false;
  std::string picture;
};
GclsArgument SplitGclsArgument(const std::string& argument);
// Only the bare digits "0" to "6" are modes: " 1", "01" and "7" are not.
bool IsGclsMode(const std::string& mode);
// Modes 2, 4, 5 and 6 load a picture; 0, 1 and 3 ignore one.
bool GclsModeLoadsPicture(const std::string& mode);

// SCROLL: "mode|step|picture", mode and step 0..255. A mode above 3 is refused only after the
// picture has been loaded, so the caller asks ScrollModeKnown then.
struct ScrollArgument {
  int mode = 0;
  int step = 0;
  std::string picture;
};
ScrollArgument ParseScrollArgument(const std::string& argument);
bool ScrollModeKnown(int mode);

// SLID: "mode|picture"; without "|" the whole argument is the mode and no picture is named.
struct SlidArgument {
  int mode = 0;
  std::string picture;
};
SlidArgument ParseSlidArgument(const std::string& argument);

// ZOOM: a mode 0..255 (modes above 4 draw nothing).
int ParseZoomMode(const std::string& argument);

}  // namespace zurik
