#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "script/reader.h"

namespace zurik {

class Engine;

// Scenario commands.
Then CmdMidi(Engine& e, const std::string& argument);
Then CmdWave(Engine& e, const std::string& argument);
Then CmdCda(Engine& e, const std::string& argument);

// The CDA argument read as the command reads it: OFF in any letter case stops the CD; a number
// names a track, and one that is 0, negative or has a fraction names none (nothing is
// returned). Anything else fails the line (ScenarioError).
bool IsOffArgument(const std::string& argument);
std::optional<int64_t> CdaTrackNumber(const std::string& argument);

// Sends an MCI command string and returns its code. With a buffer, the reply is written at its
// start and ended by a NUL, as the service fills a fixed-length text; the rest stays as it was.
int SendMci(Engine& e, const std::string& command, std::string* buffer = nullptr);
// A reply buffer's text up to its first NUL.
std::string CutAtNul(const std::string& buffer);

int OpenMidi(Engine& e, const std::string& path);
int PlayMidi(Engine& e);
int StopMidi(Engine& e);
int CloseMidi(Engine& e);
// Plays a wave file without waiting; true when it plays.
bool PlayWave(Engine& e, const std::string& path);
void StopWave(Engine& e);
int CountCdTracks(Engine& e);

// Every 500 ms: keeps the CD on the wanted track and starts MIDI music again when it ends.
void tmrMidiChk_Timer(Engine& e);
// True while a tick would do nothing: no CD track is wanted, and MIDI is off or no piece is
// open.
bool MusicWatchIdle(const Engine& e);

void mnuMidi_Click(Engine& e);
void mnuCDDA_Click(Engine& e);
void mnuWave_Click(Engine& e);

}  // namespace zurik
