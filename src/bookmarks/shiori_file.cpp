/*
 * Reads and writes the fixed-size bookmark records of the save slots, and maps a record's scenario
 * number to a file name through gScnTable. Every read goes through ReadRecord, which pads short
 * files with zeros, and every write goes through WriteRecord, which builds the record from Globals
 * and keeps any bytes the old file has after it. InitScnTable must fill gScnTable before
 * ReadShiori or WriteShiori use it.
 */
#include "bookmarks/shiori_file.h"

#include <algorithm>

#include "kernel/engine.h"

namespace zurik {

namespace {

// Offsets inside the record: flag 26 goes to byte 2, and flags 19 to 25 go to bytes 5 to 11.
constexpr size_t kClearCountAt = 2;
constexpr size_t kScnIndexAt = 3;
constexpr size_t kFlagsAt = 5;
constexpr int kFirstKeptFlag = 19;
constexpr int kClearCountFlag = 26;
constexpr const char* kTitleScenario = "open_l.scn";

// The file's bytes, at least a record's worth: a short or missing file reads as zeros beyond
// its end, so such a slot is an empty one.
std::string ReadRecord(Engine& e, const std::string& path) {
  // A file that cannot be read counts as no bytes, and the padding below then makes gSaveMark read
  // as 0.
  std::string bytes = e.platform.ReadFileBytes(path).value_or("");
  // A 5-byte file comes back as 12 bytes, with bytes 5 to 11 zero; a longer file keeps its full
  // length.
  bytes.resize(std::max(bytes.size(), kShioriSize), '\0');
  return bytes;
}

// Little-endian and signed: the bytes 0xFE, 0xFF give 0xFFFE, which is -2.
int16_t GetShort(const std::string& bytes, size_t at) {
  const auto lo = static_cast<uint8_t>(bytes[at]);
  const auto hi = static_cast<uint8_t>(bytes[at + 1]);
  return static_cast<int16_t>(static_cast<uint16_t>(lo | hi << 8));
}

// The inverse of GetShort: -2 is stored as 0xFE, then 0xFF.
void PutShort(std::string& bytes, size_t at, int16_t value) {
  const auto v = static_cast<uint16_t>(value);
  bytes[at] = static_cast<char>(v & 0xFF);
  bytes[at + 1] = static_cast<char>(v >> 8);
}

bool WriteRecord(Engine& e, const std::string& path, std::string& error) {
  const Globals& g = e.globals;
  std::string record(kShioriSize, '\0');
  PutShort(record, 0, g.gSaveMark);
  record[kClearCountAt] = static_cast<char>(g.gFlags[kClearCountFlag]);
  PutShort(record, kScnIndexAt, g.gScnIndex);
  for (int k = 0; k < 7; ++k)
    record[kFlagsAt + k] = static_cast<char>(g.gFlags[kFirstKeptFlag + k]);
  // Only the record is replaced; whatever follows it in the file stays.
  if (const auto old = e.platform.ReadFileBytes(path); old && old->size() > kShioriSize)
    record += old->substr(kShioriSize);
  // On failure, the reason reaches the caller through `error` and also goes to the diagnostic
  // output.
  if (e.platform.ReplaceFile(path, record, error)) return true;
  e.platform.Diagnostic(path + ": cannot write the bookmark: " + error);
  return false;
}

}  // namespace

std::string ShioriName(int slot) {
  return "zurik" + std::to_string(slot) + ".sav";
}

std::string ShioriPath(Engine& e, const std::string& name) {
  const std::string folder = e.platform.SaveFolder();
  // With no such file yet, the folder and the name joined as they are give the path a new file is
  // written to.
  return e.platform.FindFile(folder, name).value_or(folder + name);
}

void ReadShioriHeader(Engine& e, const std::string& path) {
  // Only gSaveMark and gClearByte change and no flag is touched, so the slot panels can be drawn
  // without altering the game's flags.
  const std::string record = ReadRecord(e, path);
  e.globals.gSaveMark = GetShort(record, 0);
  e.globals.gClearByte = static_cast<uint8_t>(record[kClearCountAt]);
}

void ReadShiori(Engine& e, const std::string& name) {
  const std::string record = ReadRecord(e, ShioriPath(e, name));
  Globals& g = e.globals;
  g.gSaveMark = GetShort(record, 0);
  g.gFlags[kClearCountFlag] = static_cast<uint8_t>(record[kClearCountAt]);
  g.gScnIndex = GetShort(record, kScnIndexAt);
  for (int k = 0; k < 7; ++k)
    g.gFlags[kFirstKeptFlag + k] = static_cast<uint8_t>(record[kFlagsAt + k]);
  // 30 (a scenario outside the table), an empty entry of the table or a damaged index has no
  // scenario to go to: such a bookmark starts the title, as an empty slot does.
  const bool known = g.gScnIndex >= 0 && g.gScnIndex < kScnTableSize &&
                     !g.gScnTable[static_cast<size_t>(g.gScnIndex)].empty();
  // For example, a stored index 3 gives "master.scn", and index 2, an empty entry, gives
  // "open_l.scn".
  g.gScnName = known ? g.gScnTable[static_cast<size_t>(g.gScnIndex)] : kTitleScenario;
}

bool WriteShiori(Engine& e, const std::string& name, std::string& error) {
  Globals& g = e.globals;
  // Index 0 names "open.scn" in the table, so such a bookmark later loads that file.
  if (g.gScnName.empty()) {
    g.gScnIndex = 0;  // started from the command line
  } else {
    g.gScnIndex = 0;
    // An exact-name search: "rik_1.scn" stops at 5, and a name absent from the table leaves
    // gScnIndex at kScnTableSize, which ReadShiori treats as no scenario.
    while (g.gScnIndex < kScnTableSize &&
           g.gScnTable[static_cast<size_t>(g.gScnIndex)] != g.gScnName)
      ++g.gScnIndex;
  }
  return WriteRecord(e, ShioriPath(e, name), error);
}

bool ClearShiori(Engine& e, const std::string& path, std::string& error) {
  Globals& g = e.globals;
  // The values in memory are zeroed as well as the file, and gSaveMark 0 makes the slot read as
  // empty.
  g.gSaveMark = 0;
  g.gScnIndex = 0;
  for (int f = kFirstKeptFlag; f <= kClearCountFlag; ++f) g.gFlags[f] = 0;
  return WriteRecord(e, path, error);
}

std::optional<DateTime> FileWriteTime(Engine& e, const std::string& path) {
  return e.platform.FileWriteTime(path);
}

void InitScnTable(Engine& e) {
  static const char* const kNames[kScnTableSize] = {"open.scn",   "ending2.scn",
                                                    "",           "master.scn",
                                                    "rik.scn",    "rik_1.scn",
                                                    "rik_1a.scn", "rik_1b.scn",
                                                    "rik_2.scn",  "rik_2a.scn",
                                                    "rik_2b.scn", "rik_3.scn",
                                                    "rik_3a.scn", "rik_4.scn",
                                                    "rik_5.scn",  "rik_5a.scn",
                                                    "rik_5b.scn", "rik_5d.scn",
                                                    "rik_6.scn",  "rik_6a.scn",
                                                    "rik_6b.scn", "ending.scn",
                                                    "open_l.scn", "",
                                                    "",           "",
                                                    "",           "",
                                                    "",           ""};
  // A bookmark stores only a position in this table, so moving or inserting a name changes which
  // scenario existing bookmark files load.
  for (int i = 0; i < kScnTableSize; ++i) e.globals.gScnTable[i] = kNames[i];
}

}  // namespace zurik
