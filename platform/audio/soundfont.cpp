/*
 * Picks a soundfont path: the ones named by the option and by the environment variable come first,
 * each reported on standard error when it is not a regular file; then two fixed system paths and
 * FluidSynth's default are tried in turn.
 */
#include "platform/audio/soundfont.h"

#include <fluidsynth.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "base/std_streams.h"

namespace zurik {

namespace {

bool Readable(const std::string& path) {
  std::error_code error;
  // With the error_code form, a failing check such as a missing folder counts as unreadable
  // instead of throwing.
  return std::filesystem::is_regular_file(path, error);
}

// FluidSynth's own default soundfont of this system.
std::string SystemDefault() {
  fluid_settings_t* settings = new_fluid_settings();
  // Empty when FluidSynth cannot make settings; the caller skips empty paths.
  if (!settings) return "";
  char* path = nullptr;
  std::string result;
  if (fluid_settings_getstr_default(settings, "synth.default-soundfont", &path) == FLUID_OK && path)
    result = path;
  delete_fluid_settings(settings);
  return result;
}

}  // namespace

std::optional<std::string> FindSoundFont(const std::string& option) {
  const char* variable = std::getenv(kSoundFontVariable);
  const std::pair<std::string, const char*> named[] = {
      {option, "--soundfont"}, {variable ? variable : "", kSoundFontVariable}};
  for (const auto& [path, source] : named) {
    if (path.empty()) continue;
    if (Readable(path)) return path;
    StdErr() << "zurik: soundfont " << path << " (" << source << ") cannot be read\n";
  }
  for (const std::string& path :
       {std::string("/usr/share/sounds/sf2/FluidR3_GM.sf2"), SystemDefault(),
        std::string("/usr/share/sounds/sf2/default-GM.sf2")})
    if (!path.empty() && Readable(path)) return path;
  return std::nullopt;
}

}  // namespace zurik
