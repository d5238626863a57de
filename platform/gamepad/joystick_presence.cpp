/*
 * Guesses whether a joystick is plugged in from the files alone: first a js node in one folder,
 * then udev's records of input devices for the joystick property. An unreadable folder or file
 * just counts as no joystick.
 */
#include "platform/gamepad/joystick_presence.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

namespace zurik {

namespace {

namespace fs = std::filesystem;

bool StartsWith(const std::string& s, const char* prefix) {
  return s.rfind(prefix, 0) == 0;
}

bool HasJoystickNode(const std::string& devInput) {
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(devInput, error))
    if (StartsWith(entry.path().filename().string(), "js")) return true;
  return false;
}

// udev keeps a file per device ("c13:67" for the input device of major 13, minor 67) with its
// properties as "E:NAME=VALUE" lines.
bool UdevKnowsAJoystick(const std::string& udevData) {
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(udevData, error)) {
    if (!StartsWith(entry.path().filename().string(), "c13:")) continue;
    std::FILE* in = std::fopen(entry.path().c_str(), "re");
    if (!in) continue;
    bool joystick = false;
    char line[512];
    // A line is compared whole once its newline is cut. A line longer than the buffer is read in
    // pieces that do not match.
    while (!joystick && std::fgets(line, sizeof line, in)) {
      line[std::strcspn(line, "\n")] = '\0';
      joystick = std::strcmp(line, "E:ID_INPUT_JOYSTICK=1") == 0;
    }
    std::fclose(in);
    if (joystick) return true;
  }
  return false;
}

}  // namespace

bool JoystickPresent(const std::string& devInput, const std::string& udevData) {
  return HasJoystickNode(devInput) || UdevKnowsAJoystick(udevData);
}

}  // namespace zurik
