#include "text/next_mark.h"

#include "shell/engine.h"
#include "text/text_layout.h"
#include "text/text_window.h"

namespace zurik {

void SetNextMarkCaption(Engine& e, const char* caption) {
  for (Surface& label : e.c.lblNext) label.caption = caption;
}

void PlaceNextMark(Engine& e) {
  Surface& shadow = e.c.lblNext[0];
  Surface& face = e.c.lblNext[1];
  face.left = e.g.gTextX;
  face.top = e.g.gTextY;
  shadow.left = e.g.gTextX + kShadowOffset;
  shadow.top = e.g.gTextY + kShadowOffset;
}

void HideNextMark(Engine& e) {
  for (Surface& label : e.c.lblNext) {
    if (!label.visible) continue;
    label.visible = false;
    e.MarkDirty();
  }
}

bool NextMarkIdle(const Engine& e) {
  return e.m.mTypePos != -1 && !e.c.lblNext[0].visible && !e.c.lblNext[1].visible;
}

void tmrNext_Timer(Engine& e) {
  if (e.m.mTypePos != -1) {
    HideNextMark(e);
    return;
  }
  for (Surface& label : e.c.lblNext) label.visible = !label.visible;
  e.MarkDirty();
}

}  // namespace zurik
