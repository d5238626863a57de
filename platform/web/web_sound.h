#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "platform/sound/silent_devices.h"
#include "port/sound_devices.h"

namespace zurik {

// The sound devices in a web page: the silent devices keep the game's time, as in the runner,
// and the page's Web Audio follows them (page/zurik-sound.js): MIDI through FluidSynth, the CD's
// track files and the waves through the browser's decoders, all mixed. The game sees the same
// sequencer and drive as on the desktop; the page only makes them heard.
class WebSound : public SoundDevices {
 public:
  explicit WebSound(SilentSound& time);
  MidiSequencer& Midi() override { return midi_; }
  CdDrive& Cd() override { return cd_; }
  WavePlayer& Wave() override { return wave_; }
  void SetVolumes(int musicPercent, int effectsPercent) override;

  // Tells the page which track file sounds from where when the drive has moved on or was told
  // to; the milliseconds until it moves on by itself (nothing while it is stopped).
  std::optional<uint32_t> FollowCd() { return cd_.Follow(); }

 private:
  class PageMidi : public MidiSequencer {
   public:
    explicit PageMidi(SilentMidi& time) : time_(time) {}
    bool Open(const std::string& path) override;
    void Close() override;
    void Play() override;
    void Rewind() override;
    void Stop() override;
    bool Playing() override { return time_.Playing(); }

   private:
    SilentMidi& time_;
  };

  class PageCd : public CdDrive {
   public:
    explicit PageCd(SilentCd& drive) : drive_(drive) {}
    bool Open() override { return drive_.Open(); }
    void Close() override;
    int TrackCount() override { return drive_.TrackCount(); }
    bool Seek(CdPosition p) override;
    bool Play() override;
    void Stop() override;
    CdPosition Position() override { return drive_.Position(); }
    std::optional<uint32_t> Follow();

   private:
    SilentCd& drive_;
    bool changed_ = false;  // told to stop, seek or play since the page last heard
    int sounding_ = 0;      // the track the page plays; 0: none
  };

  class PageWave : public WavePlayer {
   public:
    explicit PageWave(SilentWave& silent) : silent_(silent) {}
    bool Play(const std::string& path) override;
    void Stop() override;

   private:
    SilentWave& silent_;
  };

  PageMidi midi_;
  PageCd cd_;
  PageWave wave_;
};

}  // namespace zurik
