#pragma once
#include <string>

namespace zurik {

class Engine;

// How a command ends: the chain reads the next line at once, or stops until someone calls
// NextLine again.
enum class Then { ReadOn, Stop };

// Reads scenario lines and runs them until a command stops the chain. Refuses to read while a
// line is typed, a transition runs, choices are up or the bookmark screen is open.
void NextLine(Engine& e);
// Moves to just after the first label line `label` (letter case ignored); an empty label is the
// start of the file. A label the file does not hold ends the program.
void SeekLabel(Engine& e, const std::string& label);
// The path of a data file of the game folder; a missing file ends the program.
std::string DataPath(Engine& e, const std::string& name);
// Opens `path` as the scenario file, closing the one before; false when it cannot be read.
bool OpenScenarioFile(Engine& e, const std::string& path, const std::string& displayName);
// Opens the game folder's scenario file `name` at its first line; a missing file ends the
// program, one that cannot be read fails the line.
void OpenScenario(Engine& e, const std::string& name);

// Runs one command and reads on when the command does.
void RunCommand(Engine& e, const std::string& command, const std::string& argument);
// Runs one command through the game's command table (see script/command_table.h) and tells how
// it ended; failures throw ScenarioError.
Then Dispatch(Engine& e, const std::string& command, const std::string& argument);
// After an effect: under RETURN other than "0", pause mWait milliseconds and read on.
Then ContinueAfterEffect(Engine& e);

// Tells the author on standard error what is wrong with the running line (file:line: what: text).
void ReportLine(Engine& e, const std::string& what);
// Reports a failure of the running line the way the reader does and ends the program.
[[noreturn]] void ScenarioFailure(Engine& e, const std::string& what);

}  // namespace zurik
