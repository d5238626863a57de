#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "base/image.h"

namespace zurik {

// Booleans of the game hold 0 for false and -1 for true.
using Flag = int16_t;
constexpr Flag kTrue = -1;
constexpr Flag kFalse = 0;
constexpr Flag AsFlag(bool b) {
  return b ? kTrue : kFalse;
}

constexpr int kScnTableSize = 30;
constexpr int kFlagCount = 256;

// What tmrGcls runs, with the game's numbers: a mode from 1 to 10 has been started and turns
// into its running mode, ten higher, at the timer's first tick.
enum class GclsMode : int16_t {
  Idle = 0,
  FadeOutStarting = 2,    // GCLS 1
  FadeInStarting = 4,     // GCLS 2
  RestoreStarting = 6,    // bringing the hidden text window back
  HideStarting = 7,       // hiding the text window
  WhiteFadeStarting = 8,  // GCLS 3
  TwoScreenStarting = 9,  // GCLS 4
  CurtainStarting = 10,   // GCLS 5
  FadeOut = 12,
  FadeIn = 14,
  Restore = 16,
  Hide = 17,
  WhiteFade = 18,
  TwoScreen = 19,
  Curtain = 20,
};

constexpr bool IsStarting(GclsMode mode) {
  return static_cast<int>(mode) >= 1 && static_cast<int>(mode) <= 10;
}
constexpr GclsMode RunningMode(GclsMode starting) {
  return static_cast<GclsMode>(static_cast<int>(starting) + 10);
}

struct SnowFlake {
  int32_t x = 0;
  int32_t y = 0;
  int16_t size = 0;
};

// Program-wide variables.
struct Globals {
  // Settings and display.
  std::string gAppPath;  // game folder, ending in the folder separator
  std::string gPlayerName;
  std::string gFontName;
  Flag gMidiOn = kFalse;
  Flag gWaveOn = kFalse;
  Flag gCddaOn = kFalse;
  Flag gChrFast = kFalse;
  Flag gFullScreen = kFalse;
  int32_t gScreenW = 0;
  int32_t gScreenH = 0;
  // The memory surface holding one saved copy of the scene; it stands for both the drawing
  // context and the bitmap selected into it, which live and die together.
  std::optional<Image> gBackDC;
  int32_t gResult = 0;  // the last sound call's or bookmark question's answer

  // Scenario.
  int16_t gScnFile = 0;  // number of the open scenario file, 0 when none is open
  std::string gScnName;
  std::array<std::string, kScnTableSize> gScnTable;
  int16_t gScnIndex = 0;
  std::array<uint8_t, kFlagCount> gFlags{};
  Flag gAutoNext = kFalse;
  Flag gQuitNow = kFalse;
  std::string gSelLabel1, gSelLabel2, gSelLabel3;
  uint8_t gSelCursor = 0;
  int16_t gTextX = 0;
  int16_t gTextY = 0;

  // Bookmarks, liner notes, sound.
  int16_t gSaveMark = 0;   // non-zero when the bookmark last read or written holds a game
  uint8_t gClearByte = 0;  // the clear count of the bookmark last read
  std::array<uint8_t, 3> gClearCounts{};  // each slot's clear count, as its caption shows it
  std::array<std::string, 10> gLinerText;
  std::array<std::string, 10> gLinerGrp;
  std::string gLinerReturn;
  int32_t gCdTracks = 0;
  std::string gMciBuf = std::string(256, ' ');  // the reply of the last sound-device query
};

// Variables of the main window.
struct MainWindowState {
  std::u32string mText;  // the text line being shown, one element per character
  // mText is a translation: laid out by the line-breaking rules within the window's width
  // measured with the real font, typed one grapheme cluster a tick. Clear: the original's cells.
  bool mTextTranslated = false;
  int16_t mTypePos = 0;  // 0 idle, n > 0 next character (1-based), -1 waiting for the player
  Flag mPageBreak = kFalse;
  Flag mLineBreak = kFalse;
  Flag mFastDrawing = kFalse;
  Flag mSelecting = kFalse;
  int16_t mSelRow = 0;
  GclsMode mGclsMode = GclsMode::Idle;
  int16_t mGclsStep = 0;
  Flag mTextHidden = kFalse;
  Flag mTextWasVisible = kFalse;
  Flag mSelWasVisible = kFalse;
  Flag mShioriOpen = kFalse;
  Flag mLoadMode = kFalse;
  std::array<std::string, 3> mShioriCaption;
  Flag mLinerMode = kFalse;
  int32_t mCallPos = 0;
  int32_t mWait = 0;
  uint8_t mLoopCount = 0;   // rounds left of the loop counted by CNT
  int16_t mQuakePhase = 0;  // where the quake swing stands: 0 at rest, 1 swung right, 2 left
  std::array<SnowFlake, 100> mSnow{};
  Flag mCdOpen = kFalse;
  std::string mCdTrack;
  Flag sKeyBusy = kFalse;
};

}  // namespace zurik
