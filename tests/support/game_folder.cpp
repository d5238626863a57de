/*
 * Creates a uniquely named temporary folder for each GameFolder, writes scenario, picture and raw
 * files into it, and removes the folder with all its contents on destruction.
 */
#include "support/game_folder.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "base/cp932.h"
#include "support/pictures.h"

namespace zurik::test {

GameFolder::GameFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "zurik-test-XXXXXX").string();
  // mkdtemp replaces the XXXXXX in place, so the changed pattern string becomes the folder's name.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
  path_ = pattern + "/";
  // The graphics library's file is present but empty.
  WriteRaw("libvorel32.so", "");
}

GameFolder::~GameFolder() {
  std::error_code ec;
  // Owner permissions are added back first, so remove_all can enter a folder that a test made
  // unwritable. The error_code overloads keep the destructor from throwing.
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ec);
  std::filesystem::remove_all(path_, ec);
}

void GameFolder::WriteScenario(const std::string& name, const std::string& utf8) const {
  const Cp932Scenario sjis = EncodeCp932Scenario(utf8);
  // A nonzero failedLine gives the line that could not be converted.
  if (sjis.failedLine)
    throw std::runtime_error(name + ":" + std::to_string(sjis.failedLine) + ": " + sjis.problem);
  WriteRaw(name, sjis.bytes);
}

void GameFolder::WritePicture(const std::string& name, const Image& picture) const {
  WriteBmp(picture, path_ + name);
}

void GameFolder::WriteRaw(const std::string& name, const std::string& bytes) const {
  const std::filesystem::path file = path_ + name;
  // `name` may contain subfolders, such as "config/QIRSOFT.INI", which are created here.
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << bytes;
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

void GameFolder::Remove(const std::string& name) const {
  std::filesystem::remove(path_ + name);
}

}  // namespace zurik::test
