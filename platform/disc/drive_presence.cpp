#include "platform/disc/drive_presence.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

namespace zurik {

namespace {

bool AnyNode(const std::string& dev) {
  std::error_code error;
  const auto exists = [&](const std::string& name) {
    return std::filesystem::exists(std::filesystem::path(dev) / name, error);
  };
  if (exists("cdrom") || exists("dvd")) return true;
  for (char n = '0'; n <= '7'; ++n)
    if (exists(std::string("sr") + n) || exists(std::string("scd") + n)) return true;
  for (char n = 'a'; n <= 'h'; ++n)
    if (exists(std::string("hd") + n)) return true;
  return false;
}

// The kernel's table of drives: a line "drive name:" followed by one name a drive.
bool KernelListsADrive(const std::string& cdromInfo) {
  std::ifstream in(cdromInfo);
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("drive name:", 0) != 0) continue;
    std::istringstream names(line.substr(11));
    std::string name;
    return static_cast<bool>(names >> name);
  }
  return false;
}

}  // namespace

bool OpticalDriveMayBePresent(const std::string& dev, const std::string& cdromInfo) {
  return AnyNode(dev) || KernelListsADrive(cdromInfo);
}

}  // namespace zurik
