/*
 * Compares a picture with a PNG under the test data folder. When ZURIK_UPDATE_GOLDEN is exactly
 * "1", it rewrites that PNG and reports a match instead.
 */
#include "support/golden.h"

#include <cstdlib>
#include <filesystem>

#include "build_paths.h"
#include "support/pictures.h"

namespace zurik::test {

std::string CompareGolden(const Image& actual, const std::string& relativePath) {
  const std::string golden = std::string(ZURIK_TEST_DATA) + "/" + relativePath;
  const char* update = std::getenv("ZURIK_UPDATE_GOLDEN");
  // Any other value, or an unset variable, compares as usual.
  if (update && std::string(update) == "1") {
    SavePng(actual, golden);
    return "";
  }
  const Image expected = LoadPng(golden);
  const std::string difference = ImageDifference(actual, expected);
  if (difference.empty()) return "";
  // On a mismatch, the actual picture is saved under zurik-golden in the temporary directory, at
  // the same relative path.
  const std::string out =
      (std::filesystem::temp_directory_path() / "zurik-golden" / relativePath).string();
  SavePng(actual, out);
  // An empty loaded picture is reported as a missing golden file.
  if (expected.Empty()) return "no golden picture " + golden + " (actual written to " + out + ")";
  return golden + ": " + difference + "; actual written to " + out;
}

}  // namespace zurik::test
