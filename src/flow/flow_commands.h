/*
 * Declares the flow, flag, counter and random-branch command handlers. All of them share one
 * signature, taking the engine and the raw argument text and returning a Then. This lets the
 * command table hold each of them in the same kind of entry.
 */
#pragma once
#include <string>

#include "script/reader.h"

namespace zurik {

class Engine;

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

}  // namespace zurik
