#pragma once
#include <string>

#include "base/image.h"

namespace zurik::test {

// A temporary program folder (with the graphics library's file) that is also the game folder;
// removed when the object goes.
class GameFolder {
 public:
  GameFolder();
  ~GameFolder();
  GameFolder(const GameFolder&) = delete;
  GameFolder& operator=(const GameFolder&) = delete;

  const std::string& Path() const { return path_; }  // ends in '/'
  // Writes a scenario file: `utf8` is converted to Shift_JIS and each line end becomes CR LF.
  void WriteScenario(const std::string& name, const std::string& utf8) const;
  // Writes a picture as a BMP file.
  void WritePicture(const std::string& name, const Image& picture) const;
  // Writes bytes as they are.
  void WriteRaw(const std::string& name, const std::string& bytes) const;
  void Remove(const std::string& name) const;

 private:
  std::string path_;
};

}  // namespace zurik::test
