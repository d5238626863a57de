/*
 * Keeps one shared ProgramModule for the device module, so the folder set at start and the single
 * load attempt are shared by every caller of Devices.
 */
#include "platform/module/device_library.h"

#include "platform/module/program_module.h"

namespace zurik {

namespace {

ProgramModule& Module() {
  static ProgramModule module(kDeviceModuleFile, kDeviceModuleEntry,
                              "the game plays without sound and game pads");
  return module;
}

}  // namespace

void SetDeviceModuleFolder(const std::string& folder) {
  Module().SetFolder(folder);
}

DeviceModule* Devices() {
  void* entry = Module().Entry();
  // A null entry means the load failed; otherwise the entry is called on each use and hands back
  // the module's one static object.
  return entry ? reinterpret_cast<DeviceModuleEntry>(entry)() : nullptr;
}

}  // namespace zurik
