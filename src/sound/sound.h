#pragma once
#include <string>

#include "script/reader.h"

namespace zurik {

class Engine;

Then CmdMidi(Engine& e, const std::string& argument);
Then CmdWave(Engine& e, const std::string& argument);
Then CmdCda(Engine& e, const std::string& argument);

// An MCI command string without a reply; returns its error code (0 for success).
int SendMci(Engine& e, const std::string& command);
int CountCdTracks(Engine& e);
void StopMidi(Engine& e);
void StopWave(Engine& e);
void tmrMidiChk_Timer(Engine& e);

}  // namespace zurik
