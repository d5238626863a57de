#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <iostream>
#include <string>

#include "build_paths.h"

namespace zurik::test {

// A test that plays a copy of the demo's files (game()) with the user's settings in a folder of
// its own, so that nothing a run writes (bookmarks, settings) reaches the program folder or the
// user's own. The folder is kept, and named, when the test fails.
class DemoCopyTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "zurik-demo-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    work_ = pattern;
    std::filesystem::create_directories(game());
    for (const auto& entry : std::filesystem::directory_iterator(ZURIK_PROGRAM_DIR))
      if (entry.is_regular_file() && entry.path().filename() != "zurik")
        std::filesystem::copy_file(entry.path(), game() / entry.path().filename());
    setenv("XDG_CONFIG_HOME", (work_ / "config").c_str(), 1);
  }
  void TearDown() override {
    if (HasFailure())
      std::cerr << "the runs are kept in " << work_.string() << "\n";
    else
      std::filesystem::remove_all(work_);
  }

  std::filesystem::path game() const { return work_ / "game"; }

  std::filesystem::path work_;
};

}  // namespace zurik::test
