#pragma once
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "platform/module/device_module.h"
#include "platform/sound/silent_devices.h"

namespace zurik {

// The sound devices of the desktop. Silent devices on the wall clock keep the game's time from
// the start; the devices with sound come from the device module, loaded at the first thing that
// must sound (a MIDI file opened, a CD track or a wave played), and follow them from then on.
// So a game that never plays a sound never loads a sound library or opens the audio device.
class DesktopSound : public SoundDevices {
 public:
  DesktopSound(std::function<std::string()> gameFolder, std::string soundFontOption);
  ~DesktopSound() override;
  MidiSequencer& Midi() override { return midi_; }
  CdDrive& Cd() override { return cd_; }
  WavePlayer& Wave() override { return wave_; }
  void SetVolumes(int musicPercent, int effectsPercent) override;

  // Starts loading the soundfont when the game folder holds any MIDI file, so the first piece
  // sounds sooner; else it loads at the first MIDI file opened.
  void PreloadMidi();
  // Where the CD drive's disc comes from (by default the game folder's track files).
  void SetDiscInserter(DiscInserter inserter) { time_.cd.SetInserter(std::move(inserter)); }

  // What is sounding now, for tests and benchmarks.
  Sounding Now();

 private:
  // The devices that sound, made at the first call; the silent ones when the module is missing.
  SoundDevices& Audible();
  // The devices in use now, without making any.
  SoundDevices& Current() { return audible_ ? *audible_ : static_cast<SoundDevices&>(time_); }
  uint64_t WallMs() const;

  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
  std::function<std::string()> gameFolder_;
  std::string soundFontOption_;
  SilentSound time_;
  std::unique_ptr<AudibleSound> audible_;  // uses time_, so it goes first
  bool tried_ = false;
  int musicPercent_ = 100;
  int effectsPercent_ = 100;

  // Each passes a call to the devices in use, making the ones that sound where it must sound.
  class MidiRelay : public MidiSequencer {
   public:
    explicit MidiRelay(DesktopSound& s) : s_(s) {}
    bool Open(const std::string& path) override { return s_.Audible().Midi().Open(path); }
    void Close() override { s_.Current().Midi().Close(); }
    void Play() override { s_.Current().Midi().Play(); }
    void Rewind() override { s_.Current().Midi().Rewind(); }
    void Stop() override { s_.Current().Midi().Stop(); }
    bool Playing() override { return s_.Current().Midi().Playing(); }

   private:
    DesktopSound& s_;
  };
  class CdRelay : public CdDrive {
   public:
    explicit CdRelay(DesktopSound& s) : s_(s) {}
    bool Open() override { return s_.Current().Cd().Open(); }
    void Close() override { s_.Current().Cd().Close(); }
    int TrackCount() override { return s_.Current().Cd().TrackCount(); }
    bool Seek(CdPosition p) override { return s_.Current().Cd().Seek(p); }
    bool Play() override { return s_.Audible().Cd().Play(); }
    void Stop() override { s_.Current().Cd().Stop(); }
    CdPosition Position() override { return s_.Current().Cd().Position(); }

   private:
    DesktopSound& s_;
  };
  class WaveRelay : public WavePlayer {
   public:
    explicit WaveRelay(DesktopSound& s) : s_(s) {}
    bool Play(const std::string& path) override { return s_.Audible().Wave().Play(path); }
    void Stop() override { s_.Current().Wave().Stop(); }

   private:
    DesktopSound& s_;
  };

  MidiRelay midi_{*this};
  CdRelay cd_{*this};
  WaveRelay wave_{*this};
};

}  // namespace zurik
