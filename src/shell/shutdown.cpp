#include "shell/engine.h"
#include "shell/lifecycle.h"
#include "settings/display.h"
#include "settings/settings.h"
#include "sound/sound.h"

namespace zurik {

bool Form_QueryUnload(Engine& e) {
  if (e.g.gQuitNow == kTrue) return true;
  e.platform.Beep();
  return e.platform.MessageBox("終了します。よろしいですか？", e.caption, MsgIcon::Question,
                               MsgButtons::OkCancel) == MsgAnswer::Ok;
}

void Form_Unload(Engine& e) {
  // A failing step is skipped and the next one runs.
  auto step = [](auto&& f) {
    try {
      f();
    } catch (const EngineQuit&) {
      throw;
    } catch (...) {
    }
  };
  step([&] { SaveSettings(e); });
  step([&] { StopMidi(e); });
  step([&] { StopWave(e); });
  step([&] {
    if (e.m.mCdOpen == kTrue) {
      SendMci(e, "stop cdaudio");
      SendMci(e, "close all");
    }
  });
  step([&] {
    e.scn.Close();
    e.g.gScnFile = 0;
  });
  step([&] { e.g.gBackDC.reset(); });
  step([&] {
    if (e.g.gFullScreen == kTrue) ChangeResolution(e, e.g.gScreenW, e.g.gScreenH);
  });
  for (Timer& t : e.t) StopTimer(t);
}

}  // namespace zurik
