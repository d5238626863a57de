#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "module_entries.h"
#include "platform/gamepad/game_pads.h"
#include "platform/sound/silent_devices.h"

namespace zurik {

// What sounds now, for tests and benchmarks.
struct Sounding {
  bool device = false;       // the audio device is open
  bool synthesizer = false;  // the MIDI synthesizer runs with a soundfont
  float midiPeak = 0;        // loudest MIDI sample since the last look
  std::string cdFile;        // the track file the music stream plays
  std::string waveFile;      // the wave that plays
};

// The sound devices with sound. They follow the silent devices, which keep the game's time and
// belong to the program.
class AudibleSound : public SoundDevices {
 public:
  // Opens the audio device and starts loading the soundfont.
  virtual void PreloadMidi() = 0;
  virtual Sounding Now() = 0;
};

// What the device module offers the program. The module carries every library that plays sound
// or reads game controllers (SDL, SDL2_mixer, FluidSynth, libsndfile and what they bring), so
// that the program loads none of them before the first sound or pad; a game without either
// never does.
class DeviceModule {
 public:
  // The playing time of an audio file in milliseconds, as its decoder counts it; nothing when
  // the file cannot be decoded.
  virtual std::optional<uint32_t> AudioFileLength(const std::string& path) = 0;
  // The General MIDI soundfont MIDI music plays with (see platform/audio/soundfont.h).
  virtual std::optional<std::string> FindSoundFont(const std::string& option) = 0;
  // The audio device's driver and rate ("pulseaudio, 44100 Hz"), opening it for a moment;
  // nothing when there is none.
  virtual std::optional<std::string> AudioDevice() = 0;
  virtual std::unique_ptr<AudibleSound> MakeSound(SilentSound& time,
                                                  const std::string& soundFontOption) = 0;
  virtual std::unique_ptr<GamePads> MakePads() = 0;

 protected:
  ~DeviceModule() = default;
};

// The one symbol the module exports is a function returning its DeviceModule, named
// kDeviceModuleEntry (ZURIK_DEVICE_MODULE_ENTRY): the name ends in a hash of this header and of
// the project's headers it includes, made when the build is configured, so a module of another
// build whose interface may differ is refused rather than misread.
using DeviceModuleEntry = DeviceModule* (*)();

}  // namespace zurik
