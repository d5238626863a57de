/*
 * Places the main window's controls at fixed positions for a 640x480 client area, once
 * SizeClientArea has sized it.
 */
#include "shell/layout.h"

#include "shell/engine.h"
#include "settings/display.h"

namespace zurik {

void LayOutWindow(Engine& e) {
  Controls& c = e.c;
  SizeClientArea(e);
  const int clientW = 640;
  const int clientH = 480;

  Move(c.MainPicture, 0, 0, clientW, clientH);
  SetSize(c.Brush, 8, 8);
  Move(c.PicText, 0, 0, clientW, clientH);
  c.PicText.font.points = 18;
  Move(c.PicTextBuffer, 0, 0, c.PicText.width, c.PicText.height);
  Move(c.PicSelect, c.PicText.left, 296, c.PicText.width, 120);

  LabelPair* rows[] = {&c.lblSelect1, &c.lblSelect2, &c.lblSelect3};
  for (int i = 0; i < 3; ++i) {
    // The second label of each pair sits 2 pixels left of and above the first; the rows are 32
    // apart, at 16, 48 and 80.
    Move((*rows[i])[0], 0, 16 + 32 * i, c.PicText.width, 25);
    Move((*rows[i])[1], -2, 14 + 32 * i, c.PicText.width, 25);
  }
  Move(c.lblAddText[0], 0, 0, c.PicText.width, c.PicText.height);
  Move(c.lblAddText[1], -2, -2, c.PicText.width, c.PicText.height);

  // Centred with its design size 192x24, then given a height of 25.
  const int exitLeft = (clientW - 192) / 2;
  // This makes the exit label's left (640-192)/2 = 224 and its top (480-24)/2 = 228.
  const int exitTop = (clientH - 24) / 2;
  Move(c.lblExit[0], exitLeft, exitTop, 192, 25);
  Move(c.lblExit[1], exitLeft - 2, exitTop - 2, 192, 25);

  for (int i = 0; i < 3; ++i)
    Move(c.PicShiori[i], (c.MainPicture.width - 600) / 2, 40 + 132 * i, 600, 97);
  c.PicShioriTitle.left = (c.MainPicture.width - 327) / 2;
  c.PicShioriTitle.top = 3;
}

}  // namespace zurik
