#pragma once
#include <cstdint>
#include <string>

namespace zurik {

// The three sound devices the engine drives. The engine's MCI command strings are turned into
// these calls by the core (src/sound/mci.h), so no platform parses command strings.

// A place on the audio disc: a track and the time into it.
struct CdPosition {
  int track = 1;
  uint32_t ms = 0;
  bool operator==(const CdPosition&) const = default;
};

// One MIDI file at a time, played once from its position to its end.
class MidiSequencer {
 public:
  virtual ~MidiSequencer() = default;
  // Opens the MIDI file at `path`, stopped at its start; false when it cannot be read as one.
  virtual bool Open(const std::string& path) = 0;
  virtual void Close() = 0;
  // Plays from the current position to the end of the piece.
  virtual void Play() = 0;
  // Back to the start; playing goes on from there if it was playing.
  virtual void Rewind() = 0;
  // Stops where it is.
  virtual void Stop() = 0;
  // False once the piece has played to its end.
  virtual bool Playing() = 0;
};

// A CD drive: the disc's tracks play one after the other, from the position to the end of the
// last track. A track number the disc lacks is a track of length zero, which cannot be played.
class CdDrive {
 public:
  virtual ~CdDrive() = default;
  // Reads the disc; false when there is none.
  virtual bool Open() = 0;
  virtual void Close() = 0;
  // The highest track number of the disc.
  virtual int TrackCount() = 0;
  // Moves to `p` and stops; false when the disc has no such position.
  virtual bool Seek(CdPosition p) = 0;
  // Plays from the position on; false when the position lies on a track of length zero or at
  // the end of the disc.
  virtual bool Play() = 0;
  virtual void Stop() = 0;
  // Where the drive is; once the last track has played out, {TrackCount() + 1, 0}.
  virtual CdPosition Position() = 0;
};

// One wave sound at a time; a new one replaces the one that plays.
class WavePlayer {
 public:
  virtual ~WavePlayer() = default;
  // Starts the sound and returns at once; false when the file cannot be played.
  virtual bool Play(const std::string& path) = 0;
  virtual void Stop() = 0;
};

class SoundDevices {
 public:
  virtual ~SoundDevices() = default;
  virtual MidiSequencer& Midi() = 0;
  virtual CdDrive& Cd() = 0;
  virtual WavePlayer& Wave() = 0;
  // The player's volumes in percent: music (MIDI and the CD) and effects (waves). Devices
  // without sound have nothing to turn down.
  virtual void SetVolumes(int /*musicPercent*/, int /*effectsPercent*/) {}
};

}  // namespace zurik
