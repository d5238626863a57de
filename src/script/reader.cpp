#include "script/reader.h"

#include "base/cp932.h"
#include "base/text_util.h"
#include "script/command_table.h"
#include "script/line.h"
#include "script/scenario_file.h"
#include "kernel/engine.h"
#include "kernel/window_close.h"
#include "kernel/story_holds.h"

namespace zurik {

namespace {

// A chain gives the window a turn after this many lines or this much time, whichever comes
// first: a scenario looping without a wait (through blocking effects, too) must not freeze it,
// and a turn with nothing to do costs next to nothing beside this many lines.
constexpr int kLinesPerWindowTurn = 4096;
constexpr uint32_t kMsPerWindowTurn = 250;

// The reader reads on through a line drawn at once, a hidden text window and the liner screen:
// the steps that end those come back to it.
bool ReadingRefused(const Engine& e) {
  return !StoryWaitsForReader(e.window, kHoldFastDrawing | kHoldTextHidden | kHoldLiner);
}

}  // namespace

void ReportLine(Engine& e, const std::string& what) {
  const CurrentLine& l = e.current;
  if (l.number > 0)
    e.platform.Diagnostic(l.file + ":" + std::to_string(l.number) + ": " + what + ": " + l.text);
  else if (!l.file.empty())
    e.platform.Diagnostic(l.file + ": " + what);
  else
    e.platform.Diagnostic(what);
}

namespace {

Then ReadAndRun(Engine& e) {
  RawLine raw;
  do {
    if (e.Part<ScenarioFile>().AtEnd()) {
      e.current.number = 0;
      throw ScenarioError("end of file reached without EXIT");
    }
    raw = e.Part<ScenarioFile>().ReadLine();
  } while (raw.bytes.empty());

  const std::string text = DecodeCp932(raw.bytes);
  e.current = {e.Part<ScenarioFile>().Name(), raw.number, TrimSpaces(text)};
  const ParsedLine line = ParseLine(text);
  e.platform.TraceLine(e.current.file, raw.number, line.command, line.argument);
  return Dispatch(e, line.command, line.argument);
}

}  // namespace

void ScenarioFailure(Engine& e, const std::string& what) {
  ReportLine(e, what);
  e.MessageBox("シナリオ記述エラー\n\nEXIT:がありません", "Zu.Rik", MsgIcon::Warning,
               MsgButtons::Ok);
  QuitNow(e);
}

void NextLine(Engine& e) {
  if (!ReadingRefused(e)) TellLeavingLine(e);
  // Commands that finish at once come back here, so a chain of them is a loop, not a recursion.
  uint32_t lastTurn = e.platform.TimeGetTime();
  for (int lines = 1;; ++lines) {
    if (lines % kLinesPerWindowTurn == 0 ||
        e.platform.TimeGetTime() - lastTurn >= kMsPerWindowTurn) {
      e.ServeWindow();
      lastTurn = e.platform.TimeGetTime();
    }
    if (ReadingRefused(e)) return;
    e.MarkDirty();
    Then then = Then::Stop;
    try {
      then = ReadAndRun(e);
    } catch (const ScenarioError& err) {
      ScenarioFailure(e, err.what());
    }
    if (then == Then::Stop) return;
  }
}

Then Dispatch(Engine& e, const std::string& command, const std::string& argument) {
  const CommandTable& table = e.Part<CommandTable>();
  table.beforeEach(e);
  if (const Command* c = table.Find(command)) return c->run(e, argument);
  if (command.empty()) return table.text(e, argument);
  return table.unknown(e, argument);
}

void RunCommand(Engine& e, const std::string& command, const std::string& argument) {
  Then then = Then::Stop;
  try {
    then = Dispatch(e, command, argument);
  } catch (const ScenarioError& err) {
    ScenarioFailure(e, err.what());
  }
  if (then == Then::ReadOn) NextLine(e);
}

void SeekLabel(Engine& e, const std::string& label) {
  if (label.empty()) {
    e.Part<ScenarioFile>().Seek(0);
    return;
  }
  if (const auto pos = e.Part<ScenarioFile>().FindLabel(FoldCase(label))) {
    e.Part<ScenarioFile>().Seek(*pos);
    return;
  }
  ReportLine(e, "no label \"" + label + "\" in " + e.Part<ScenarioFile>().Name());
  e.MessageBox("シナリオ記述エラー\n\n無効なラベル名の指定があります", "Zu.Rik", MsgIcon::Warning,
               MsgButtons::Ok);
  QuitNow(e);
}

std::string DataPath(Engine& e, const std::string& name) {
  if (auto path = e.platform.FindFile(e.globals.gAppPath, name)) return *path;
  ReportLine(e, "missing file " + e.globals.gAppPath + name);
  FileMissing(e, name);
}

void OpenScenario(Engine& e, const std::string& name) {
  const std::string path = DataPath(e, name);
  if (!OpenScenarioFile(e, path, name)) throw ScenarioError("cannot read scenario file " + path);
}

bool OpenScenarioFile(Engine& e, const std::string& path, const std::string& displayName) {
  e.Part<ScenarioFile>().Close();
  e.globals.gScnFile = 0;
  auto bytes = e.platform.ReadFileBytes(path);
  if (!bytes) return false;
  e.Part<ScenarioFile>() = ScenarioFile(displayName, std::move(*bytes));
  e.globals.gScnFile = 1;
  return true;
}

Then ContinueAfterEffect(Engine& e) {
  if (e.globals.gAutoNext != kTrue) return Then::Stop;
  // A negative wait would block for ever as an unsigned count; it is no pause.
  if (e.window.mWait > 0) e.Sleep(static_cast<uint32_t>(e.window.mWait));
  return Then::ReadOn;
}

}  // namespace zurik
