#include <string>

#include "effects/effects.h"
#include "kernel/engine.h"

namespace zurik {
namespace {

constexpr uint32_t kPunchPauseMs = 50;

// The scene's place at rest: one pixel down in full screen.
int RestingTop(const Engine& e) {
  return e.globals.gFullScreen == kTrue ? 1 : 0;
}

void ShowAndPause(Engine& e) {
  e.Present();
  e.Sleep(kPunchPauseMs);
}

}  // namespace

Then CmdPunch(Engine& e, const std::string&) {
  Surface& scene = e.controls.MainPicture;
  scene.left -= 20;
  ShowAndPause(e);
  scene.left += 40;
  ShowAndPause(e);
  scene.left = 0;
  scene.top -= 20;
  ShowAndPause(e);
  scene.top += 40;
  ShowAndPause(e);
  scene.top = RestingTop(e);
  e.MarkDirty();
  return Then::ReadOn;
}

Then CmdJishin(Engine& e, const std::string&) {
  Timer& quake = e.timers[tmrJishin];
  // A second JISHIN while the scene shakes stops it, back in its place.
  if (quake.enabled) {
    StopTimer(quake);
    e.window.mQuakePhase = 0;
    e.controls.MainPicture.left = 0;
    e.MarkDirty();
  } else {
    StartTimer(e, quake);
  }
  return Then::ReadOn;
}

// Swings the scene between 2 pixels right and 2 pixels left of its place.
void tmrJishin_Timer(Engine& e) {
  Surface& scene = e.controls.MainPicture;
  switch (e.window.mQuakePhase) {
    case 0:
      scene.left += 2;
      e.window.mQuakePhase = 1;
      break;
    case 1:
      scene.left -= 4;
      e.window.mQuakePhase = 2;
      break;
    case 2:
      scene.left += 4;
      e.window.mQuakePhase = 1;
      break;
  }
  e.MarkDirty();
}

}  // namespace zurik
