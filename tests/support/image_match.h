#pragma once
#include <gtest/gtest.h>

#include <functional>

#include "base/image.h"

namespace zurik::test {

// Predicate formatters for EXPECT_PRED_FORMAT2: on a mismatch they name the expressions, the
// number of differing pixels and the first of them with both colours (or the two sizes).
testing::AssertionResult SameImage(const char* actualText, const char* expectedText,
                                   const Image& actual, const Image& expected);
// Against the colour `expected(x, y)` of every pixel.
testing::AssertionResult SameImage(const char* actualText, const char* expectedText,
                                   const Image& actual,
                                   const std::function<Rgb(int, int)>& expected);

}  // namespace zurik::test

// EXPECT_SAME_IMAGE(actual, expected): `expected` is an Image or a function (x, y) -> colour.
#define EXPECT_SAME_IMAGE(actual, expected) \
  EXPECT_PRED_FORMAT2(::zurik::test::SameImage, actual, expected)
#define ASSERT_SAME_IMAGE(actual, expected) \
  ASSERT_PRED_FORMAT2(::zurik::test::SameImage, actual, expected)
