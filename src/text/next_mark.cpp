/*
 * Shows, places, hides and blinks the next mark, the lblNext pair whose element 0 is the shadow
 * and element 1 the face. A line waiting for the reader has mTypePos at -1, and only then does the
 * timer blink the pair; at any other position each tick hides it.
 */
#include "text/next_mark.h"

#include "kernel/engine.h"
#include "text/text_layout.h"
#include "text/text_window.h"

namespace zurik {

void SetNextMarkCaption(Engine& e, const char* caption) {
  for (Surface& label : e.controls.lblNext) label.caption = caption;
}

void PlaceNextMark(Engine& e) {
  Surface& shadow = e.controls.lblNext[0];
  Surface& face = e.controls.lblNext[1];
  face.left = e.globals.gTextX;
  face.top = e.globals.gTextY;
  shadow.left = e.globals.gTextX + kShadowOffset;
  shadow.top = e.globals.gTextY + kShadowOffset;
}

void HideNextMark(Engine& e) {
  for (Surface& label : e.controls.lblNext) {
    // Only a label whose visibility actually changes marks the screen dirty.
    if (!label.visible) continue;
    label.visible = false;
    e.MarkDirty();
  }
}

bool NextMarkIdle(const Engine& e) {
  return e.window.mTypePos != -1 && !e.controls.lblNext[0].visible &&
         !e.controls.lblNext[1].visible;
}

void tmrNext_Timer(Engine& e) {
  if (e.window.mTypePos != -1) {
    HideNextMark(e);
    return;
  }
  for (Surface& label : e.controls.lblNext) label.visible = !label.visible;
  e.MarkDirty();
}

}  // namespace zurik
