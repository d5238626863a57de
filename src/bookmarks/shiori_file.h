#pragma once
#include <cstddef>
#include <optional>
#include <string>

#include "port/platform.h"

namespace zurik {

class Engine;

// A bookmark file is a 12-byte record, little-endian, with nothing around it:
//   0  2  signed   gSaveMark (1 a saved game, 0 an empty slot)
//   2  1  unsigned flag 26 (the clear count)
//   3  2  signed   gScnIndex (the scenario's index in gScnTable; 30 when it is not there)
//   5  7  unsigned flags 19 to 25
// Bytes after the record, if a file has any, are kept by every write.
constexpr size_t kShioriSize = 12;
constexpr int kShioriSlots = 3;

// "zurik0.sav" to "zurik2.sav".
std::string ShioriName(int slot);
// The full path of a bookmark file in the save folder; an existing file is found whatever the
// letter case of its name.
std::string ShioriPath(Engine& e, const std::string& name);

// gSaveMark and gClearByte from the start of the file; missing bytes read as zero.
void ReadShioriHeader(Engine& e, const std::string& path);
// The whole record into gSaveMark, flag 26, gScnIndex and flags 19 to 25, then gScnName from
// the scenario table; an index with no scenario there gives "open_l.scn".
void ReadShiori(Engine& e, const std::string& name);
// Works out gScnIndex from gScnName, then writes the record. False when the file could not be
// written: the old file stays as it was, the reason is on standard error and in `error`.
bool WriteShiori(Engine& e, const std::string& name, std::string& error);
// Zeroes gSaveMark, gScnIndex and flags 19 to 26, then writes that record as WriteShiori does.
bool ClearShiori(Engine& e, const std::string& path, std::string& error);
// The file's last write in local time.
std::optional<DateTime> FileWriteTime(Engine& e, const std::string& path);

// The scenario files a bookmark can name by number (gScnTable).
void InitScnTable(Engine& e);

}  // namespace zurik
