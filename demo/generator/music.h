#pragma once
#include "midi_writer.h"

namespace zurik::demo {

// The demo's music, composed for it.
Song TitleTheme();     // 「夕凪の坂」: piano and strings, D major, the title and chapter one
Song TownTheme();      // a day in town: flute, guitar, bass and drums, G major, chapter two
Song FestivalNight();  // CD track 2: shakuhachi, koto and taiko at the harbour festival
Song WinterReunion();  // CD track 3: music box, piano and strings in the snow

}  // namespace zurik::demo
