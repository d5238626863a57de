/*
 * Checks that key codes and key names convert into each other, names in any letter case, and that
 * unknown ones convert to nothing.
 */
#include <gtest/gtest.h>

#include <cctype>

#include "base/keys.h"

namespace zurik {
namespace {

TEST(Keys, EveryKnownKeyIsFoundAgainByItsNameInAnyCase) {
  // An empty list would let the loop pass untested.
  ASSERT_FALSE(KnownKeyCodes().empty());
  for (int code : KnownKeyCodes()) {
    const std::optional<std::string> name = KeyName(code);
    ASSERT_TRUE(name) << code;
    EXPECT_EQ(KeyCodeByName(*name), code) << *name;
    std::string lower = *name;
    // The cast to unsigned char keeps tolower's argument in its defined range.
    for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    EXPECT_EQ(KeyCodeByName(lower), code) << lower;
  }
}

TEST(Keys, UnknownNamesAndCodesHaveNoCounterpart) {
  for (const char* name : {"", "Hyper", "F0", "F13", "Num10", "AA", "Enter "})
    EXPECT_FALSE(KeyCodeByName(name)) << '"' << name << '"';
  for (int code : {0, 1, 124, 255}) EXPECT_FALSE(KeyName(code)) << code;
}

}  // namespace
}  // namespace zurik
