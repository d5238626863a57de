#include "game/timer_table.h"

#include "comforts/comforts.h"
#include "dialogs/about_dialog.h"
#include "effects/effects.h"
#include "game/startup.h"
#include "kernel/timers.h"
#include "sound/sound.h"
#include "text/next_mark.h"
#include "text/text_window.h"

namespace zurik {

namespace {

struct TimerRow {
  TimerName name;
  Timer timer;
};

// Name, interval (ms), enabled at start, handler, and when a tick would change nothing. Timers
// due at the same moment tick in this order.
const TimerRow kTimerTable[] = {
    {tmrText, {"tmrText", 1, true, tmrText_Timer, TypewriterIdle}},
    {tmrNext, {"tmrNext", 300, true, tmrNext_Timer, NextMarkIdle}},
    {tmrGcls, {"tmrGcls", 20, false, tmrGcls_Timer}},
    {tmrLogo, {"tmrLogo", 1, false, tmrLogo_Timer}},
    {tmrMidiChk, {"tmrMidiChk", 500, true, tmrMidiChk_Timer, MusicWatchIdle}},
    {tmrJishin, {"tmrJishin", 100, false, tmrJishin_Timer}},
    {tmrSnow, {"tmrSnow", 10, false, tmrSnow_Timer}},
    {tmrEff, {"tmrEff", 10, false, tmrEff_Timer}},
    {tmrComfort, {"tmrComfort", 1, false, tmrComfort_Timer, ComfortIdle}},
};

}  // namespace

void AddTimers(Timers& timers) {
  for (const TimerRow& row : kTimerTable) timers.Add(row.name, row.timer);
}

}  // namespace zurik
