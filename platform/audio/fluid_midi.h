#pragma once
#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/sound/silent_devices.h"
#include "port/sound_devices.h"

typedef struct _fluid_hashtable_t fluid_settings_t;
typedef struct _fluid_synth_t fluid_synth_t;
typedef struct _fluid_player_t fluid_player_t;

namespace zurik {

class AudioOutput;

// The MIDI sequencer: FluidSynth renders the piece with a General MIDI soundfont and adds it to
// the mix. Its time is kept by a silent sequencer on the wall clock (the piece ends when its
// events say so), which is also all there is when there is no audio device or soundfont.
//
// The soundfont takes from a fifth of a second to a few seconds to load, so it loads on a
// thread of its own, started by `Preload` or at the first MIDI file opened. Meanwhile the
// sequencer answers at once, as if the piece played; the piece starts from its beginning the
// moment the soundfont is ready.
class FluidMidi : public MidiSequencer {
 public:
  FluidMidi(AudioOutput& output, SilentMidi& time, std::string soundFontOption);
  ~FluidMidi() override;
  FluidMidi(const FluidMidi&) = delete;
  FluidMidi& operator=(const FluidMidi&) = delete;

  bool Open(const std::string& path) override;
  void Close() override;
  void Play() override;
  void Rewind() override;
  void Stop() override;
  bool Playing() override { return time_.Playing(); }

  // Opens the audio device and starts loading the soundfont, if that has not begun yet.
  void Preload() { StartSynth(); }
  // True once the synthesizer runs with a soundfont.
  bool Audible() const { return audible_.load(); }
  // The loudest sample it has added to the mix since the last call (0 when silent).
  float TakePeak() { return peak_.exchange(0); }
  // True when it neither plays nor has notes fading out, nor a soundfont on its way in.
  bool Quiet();

 private:
  void StartSynth();
  // Runs on the loading thread.
  void LoadSynth(std::string font, int sampleRate);
  // With `render_` held.
  void MakePlayer();
  void DeletePlayer();
  // Runs on the audio thread after the mixer's own channels.
  static void PostMix(void* self, uint8_t* stream, int bytes);
  void MixInto(int16_t* stereo, int frames);

  AudioOutput& output_;
  SilentMidi& time_;
  std::string soundFontOption_;
  bool triedSynth_ = false;
  std::thread loader_;
  std::atomic<bool> audible_{false};
  std::atomic<bool> loading_{false};
  // Held by the audio thread while it renders, by the loader as it hands the synthesizer over,
  // and by every change of the player; never while calling the mixer, which takes the audio
  // thread's lock. Everything below is guarded by it.
  std::mutex render_;
  fluid_settings_t* settings_ = nullptr;
  fluid_synth_t* synth_ = nullptr;
  fluid_player_t* player_ = nullptr;
  std::string piece_;         // the open piece's bytes; empty when none is open
  bool wantPlaying_ = false;  // the game has it playing
  std::vector<float> buffer_;
  std::atomic<float> peak_{0};
};

}  // namespace zurik
