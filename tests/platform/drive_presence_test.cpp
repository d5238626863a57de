/*
 * Checks OpticalDriveMayBePresent against fake device folders and kernel CD-ROM tables written
 * into a temporary folder. Device nodes named like optical drives, and a drive name listed in the
 * table, count as a drive. Disks and loop devices don't count, and neither does a table whose
 * drive name is empty. Paths that don't exist give false.
 */
#include "platform/disc/drive_presence.h"

#include <gtest/gtest.h>

#include "support/game_folder.h"

namespace zurik {
namespace {

TEST(OpticalDrive, IsLookedForWhereTheDriveScanWouldFindOne) {
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, std::string>> files;  // under dev/ and proc/
    bool present;
  };
  const Case cases[] = {
      {"no drive: disks, a loop device, the kernel's table without drives",
       {{"dev/sda", ""},
        {"dev/loop0", ""},
        {"dev/nvme0n1", ""},
        {"proc/info", "CD-ROM information, Id: cdrom.c 3.20 2003/12/17\n\ndrive name:\t\n"}},
       false},
      {"a SCSI drive", {{"dev/sr0", ""}}, true},
      {"the eighth SCSI drive by its old name", {{"dev/scd7", ""}}, true},
      {"the link udev makes", {{"dev/cdrom", ""}}, true},
      {"a DVD drive's link", {{"dev/dvd", ""}}, true},
      {"an IDE drive", {{"dev/hdc", ""}}, true},
      {"a drive the kernel lists without a node",
       {{"proc/info", "CD-ROM information\n\ndrive name:\t\tsr1\ndrive speed:\t\t48\n"}},
       true},
  };
  for (const Case& c : cases) {
    test::GameFolder folder;
    // Makes dev/ exist even for cases that write nothing under it.
    folder.WriteRaw("dev/.keep", "");
    for (const auto& [name, bytes] : c.files) folder.WriteRaw(name, bytes);
    EXPECT_EQ(OpticalDriveMayBePresent(folder.Path() + "dev", folder.Path() + "proc/info"),
              c.present)
        << c.what;
  }
  EXPECT_FALSE(OpticalDriveMayBePresent("/nonexistent/dev", "/nonexistent/info"));
}

}  // namespace
}  // namespace zurik
