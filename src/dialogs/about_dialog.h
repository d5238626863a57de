#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "base/image.h"

namespace zurik {

class Engine;
class Platform;

// The version dialog "バージョン情報": the title logo, cut into 5x5 tiles scattered at random,
// flies together, then the version text grows out of a point at the lower right.
struct VersionDialog {
  static constexpr int kColumns = 45;
  static constexpr int kRows = 13;
  static constexpr int kTile = 5;

  bool visible = false;
  Image PicDest;  // the animation area the player sees, 270x150
  Image PicSrc;   // the title logo, 220x60
  Image PicVer;   // the version text, 80x30
  // Start of each tile, by row and column.
  std::array<std::array<int16_t, kColumns>, kRows> mTileStartX{};
  std::array<std::array<int16_t, kColumns>, kRows> mTileStartY{};
  int16_t mEffStep = 0;
  int mEffPhase = 0;  // 0 while the tiles fly, 1 while the text grows
};

// "バージョン情報(&V)...": loads the dialog afresh (new start positions) and shows it, modal.
void mnuAbout_Click(Engine& e);
// One frame of the animation, every 10 ms while the dialog is up.
void tmrEff_Timer(Engine& e);
// Closes the dialog, during the animation too.
void frmVerEff_cmdOK(Engine& e);

// A tile's start from a random number r in [0, 1): r x span - 10, worked out in the single
// precision of the game's runtime and rounded to the nearest whole number, a half to the even
// one.
int16_t TileStart(float r, int span);
// The place of a tile's corner at step s (0 to 50) on its way from `start` to `target`, in
// 16-bit arithmetic with division towards zero: `start` at s = 0, `target` at s = 50.
int16_t TilePosition(int16_t start, int16_t target, int16_t s);

// "Ver." and the program's version number (Ver.1.01).
std::string VersionText();
// The 220x60 title logo the tiles are cut from.
Image MakeTitleLogo(Platform& platform);

}  // namespace zurik
