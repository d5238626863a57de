/*
 * Names screenshots by game and second, and writes each under the first free numbered name, trying
 * numbers 1 to kMaxNumber in turn.
 */
#include "platform/files/screenshot_file.h"

#include <cstdio>
#include <filesystem>

#include "platform/files/atomic_file.h"

namespace zurik {

namespace {

// Two pictures in one second are rare; a hundred is a folder that something else fills.
constexpr int kMaxNumber = 100;

}  // namespace

// Number 1 gets no suffix. Game "g" gives "g_YYYY-MM-DD_hh-mm-ss.png", and number 2 gives the same
// with "_2" before ".png".
std::string ScreenshotFileName(const std::string& game, const DateTime& when, int number) {
  char stamp[48];
  std::snprintf(stamp, sizeof stamp, "_%04d-%02d-%02d_%02d-%02d-%02d", when.year, when.month,
                when.day, when.hour, when.minute, when.second);
  std::string name = game + stamp;
  if (number > 1) name += "_" + std::to_string(number);
  return name + ".png";
}

std::optional<std::string> WriteScreenshot(const std::string& folder, const std::string& game,
                                           const DateTime& when, const std::string& png,
                                           std::string& error) {
  std::string base = folder;
  if (!base.empty() && base.back() != '/') base += '/';
  for (int number = 1; number <= kMaxNumber; ++number) {
    const std::string path = base + ScreenshotFileName(game, when, number);
    std::error_code ec;
    // symlink_status does not follow links, so a dangling link also takes a name. Any error other
    // than a missing file counts as taken too.
    if (std::filesystem::symlink_status(path, ec).type() != std::filesystem::file_type::not_found)
      continue;
    if (!ReplaceFileAtomically(path, png, error)) return std::nullopt;
    return path;
  }
  error = "no free name for another picture of this second in " + base;
  return std::nullopt;
}

}  // namespace zurik
