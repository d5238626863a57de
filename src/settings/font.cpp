/*
 * Collects the fonts of the main window, the text window, its page buffer, the scene and both
 * surfaces of each story label, then sets the story font name and 18 points on every one.
 */
#include "settings/font.h"

#include "kernel/engine.h"

namespace zurik {

void ApplyFont(Engine& e) {
  Controls& c = e.controls;
  std::vector<FontSpec*> targets = {&c.frmMainFont, &c.PicText.font, &c.PicTextBuffer.font,
                                    &c.MainPicture.font};
  for (LabelPair* pair : {&c.lblAddText, &c.lblSelect1, &c.lblSelect2, &c.lblSelect3, &c.lblExit})
    for (Surface& label : *pair) targets.push_back(&label.font);
  for (FontSpec* f : targets) f->name = e.globals.gFontName;
  for (FontSpec* f : targets) f->points = 18;
  e.MarkDirty();
}

}  // namespace zurik
