#include "bookmarks/shiori_screen.h"

#include <cstdio>

#include "bookmarks/shiori_file.h"
#include "bookmarks/shiori_title.h"
#include "script/reader.h"
#include "kernel/engine.h"
#include "kernel/graphics_library.h"
#include "kernel/raster.h"
#include "kernel/files.h"
#include "language/shown_language.h"
#include "translation/marks.h"
#include "translation/screens.h"
#include "text/text_window.h"

namespace zurik {

namespace {

constexpr const char* kNoData = "データがありません";
constexpr int kTintLevel = 100;

std::string SlotText(const Engine& e, int i) {
  const std::string& caption = e.window.mShioriCaption[static_cast<size_t>(i)];
  return ScreenText(e, screens::kBookmarks, "しおり" + std::to_string(i + 1)) + "　　" +
         (caption == kNoData ? ScreenText(e, screens::kBookmarks, caption) : caption) + "　　";
}

std::string TimeStamp(const std::optional<DateTime>& t) {
  if (!t) return "";
  char text[32];
  std::snprintf(text, sizeof text, "%04d/%02d/%02d %02d:%02d:%02d", t->year, t->month, t->day,
                t->hour, t->minute, t->second);
  return text;
}

// An unfilled rectangle with the corners (x1,y1) and (x2,y2), its lines `width` pixels wide
// inside them.
void DrawFrame(Image& image, int x1, int y1, int x2, int y2, int width, Rgb color) {
  FillBox(image, x1, y1, x2, y1 + width - 1, color);
  FillBox(image, x1, y2 - width + 1, x2, y2, color);
  FillBox(image, x1, y1, x1 + width - 1, y2, color);
  FillBox(image, x2 - width + 1, y1, x2, y2, color);
}

// The white (or highlighted) face of a slot panel: the inner frame and both texts. Pointer moves
// ask for it at every move; a face already in that colour would come out the same, so it is
// left as it is.
void DrawFace(Engine& e, int i, Rgb color) {
  Surface& panel = e.controls.PicShiori[static_cast<size_t>(i)];
  if (panel.foreColor == color) return;
  panel.foreColor = color;
  DrawFrame(panel.image, 2, 2, panel.width - 4, panel.height - 4, panel.drawWidth, color);
  TextOutAnsi(e, panel, SlotText(e, i), 38, 18);
  TextOutAnsi(e, panel, ClearCountText(e, i), 38, 57);
  e.MarkDirty();
}

void DrawTitle(Engine& e) {
  Surface& title = e.controls.PicShioriTitle;
  // Made at the first opening, and again when the language shown has changed since.
  const std::string text = ScreenText(e, screens::kBookmarks, kShioriTitle);
  std::string& made = e.Part<ShownLanguage>().bookmarkTitle;
  if (!title.picture || made != text) SetPicture(title, MakeShioriTitle(e.platform, text));
  made = text;
  // The letters are laid over the scene afresh at every opening; composing the image of an
  // earlier opening again would keep that opening's scene behind them.
  Cls(title);
  VorTransBlt(e, title, e.controls.MainPicture, title.width, title.height, title.left, title.top,
              title, title.width, title.height);
  title.visible = true;
}

void DrawSlot(Engine& e, int i) {
  Surface& panel = e.controls.PicShiori[static_cast<size_t>(i)];
  const Surface& scene = e.controls.MainPicture;
  BitBlt(panel.image, 0, 0, panel.width, panel.height, scene.image, panel.left, panel.top,
         RasterOp::SrcCopy);
  DrawFrame(panel.image, 4, 4, panel.width - 2, panel.height - 2, panel.drawWidth, kBlack);
  DrawFrame(panel.image, 2, 2, panel.width - 4, panel.height - 4, panel.drawWidth, kWhite);

  const std::string path = ShioriPath(e, ShioriName(i));
  bool holdsGame = false;
  // A slot without a file keeps the clear count last read for it in this run.
  if (FileExists(e, path)) {
    ReadShioriHeader(e, path);
    e.globals.gClearCounts[static_cast<size_t>(i)] = e.globals.gClearByte;
    holdsGame = e.globals.gSaveMark != 0;
  }
  e.window.mShioriCaption[static_cast<size_t>(i)] =
      holdsGame ? TimeStamp(FileWriteTime(e, path)) : kNoData;

  panel.foreColor = kBlack;
  TextOutAnsi(e, panel, SlotText(e, i), 40, 20);
  TextOutAnsi(e, panel, ClearCountText(e, i), 40, 59);
  DrawFace(e, i, kWhite);
  panel.visible = true;
}

// OK and Cancel with the question icon; the answer is kept in gResult as the platform's code.
bool Confirm(Engine& e, const std::string& text, const std::string& title) {
  const MsgAnswer answer = e.MessageBox(text, title, MsgIcon::Question, MsgButtons::OkCancel);
  e.globals.gResult = answer == MsgAnswer::Ok ? 1 : 2;
  return e.globals.gResult == 1;
}

// A bookmark that could not be written: the player is told, the old file is still there.
void TellNotWritten(Engine& e, const std::string& what, const std::string& title) {
  e.MessageBox(what + "\n前のしおりはそのまま残っています。", title, MsgIcon::Warning,
               MsgButtons::Ok);
}

std::string SlotTitle(const Engine& e, int i) {
  return "しおり" + std::to_string(i + 1) + " - " + e.caption;
}

void SaveInto(Engine& e, int i) {
  const std::string slot = "しおり" + std::to_string(i + 1);
  if (!Confirm(e, slot + "に保存します。よろしいですか？", SlotTitle(e, i))) return;
  e.globals.gSaveMark = 1;
  std::string error;
  if (!WriteShiori(e, ShioriName(i), error))
    TellNotWritten(e, slot + "に保存できませんでした。", SlotTitle(e, i));
  OpenShiori(e);
}

void LoadFrom(Engine& e, int i) {
  const std::string slot = "しおり" + std::to_string(i + 1);
  if (!Confirm(e, slot + "をロードします。よろしいですか？", SlotTitle(e, i))) return;
  ReadShiori(e, ShioriName(i));
  e.window.mLoadMode = kFalse;
  HideShioriScreen(e);
  RestoreScene(e);
  e.window.mShioriOpen = kFalse;
  e.globals.gSelCursor = 0;
  // Flag 255 is cleared on every load, whatever the bookmark stored: the game does so.
  e.globals.gFlags[255] = 0;
  // The stored scenario starts from its first line; nothing of the screen or the sound is
  // brought back by the load itself.
  RunCommand(e, "SCN", e.globals.gSaveMark != 0 ? e.globals.gScnName : "open_l.scn");
}

}  // namespace

std::string ClearCountText(const Engine& e, int slot) {
  return WithNumber(ScreenText(e, screens::kBookmarks, kClearCountText),
                    e.globals.gClearCounts[static_cast<size_t>(slot)]);
}

void DimSceneForScreen(Engine& e) {
  Controls& c = e.controls;
  Surface& scene = c.MainPicture;
  BitBlt(*e.globals.gBackDC, 0, 0, scene.width, scene.height, scene.image, 0, 0, RasterOp::SrcCopy);
  VorColorBlt(e, scene, scene.width, scene.height, kTintLevel);
  e.window.mTextWasVisible = AsFlag(c.PicText.visible);
  e.window.mSelWasVisible = AsFlag(c.PicSelect.visible);
}

void OpenShioriOverScene(Engine& e) {
  DimSceneForScreen(e);
  OpenShiori(e);
}

void OpenShiori(Engine& e) {
  Controls& c = e.controls;
  e.window.mShioriOpen = kTrue;
  c.PicText.visible = false;
  c.PicSelect.visible = false;
  for (LabelPair* pair : {&c.lblPrev, &c.lblInit})
    for (Surface& label : *pair) label.visible = true;
  CaptionLabel(e, c.lblPrev, screens::kBookmarks, kPrevCaption);
  CaptionLabel(e, c.lblInit, screens::kBookmarks, kInitCaption);
  DrawTitle(e);
  for (int i = 0; i < kShioriSlots; ++i) DrawSlot(e, i);
  e.globals.gSelCursor = 0;
  e.MarkDirty();
}

void PicShiori_MouseDown(Engine& e, int index, int button, int, int, int) {
  if (button != kLeftButton) return;
  if (e.window.mLoadMode == kTrue)
    LoadFrom(e, index);
  else
    SaveInto(e, index);
}

void PicShiori_MouseMove(Engine& e, int index) {
  DrawFace(e, index, kYellow);
}

void lblInit_Click(Engine& e, int) {
  if (!Confirm(e, "しおりをすべて初期化します。よろしいですか？", "しおりの初期化 - " + e.caption))
    return;
  std::string failed;
  for (int i = 0; i < kShioriSlots; ++i) {
    std::string error;
    if (!ClearShiori(e, ShioriPath(e, ShioriName(i)), error))
      failed += (failed.empty() ? "" : "、") + ("しおり" + std::to_string(i + 1));
  }
  if (!failed.empty())
    TellNotWritten(e, failed + "を初期化できませんでした。", "しおりの初期化 - " + e.caption);
  OpenShiori(e);
}

void lblInit_MouseMove(Engine& e, int) {
  e.controls.lblInit[1].foreColor = kYellow;
  e.MarkDirty();
}

void lblPrev_MouseMove(Engine& e, int) {
  e.controls.lblPrev[1].foreColor = kYellow;
  e.MarkDirty();
}

void UnhighlightShiori(Engine& e) {
  for (int i = 0; i < kShioriSlots; ++i) DrawFace(e, i, kWhite);
}

void HideShioriScreen(Engine& e) {
  Controls& c = e.controls;
  for (Surface& panel : c.PicShiori) panel.visible = false;
  c.PicShioriTitle.visible = false;
  for (LabelPair* pair : {&c.lblPrev, &c.lblInit})
    for (Surface& label : *pair) label.visible = false;
  e.MarkDirty();
}

// The scene as it was before the tint.
void RestoreScene(Engine& e) {
  Surface& scene = e.controls.MainPicture;
  BitBlt(scene.image, 0, 0, scene.width, scene.height, *e.globals.gBackDC, 0, 0, RasterOp::SrcCopy);
  e.MarkDirty();
}

}  // namespace zurik
