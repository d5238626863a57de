// A module as a build before this one left it: its entries carry another interface than the
// program's, so the program must refuse it. Built as each of the program's modules.
namespace {
int misread = 0;  // what a program that accepted the module would take for its interface
}  // namespace

extern "C" __attribute__((visibility("default"))) void* zurik_device_module_1() {
  return &misread;
}
extern "C" __attribute__((visibility("default"))) void* zurik_disc_module_1() {
  return &misread;
}
extern "C" __attribute__((visibility("default"))) void* zurik_device_module_0123456789abcdef() {
  return &misread;
}
extern "C" __attribute__((visibility("default"))) void* zurik_disc_module_0123456789abcdef() {
  return &misread;
}
extern "C" __attribute__((visibility("default"))) void* zurik_tools_module_0123456789abcdef() {
  return &misread;
}
