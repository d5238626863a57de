/*
 * Runs a snowfall over the scene. StartSnow scatters the flakes, keeps a flake-free copy of the
 * scene in gBackDC, builds the sprite picture the first time and starts tmrSnow. Each tmrSnow tick
 * restores that copy and draws every flake again a little lower. Flake positions come from
 * RandomPixel and the sideways drift from SwayedX, and both round a half to the even neighbour.
 */
#include "effects/snow.h"

#include <cmath>

#include "effects/effects.h"
#include "effects/snow_sprites.h"
#include "kernel/engine.h"
#include "kernel/raster.h"
#include "kernel/timers.h"

namespace zurik {

namespace {

// Degrees to radians with the game's own value of pi, 3.141592.
constexpr double kDegree = 0.01745328888888889;

// Ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. For -0.5 the floor is -1 with a half
// left over, and -1 is odd, so the result is 0.
int RoundHalfEven(double v) {
  const double whole = std::floor(v);
  const double fraction = v - whole;
  auto n = static_cast<int64_t>(whole);
  if (fraction > 0.5 || (fraction == 0.5 && n % 2 != 0)) ++n;
  return static_cast<int>(n);
}

}  // namespace

int RandomPixel(float r, int extent) {
  return RoundHalfEven(static_cast<double>(r) * extent);
}

int SwayedX(int x, int y, int size) {
  const double s = std::sin((static_cast<double>(y) + x) * kDegree);
  return RoundHalfEven(x + s * size * 6);
}

void StartSnow(Engine& e) {
  Surface& scene = e.controls.MainPicture;
  const int w = scene.width;
  const int h = scene.height;
  for (SnowFlake& flake : e.window.mSnow) {
    flake.x = RandomPixel(e.rnd.Next(), w);
    flake.y = RandomPixel(e.rnd.Next(), h);
    // The size is r × 3 cut toward zero. It picks the sprite cell (16 × size) and sets how far the
    // flake falls and sways.
    flake.size = static_cast<int16_t>(static_cast<double>(e.rnd.Next()) * 3);
  }
  // The sprites are built only while PicSnow has no picture, so a second SNOW reuses them.
  if (!e.controls.PicSnow.picture) SetPicture(e.controls.PicSnow, SnowSprites());
  BitBlt(*e.globals.gBackDC, 0, 0, w, h, scene.image, 0, 0, RasterOp::SrcCopy);
  StartTimer(e, e.timers[tmrSnow]);
  e.controls.PicText.visible = false;
  e.MarkDirty();
}

Then CmdSnow(Engine& e, const std::string&) {
  StartSnow(e);
  return Then::Stop;
}

void tmrSnow_Timer(Engine& e) {
  Surface& scene = e.controls.MainPicture;
  const Image& sprites = e.controls.PicSnow.image;
  const int w = scene.width;
  const int h = scene.height;
  // Copying the saved scene back first wipes the flakes drawn on the last tick.
  BitBlt(scene.image, 0, 0, w, h, *e.globals.gBackDC, 0, 0, RasterOp::SrcCopy);
  for (SnowFlake& flake : e.window.mSnow) {
    // The sway reaches up to 6 × size pixels either way, so a size 0 flake does not sway at all.
    const int dx = SwayedX(flake.x, flake.y, flake.size);
    const int cell = kSnowCell * flake.size;
    BitBlt(scene.image, dx, flake.y, kSnowCell, kSnowCell, sprites, cell, 0, RasterOp::SrcPaint);
    BitBlt(scene.image, dx, flake.y, kSnowCell, kSnowCell, sprites, cell + kSnowFlakeCellOffset, 0,
           RasterOp::SrcAnd);
    // A size 0 flake falls 10 pixels a tick and a size 2 flake falls 12.
    flake.y += flake.size + 10;
    // Greater than, not at least: a flake at exactly H is drawn once more below the scene.
    if (flake.y > h) {
      flake.y = 0;
      flake.x = RandomPixel(e.rnd.Next(), w);
    }
  }
  e.MarkDirty();
}

}  // namespace zurik
