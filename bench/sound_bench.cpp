// The cost of sound: the wait for the first note after a MIDI command, the share of a core the
// audio work takes while MIDI music or a CD track plays, and the wake-ups a second of the
// process meanwhile. The desktop's real devices run under SDL's dummy driver, which pulls the
// mix in real time as a sound card does and throws it away. Also the MCI interpreter itself.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>
#include <vector>

#include "bench/bench_game.h"
#include "build_paths.h"
#include "generator/midi_writer.h"
#include "generator/music.h"
#include "generator/wave_writer.h"
#include "platform/sound/desktop_sound.h"
#include "platform/audio/soundfont.h"
#include "sound/mci.h"

namespace zurik {
namespace {

struct Usage {
  double cpuSeconds;
  long switches;  // voluntary and forced context switches of every thread of the process
};

Usage ProcessUsage() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  const auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
  return {seconds(u.ru_utime) + seconds(u.ru_stime), u.ru_nvcsw + u.ru_nivcsw};
}

// Lets the audio thread play for `seconds` of real time while this thread sleeps, and reports
// the CPU it took as a share of one core, and the process's wake-ups a second.
void Listen(benchmark::State& state, double seconds) {
  const Usage before = ProcessUsage();
  const auto start = std::chrono::steady_clock::now();
  std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
  const double wall =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const Usage after = ProcessUsage();
  state.counters["core_share_pct"] = (after.cpuSeconds - before.cpuSeconds) / wall * 100;
  state.counters["wakeups_per_s"] = static_cast<double>(after.switches - before.switches) / wall;
}

struct DummyDevice {
  DummyDevice() { setenv("SDL_AUDIODRIVER", "dummy", 1); }
};

// Drops the file's pages from the page cache, as after a boot (a hint the kernel may ignore
// for pages in use; it needs no rights).
void EvictFromCache(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY);
  if (fd < 0) return;
  fdatasync(fd);
  posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
  close(fd);
}

// From the MIDI command to the first note heard, with the soundfont read from disk (cold) or
// from the page cache (warm); and how long the command itself held the caller, which is all the
// window waits for.
void BM_FirstNoteAfterMidiCommand(benchmark::State& state) {
  const bool cold = state.range(0) != 0;
  DummyDevice dummy;
  bench::Folder folder;
  folder.Write("town.mid", demo::WriteMidi(demo::TownTheme()));
  const std::optional<std::string> font = FindSoundFont("");
  if (!font) {
    state.SkipWithError("no soundfont");
    return;
  }
  double commandMs = 0;
  for (auto _ : state) {
    if (cold) EvictFromCache(*font);
    DesktopSound sound([&] { return folder.path; }, "");
    const auto start = std::chrono::steady_clock::now();
    sound.Midi().Open(folder.path + "town.mid");
    sound.Midi().Play();
    commandMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    while (sound.Now().midiPeak <= 0.0f) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  state.counters["command_ms"] = commandMs;
  state.SetLabel(cold ? "soundfont from disk" : "soundfont in the page cache");
}
BENCHMARK(BM_FirstNoteAfterMidiCommand)
    ->Arg(1)
    ->Arg(0)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_NothingPlaying(benchmark::State& state) {
  DummyDevice dummy;
  bench::Folder folder;
  folder.Write("tick.wav", demo::WriteWave(std::vector<float>(441, 0.0f), 44100, 1));
  DesktopSound sound([&] { return folder.path; }, "");
  sound.Wave().Play(folder.path + "tick.wav");  // opens the device; 10 ms of silence
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  for (auto _ : state) Listen(state, 3);
  state.SetLabel("the audio device open, silent");
}
BENCHMARK(BM_NothingPlaying)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_MidiPlaying(benchmark::State& state) {
  DummyDevice dummy;
  bench::Folder folder;
  folder.Write("town.mid", demo::WriteMidi(demo::TownTheme()));
  DesktopSound sound([&] { return folder.path; }, "");
  sound.Midi().Open(folder.path + "town.mid");
  sound.Midi().Play();
  for (auto _ : state) Listen(state, 5);
  state.SetLabel(sound.Now().synthesizer ? "town theme through FluidSynth"
                                         : "no soundfont: silent");
}
BENCHMARK(BM_MidiPlaying)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_CdTrackPlaying(benchmark::State& state) {
  DummyDevice dummy;
  const std::string demoTrack = std::string(ZURIK_PROGRAM_DIR) + "/track02.ogg";
  if (!std::filesystem::exists(demoTrack)) {
    state.SkipWithError("the demo's track02.ogg is not built");
    return;
  }
  bench::Folder folder;
  std::filesystem::copy_file(demoTrack, folder.path + "track02.ogg");
  DesktopSound sound([&] { return folder.path; }, "");
  Mci mci;
  for (const char* command :
       {"open cdaudio shareable", "seek cdaudio to 02:00:00:00", "play cdaudio"})
    mci.Send(sound, command);
  for (auto _ : state) Listen(state, 5);
  state.SetLabel("the demo's track 2, Ogg Vorbis, through SDL2_mixer");
}
BENCHMARK(BM_CdTrackPlaying)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

// One status request of the repeat timer through the interpreter, on the silent devices.
void BM_MciStatusRequest(benchmark::State& state) {
  bench::Folder folder;
  folder.Write("town.mid", demo::WriteMidi(demo::TownTheme()));
  uint64_t now = 0;
  SilentSound sound([&] { return now; }, [&] { return folder.path; });
  Mci mci;
  mci.Send(sound, "open \"" + folder.path + "town.mid\" type sequencer alias midifile");
  mci.Send(sound, "play midifile");
  for (auto _ : state) benchmark::DoNotOptimize(mci.Send(sound, "status midifile mode"));
}
BENCHMARK(BM_MciStatusRequest);

}  // namespace
}  // namespace zurik
