/*
 * Carries out the flow commands on the engine's state and the reader's position: auto-advance,
 * pause, jump, a call with its return, exit, no-op and switching scenario files. Nearly every one
 * returns ReadOn so the reader goes straight on; CmdUnknown returns Stop.
 */
#include "base/text_util.h"
#include "script/arguments.h"
#include "script/commands.h"
#include "shell/engine.h"
#include "shell/services.h"
#include "text/text_window.h"

namespace zurik {

Then CmdReturn(Engine& e, const std::string& argument) {
  // Only the exact text "0" turns auto-advance off; any other argument, an empty one included,
  // turns it on.
  e.g.gAutoNext = AsFlag(argument != "0");
  return Then::ReadOn;
}

Then CmdWait(Engine& e, const std::string& argument) {
  e.m.mWait = ParseWaitArgument(argument);
  return Then::ReadOn;
}

Then CmdGoto(Engine& e, const std::string& argument) {
  SeekLabel(e, argument);
  ClearTextPage(e);
  return Then::ReadOn;
}

Then CmdCall(Engine& e, const std::string& argument) {
  // Positions are kept 1-based, so 0 means that no CALL has been made.
  e.m.mCallPos = static_cast<int32_t>(e.scn.Tell() + 1);
  return Dispatch(e, "GOTO", argument);
}

Then CmdEndCall(Engine& e, const std::string&) {
  if (e.m.mCallPos <= 0) throw ScenarioError("ENDCALL without a CALL before it");
  // The position was taken after the CALL line had been read, so reading resumes at the line that
  // follows the CALL.
  e.scn.Seek(static_cast<size_t>(e.m.mCallPos - 1));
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
  // The comparison ignores letter case, so the stored name changes only when the file differs
  // beyond case.
  if (!EqualsNoCase(file, e.g.gScnName)) e.g.gScnName = file;
  // Only these two names, compared case-sensitively, zero the flags, and flags 19 to 26 keep their
  // values.
  if (file == "open.scn" || file == "open_l.scn") {
    for (int i = 0; i < kFlagCount; ++i)
      if (i < 19 || i > 26) e.g.gFlags[i] = 0;
  }
  OpenScenario(e, file);
  // Without a label the file is read from its first line.
  if (label) SeekLabel(e, *label);
  // These lines reset the text cursor, the pending breaks and the text buffer, so the new file
  // begins on an empty page.
  e.g.gTextX = 0;
  e.g.gTextY = 0;
  e.m.mLineBreak = kFalse;
  e.m.mPageBreak = kFalse;
  Cls(e.c.PicTextBuffer);
  RefreshTextWindow(e);
  return Then::ReadOn;
}

}  // namespace zurik
