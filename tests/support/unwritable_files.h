#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/game_folder.h"

namespace zurik::test {

// Two names in a folder that no write may replace: `readOnly`, a file holding `bytes` whose
// permission bits allow no writing, and `folder`, a folder standing where a file would be.
struct UnwritableFiles {
  UnwritableFiles(const GameFolder& in, std::string readOnlyName, std::string oldBytes,
                  std::string folderName);

  // Whether the folder is as it was made: the read-only file unchanged, the folder still a
  // folder, and no file added (a write that failed left no temporary file behind).
  testing::AssertionResult LeftAlone() const;

  const std::string readOnly;
  const std::string bytes;
  const std::string folder;

 private:
  std::string path_;
  std::vector<std::string> names_;
};

}  // namespace zurik::test
