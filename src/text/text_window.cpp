#include "text/text_window.h"

#include "script/commands.h"
#include "shell/engine.h"
#include "shell/graphics_library.h"
#include "shell/raster.h"

namespace zurik {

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
}

Then CmdText(Engine& e, const std::string&) {
  return NotBuiltYet(e, "text line", Then::Stop);
}
Then CmdSelect(Engine& e, const std::string&) {
  return NotBuiltYet(e, "SELECT", Then::ReadOn);
}
Then CmdSelect1(Engine& e, const std::string&) {
  return NotBuiltYet(e, "SELECT1", Then::ReadOn);
}
Then CmdSelect2(Engine& e, const std::string&) {
  return NotBuiltYet(e, "SELECT2", Then::ReadOn);
}
Then CmdSelect3(Engine& e, const std::string&) {
  return NotBuiltYet(e, "SELECT3", Then::Stop);
}

void tmrText_Timer(Engine&) {}
void tmrNext_Timer(Engine&) {}

}  // namespace zurik
