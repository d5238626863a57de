// The MCI command-string interpreter on the silent devices: each line of the input is one
// command string, sent with a little time between them. Every string gets an answer; a reply is
// short text.
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "fuzz/fuzz_support.h"
#include "platform/sound/silent_devices.h"
#include "sound/mci.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zurik;
  static const std::string game = [] {
    const std::string folder = fuzz::WorkFolder() + "sound/";
    fuzz::WriteFile(folder + "a.mid", fuzz::MidiFile(500));
    fuzz::WriteFile(folder + "track02.wav", fuzz::WaveFile(200));
    fuzz::WriteFile(folder + "track03.wav", fuzz::WaveFile(100));
    // Relative paths in open commands ("open \"a.mid\" ...") name the files above.
    if (::chdir(folder.c_str()) != 0) std::abort();
    return folder;
  }();
  uint64_t now = 0;
  SilentSound sound([&] { return now; }, [] { return game; });
  Mci mci;
  std::string_view input = fuzz::AsText(data, size);
  while (!input.empty()) {
    const size_t end = input.find('\n');
    const std::string_view command = input.substr(0, end);
    input = end == std::string_view::npos ? std::string_view() : input.substr(end + 1);
    const MciAnswer answer = mci.Send(sound, command);
    if (answer.code != kMciOk && !answer.reply.empty()) std::abort();
    if (answer.reply.size() > 255) std::abort();  // the game's reply buffers hold 256 bytes
    now += 37;
  }
  return 0;
}
