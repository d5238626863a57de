#pragma once
#include <string>

#include "platform/module/device_module.h"

namespace zurik {

// The device module's file, in the program folder beside the graphics library.
constexpr const char* kDeviceModuleFile = "zurik-devices.so";

// Where to look for the module; set once at start, before the first sound. Unset, the module
// is looked for beside the executable.
void SetDeviceModuleFolder(const std::string& folder);

// The device module, loaded at the first call (from any thread); nullptr when it cannot be
// loaded, which is said once on standard error.
DeviceModule* Devices();

}  // namespace zurik
