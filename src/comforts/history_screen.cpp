/*
 * Shows the text history as an overlay picture over the scene and scrolls it. OpenHistory copies
 * TextHistory's lines, takes a darkened backdrop from the scene and starts at the last screenful.
 * Redraw repaints the backdrop, the lines from h.top and a scroll bar each time the top changes.
 * While the screen is open, the key, wheel and mouse handlers return true for their input.
 * CloseHistory hides the overlay and frees the lines and backdrop.
 */
#include "comforts/history_screen.h"

#include <algorithm>

#include "base/keys.h"
#include "kernel/engine.h"
#include "kernel/geometry.h"
#include "kernel/graphics_library.h"
#include "kernel/raster.h"
#include "text/text_layout.h"
#include "comforts/history.h"
#include "kernel/story_holds.h"

namespace zurik {

namespace {

constexpr int kMarginTop = 16;
constexpr int kMarginLeft = 12;  // rows of the text window are at most 616 pixels wide
constexpr int kLineGap = 8;
constexpr int kWheelLines = 3;  // lines a notch of the wheel scrolls
constexpr int kTextWindowTint = 100;
constexpr Rgb kHalfMask = 0x7F7F7F;  // each channel halved
constexpr Rgb kPageBreakColor = MakeRgb(160, 160, 160);
constexpr int kPageBreakIndent = 24;
constexpr Rgb kTrackColor = MakeRgb(64, 64, 64);
constexpr Rgb kThumbColor = MakeRgb(200, 200, 200);
constexpr int kBarLeft = 632;
constexpr int kBarWidth = 4;

// The font's line height plus an 8-pixel gap.
int LinePitch(const Engine& e) {
  return TextLineHeight(e.controls.PicText.font) + kLineGap;
}

// The largest top line, which puts the last line at the bottom of the screen; 0 when all lines
// fit.
int LastTop(const Engine& e) {
  const HistoryScreen& h = e.Part<HistoryScreen>();
  return std::max(0, static_cast<int>(h.lines.size()) - HistoryPageLines(e));
}

void DrawScrollBar(Engine& e, Image& image) {
  const HistoryScreen& h = e.Part<HistoryScreen>();
  const int count = static_cast<int>(h.lines.size());
  const int shown = HistoryPageLines(e);
  if (count <= shown) return;
  const int trackHeight = shown * LinePitch(e);
  // The thumb is proportional, but at least 8 pixels: a 400-pixel track with 20 of 100 lines shown
  // gives 80.
  const int thumbHeight = std::max(8, trackHeight * shown / count);
  // Here count > shown, so LastTop is at least 1 and the division holds. Top 0 puts the thumb at
  // the margin; top LastTop puts it at the track's end.
  const int thumbTop = kMarginTop + (trackHeight - thumbHeight) * h.top / LastTop(e);
  const int right = kBarLeft + kBarWidth - 1;
  FillBox(image, kBarLeft, kMarginTop, right, kMarginTop + trackHeight - 1, kTrackColor);
  FillBox(image, kBarLeft, thumbTop, right, thumbTop + thumbHeight - 1, kThumbColor);
}

void Redraw(Engine& e) {
  HistoryScreen& h = e.Part<HistoryScreen>();
  Image& image = h.overlay.image;
  // Each redraw starts from the stored backdrop rather than taking the scene again.
  image = h.backdrop;  // an assigned image counts as changed all over
  const FontSpec& font = e.controls.PicText.font;
  const int pitch = LinePitch(e);
  const int shown = HistoryPageLines(e);
  // Stops at the end of the lines when the last screen is not full.
  for (int i = 0; i < shown && h.top + i < static_cast<int>(h.lines.size()); ++i) {
    const HistoryLine& line = h.lines[static_cast<size_t>(h.top + i)];
    const int y = kMarginTop + i * pitch;
    if (line.pageBreak) {
      // A page break is a one-pixel line across the middle of its slot.
      const int middle = y + pitch / 2;
      FillBox(image, kPageBreakIndent, middle, kSceneWidth - kPageBreakIndent - 1, middle,
              kPageBreakColor);
      continue;
    }
    // As the text window draws it: a black shadow 2 pixels right and down, then white.
    e.platform.DrawText(image, kMarginLeft + kShadowOffset, y + kShadowOffset, line.text, font,
                        kBlack);
    e.platform.DrawText(image, kMarginLeft, y, line.text, font, kWhite);
  }
  DrawScrollBar(e, image);
  e.MarkDirty();
}

// The scene tinted as under the text window, then darker still, so that the history reads as a
// layer of its own over the page.
void TakeBackdrop(Engine& e) {
  HistoryScreen& h = e.Part<HistoryScreen>();
  Surface& overlay = h.overlay;
  // Black first, so anything outside the scene's rectangle stays black.
  overlay.image.Fill(kBlack);
  const Surface& scene = e.controls.MainPicture;
  BitBlt(overlay.image, scene.left, scene.top, scene.width, scene.height, scene.image, 0, 0,
         RasterOp::SrcCopy);
  VorColorBlt(e, overlay, overlay.width, overlay.height, kTextWindowTint);
  // The shift moves a channel's low bit into the next channel's top bit, and the mask clears it:
  // 0x80FF40 becomes 0x407F20.
  for (Rgb& p : overlay.image.Pixels()) p = (p >> 1) & kHalfMask;
  h.backdrop = overlay.image;
}

}  // namespace

void AttachHistoryScreen(Engine& e) {
  Surface& s = e.Part<HistoryScreen>().overlay;
  InitSurface(s, "PicHistory", ControlKind::Picture, nullptr, kSceneRect, kBlack, kWhite, false);
  e.controls.windowChildren.push_back(&s);
}

int HistoryPageLines(const Engine& e) {
  return std::max(1, (kSceneHeight - 2 * kMarginTop) / LinePitch(e));
}

bool HistoryAvailable(const Engine& e) {
  // Over choices the history may be read back before choosing.
  return !e.dialog && e.eventLoopDepth == 0 && !e.Part<TextHistory>().Empty() &&
         StoryWaitsForReader(e.window, kHoldChoices);
}

bool OpenHistory(Engine& e) {
  if (e.Part<HistoryScreen>().Open() || !HistoryAvailable(e)) return false;
  HistoryScreen& h = e.Part<HistoryScreen>();
  // A snapshot: text drawn while the history is open does not appear until it is opened again.
  h.lines = e.Part<TextHistory>().Lines();
  TakeBackdrop(e);
  // Opens at the end, so the newest text is in view.
  h.top = LastTop(e);
  h.overlay.visible = true;
  Redraw(e);
  return true;
}

void CloseHistory(Engine& e) {
  HistoryScreen& h = e.Part<HistoryScreen>();
  if (!h.Open()) return;
  h.overlay.visible = false;
  h.lines.clear();
  // Frees the backdrop and marks the screen dirty, so the scene shows again.
  h.backdrop = Image();
  e.MarkDirty();
}

void ScrollHistory(Engine& e, int lines) {
  HistoryScreen& h = e.Part<HistoryScreen>();
  // Clamped, and no redraw when nothing moves, e.g. Up at top 0.
  const int top = std::clamp(h.top + lines, 0, LastTop(e));
  if (top == h.top) return;
  h.top = top;
  Redraw(e);
}

bool HistoryKeyDown(Engine& e, int keyCode) {
  HistoryScreen& h = e.Part<HistoryScreen>();
  // While closed, only PageUp is taken, and only when the history opens; other keys return false
  // and go on to the game.
  if (!h.Open()) return keyCode == kKeyPageUp && OpenHistory(e);
  // A page scroll keeps one line of overlap, and moves at least one line.
  const int page = std::max(1, HistoryPageLines(e) - 1);
  switch (keyCode) {
    case kKeyEscape:
      CloseHistory(e);
      break;
    case kKeyUp:
      ScrollHistory(e, -1);
      break;
    case kKeyDown:
      ScrollHistory(e, 1);
      break;
    case kKeyPageUp:
      ScrollHistory(e, -page);
      break;
    case kKeyPageDown:
      // Past the end it closes, as the wheel does.
      if (h.top >= LastTop(e))
        CloseHistory(e);
      else
        ScrollHistory(e, page);
      break;
    case kKeyHome:
      ScrollHistory(e, -h.top);
      break;
    case kKeyEnd:
      ScrollHistory(e, LastTop(e) - h.top);
      break;
    default:
      break;
  }
  // Every key is taken while open, even ones with no case here.
  return true;
}

bool HistoryWheel(Engine& e, int steps) {
  HistoryScreen& h = e.Part<HistoryScreen>();
  // While closed, only wheel up (negative steps) opens the history.
  if (!h.Open()) return steps < 0 && OpenHistory(e);
  if (steps > 0 && h.top >= LastTop(e))
    CloseHistory(e);
  else
    ScrollHistory(e, steps * kWheelLines);
  return true;
}

bool HistoryMouseDown(Engine& e, int button) {
  if (!e.Part<HistoryScreen>().Open()) return false;
  // The right button closes; other buttons are taken with no effect.
  if (button == kRightButton) CloseHistory(e);
  return true;
}

void mnuHistory_Click(Engine& e) {
  // Beeps only when the history is closed and cannot be opened.
  if (!e.Part<HistoryScreen>().Open() && !OpenHistory(e)) e.platform.Beep();
}

}  // namespace zurik
