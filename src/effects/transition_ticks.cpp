/*
 * Advances the GCLS transition that mGclsMode names, once per tmrGcls tick. A fade runs whole
 * within one tick. The two-screen switch and the curtain draw one step per tick, counted in
 * mGclsStep, until their last step calls EndTransition, which redraws, shows the result and reads
 * on. A mode not listed does nothing in a tick.
 */
#include "effects/transitions.h"

#include "effects/effects.h"

#include "script/reader.h"
#include "kernel/engine.h"
#include "kernel/graphics_library.h"
#include "kernel/raster.h"
#include "kernel/timers.h"
#include "text/text_window.h"

namespace zurik {

namespace {

constexpr int kFadeToBlack = 1;
constexpr int kFadeToWhite = 0;
constexpr int kTileSize = 8;

void EndTransition(Engine& e) {
  EndGclsActivity(e);
  e.MarkDirty();
  RefreshTextWindow(e);
  // The finished scene stays on screen through the pause before the next line.
  e.Present();
  // NextLine runs only when ContinueAfterEffect says to read on; otherwise the story waits where
  // it is.
  if (ContinueAfterEffect(e) == Then::ReadOn) NextLine(e);
}

// Tile `step` of Pattern into the top-left 8x8 of Brush, plain or inverted, as a pattern brush.
PatternBrush TileBrush(Engine& e, int step, RasterOp op) {
  // Pattern holds the steps side by side, 8 pixels apart, so step 3 is taken from x 24.
  BitBlt(e.controls.Brush.image, 0, 0, kTileSize, kTileSize, e.controls.Pattern.image,
         kTileSize * step, 0, op);
  return MakePatternBrush(e.controls.Brush.image);
}

void TwoScreenSwitchTick(Engine& e) {
  MainWindowState& m = e.window;
  Surface& scene = e.controls.MainPicture;
  if (m.mGclsStep > 15) {
    CopyImageAsPicture(scene, e.controls.Master);
    EndTransition(e);
    return;
  }
  const int w = scene.width, h = scene.height;
  Image& old = *e.globals.gBackDC;
  // The old scene goes black where this step opens, the new picture comes in only there, and
  // the two are joined.
  const PatternBrush closing = TileBrush(e, m.mGclsStep, RasterOp::SrcCopy);
  // MergeCopy ANDs the source with the brush. The old scene is changed in place, so whatever
  // earlier steps turned black stays black.
  BitBlt(old, 0, 0, w, h, old, 0, 0, RasterOp::MergeCopy, &closing);
  const PatternBrush opening = TileBrush(e, m.mGclsStep, RasterOp::NotSrcCopy);
  BitBlt(scene.image, 0, 0, w, h, e.controls.Master.image, 0, 0, RasterOp::MergeCopy, &opening);
  BitBlt(scene.image, 0, 0, w, h, old, 0, 0, RasterOp::SrcPaint);
  // Steps go up by two, and the switch ends on the first tick whose step is past 15.
  m.mGclsStep += 2;
}

void CurtainTick(Engine& e) {
  MainWindowState& m = e.window;
  if (m.mGclsStep == 64) {
    EndTransition(e);
    return;
  }
  Surface& scene = e.controls.MainPicture;
  const Image& master = e.controls.Master.image;
  const int s = m.mGclsStep;
  // Step s copies 5-pixel strips from Master at x = 10s and at x = 635 − 10s, so the two sides
  // close in: step 0 copies at 0 and 635, and step 63 at 630 and 5.
  BitBlt(scene.image, 10 * s, 0, 5, scene.height, master, 10 * s, 0, RasterOp::SrcCopy);
  BitBlt(scene.image, 635 - 10 * s, 0, 5, scene.height, master, 635 - 10 * s, 0, RasterOp::SrcCopy);
  m.mGclsStep += 1;
}

}  // namespace

void TransitionTick(Engine& e) {
  Surface& scene = e.controls.MainPicture;
  switch (e.window.mGclsMode) {
    case GclsMode::FadeOut:
      VorFeedOut(e, scene, scene.width, scene.height, 0, kFadeToBlack);
      EndTransition(e);
      break;
    case GclsMode::FadeIn:
      // A fade in first puts Master on the scene and then fades it in.
      BitBlt(scene.image, 0, 0, scene.width, scene.height, e.controls.Master.image, 0, 0,
             RasterOp::SrcCopy);
      VorFeedIn(e, scene, scene.width, scene.height, 0, 1);
      EndTransition(e);
      break;
    case GclsMode::WhiteFade:
      VorFeedOut(e, scene, scene.width, scene.height, 0, kFadeToWhite);
      EndTransition(e);
      break;
    case GclsMode::TwoScreen:
      TwoScreenSwitchTick(e);
      break;
    case GclsMode::Curtain:
      CurtainTick(e);
      break;
    default:
      break;
  }
}

}  // namespace zurik
