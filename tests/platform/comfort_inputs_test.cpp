#include <gtest/gtest.h>

#include <sstream>

#include "platform/headless/input_script.h"
#include "platform/speech/speech_service.h"
#include "support/game_folder.h"
#include "support/scoped_env.h"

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

// Where no speech service answers, the service says why for the menu's tooltip and keeps
// saying it, and saying or stopping a line does nothing. The desktop's own service is kept out
// of reach: its address names a socket no one listens on, and no server may be started instead.
TEST(SpeechService, SaysWhyItCannotSpeakWhereNoServiceAnswers) {
  test::GameFolder folder;
  const std::string nowhere = "unix_socket:" + folder.Path() + "speechd.sock";
  test::ScopedEnv address("SPEECHD_ADDRESS", nowhere.c_str());
  test::ScopedEnv server("SPEECHD_CMD", "/bin/false");
  SpeechService speech;
  const std::optional<std::string> why = speech.Unavailable();
  EXPECT_EQ(why, "音声合成サービス (speech-dispatcher) が動いていません");
  speech.Say("こんにちは", "ja");
  speech.Stop();
  EXPECT_EQ(speech.Unavailable(), why) << "the answer does not change";
}

}  // namespace
}  // namespace zurik
