#include "comforts/comforts.h"

#include "base/keys.h"
#include "comforts/auto_read.h"
#include "comforts/comfort_menu.h"
#include "comforts/read_aloud.h"
#include "comforts/skip.h"
#include "kernel/engine.h"
#include "kernel/timers.h"
#include "comforts/history_screen.h"
#include "kernel/story_holds.h"

namespace zurik {

namespace {

// Write the record now and then, so a crash loses little of it.
constexpr int kSaveEveryLines = 50;

// Any click or key stops auto-read and the skip toggle.
void StopRunningComforts(Engine& e) {
  Comforts& c = e.Part<Comforts>();
  if (!c.autoRead && !c.skipToggle) return;
  c.autoRead = false;
  c.autoWaitSince.reset();
  c.skipToggle = false;
  ComfortsChanged(e);
}

std::string ReadLinesPath(Engine& e) {
  const std::string folder = e.platform.PlayerDataFolder();
  return folder.empty() ? folder : folder + kReadLinesFileName;
}

}  // namespace

bool ComfortMayGoOn(const Engine& e) {
  return e.current.number > 0 && !e.timers[tmrLogo].enabled && !e.dialog &&
         StoryWaitsForReader(e.window);
}

bool ComfortsTakeKey(Engine& e, int keyCode, bool alt) {
  if (keyCode == kKeyCtrl) {
    if (e.Part<Comforts>().skipHeld) return true;  // the key repeats while held
    // Skip by holding Ctrl takes over from auto-read and the toggle.
    StopRunningComforts(e);
    e.Part<Comforts>().skipHeld = true;
    ComfortsChanged(e);
    return true;
  }
  const bool autoWasOn = e.Part<Comforts>().autoRead;
  StopRunningComforts(e);
  if (keyCode != kKeyA || alt) return false;  // the game's keys still do what they always did
  if (!autoWasOn) SetAutoRead(e, true);
  return true;
}

void ComfortsKeyUp(Engine& e, int keyCode) {
  if (keyCode != kKeyCtrl || !e.Part<Comforts>().skipHeld) return;
  e.Part<Comforts>().skipHeld = false;
  ComfortsChanged(e);
}

void ComfortsSeeMouseDown(Engine& e) {
  StopRunningComforts(e);
}

void LeavingLine(Engine& e) {
  StopSpeakingLine(e);
  const CurrentLine& line = e.current;
  if (line.number <= 0) return;
  Comforts& c = e.Part<Comforts>();
  if (c.read.Mark(line.file, line.number, line.text) && c.read.unsaved >= kSaveEveryLines)
    SaveReadLines(e);
}

void TextLineShown(Engine& e, const std::u32string& text) {
  Comforts& c = e.Part<Comforts>();
  c.textFile = e.current.file;
  c.textNumber = e.current.number;
  c.textChars = static_cast<int>(text.size());
  SpeakLine(e, text);
}

void tmrComfort_Timer(Engine& e) {
  // The story stands still while the reader looks back through the history.
  if (e.Part<HistoryScreen>().Open()) return;
  if (SkipOn(e))
    SkipStep(e);
  else if (e.Part<Comforts>().autoRead)
    AutoReadStep(e);
}

bool ComfortIdle(const Engine& e) {
  return !SkipOn(e) && !e.Part<Comforts>().autoRead;
}

void ComfortsChanged(Engine& e) {
  if (SkipOn(e) || e.Part<Comforts>().autoRead)
    StartTimer(e, e.timers[tmrComfort]);
  else
    StopTimer(e.timers[tmrComfort]);
  ShowComfortMenu(e);
}

void LoadReadLines(Engine& e) {
  const std::string path = ReadLinesPath(e);
  if (!path.empty()) e.Part<Comforts>().read.Load(e.platform.ReadFileBytes(path).value_or(""));
  e.Part<Comforts>().readLoaded = true;
}

void SaveReadLines(Engine& e) {
  Comforts& c = e.Part<Comforts>();
  const std::string path = ReadLinesPath(e);
  if (!c.readLoaded || c.read.unsaved == 0 || path.empty()) return;
  std::string error;
  if (e.platform.ReplaceFile(path, c.read.Bytes(), error))
    c.read.unsaved = 0;
  else
    e.platform.Diagnostic(path + ": cannot keep the read lines: " + error);
}

}  // namespace zurik
