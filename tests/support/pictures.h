#pragma once
#include <functional>
#include <string>

#include "base/image.h"

// Pictures in tests: files, parts of images, and how an image differs from what was expected.
// Free of the test framework, so the conformance case runner uses it too.
namespace zurik::test {

Image LoadPng(const std::string& path);  // any format Qt reads; empty when it cannot
bool SavePng(const Image& image, const std::string& path);
// Writes a BMP file as the game's pictures are; throws when it cannot.
void WriteBmp(const Image& image, const std::string& path);

// The part of `image` at (x, y), width x height; every pixel of it must lie inside `image`.
Image Crop(const Image& image, int x, int y, int width, int height);

// "#RRGGBB".
std::string ColourName(Rgb colour);
// How `actual` differs from `expected`: empty when every pixel is the same, otherwise the sizes
// when they differ, or the number of differing pixels and the first of them (top to bottom,
// left to right) with both colours.
std::string ImageDifference(const Image& actual, const Image& expected);
// The same against the colour `expected(x, y)` of every pixel of `actual`.
std::string PixelDifference(const Image& actual, const std::function<Rgb(int, int)>& expected);

}  // namespace zurik::test
