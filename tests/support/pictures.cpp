/*
 * Moves pictures between the engine's Image and Qt's QImage for PNG and BMP files, and reports how
 * an image differs from what was expected. Saving goes through ToQImage; loading converts to RGB32
 * and copies pixel by pixel. ImageDifference checks the sizes, then hands a per-pixel lookup to
 * PixelDifference, which scans row by row, counting mismatches and keeping only the first.
 */
#include "support/pictures.h"

#include <QImage>
#include <QString>

#include <cstdio>
#include <filesystem>
#include <stdexcept>

namespace zurik::test {

namespace {

QImage ToQImage(const Image& image) {
  QImage q(image.width, image.height, QImage::Format_RGB32);
  // RGB32 wants the top byte set to 0xFF; the colour itself comes from the image's value.
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) q.setPixel(x, y, 0xFF000000u | image.At(x, y));
  return q;
}

}  // namespace

Image LoadPng(const std::string& path) {
  QImage q(QString::fromStdString(path));
  if (q.isNull()) return {};
  // After the conversion, pixel() gives 0xAARRGGBB for any source format; masking with kColorMask
  // drops the alpha byte so colours compare equal to Image values.
  q = q.convertToFormat(QImage::Format_RGB32);
  Image img(q.width(), q.height());
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x) img.At(x, y) = q.pixel(x, y) & kColorMask;
  return img;
}

bool SavePng(const Image& image, const std::string& path) {
  std::error_code ec;
  // A missing parent folder is made first; a failure here is ignored, and the save below then
  // returns false.
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  return ToQImage(image).save(QString::fromStdString(path), "PNG");
}

void WriteBmp(const Image& image, const std::string& path) {
  if (!ToQImage(image).save(QString::fromStdString(path), "BMP"))
    throw std::runtime_error("cannot write " + path);
}

Image Crop(const Image& image, int x, int y, int width, int height) {
  Image part(width, height);
  for (int row = 0; row < height; ++row)
    for (int col = 0; col < width; ++col) part.At(col, row) = image.At(x + col, y + row);
  return part;
}

std::string ColourName(Rgb colour) {
  char name[8];
  std::snprintf(name, sizeof name, "#%06X", static_cast<unsigned>(colour & kColorMask));
  return name;
}

std::string PixelDifference(const Image& actual, const std::function<Rgb(int, int)>& expected) {
  long differing = 0;
  int firstX = 0, firstY = 0;
  Rgb firstActual = 0, firstExpected = 0;
  for (int y = 0; y < actual.height; ++y)
    for (int x = 0; x < actual.width; ++x) {
      const Rgb want = expected(x, y);
      if (actual.At(x, y) == want) continue;
      // differing++ == 0 holds only on the first mismatch, so the reported pixel is the first in
      // row-major order while the count still covers all of them.
      if (differing++ == 0) {
        firstX = x;
        firstY = y;
        firstActual = actual.At(x, y);
        firstExpected = want;
      }
    }
  if (differing == 0) return "";
  const long all = static_cast<long>(actual.width) * actual.height;
  return std::to_string(differing) + " of " + std::to_string(all) +
         " pixels differ; the first, at (" + std::to_string(firstX) + "," + std::to_string(firstY) +
         "), is " + ColourName(firstActual) + " where " + ColourName(firstExpected) +
         " was expected";
}

std::string ImageDifference(const Image& actual, const Image& expected) {
  if (actual.width != expected.width || actual.height != expected.height)
    return "the image is " + std::to_string(actual.width) + "x" + std::to_string(actual.height) +
           " where " + std::to_string(expected.width) + "x" + std::to_string(expected.height) +
           " was expected";
  // The sizes match here, so expected.At(x, y) stays in range for every pixel of actual.
  return PixelDifference(actual, [&](int x, int y) { return expected.At(x, y); });
}

}  // namespace zurik::test
