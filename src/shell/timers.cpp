/*
 * Sets up the main window's timers and starts and stops them. A started timer's due time is the
 * clock now plus its period. The period is the longer of its interval and the engine's
 * granularity.
 */
#include "shell/timers.h"

#include <algorithm>

#include "comforts/comforts.h"
#include "effects/effects.h"
#include "settings/about_dialog.h"
#include "shell/engine.h"
#include "shell/lifecycle.h"
#include "sound/sound.h"
#include "text/next_mark.h"
#include "text/text_window.h"

namespace zurik {

// Each entry gives the name, the interval in milliseconds, the start state, the handler and an
// optional idle test; tmrText, tmrNext and tmrMidiChk start enabled.
Timers::Timers()
    : tmrText{"tmrText", 1, true, tmrText_Timer, TypewriterIdle},
      tmrNext{"tmrNext", 300, true, tmrNext_Timer, NextMarkIdle},
      tmrGcls{"tmrGcls", 20, false, tmrGcls_Timer},
      tmrLogo{"tmrLogo", 1, false, tmrLogo_Timer},
      tmrMidiChk{"tmrMidiChk", 500, true, tmrMidiChk_Timer, MusicWatchIdle},
      tmrJishin{"tmrJishin", 100, false, tmrJishin_Timer},
      tmrSnow{"tmrSnow", 10, false, tmrSnow_Timer},
      tmrEff{"tmrEff", 10, false, tmrEff_Timer},
      tmrComfort{"tmrComfort", 1, false, tmrComfort_Timer, ComfortIdle} {}

void StartTimer(Engine& e, Timer& t) {
  if (t.enabled) return;  // enabling a running timer does not restart its count
  t.enabled = true;
  t.due = e.platform.TimeGetTime() + TimerPeriod(e, t);
}

uint64_t TimerPeriod(const Engine& e, const Timer& t) {
  // An interval of 1 with a granularity of 15 gives 15.
  return std::max(t.interval, e.timerGranularity);
}

void StopTimer(Timer& t) {
  t.enabled = false;
}

}  // namespace zurik
