/*
 * Reads and writes the player's Scaling as three keys of kPlayerSection in a ProfileFile, and
 * pushes it into the engine. ReadScaling falls back to the default value by value;
 * LoadPlayerOptions lays the command-line window scale over the file's and goes through
 * ApplyScaling, which stores the choice, hands it to the platform and refreshes the menu marks.
 */
#include "display/player_options.h"

#include <algorithm>
#include <utility>

#include "base/text_util.h"
#include "display/player_menu.h"
#include "settings/profile_file.h"
#include "settings/settings.h"
#include "kernel/engine.h"
#include "display/display.h"

namespace zurik {

namespace {

constexpr int kMaxWindowScale = 8;

constexpr std::pair<ScaleMode, const char*> kModeNames[] = {
    {ScaleMode::Fit, "fit"}, {ScaleMode::WholeMultiples, "whole"}, {ScaleMode::Stretch, "stretch"}};

const char* ModeName(ScaleMode mode) {
  for (const auto& [m, name] : kModeNames)
    if (m == mode) return name;
  // A mode missing from kModeNames is written as "fit".
  return "fit";
}

}  // namespace

Scaling ReadScaling(const ProfileFile& file) {
  Scaling s;
  const std::string mode = file.ReadString(kPlayerSection, "Scaling", "");
  // Matched without regard to case and with no break; an empty or unknown string leaves the
  // default mode.
  for (const auto& [m, name] : kModeNames)
    if (EqualsNoCase(mode, name)) s.mode = m;
  // Any filter value other than "smooth", including none, reads as sharp.
  s.smooth = EqualsNoCase(file.ReadString(kPlayerSection, "Filter", ""), "smooth");
  const int scale = file.ReadInt(kPlayerSection, "WindowScale", 1);
  s.windowScale = scale >= 1 && scale <= kMaxWindowScale ? scale : 1;
  return s;
}

void WriteScaling(ProfileFile& file, const Scaling& scaling) {
  file.Write(kPlayerSection, "Scaling", ModeName(scaling.mode));
  file.Write(kPlayerSection, "Filter", scaling.smooth ? "smooth" : "sharp");
  file.Write(kPlayerSection, "WindowScale", std::to_string(scaling.windowScale));
}

void LoadPlayerOptions(Engine& e, const ProfileFile& file) {
  Scaling s = ReadScaling(file);
  if (e.Part<DisplayState>().windowScaleArgument)
    s.windowScale = std::clamp(*e.Part<DisplayState>().windowScaleArgument, 1, kMaxWindowScale);
  ApplyScaling(e, s);
}

void SavePlayerOptions(const Engine& e, ProfileFile& file) {
  // Any one of the three keys already present makes all three be written again.
  const bool kept = file.Read(kPlayerSection, "Scaling") || file.Read(kPlayerSection, "Filter") ||
                    file.Read(kPlayerSection, "WindowScale");
  if (kept || e.Part<DisplayState>().scaling != Scaling{})
    WriteScaling(file, e.Part<DisplayState>().scaling);
}

void ApplyScaling(Engine& e, const Scaling& scaling) {
  e.Part<DisplayState>().scaling = scaling;
  e.platform.SetScaling(scaling);
  ShowPlayerMenuChecks(e);
}

}  // namespace zurik
