/*
 * Confirms closing and then runs the shutdown. Form_QueryUnload asks the player unless a quit is
 * already forced. Form_Unload runs its steps in a fixed order, each guarded so a failure is only
 * reported. Settings and read lines are written before sound, CD, scenario file, scene copy and
 * display are released, and every timer is stopped last.
 */
#include "game/shutdown.h"

#include <exception>
#include <string>

#include "comforts/comforts.h"
#include "kernel/engine.h"
#include "kernel/window_close.h"
#include "display/display.h"
#include "game/settings_sections.h"
#include "sound/sound.h"
#include "script/scenario_file.h"

namespace zurik {

bool Form_QueryUnload(Engine& e) {
  // A forced quit skips the question and the beep.
  if (e.globals.gQuitNow == kTrue) return true;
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
      // EngineQuit passes through so a quit raised inside a step still unwinds the caller; any
      // other exception is reported and the sequence goes on.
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
    if (e.window.mCdOpen == kTrue) {
      SendMci(e, "stop cdaudio");
      SendMci(e, "close all");
    }
  });
  step("closing the scenario file", [&] {
    e.Part<ScenarioFile>().Close();
    e.globals.gScnFile = 0;
  });
  step("releasing the scene copy", [&] { e.globals.gBackDC.reset(); });
  step("restoring the display", [&] {
    // Full screen is left by returning to the desktop size recorded at start-up.
    if (e.globals.gFullScreen == kTrue) ChangeResolution(e, e.globals.gScreenW, e.globals.gScreenH);
  });
  // Timers are stopped outside the guarded steps.
  for (Timer& t : e.timers) StopTimer(t);
}

}  // namespace zurik
