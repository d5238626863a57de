/*
 * Sets up a game folder where a write cannot succeed, then checks it afterwards. The constructor
 * writes a file and clears its write bits, creates a folder under a given name, and records the
 * sorted listing. LeftAlone rereads the file's bytes and mode, checks that the folder is still a
 * folder, and compares the listing again.
 */
#include "support/unwritable_files.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace zurik::test {

namespace {

namespace fs = std::filesystem;

std::vector<std::string> Names(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  // Sorted so that the comparison in LeftAlone does not depend on directory order.
  std::sort(names.begin(), names.end());
  return names;
}

std::string Join(const std::vector<std::string>& names) {
  std::string all;
  for (const std::string& name : names) all += (all.empty() ? "" : ", ") + name;
  return all;
}

}  // namespace

UnwritableFiles::UnwritableFiles(const GameFolder& in, std::string readOnlyName,
                                 std::string oldBytes, std::string folderName)
    : readOnly(std::move(readOnlyName)),
      bytes(std::move(oldBytes)),
      folder(std::move(folderName)),
      path_(in.Path()) {
  in.WriteRaw(readOnly, bytes);
  if (chmod((path_ + readOnly).c_str(), 0444) != 0)
    throw std::runtime_error("cannot make " + readOnly + " read-only");
  fs::create_directory(path_ + folder);
  // Taken last, so the listing already holds both the read-only file and the folder.
  names_ = Names(path_);
}

testing::AssertionResult UnwritableFiles::LeftAlone() const {
  std::ifstream in(path_ + readOnly, std::ios::binary);
  std::ostringstream held;
  held << in.rdbuf();
  if (held.str() != bytes) return testing::AssertionFailure() << readOnly << " was changed";
  struct stat st;
  // Masking with 07777 keeps only the permission and special bits, so the file type bits do not
  // enter the comparison.
  if (stat((path_ + readOnly).c_str(), &st) != 0 || (st.st_mode & 07777) != 0444)
    return testing::AssertionFailure() << readOnly << " lost its permission bits";
  if (!fs::is_directory(path_ + folder))
    return testing::AssertionFailure() << folder << " is no longer a folder";
  const std::vector<std::string> now = Names(path_);
  if (now != names_)
    return testing::AssertionFailure()
           << "the folder holds " << Join(now) << " instead of " << Join(names_);
  return testing::AssertionSuccess();
}

}  // namespace zurik::test
