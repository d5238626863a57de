/*
 * Decides whether the main window may close and runs the shutdown. The settings and read lines are
 * saved first. Then the sound, CD, scenario file and scene copy are released, the display is
 * restored and every timer is stopped.
 */
#include <exception>
#include <string>

#include "comforts/comforts.h"
#include "shell/engine.h"
#include "shell/lifecycle.h"
#include "settings/display.h"
#include "settings/settings.h"
#include "sound/sound.h"

namespace zurik {

bool Form_QueryUnload(Engine& e) {
  // A quit that is already decided skips the beep and the question.
  if (e.g.gQuitNow == kTrue) return true;
  e.platform.Beep();
  return e.MessageBox("終了します。よろしいですか？", e.caption, MsgIcon::Question,
                      MsgButtons::OkCancel) == MsgAnswer::Ok;
}

void Form_Unload(Engine& e) {
  // A failing step is reported and skipped; the next one still runs, so the shutdown always ends.
  auto step = [&](const char* what, auto&& f) {
    try {
      f();
    } catch (const EngineQuit&) {
      // EngineQuit is rethrown, so a step that ends the engine ends the shutdown instead of being
      // logged.
      throw;
    } catch (const std::exception& error) {
      e.platform.Diagnostic(std::string("shutdown: ") + what + " failed: " + error.what());
    } catch (...) {
      e.platform.Diagnostic(std::string("shutdown: ") + what + " failed");
    }
  };
  step("writing the settings", [&] { SaveSettings(e); });
  step("keeping the read lines", [&] { SaveReadLines(e); });
  step("stopping the MIDI music", [&] { StopMidi(e); });
  step("stopping the wave sound", [&] { StopWave(e); });
  step("closing the CD", [&] {
    if (e.m.mCdOpen == kTrue) {
      SendMci(e, "stop cdaudio");
      SendMci(e, "close all");
    }
  });
  step("closing the scenario file", [&] {
    e.scn.Close();
    e.g.gScnFile = 0;
  });
  step("releasing the scene copy", [&] { e.g.gBackDC.reset(); });
  step("restoring the display", [&] {
    // gScreenW and gScreenH hold the desktop size read at start-up, so leaving full screen puts
    // that size back.
    if (e.g.gFullScreen == kTrue) ChangeResolution(e, e.g.gScreenW, e.g.gScreenH);
  });
  // Stopping a timer only clears its flag, so this needs no step.
  for (Timer& t : e.t) StopTimer(t);
}

}  // namespace zurik
