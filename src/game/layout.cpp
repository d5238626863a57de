/*
 * Places the main window's surfaces and labels at start-up. The client area is sized to the scene
 * first; then the scene picture, the text surface with its buffer and choice panel, the choice
 * rows, the added-text and exit labels and the bookmark slots are moved. Rectangles that are not
 * simply the whole text area come from the geometry helpers.
 */
#include "game/layout.h"

#include "display/display.h"
#include "kernel/engine.h"
#include "kernel/geometry.h"

namespace zurik {

namespace {

// A pair is a shadow label at [0] and a face label at [1]; the face rectangle is derived from the
// shadow's by geometry::Face.
void MovePair(LabelPair& pair, Rect shadow) {
  const Rect face = geometry::Face(shadow);
  Move(pair[0], shadow.left, shadow.top, shadow.width, shadow.height);
  Move(pair[1], face.left, face.top, face.width, face.height);
}

}  // namespace

void LayOutWindow(Engine& e) {
  Controls& c = e.controls;
  SizeClientArea(e, kSceneWidth, kSceneHeight);
  c.frmMainFont.points = 18;
  const int clientW = kSceneWidth;
  const int clientH = kSceneHeight;

  Move(c.MainPicture, 0, 0, clientW, clientH);
  SetSize(c.Brush, geometry::kBrushSize, geometry::kBrushSize);
  Move(c.PicText, 0, 0, clientW, clientH);
  c.PicText.font.points = 18;
  // The buffer and the choice panel take PicText's size, set just above, so PicText must be moved
  // before them.
  Move(c.PicTextBuffer, 0, 0, c.PicText.width, c.PicText.height);
  Move(c.PicSelect, c.PicText.left, geometry::kSelectTop, c.PicText.width, geometry::kSelectHeight);

  LabelPair* rows[] = {&c.lblSelect1, &c.lblSelect2, &c.lblSelect3};
  // Each of the three rows is placed from its index and the text width.
  for (int i = 0; i < 3; ++i) MovePair(*rows[i], geometry::SelectRow(i, c.PicText.width));
  MovePair(c.lblAddText, {0, 0, c.PicText.width, c.PicText.height});
  MovePair(c.lblExit, geometry::ExitLabel(clientW, clientH));

  for (int i = 0; i < 3; ++i) {
    const Rect slot = geometry::ShioriSlot(i, c.MainPicture.width);
    Move(c.PicShiori[i], slot.left, slot.top, slot.width, slot.height);
  }
  // Only the title's position is set; its size stays as it was.
  const Rect title = geometry::ShioriTitle(c.MainPicture.width);
  c.PicShioriTitle.left = title.left;
  c.PicShioriTitle.top = title.top;
}

}  // namespace zurik
