/*
 * Builds every control of the main window and keeps each surface's image in step with its size and
 * loaded picture. InitSurface names, places and parents a surface, and the Controls constructor
 * calls it in stacking order, so each parent's children list runs bottom first. SetSize and Move
 * resize the image in the back colour. SetPicture always ends in Cls, so the image shows the new
 * picture at once.
 */
#include "kernel/surface.h"

#include <algorithm>

#include "kernel/geometry.h"
#include "kernel/tiles.h"

namespace zurik {

namespace {

// The colours given to surfaces that take the window's standard back and text colours.
constexpr Rgb kSystemWindow = kWhite;
constexpr Rgb kSystemText = kBlack;
const FontSpec kGothic18{"ＭＳ ゴシック", 18};
const FontSpec kPGothic18{"ＭＳ Ｐゴシック", 18};
const FontSpec kGothic14{"ＭＳ ゴシック", 14.25};

// Makes a label pair: the shadow at `shadow` in `shadowColor` and the face at `face` in white,
// both on the window back colour and both with the same caption and font.
void InitLabel(LabelPair& pair, const char* name, Surface* parent, Rect shadow, Rect face,
               Rgb shadowColor, const std::string& caption, bool visible,
               const FontSpec& font = kGothic18) {
  const std::string n = name;
  // The pair's names get "(0)" and "(1)" appended, so "lblExit" yields "lblExit(0)" and
  // "lblExit(1)".
  const std::string names[2] = {n + "(0)", n + "(1)"};
  // The shadow is added first so that it lies below the face in the parent's children.
  InitSurface(pair[0], names[0].c_str(), ControlKind::Label, parent, shadow, kSystemWindow,
              shadowColor, visible);
  InitSurface(pair[1], names[1].c_str(), ControlKind::Label, parent, face, kSystemWindow, kWhite,
              visible);
  for (Surface& s : pair) {
    s.caption = caption;
    s.font = font;
  }
}

}  // namespace

// Labels keep no image; every other kind gets an image of the rectangle's size filled with `back`.
void InitSurface(Surface& s, const char* name, ControlKind kind, Surface* parent, Rect r, Rgb back,
                 Rgb fore, bool visible) {
  s.name = name;
  s.kind = kind;
  s.parent = parent;
  s.left = r.left;
  s.top = r.top;
  s.width = r.width;
  s.height = r.height;
  s.backColor = back;
  s.foreColor = fore;
  s.visible = visible;
  if (kind != ControlKind::Label) s.image = Image(r.width, r.height, back);
  // The parent stores the surface's address, so a surface must stay where it is once added;
  // Controls cannot be copied for this reason. The order of these calls sets the drawing order.
  if (parent) parent->children.push_back(&s);
}

Controls::Controls() {
  // MainPicture has no parent; it reaches the window through windowChildren below.
  InitSurface(MainPicture, "MainPicture", ControlKind::Picture, nullptr, kSceneRect, kWhite, kBlack,
              true);
  // Lowest first: the labels and the liner picture lie below the surfaces.
  InitLabel(lblExit, "lblExit", &MainPicture, geometry::ExitLabel(),
            geometry::Face(geometry::ExitLabel()), kSystemText, kExitCaption, false);
  InitLabel(lblInit, "lblInit", &MainPicture, {444, 425, 168, 24}, {442, 423, 168, 24}, kSystemText,
            kInitCaption, false);
  InitLabel(lblPrev, "lblPrev", &MainPicture, {18, 425, 81, 33}, {16, 423, 81, 33}, kSystemText,
            kPrevCaption, false);
  InitSurface(imgStaff, "imgStaff", ControlKind::Picture, &MainPicture, {328, 40, 283, 400},
              kSystemWindow, kSystemText, false);
  InitSurface(PicShioriTitle, "PicShioriTitle", ControlKind::Picture, &MainPicture,
              geometry::ShioriTitle(), kSystemWindow, kSystemText, false);
  // Counting down adds slot 2 first, so slot 0 ends up topmost of the three.
  for (int i = 2; i >= 0; --i) {
    const std::string n = "PicShiori(" + std::to_string(i) + ")";
    InitSurface(PicShiori[i], n.c_str(), ControlKind::Picture, &MainPicture,
                geometry::ShioriSlot(i), MakeRgb(255, 192, 128), kSystemText, false);
    PicShiori[i].drawWidth = 2;
  }
  // The text window is added after the bookmark surfaces and so lies above them, covering the
  // whole scene.
  InitSurface(PicText, "PicText", ControlKind::Picture, &MainPicture, kSceneRect, kWhite, kWhite,
              false);
  InitSurface(PicSelect, "PicSelect", ControlKind::Picture, &MainPicture,
              {0, geometry::kSelectTop, kSceneWidth, geometry::kSelectHeight}, kWhite, kWhite,
              false);
  InitSurface(txtLiner, "txtLiner", ControlKind::Widget, &MainPicture, {16, 40, 297, 377},
              kSystemWindow, kSystemText, false);
  txtLiner.font = kGothic14;

  InitLabel(lblNext, "lblNext", &PicText, {0, 0, 25, 25}, {0, 0, 25, 25}, kBlack, "▼", false,
            kPGothic18);
  // This pair covers the whole text window; both halves are disabled just below.
  InitLabel(lblAddText, "lblAddText", &PicText, kSceneRect, geometry::Face(kSceneRect), kBlack, "",
            true);
  for (Surface& s : lblAddText) s.enabled = false;
  LabelPair* rows[] = {&lblSelect1, &lblSelect2, &lblSelect3};
  const char* rowNames[] = {"lblSelect1", "lblSelect2", "lblSelect3"};
  for (int i = 0; i < 3; ++i)
    InitLabel(*rows[i], rowNames[i], &PicSelect, geometry::SelectRow(i),
              geometry::Face(geometry::SelectRow(i)), kBlack, "", true);

  // The liner list hangs off the window directly and is listed after MainPicture, so it is drawn
  // above it.
  InitSurface(cmbLiner, "cmbLiner", ControlKind::Widget, nullptr, {328, 10, 283, 24}, kSystemWindow,
              kSystemText, false);
  cmbLiner.font = kGothic14;
  windowChildren = {&MainPicture, &cmbLiner};

  // The work surfaces have no parent and appear in no children list.
  InitSurface(PicTextBuffer, "PicTextBuffer", ControlKind::Picture, nullptr, kSceneRect,
              MakeRgb(128, 128, 255), kWhite, false);
  InitSurface(Master, "Master", ControlKind::Picture, nullptr, kSceneRect, kWhite, kBlack, false);
  InitSurface(PicChr, "PicChr", ControlKind::Picture, nullptr, kSceneRect, kWhite, kBlack, false);
  InitSurface(PicMask, "PicMask", ControlKind::Picture, nullptr, kSceneRect, kSystemWindow,
              kSystemText, false);
  InitSurface(PicMaskBak, "PicMaskBak", ControlKind::Picture, nullptr, kSceneRect, kSystemWindow,
              kSystemText, false);
  InitSurface(PicMaskBak2, "PicMaskBak2", ControlKind::Picture, nullptr, kSceneRect, kSystemWindow,
              kSystemText, false);
  InitSurface(Brush, "Brush", ControlKind::Picture, nullptr,
              {0, 0, geometry::kBrushSize, geometry::kBrushSize}, kWhite, kBlack, false);
  InitSurface(Pattern, "Pattern", ControlKind::Picture, nullptr, {0, 0, 128, 16}, kSystemWindow,
              kSystemText, false);
  InitSurface(Masking, "Masking", ControlKind::Picture, nullptr, {0, 0, 128, 16}, kSystemWindow,
              kSystemText, false);
  InitSurface(PicSnow, "PicSnow", ControlKind::Picture, nullptr, {0, 0, 96, 16}, kSystemWindow,
              kSystemText, false);
  // These take their size from each picture set on them (see SetPicture).
  for (Surface* s : {&Master, &PicChr, &PicMask, &PicSnow}) s->autoSize = true;
  // These hold pixels only once a figure is loaded or a dissolve sizes them, so their images are
  // made then rather than at start.
  for (Surface* s : {&PicChr, &PicMask, &PicMaskBak, &PicMaskBak2}) s->image = Image();
  for (Surface* s : {&PicText, &PicTextBuffer}) s->font = kGothic18;
  // Pattern is not auto-size, but its 128x16 image matches the dither picture's size, so Cls
  // shares the picture's pixels instead of copying them.
  SetPicture(Pattern, DitherTiles(false));
  SetPicture(Masking, DitherTiles(true));
}

// Negative sizes clamp to zero: SetSize(s, -5, 10) gives 0x10. A label only records the size,
// since it has no image.
void SetSize(Surface& s, int width, int height) {
  s.width = std::max(width, 0);
  s.height = std::max(height, 0);
  if (s.kind != ControlKind::Label) s.image.Resize(s.width, s.height, s.backColor);
}

void Move(Surface& s, int left, int top, int width, int height) {
  s.left = left;
  s.top = top;
  SetSize(s, width, height);
}

// Also resets the drawing position to the top-left corner.
void Cls(Surface& s) {
  s.currentX = 0;
  s.currentY = 0;
  // A picture that fills the surface is shown by sharing its pixels until the surface is drawn on.
  if (s.picture && s.picture->width == s.image.width && s.picture->height == s.image.height) {
    s.image.Share(*s.picture);
    return;
  }
  // Otherwise the back colour fills the image and the overlapping top-left part of the picture is
  // copied in. A 640x480 picture on a 320x240 image gives its top-left quarter; a 100x50 picture
  // on 200x100 leaves the rest in the back colour.
  s.image.Fill(s.backColor);
  if (!s.picture) return;
  const Image& p = *s.picture;
  const int w = std::min(p.width, s.image.width);
  for (int y = 0; y < std::min(p.height, s.image.height); ++y)
    std::copy(p.Row(y), p.Row(y) + w, s.image.Row(y));
}

// An auto-size surface is resized to the picture first, so the following Cls finds equal sizes and
// shares the pixels.
void SetPicture(Surface& s, std::shared_ptr<const Image> picture) {
  s.picture = std::move(picture);
  if (s.autoSize) SetSize(s, s.picture->width, s.picture->height);
  Cls(s);
}

// Wraps a copy of the image in a new shared picture.
void SetPicture(Surface& s, const Image& picture) {
  SetPicture(s, std::make_shared<const Image>(picture));
}

void CopyImageAsPicture(Surface& dest, const Surface& source) {
  // A source that still shows its own picture (a background just loaded) shares it.
  if (source.picture && *source.picture == source.image)
    SetPicture(dest, source.picture);
  else
    SetPicture(dest, source.image);
}

// Adds each ancestor's offset. A surface at (10,20) inside a parent at (5,5), whose own parent is
// at (0,40), lands at (15,65).
Point WindowOrigin(const Surface& s) {
  Point p{s.left, s.top};
  for (const Surface* a = s.parent; a; a = a->parent) {
    p.x += a->left;
    p.y += a->top;
  }
  return p;
}

}  // namespace zurik
