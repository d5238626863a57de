#pragma once
#include <string>
#include <string_view>

#include "port/sound_devices.h"

namespace zurik {

// Return codes of MCI command strings, with the numbers of the Windows service the game
// talked to; 0 is success.
enum MciCode : int {
  kMciOk = 0,
  kMciUnrecognizedKeyword = 259,
  kMciUnrecognizedCommand = 261,
  kMciHardware = 262,           // the device cannot do it now (play on a track of length zero)
  kMciInvalidDeviceName = 263,  // no such device, or the alias is not open
  kMciDeviceOpen = 265,         // the device is open already
  kMciBadInteger = 270,
  kMciMissingParameter = 273,
  kMciFileNotFound = 275,
  kMciOutOfRange = 282,
  kMciDuplicateAlias = 289,
  kMciBadTimeFormat = 293,
  kMciNoClosingQuote = 294,
  kMciInvalidFile = 296,
};

struct MciAnswer {
  int code = kMciOk;
  std::string reply;  // empty unless the command reports something
};

// Turns MCI command strings into calls on the platform's sound devices: the CD device
// "cdaudio" and one MIDI sequencer opened under an alias. Keywords ignore letter case; words
// are separated by blanks; a double-quoted word may hold blanks. Anything it does not know gets
// an error code. CD positions are written "tt:mm:ss:ff" (track, minutes, seconds, frames of
// 1/75 s) and a seek takes them back.
class Mci {
 public:
  MciAnswer Send(SoundDevices& devices, std::string_view command);

  // Whether a command to this device or alias would find it open.
  bool IsOpen(std::string_view device) const;

 private:
  bool cdOpen_ = false;
  std::string sequencerAlias_;  // empty while no MIDI file is open
};

std::string FormatCdPosition(CdPosition p);
// False when `text` is not a position as FormatCdPosition writes it.
bool ParseCdPosition(std::string_view text, CdPosition& p);

}  // namespace zurik
