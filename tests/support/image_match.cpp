/*
 * Turns the text difference from pictures.h into a gtest verdict. Both SameImage overloads compute
 * a difference string, and Verdict passes when it is empty and otherwise fails naming both
 * expressions. The image overload checks sizes first, while the function overload compares pixel
 * by pixel.
 */
#include "support/image_match.h"

#include "support/pictures.h"

namespace zurik::test {

namespace {

testing::AssertionResult Verdict(const char* actualText, const char* expectedText,
                                 const std::string& difference) {
  // An empty difference is the only success; any text at all is a mismatch.
  if (difference.empty()) return testing::AssertionSuccess();
  return testing::AssertionFailure()
         << actualText << " differs from " << expectedText << ": " << difference;
}

}  // namespace

testing::AssertionResult SameImage(const char* actualText, const char* expectedText,
                                   const Image& actual, const Image& expected) {
  return Verdict(actualText, expectedText, ImageDifference(actual, expected));
}

testing::AssertionResult SameImage(const char* actualText, const char* expectedText,
                                   const Image& actual,
                                   const std::function<Rgb(int, int)>& expected) {
  return Verdict(actualText, expectedText, PixelDifference(actual, expected));
}

}  // namespace zurik::test
