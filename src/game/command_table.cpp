/*
 * Gives access to the game's single command table, built once from the ordered kCommands list
 * together with CmdText, CmdUnknown and the StopSnow hook. Several names can share a handler, as
 * FLAG and FLG do, or can map to CmdNothing, as TITLE, AUTHOR, MEMO and "*" do.
 */
#include "game/command_table.h"

#include "bookmarks/bookmarks.h"
#include "effects/effects.h"
#include "flow/flow_commands.h"
#include "kernel/engine.h"
#include "liner/liner.h"
#include "sound/sound.h"
#include "text/choices.h"
#include "text/text_window.h"

namespace zurik {

namespace {

using enum LineCheck;

// Compared in this order; the first match runs.
constexpr Command kCommands[] = {
    {"LINER", CmdLiner, Liner},
    {"SELECT", CmdSelect, SelectPanel},
    {"SNOW", CmdSnow, Waits},
    {"JISHIN", CmdJishin, Reads},
    {"RETURN", CmdReturn, Reads},
    {"WAIT", CmdWait, WaitTime},
    {"SLID", CmdSlid, Slide},
    {"LOAD", CmdLoad, Load},
    {"SAVE", CmdSave, Waits},
    {"ZOOM", CmdZoom, Zoom},
    {"CALL", CmdCall, Call},
    {"ENDCALL", CmdEndCall, EndCall},
    {"CCHR", CmdCchr, Figure},
    {"EXIT", CmdExit, Exit},
    {"TITLE", CmdNothing, Reads},
    {"AUTHOR", CmdNothing, Reads},
    {"MEMO", CmdNothing, Reads},
    {"RND", CmdRnd, RandomJump},
    {"RNDSCN", CmdRndScn, RandomScenario},
    {"*", CmdNothing, Reads},
    {"SCN", CmdScn, Scenario},
    {"CNT", CmdCnt, Counter},
    {"LOOP", CmdLoop, Loop},
    {"GOTO", CmdGoto, Jump},
    {"FLAG", CmdFlag, Flag},
    {"FLG", CmdFlag, Flag},
    {"MIDI", CmdMidi, SoundFile},
    {"WAVE", CmdWave, SoundFile},
    {"CDA", CmdCda, CdTrack},
    {"SELECT1", CmdSelect1, ChoiceRow1},
    {"SELECT2", CmdSelect2, ChoiceRow2},
    {"SELECT3", CmdSelect3, ChoiceRow3},
    {"GCLS", CmdGcls, Transition},
    {"GRP", CmdGrp, Picture},
    {"CHRGCLS", CmdChrGcls, Reads},
    {"CHR", CmdChr, Figure},
    {"PUNCH", CmdPunch, Reads},
    {"SCROLL", CmdScroll, Scroll},
};

// Snow lasts until the next command of any kind.
void StopSnow(Engine& e) {
  // Testing enabled first means StopTimer is called only while snow is actually falling, not
  // before every command.
  if (e.timers[tmrSnow].enabled) StopTimer(e.timers[tmrSnow]);
}

}  // namespace

// Every call returns a reference to the same object.
const CommandTable& GameCommands() {
  // A function-local static is built on the first call only, and C++ makes that initialization
  // happen once even under concurrent first calls.
  static const CommandTable table{kCommands, CmdText, CmdUnknown, StopSnow};
  return table;
}

}  // namespace zurik
