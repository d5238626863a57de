#pragma once
#include <string>

#include "script/reader.h"

namespace zurik {

class Engine;

using CommandHandler = Then (*)(Engine& e, const std::string& argument);

// Flow commands.
Then CmdReturn(Engine& e, const std::string& argument);
Then CmdWait(Engine& e, const std::string& argument);
Then CmdCall(Engine& e, const std::string& argument);
Then CmdEndCall(Engine& e, const std::string& argument);
Then CmdExit(Engine& e, const std::string& argument);
Then CmdNothing(Engine& e, const std::string& argument);
Then CmdScn(Engine& e, const std::string& argument);
Then CmdGoto(Engine& e, const std::string& argument);
Then CmdUnknown(Engine& e, const std::string& argument);

// Flags, counters and random branches.
Then CmdRnd(Engine& e, const std::string& argument);
Then CmdRndScn(Engine& e, const std::string& argument);
Then CmdCnt(Engine& e, const std::string& argument);
Then CmdLoop(Engine& e, const std::string& argument);
Then CmdFlag(Engine& e, const std::string& argument);

// A command whose subsystem is not there yet: says so on standard error and ends as the
// command will.
Then NotBuiltYet(Engine& e, const char* command, Then then);

}  // namespace zurik
