#pragma once
#include <optional>
#include <string>

namespace zurik {

// The environment variable that names a soundfont for MIDI music.
constexpr const char* kSoundFontVariable = "ZURIK_SOUNDFONT";

// The General MIDI soundfont to play MIDI music with: the one named on the command line
// (`option`), else the one named by ZURIK_SOUNDFONT, else Debian's FluidR3 GM soundfont, else
// the system's default soundfont. A named file that cannot be read is said on standard error
// and passed over. Nothing when no soundfont is found.
std::optional<std::string> FindSoundFont(const std::string& option);

}  // namespace zurik
