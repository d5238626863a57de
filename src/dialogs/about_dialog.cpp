/*
 * Drives the version dialog's two-phase animation on the tmrEff timer. Opening makes a fresh
 * 270x150 black picture, draws the logo and the version text into their own pictures, picks each
 * tile's random start and starts the timer. Each tick either redraws every tile one step closer to
 * its place or, once the tiles have landed, stretches the version text one step larger, stopping
 * the timer after the last step. Every tick ends by showing the picture again through the dialog
 * layer.
 */
#include "dialogs/about_dialog.h"

#include <cmath>

#include "dialogs/dialogs.h"
#include "kernel/engine.h"
#include "kernel/version.h"
#include "kernel/raster.h"
#include "kernel/timers.h"

namespace zurik {

namespace {

constexpr int kDestWidth = 270;
constexpr int kDestHeight = 150;
constexpr int kVerWidth = 80;
constexpr int kVerHeight = 30;
// Where the logo sits once assembled.
constexpr int kLogoLeft = 22;
constexpr int kLogoTop = 45;
constexpr int kFlySteps = 50;
constexpr int kGrowSteps = 30;
// The version text grows from this point, its bottom edge and centre.
constexpr int kGrowX = 210;
constexpr int kGrowY = 135;

const FontSpec kVersionFont{"ＭＳ 明朝", 12, true};

void LoadVersionDialog(Engine& e) {
  VersionDialog& d = e.Part<VersionDialog>();
  d.PicDest = Image(kDestWidth, kDestHeight, kBlack);
  d.PicSrc = MakeTitleLogo(e.platform);
  // Random numbers are drawn column by column, X then Y for each tile, so a different loop order
  // gives different start positions.
  for (int i = 0; i < VersionDialog::kColumns; ++i)
    for (int j = 0; j < VersionDialog::kRows; ++j) {
      d.mTileStartX[j][i] = TileStart(e.rnd.Next(), kDestWidth);
      d.mTileStartY[j][i] = TileStart(e.rnd.Next(), kDestHeight);
    }
  d.PicVer = Image(kVerWidth, kVerHeight, kBlack);
  e.platform.DrawText(d.PicVer, 0, 0, VersionText(), kVersionFont, kWhite);
  d.mEffStep = 0;
  d.mEffPhase = 0;
  StartTimer(e, e.timers[tmrEff]);
}

void FlyTiles(VersionDialog& d) {
  // The whole picture is cleared each frame, because every tile moves.
  FillBox(d.PicDest, 0, 0, d.PicDest.width, d.PicDest.height, kBlack);
  constexpr int t = VersionDialog::kTile;
  for (int i = 0; i < VersionDialog::kColumns; ++i)
    for (int j = 0; j < VersionDialog::kRows; ++j) {
      // Start 90, target 27, step 25: an offset of 63 times 25 steps left is 1575, and 1575 / 50
      // gives 31, so x = 58.
      const auto x =
          TilePosition(d.mTileStartX[j][i], static_cast<int16_t>(t * i + kLogoLeft), d.mEffStep);
      const auto y =
          TilePosition(d.mTileStartY[j][i], static_cast<int16_t>(t * j + kLogoTop), d.mEffStep);
      BitBlt(d.PicDest, x, y, t, t, d.PicSrc, t * i, t * j, RasterOp::SrcCopy);
    }
  // Steps 0 to 50 are drawn, 51 frames, and the last has every tile at its target; the step then
  // restarts at 0 for the text.
  if (++d.mEffStep > kFlySteps) {
    d.mEffStep = 0;
    d.mEffPhase = 1;
  }
}

// Frames share the bottom edge and the centre, so each covers the smaller one before it.
void GrowVersion(Engine& e, VersionDialog& d) {
  const int s = d.mEffStep;
  // At step 10 the frame is 28 wide and 10 high, from x = 196 and y = 125, so its bottom stays at
  // 135 and its centre at 210.
  const int x = static_cast<int>(std::nearbyint(kGrowX - 1.4 * s));
  const int width = static_cast<int>(std::nearbyint(2.8 * s));
  StretchBlt(d.PicDest, x, kGrowY - s, width, s, d.PicVer, 0, 0, kVerWidth, kVerHeight);
  // Steps 0 to 29 are drawn; the last frame is 81 wide and 29 high.
  if (++d.mEffStep >= kGrowSteps) StopTimer(e.timers[tmrEff]);
}

}  // namespace

int16_t TileStart(float r, int span) {
  // Each step is exact in double precision, so rounding it to float rounds as single
  // precision arithmetic does.
  const auto scaled = static_cast<float>(static_cast<double>(r) * span);
  const auto shifted = static_cast<float>(static_cast<double>(scaled) - 10.0);
  return static_cast<int16_t>(std::nearbyint(shifted));
}

int16_t TilePosition(int16_t start, int16_t target, int16_t s) {
  const auto offset = static_cast<int16_t>(start - target);
  const auto left = static_cast<int16_t>(kFlySteps - s);
  const auto product = static_cast<int16_t>(offset * left);
  return static_cast<int16_t>(target + product / kFlySteps);
}

std::string VersionText() {
  return "Ver." + VersionNumber();
}

void mnuAbout_Click(Engine& e) {
  LoadVersionDialog(e);
  e.Part<VersionDialog>().visible = true;
  // State is loaded and marked visible before ShowModal, whose refresh shows the first picture.
  ShowModal(e, DialogId::Version);
}

void tmrEff_Timer(Engine& e) {
  VersionDialog& d = e.Part<VersionDialog>();
  if (d.mEffPhase == 0)
    FlyTiles(d);
  else
    GrowVersion(e, d);
  RefreshDialog(e, DialogId::Version);
}

void frmVerEff_cmdOK(Engine& e) {
  // Stopping the timer first keeps a later tick from calling RefreshDialog, which would show the
  // closed dialog again.
  StopTimer(e.timers[tmrEff]);
  e.Part<VersionDialog>().visible = false;
  CloseModal(e, DialogId::Version);
}

}  // namespace zurik
