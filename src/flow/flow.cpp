/*
 * Carries out the scenario flow commands: each takes the engine and the command's argument text
 * and returns Then::ReadOn so reading goes on, except CmdUnknown, which returns Then::Stop. CALL
 * keeps a one-based read position in the window state, and ENDCALL seeks back to it. SCN opens a
 * file and resets the text position, the breaks and the text buffer.
 */
#include "base/text_util.h"
#include "script/arguments.h"
#include "flow/flow_commands.h"
#include "kernel/engine.h"
#include "kernel/window_close.h"
#include "text/text_window.h"
#include "script/scenario_file.h"

namespace zurik {

Then CmdReturn(Engine& e, const std::string& argument) {
  e.globals.gAutoNext = AsFlag(argument != "0");
  return Then::ReadOn;
}

Then CmdWait(Engine& e, const std::string& argument) {
  e.window.mWait = ParseWaitArgument(argument);
  return Then::ReadOn;
}

Then CmdGoto(Engine& e, const std::string& argument) {
  SeekLabel(e, argument);
  ClearTextPage(e);
  return Then::ReadOn;
}

Then CmdCall(Engine& e, const std::string& argument) {
  // Positions are kept 1-based, so 0 means that no CALL has been made.
  e.window.mCallPos = static_cast<int32_t>(e.Part<ScenarioFile>().Tell() + 1);
  // The jump itself is left to the GOTO command, and CALL returns whatever GOTO returns.
  return Dispatch(e, "GOTO", argument);
}

Then CmdEndCall(Engine& e, const std::string&) {
  // mCallPos stays 0 until a CALL is made, so this test catches an ENDCALL before any CALL instead
  // of seeking to a wrapped position.
  if (e.window.mCallPos <= 0) throw ScenarioError("ENDCALL without a CALL before it");
  e.Part<ScenarioFile>().Seek(static_cast<size_t>(e.window.mCallPos - 1));
  return Then::ReadOn;
}

Then CmdExit(Engine& e, const std::string&) {
  QuitNow(e);
}

Then CmdNothing(Engine&, const std::string&) {
  return Then::ReadOn;
}

Then CmdUnknown(Engine&, const std::string&) {
  return Then::Stop;
}

Then CmdScn(Engine& e, const std::string& argument) {
  const auto [file, label] = SplitScnArgument(argument);
  if (!EqualsNoCase(file, e.globals.gScnName)) e.globals.gScnName = file;
  if (file == "open.scn" || file == "open_l.scn") {
    // Every flag except 19 to 26 is cleared: flag 20 keeps its value, while flag 18 becomes 0.
    for (int i = 0; i < kFlagCount; ++i)
      if (i < 19 || i > 26) e.globals.gFlags[i] = 0;
  }
  OpenScenario(e, file);
  if (label) SeekLabel(e, *label);
  e.globals.gTextX = 0;
  e.globals.gTextY = 0;
  e.window.mLineBreak = kFalse;
  e.window.mPageBreak = kFalse;
  Cls(e.controls.PicTextBuffer);
  RefreshTextWindow(e);
  return Then::ReadOn;
}

}  // namespace zurik
