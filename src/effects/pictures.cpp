/*
 * Carries out the commands that draw backgrounds and character figures. GRP loads a picture into
 * Master and copies it onto MainPicture; CHR and CCHR draw a figure through its mask, at once or
 * dissolved according to gChrFast; CHRGCLS brings the scene back to Master. Master holds the
 * background without figures, so copying from it is how CCHR and CHRGCLS take figures off. Each
 * command hides the text window while drawing and refreshes it afterwards, and the menu command
 * flips gChrFast together with its check mark.
 */
#include "effects/pictures.h"

#include "effects/dissolve.h"
#include "effects/effect_arguments.h"
#include "effects/effects.h"
#include "effects/picture_file.h"
#include "script/line.h"
#include "kernel/engine.h"
#include "kernel/menu.h"
#include "kernel/raster.h"
#include "text/text_window.h"

namespace zurik {

namespace {

// Loads the figure into PicChr and its mask ("M" + the figure's file name) into PicMask. Both
// files must exist before either is read.
FigurePlace LoadFigure(Engine& e, const std::string& argument) {
  FigurePlace f = ParseFigure(argument);
  const std::string figureFile = WithBmpExt(f.name);
  const std::string maskFile = MaskFileOf(figureFile);
  // The returned paths are discarded; both lookups come before either load, so a missing mask
  // stops the command before PicChr changes.
  DataPath(e, figureFile);
  DataPath(e, maskFile);
  LoadPictureFile(e, e.controls.PicChr, figureFile);
  LoadPictureFile(e, e.controls.PicMask, maskFile);
  return f;
}

void HideTextWindow(Engine& e) {
  e.controls.PicText.visible = false;
  e.MarkDirty();
}

}  // namespace

Then CmdGrp(Engine& e, const std::string& argument) {
  LoadPictureFile(e, e.controls.Master, argument);
  // A larger picture shows its top-left part; Master keeps the whole of it.
  CopyImageAsPicture(e.controls.MainPicture, e.controls.Master);
  RefreshTextWindow(e);
  HideTextWindow(e);
  e.Present();
  // GRP goes on as the effect commands do, through ContinueAfterEffect, where the figure commands
  // return ReadOn.
  return ContinueAfterEffect(e);
}

Then CmdChr(Engine& e, const std::string& argument) {
  const FigurePlace f = LoadFigure(e, argument);
  HideTextWindow(e);
  Controls& c = e.controls;
  if (e.globals.gChrFast == kTrue)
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
  Controls& c = e.controls;
  if (e.globals.gChrFast == kTrue) {
    // The background under the new figure's rectangle is first copied from Master, so a figure
    // drawn there earlier is wiped before the new one goes over it.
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
  Controls& c = e.controls;
  if (e.globals.gChrFast == kTrue) {
    CopyImageAsPicture(c.MainPicture, c.Master);
    e.Present();
  } else {
    // With Master as both mask and figure, DissolveArea's target is Master OR Master AND Master,
    // that is Master itself, so the whole scene dissolves back to the bare background.
    DissolveArea(e, c.MainPicture, c.Master, 0, 0, c.Master, c.MainPicture.width,
                 c.MainPicture.height);
  }
  RefreshTextWindow(e);
  return Then::ReadOn;
}

void mnuChr_Click(Engine& e) {
  const MenuItem* item = FindMenuItem(e.menus, "mnuChr");
  // An unchecked or missing item turns fast drawing on; a checked one turns it off.
  const bool fast = !(item && item->checked);
  SetMenuChecked(e, "mnuChr", fast);
  e.globals.gChrFast = AsFlag(fast);
}

}  // namespace zurik
