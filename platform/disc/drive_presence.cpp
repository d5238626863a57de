/*
 * Guesses, without loading any library, whether an optical drive may be present. It first looks
 * for the device nodes a drive scan would open, then reads the kernel's cdrom table. Either
 * finding is enough. File-system errors or a table that cannot be read count as no drive.
 */
#include "platform/disc/drive_presence.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace zurik {

namespace {

bool AnyNode(const std::string& dev) {
  std::error_code error;
  const auto exists = [&](const std::string& name) {
    return std::filesystem::exists(std::filesystem::path(dev) / name, error);
  };
  if (exists("cdrom") || exists("dvd")) return true;
  // This covers sr0 to sr7 and scd0 to scd7.
  for (char n = '0'; n <= '7'; ++n)
    if (exists(std::string("sr") + n) || exists(std::string("scd") + n)) return true;
  for (char n = 'a'; n <= 'h'; ++n)
    if (exists(std::string("hd") + n)) return true;
  return false;
}

// The kernel's table of drives: a line "drive name:" followed by one name a drive.
bool KernelListsADrive(const std::string& cdromInfo) {
  // In glibc, the "e" flag opens the table close-on-exec.
  std::FILE* in = std::fopen(cdromInfo.c_str(), "re");
  if (!in) return false;
  bool listed = false;
  char line[512];
  while (std::fgets(line, sizeof line, in)) {
    if (std::strncmp(line, "drive name:", 11) != 0) continue;
    // Only the first "drive name:" line counts. A drive is listed when anything but blanks follows
    // the colon: "drive name:\t\tsr0\n" gives true, while "drive name:\n" gives false.
    listed = line[11 + std::strspn(line + 11, " \t\r\n")] != '\0';
    break;
  }
  std::fclose(in);
  return listed;
}

}  // namespace

bool OpticalDriveMayBePresent(const std::string& dev, const std::string& cdromInfo) {
  return AnyNode(dev) || KernelListsADrive(cdromInfo);
}

}  // namespace zurik
