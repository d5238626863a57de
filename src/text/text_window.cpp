#include "text/text_window.h"

#include <cmath>
#include <cstdint>

#include "base/text_util.h"
#include "comforts/comforts.h"
#include "shell/engine.h"
#include "shell/graphics_library.h"
#include "shell/menu.h"
#include "shell/raster.h"
#include "text/text_layout.h"

namespace zurik {

namespace {

// mTypePos counts characters in 16 bits and must still reach one past the last character.
constexpr size_t kMaxLineChars = INT16_MAX - 1;

bool FastTextDisplay(Engine& e) {
  const MenuItem* item = FindMenuItem(e.menus, "mnuTxtSpeed");
  return item && item->checked;
}

}  // namespace

int TextLineHeight(const FontSpec& font) {
  return static_cast<int>(std::lround(font.points * 96.0 / 72.0));
}

void TextOutAnsi(Engine& e, Surface& s, std::string_view text, int x, int y) {
  e.platform.DrawText(s.image, x, y, text, s.font, s.foreColor);
}

void DrawShadowedText(Engine& e, std::string_view text, int x, int y) {
  Surface& buffer = e.c.PicTextBuffer;
  Surface& window = e.c.PicText;
  const Rgb face = buffer.foreColor;
  buffer.foreColor = window.foreColor = kBlack;
  TextOutAnsi(e, buffer, text, x + kShadowOffset, y + kShadowOffset);
  TextOutAnsi(e, window, text, x + kShadowOffset, y + kShadowOffset);
  buffer.foreColor = window.foreColor = face;
  TextOutAnsi(e, buffer, text, x, y);
  TextOutAnsi(e, window, text, x, y);
  e.MarkDirty();
  e.history.Drew(text, y);
}

void RefreshTextWindow(Engine& e) {
  Surface& text = e.c.PicText;
  BitBlt(text.image, 0, 0, text.width, text.height, e.c.MainPicture.image, text.left, text.top,
         RasterOp::SrcCopy);
  VorColorBlt(e, text, text.width, text.height, 100);
  VorTransBlt(e, text, text, text.width, text.height, 0, 0, e.c.PicTextBuffer,
              e.c.PicTextBuffer.width, e.c.PicTextBuffer.height);
}

void ClearTextPage(Engine& e) {
  e.g.gTextX = 0;
  e.g.gTextY = 0;
  Cls(e.c.PicTextBuffer);
  RefreshTextWindow(e);
  e.history.PageCleared();
}

Then CmdText(Engine& e, const std::string& text) {
  // One pass, so a "$" inside the name stays as it is.
  std::string line;
  for (char ch : text) {
    if (ch == '$')
      line += e.g.gPlayerName;
    else
      line += ch;
  }
  e.m.mText = ToUtf32(line);
  if (e.m.mText.size() > kMaxLineChars) e.m.mText.resize(kMaxLineChars);
  TextLineShown(e, e.m.mText);
  e.c.PicText.visible = true;
  e.MarkDirty();
  if (FastTextDisplay(e))
    DrawTextFast(e);
  else
    e.m.mTypePos = 1;
  return Then::Stop;
}

void mnuTxtSpeed_Click(Engine& e) {
  const bool fast = !FastTextDisplay(e);
  SetMenuChecked(e, "mnuTxtSpeed", fast);
  if (fast)
    StopTimer(e.t.tmrText);
  else
    StartTimer(e, e.t.tmrText);
}

}  // namespace zurik
