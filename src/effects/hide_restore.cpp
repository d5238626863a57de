/*
 * Runs the right button's hide and restore effects as tmrGcls ticks, after the first tick that
 * every transition shares. Hide copies the scene into gBackDC before dimming it and restore copies
 * gBackDC back, so a restore shows what the last hide saved; both end through EndGclsActivity,
 * which makes mGclsMode idle and stops the timer.
 */
#include "effects/hide_restore.h"

#include "effects/effects.h"
#include "kernel/engine.h"
#include "kernel/graphics_library.h"
#include "kernel/raster.h"
#include "language/shown_language.h"
#include "translation/screens.h"

namespace zurik {

void HideEffectTick(Engine& e) {
  MainWindowState& m = e.window;
  Surface& scene = e.controls.MainPicture;
  Image& back = *e.globals.gBackDC;
  // Saves the undimmed scene, the picture restore later brings back.
  BitBlt(back, 0, 0, scene.width, scene.height, scene.image, 0, 0, RasterOp::SrcCopy);
  // Five dimming passes with steps 0, 5, 10, 15 and 20 within this one tick; mGclsStep is left at
  // 25.
  for (m.mGclsStep = 0; m.mGclsStep <= 20; m.mGclsStep += 5)
    VorColorBlt(e, scene, scene.width, scene.height, m.mGclsStep);
  EndGclsActivity(e);
  for (Surface& label : e.controls.lblExit) label.visible = true;
  CaptionLabel(e, e.controls.lblExit, screens::kHiddenWindow, kExitCaption);
  e.MarkDirty();
}

void RestoreEffectTick(Engine& e) {
  MainWindowState& m = e.window;
  Surface& scene = e.controls.MainPicture;
  Surface& brush = e.controls.Brush;
  const Image& back = *e.globals.gBackDC;
  SetSize(brush, scene.width, scene.height);
  brush.foreColor = kBlack;
  brush.fillColor = kBlack;
  if (m.mGclsStep == 0) {
    // mGclsStep is 0 here, so level is 15: a dark grey ORed over the saved scene lightens every
    // pixel slightly.
    const int level = (m.mGclsStep + 1) * 15;
    brush.foreColor = brush.fillColor = MakeRgb(level, level, level);
    RoundRectFill(brush.image, brush.fillColor);
    // Setting 2 sends the next tick into the branch below; a step of 1 would match neither branch.
    m.mGclsStep = 2;
    BitBlt(scene.image, 0, 0, scene.width, scene.height, back, 0, 0, RasterOp::SrcCopy);
    // One lighter frame before the clean one.
    BitBlt(scene.image, 0, 0, scene.width, scene.height, brush.image, 0, 0, RasterOp::SrcPaint);
  } else if (m.mGclsStep > 1) {
    BitBlt(scene.image, 0, 0, scene.width, scene.height, back, 0, 0, RasterOp::SrcCopy);
    m.mTextHidden = kFalse;
    EndGclsActivity(e);
    // Only the windows that were visible when the picture was hidden come back.
    if (m.mTextWasVisible == kTrue) e.controls.PicText.visible = true;
    if (m.mSelWasVisible == kTrue) e.controls.PicSelect.visible = true;
  }
  e.MarkDirty();
}

}  // namespace zurik
