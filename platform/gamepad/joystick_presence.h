#pragma once
#include <string>

namespace zurik {

// Whether a joystick or game controller seems plugged in, from the system's device files alone:
// a joystick node (js0, js1, ...) in `devInput`, or an input device that udev has marked as a
// joystick in its database `udevData`. It loads no library and reads a few small files, so it
// can be asked every few seconds while the game waits.
bool JoystickPresent(const std::string& devInput = "/dev/input",
                     const std::string& udevData = "/run/udev/data");

}  // namespace zurik
