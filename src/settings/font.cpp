#include "settings/font.h"

#include "shell/engine.h"

namespace zurik {

void ApplyFont(Engine& e) {
  Controls& c = e.c;
  std::vector<Surface*> targets = {&c.PicText, &c.PicTextBuffer, &c.MainPicture};
  for (LabelPair* pair : {&c.lblAddText, &c.lblSelect1, &c.lblSelect2, &c.lblSelect3, &c.lblExit})
    for (Surface& label : *pair) targets.push_back(&label);
  for (Surface* s : targets) s->font.name = e.g.gFontName;
  for (Surface* s : targets) s->font.points = 18;
  e.MarkDirty();
}

}  // namespace zurik
