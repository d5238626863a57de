#include "effects/pictures.h"

#include <cstdint>

#include "effects/dissolve.h"
#include "effects/effects.h"
#include "effects/picture_file.h"
#include "script/line.h"
#include "script/numbers.h"
#include "shell/engine.h"
#include "shell/menu.h"
#include "shell/raster.h"
#include "text/text_window.h"

namespace zurik {

namespace {

struct FigurePlace {
  std::string name;
  int x = 0;
  int y = 0;
};

// "name", "name|x" or "name|x|y"; x and y default to 0. Positions are kept to 16 bits, so
// nothing far off the scene can overflow the clipping.
FigurePlace ParseFigure(const std::string& argument) {
  FigurePlace f;
  const size_t bar = argument.find('|');
  if (bar == std::string::npos) {
    f.name = argument;
    return f;
  }
  f.name = argument.substr(0, bar);
  const std::string rest = argument.substr(bar + 1);
  const size_t second = rest.find('|');
  const auto number = [](const std::string& text) {
    return static_cast<int>(ParseNumber(text, INT16_MIN, INT16_MAX));
  };
  f.x = number(rest.substr(0, second));
  if (second != std::string::npos) f.y = number(rest.substr(second + 1));
  return f;
}

// Loads the figure into PicChr and its mask ("M" + the figure's file name) into PicMask. Both
// files must exist before either is read.
FigurePlace LoadFigure(Engine& e, const std::string& argument) {
  FigurePlace f = ParseFigure(argument);
  const std::string figureFile = WithBmpExt(f.name);
  const std::string maskFile = "M" + figureFile;
  DataPath(e, figureFile);
  DataPath(e, maskFile);
  LoadPictureFile(e, e.c.PicChr, figureFile);
  LoadPictureFile(e, e.c.PicMask, maskFile);
  return f;
}

void HideTextWindow(Engine& e) {
  e.c.PicText.visible = false;
  e.MarkDirty();
}

}  // namespace

Then CmdGrp(Engine& e, const std::string& argument) {
  LoadPictureFile(e, e.c.Master, argument);
  // A larger picture shows its top-left part; Master keeps the whole of it.
  CopyImageAsPicture(e.c.MainPicture, e.c.Master);
  RefreshTextWindow(e);
  HideTextWindow(e);
  e.Present();
  return ContinueAfterEffect(e);
}

Then CmdChr(Engine& e, const std::string& argument) {
  const FigurePlace f = LoadFigure(e, argument);
  HideTextWindow(e);
  Controls& c = e.c;
  if (e.g.gChrFast == kTrue)
    DrawFigureFast(e, c.MainPicture, c.PicChr, c.PicMask, f.x, f.y);
  else
    DissolveFigureIn(e, c.MainPicture, c.PicMask, c.PicMask.width, c.PicMask.height, f.x, f.y,
                     c.PicChr, c.PicChr.width, c.PicChr.height);
  RefreshTextWindow(e);
  return Then::ReadOn;
}

Then CmdCchr(Engine& e, const std::string& argument) {
  const FigurePlace f = LoadFigure(e, argument);
  HideTextWindow(e);
  Controls& c = e.c;
  if (e.g.gChrFast == kTrue) {
    BitBlt(c.MainPicture.image, f.x, f.y, c.PicChr.width, c.PicChr.height, c.Master.image, f.x, f.y,
           RasterOp::SrcCopy);
    DrawFigureFast(e, c.MainPicture, c.PicChr, c.PicMask, f.x, f.y);
  } else {
    DissolveArea(e, c.MainPicture, c.PicMask, f.x, f.y, c.PicChr, c.PicChr.width, c.PicChr.height);
  }
  RefreshTextWindow(e);
  return Then::ReadOn;
}

Then CmdChrGcls(Engine& e, const std::string&) {
  HideTextWindow(e);
  Controls& c = e.c;
  if (e.g.gChrFast == kTrue) {
    CopyImageAsPicture(c.MainPicture, c.Master);
    e.Present();
  } else {
    DissolveArea(e, c.MainPicture, c.Master, 0, 0, c.Master, c.MainPicture.width,
                 c.MainPicture.height);
  }
  RefreshTextWindow(e);
  return Then::ReadOn;
}

void mnuChr_Click(Engine& e) {
  const MenuItem* item = FindMenuItem(e.menus, "mnuChr");
  const bool fast = !(item && item->checked);
  SetMenuChecked(e, "mnuChr", fast);
  e.g.gChrFast = AsFlag(fast);
}

}  // namespace zurik
