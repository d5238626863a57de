/*
 * Runs a scenario command by finding its word in a fixed table and calling its handler, and ends
 * any snow before each lookup. Dispatch returns the handler's Then unchanged. A line with no
 * command word goes to CmdText, and an unmatched word goes to CmdUnknown. IsCommandWord does the
 * same lookup without running anything.
 */
#include "bookmarks/bookmarks.h"
#include "effects/effects.h"
#include "liner/liner.h"
#include "script/commands.h"
#include "shell/engine.h"
#include "sound/sound.h"
#include "text/choices.h"
#include "text/text_window.h"

namespace zurik {

namespace {

struct Command {
  const char* word;
  CommandHandler run;
};

// Compared in this order; the first match runs.
constexpr Command kCommands[] = {
    {"LINER", CmdLiner},     {"SELECT", CmdSelect},   {"SNOW", CmdSnow},
    {"JISHIN", CmdJishin},   {"RETURN", CmdReturn},   {"WAIT", CmdWait},
    {"SLID", CmdSlid},       {"LOAD", CmdLoad},       {"SAVE", CmdSave},
    {"ZOOM", CmdZoom},       {"CALL", CmdCall},       {"ENDCALL", CmdEndCall},
    {"CCHR", CmdCchr},       {"EXIT", CmdExit},       {"TITLE", CmdNothing},
    {"AUTHOR", CmdNothing},  {"MEMO", CmdNothing},    {"RND", CmdRnd},
    {"RNDSCN", CmdRndScn},   {"*", CmdNothing},       {"SCN", CmdScn},
    {"CNT", CmdCnt},         {"LOOP", CmdLoop},       {"GOTO", CmdGoto},
    {"FLAG", CmdFlag},       {"FLG", CmdFlag},        {"MIDI", CmdMidi},
    {"WAVE", CmdWave},       {"CDA", CmdCda},         {"SELECT1", CmdSelect1},
    {"SELECT2", CmdSelect2}, {"SELECT3", CmdSelect3}, {"GCLS", CmdGcls},
    {"GRP", CmdGrp},         {"CHRGCLS", CmdChrGcls}, {"CHR", CmdChr},
    {"PUNCH", CmdPunch},     {"SCROLL", CmdScroll},
};

}  // namespace

Then Dispatch(Engine& e, const std::string& command, const std::string& argument) {
  // Snow lasts until the next command of any kind.
  if (e.t.tmrSnow.enabled) StopTimer(e.t.tmrSnow);
  // Words match whole, so "SELECT" never catches "SELECT1". The words must arrive in upper case,
  // as ParseLine makes them.
  for (const Command& c : kCommands)
    if (command == c.word) return c.run(e, argument);
  // The table holds no empty word, so a line without a command head always reaches CmdText here.
  if (command.empty()) return CmdText(e, argument);
  return CmdUnknown(e, argument);
}

bool IsCommandWord(const std::string& command) {
  for (const Command& c : kCommands)
    if (command == c.word) return true;
  return false;
}

// Writes the diagnostic, then hands back the ending the caller chose, so a stub reads on or stops
// as the finished command would.
Then NotBuiltYet(Engine& e, const char* command, Then then) {
  e.platform.Diagnostic(std::string("not built yet: ") + command);
  return then;
}

}  // namespace zurik
