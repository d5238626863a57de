#include "support/golden.h"

#include <QImage>
#include <QString>

#include <cstdlib>
#include <filesystem>

namespace zurik::test {

Image LoadPng(const std::string& path) {
  QImage q(QString::fromStdString(path));
  if (q.isNull()) return {};
  q = q.convertToFormat(QImage::Format_RGB32);
  Image img(q.width(), q.height());
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x) img.At(x, y) = q.pixel(x, y) & kColorMask;
  return img;
}

bool SavePng(const Image& image, const std::string& path) {
  QImage q(image.width, image.height, QImage::Format_RGB32);
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) q.setPixel(x, y, 0xFF000000u | image.At(x, y));
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  return q.save(QString::fromStdString(path), "PNG");
}

std::string CompareGolden(const Image& actual, const std::string& relativePath) {
  const std::string golden = std::string(ZURIK_TEST_DATA) + "/" + relativePath;
  const char* update = std::getenv("ZURIK_UPDATE_GOLDEN");
  if (update && std::string(update) == "1") {
    SavePng(actual, golden);
    return "";
  }
  const Image expected = LoadPng(golden);
  if (expected == actual) return "";
  const std::string out =
      (std::filesystem::temp_directory_path() / "zurik-golden" / relativePath).string();
  SavePng(actual, out);
  if (expected.Empty()) return "no golden picture " + golden + " (actual written to " + out + ")";
  if (expected.width != actual.width || expected.height != actual.height)
    return "size differs from " + golden + " (actual written to " + out + ")";
  int differing = 0, firstX = -1, firstY = -1;
  for (int y = 0; y < actual.height; ++y)
    for (int x = 0; x < actual.width; ++x)
      if (actual.At(x, y) != expected.At(x, y) && differing++ == 0) {
        firstX = x;
        firstY = y;
      }
  return std::to_string(differing) + " pixels differ from " + golden + ", first at (" +
         std::to_string(firstX) + "," + std::to_string(firstY) + "); actual written to " + out;
}

}  // namespace zurik::test
