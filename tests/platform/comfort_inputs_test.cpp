#include <gtest/gtest.h>

#include <sstream>

#include "platform/headless/input_script.h"
#include "platform/speech/speech_service.h"

namespace zurik {
namespace {

TEST(InputScript, HoldsAndReleasesKeys) {
  std::istringstream in("hold Ctrl\nwait 100\nrelease ctrl\n");
  const auto a = ParseInputScript(in);
  ASSERT_EQ(a.size(), 3u);
  EXPECT_EQ(a[0].verb, "hold");
  EXPECT_EQ(a[0].text, "Ctrl");
  EXPECT_EQ(a[2].verb, "release");
  EXPECT_EQ(KeyCodeOf(a[2].text), KeyCodeOf("Ctrl"));
  for (const char* bad : {"hold", "hold Hyper", "release Ctrl now"}) {
    std::istringstream line(bad);
    EXPECT_THROW(ParseInputScript(line), std::runtime_error) << bad;
  }
}

// Whether or not this machine runs a speech service, asking is safe and says why when it
// cannot speak; stopping where it cannot does nothing.
TEST(SpeechService, SaysWhyItCannotSpeak) {
  SpeechService speech;
  const std::optional<std::string> why = speech.Unavailable();
  EXPECT_TRUE(!why || !why->empty());
  EXPECT_EQ(speech.Unavailable(), why) << "the answer does not change";
  speech.Stop();
}

}  // namespace
}  // namespace zurik
