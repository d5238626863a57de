#include "comforts/skip.h"

#include "comforts/comforts.h"
#include "kernel/engine.h"
#include "text/input.h"
#include "text/text_window.h"
#include "kernel/story_holds.h"

namespace zurik {

namespace {

// Where skip has to stop whatever was read: the reader decides there.
bool SkipStopsHere(const Engine& e) {
  return (StoryHolds(e.window) & (kHoldChoices | kHoldBookmarks | kHoldLiner)) != 0;
}

void StopToggle(Engine& e) {
  if (!e.Part<Comforts>().skipToggle) return;
  e.Part<Comforts>().skipToggle = false;
  ComfortsChanged(e);
}

}  // namespace

bool SkipOn(const Engine& e) {
  return e.Part<Comforts>().skipHeld || e.Part<Comforts>().skipToggle;
}

bool CurrentLineRead(const Engine& e) {
  const CurrentLine& line = e.current;
  return line.number > 0 && e.Part<Comforts>().read.Contains(line.file, line.number, line.text);
}

void SetSkipToggle(Engine& e, bool on) {
  e.Part<Comforts>().skipToggle = on;
  ComfortsChanged(e);
}

void SkipStep(Engine& e) {
  if (SkipStopsHere(e)) return StopToggle(e);
  const bool mayGoOn = e.Part<Comforts>().skipUnread || CurrentLineRead(e);
  if (ComfortMayGoOn(e)) {
    if (!mayGoOn) return StopToggle(e);
    Form_Click(e);
    if (e.Ended() || SkipStopsHere(e)) return;
  }
  // A line being typed: shown whole at once, by the typewriter itself, so it lays out exactly
  // as typed. Fast display switched on in the middle of a line holds the typewriter, and skip
  // with it.
  MainWindowState& m = e.window;
  if (m.mTypePos <= 0 || !e.timers[tmrText].enabled || e.dialog) return;
  if (!(e.Part<Comforts>().skipUnread || CurrentLineRead(e))) return StopToggle(e);
  while (m.mTypePos > 0) tmrText_Timer(e);
}

}  // namespace zurik
