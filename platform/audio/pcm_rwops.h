#pragma once
#include <memory>

#include "platform/sound/cd_disc.h"

struct SDL_RWops;

namespace zurik {

// A track read sector by sector, seen by SDL2_mixer as a WAV file (a header, then the samples
// read on demand), so the CD's music stream plays and seeks it as it does a track file. The
// RWops owns the stream; SDL_RWclose frees both.
SDL_RWops* PcmAsWavFile(std::unique_ptr<PcmStream> stream);

}  // namespace zurik
