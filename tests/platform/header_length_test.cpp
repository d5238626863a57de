#include <gtest/gtest.h>
#include <sndfile.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "build_paths.h"
#include "platform/audio/decoded_length.h"
#include "platform/sound/header_length.h"
#include "support/game_folder.h"

// The lengths read from headers alone (what the browser's build has) are the decoder's lengths
// (what the desktop has), for every format a game's CD tracks and waves come in.
namespace zurik {
namespace {

struct Encoding {
  const char* name;
  int format;
  int rate;
  int channels;
  int frames;
};

std::string Encode(const std::string& path, const Encoding& e) {
  SF_INFO info{};
  info.samplerate = e.rate;
  info.channels = e.channels;
  info.format = e.format;
  SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
  if (!file) return sf_strerror(nullptr);
  std::vector<float> samples(static_cast<size_t>(e.frames) * e.channels);
  for (size_t i = 0; i < samples.size(); ++i)
    samples[i] = 0.3f * static_cast<float>(std::sin(static_cast<double>(i) * 0.03));
  sf_writef_float(file, samples.data(), e.frames);
  sf_close(file);
  return {};
}

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

TEST(HeaderLength, EveryFormatHasTheDecodersLength) {
  const Encoding encodings[] = {
      {"pcm16.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 2, 123457},
      {"u8.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_U8, 11025, 1, 5001},
      {"float.wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 48000, 2, 77777},
      {"pcm24.wav", SF_FORMAT_WAVEX | SF_FORMAT_PCM_24, 22050, 2, 33333},
      {"ulaw.wav", SF_FORMAT_WAV | SF_FORMAT_ULAW, 8000, 1, 8888},
      {"stereo.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 44100, 2, 250000},
      {"mono.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_24, 32000, 1, 31999},
      {"stereo.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 44100, 2, 300001},
      {"mono.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 22050, 1, 12345},
      {"48k.opus", SF_FORMAT_OGG | SF_FORMAT_OPUS, 48000, 2, 100000},
      {"16k.opus", SF_FORMAT_OGG | SF_FORMAT_OPUS, 16000, 1, 40001},
      {"44k.mp3", SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, 44100, 2, 123457},
      {"22k.mp3", SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, 22050, 1, 54321},
      {"8k.mp3", SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, 8000, 1, 9000},
  };
  test::GameFolder folder;
  for (const Encoding& e : encodings) {
    SCOPED_TRACE(e.name);
    const std::string path = folder.Path() + e.name;
    ASSERT_EQ(Encode(path, e), "");
    const std::optional<uint32_t> decoded = DecodedAudioLength(path);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_NEAR(*decoded, 1000.0 * e.frames / e.rate, 1.0);
    EXPECT_EQ(AudioLengthFromHeaders(path), decoded);
  }
}

TEST(HeaderLength, TheDemosTracksAndSoundsHaveTheDecodersLength) {
  for (const char* name : {"track02.ogg", "track03.ogg", "chime.wav", "door.wav"}) {
    SCOPED_TRACE(name);
    const std::string path = std::string(ZURIK_PROGRAM_DIR) + "/" + name;
    ASSERT_TRUE(DecodedAudioLength(path).has_value());
    EXPECT_EQ(AudioLengthFromHeaders(path), DecodedAudioLength(path));
  }
}

TEST(HeaderLength, DamagedOrForeignFilesAreAsTheDecoderFindsThem) {
  test::GameFolder folder;
  const std::string wave = folder.Path() + "whole.wav";
  ASSERT_EQ(Encode(wave, {"", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 22050, 1, 22050}), "");
  const std::string waveBytes = ReadAll(wave);
  const std::string mp3 = folder.Path() + "whole.mp3";
  ASSERT_EQ(Encode(mp3, {"", SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, 44100, 2, 44100}), "");
  const std::string mp3Bytes = ReadAll(mp3);
  // An ID3 tag before the first frame, ten bytes of header and 300 of text.
  std::string id3 = std::string("ID3\x03\0\0\0\0\x02\x2C", 10) + std::string(300, 'x');

  struct Case {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"cut.wav", waveBytes.substr(0, waveBytes.size() / 2)},  // the data chunk runs past the end
      {"tagged.mp3", id3 + mp3Bytes},
      {"text.wav", "RIFF....WAVEnothing here"},
      {"empty.ogg", ""},
      {"notes.txt", "not a sound at all, only a few words"},
      {"header.flac", "fLaC"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    folder.WriteRaw(c.name, c.bytes);
    const std::string path = folder.Path() + c.name;
    EXPECT_EQ(AudioLengthFromHeaders(path), DecodedAudioLength(path));
  }
  EXPECT_EQ(AudioLengthFromHeaders(folder.Path() + "missing.wav"), std::nullopt);
}

// Without its encoder's summary frame an MP3 file lasts as long as all its frames: the second of
// sound with the encoder's delay and padding (under two frames) around it. (libsndfile
// estimates such a file's length from the size of its first frame, and stops decoding there.)
TEST(HeaderLength, AnMp3WithoutItsSummaryLastsAsLongAsItsFrames) {
  test::GameFolder folder;
  const std::string mp3 = folder.Path() + "whole.mp3";
  ASSERT_EQ(Encode(mp3, {"", SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, 44100, 2, 44100}), "");
  const std::string bytes = ReadAll(mp3);
  folder.WriteRaw("untagged.mp3", bytes.substr(bytes.find(bytes.substr(0, 2), 4)));
  const std::optional<uint32_t> ms = AudioLengthFromHeaders(folder.Path() + "untagged.mp3");
  ASSERT_TRUE(ms.has_value());
  EXPECT_GT(*ms, 1000u);
  EXPECT_LT(*ms, 1000u + 2 * 1152 * 1000 / 44100);
}

}  // namespace
}  // namespace zurik
