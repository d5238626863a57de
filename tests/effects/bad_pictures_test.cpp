// Picture and data files that cannot be what their names promise: broken BMP files, headers
// asking for gigabytes, names that lead out of the game folder to a device. Each gets the game's
// message and a diagnostic that names the file; none crashes, hangs or takes the memory.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/qt/qt_graphics.h"
#include "support/game_messages.h"
#include "support/harness.h"
#include "support/pictures.h"

namespace zurik {
namespace {

using test::Harness;

using test::kNoExit;

void PutLe(std::string& out, int64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// A 24-bit BMP file header for width x height followed by `pixels` (as many bytes as given).
std::string Bmp(int32_t width, int32_t height, const std::string& pixels) {
  std::string info;
  PutLe(info, 40, 4);
  PutLe(info, width, 4);
  PutLe(info, height, 4);
  PutLe(info, 1, 2);   // planes
  PutLe(info, 24, 2);  // bits a pixel
  PutLe(info, 0, 4);   // no compression
  PutLe(info, static_cast<int64_t>(pixels.size()), 4);
  PutLe(info, 2835, 4);
  PutLe(info, 2835, 4);
  PutLe(info, 0, 4);
  PutLe(info, 0, 4);
  std::string file = "BM";
  PutLe(file, 54 + static_cast<int64_t>(pixels.size()), 4);
  PutLe(file, 0, 4);
  PutLe(file, 54, 4);
  return file + info + pixels;
}

// A path from the game folder to the root of the file system, in the scenario's own notation.
std::string UpToTheRoot() {
  std::string up;
  for (int i = 0; i < 40; ++i) up += "..\\";
  return up;
}

TEST(BadPictures, DecodingRefusesWhatIsNotAPictureOrTooLarge) {
  const std::string row(4 * 3, '\x40');  // 4 pixels of 24 bits, already a multiple of 4 bytes
  const struct {
    const char* what;
    std::string bytes;
    bool decodes;
  } cases[] = {
      {"a small picture", Bmp(4, 2, row + row), true},
      {"rows stored top down", Bmp(4, -2, row + row), true},
      {"nothing", "", false},
      {"the magic alone", "BM", false},
      {"a header cut short", Bmp(4, 2, row + row).substr(0, 30), false},
      {"garbage after the magic", "BM" + std::string(200, '\xEE'), false},
      {"a header asking for 3.6 billion pixels", Bmp(60000, 60000, row), false},
      {"just over the most pixels a picture may have", Bmp(8193, 4096, row), false},
      {"a width of zero", Bmp(0, 2, row), false},
  };
  for (const auto& c : cases) {
    const auto picture = QtDecodePicture(c.bytes);
    EXPECT_EQ(picture.has_value(), c.decodes) << c.what;
  }
  const auto small = QtDecodePicture(Bmp(4, 2, row + row));
  ASSERT_TRUE(small);
  EXPECT_EQ(small->width, 4);
  EXPECT_EQ(small->height, 2);
  EXPECT_EQ(small->At(0, 0), MakeRgb(0x40, 0x40, 0x40));
}

TEST(BadPictures, ThePictureCommandsGiveTheGamesMessageNamingTheFile) {
  const std::string row(4 * 3, '\x40');
  const struct {
    const char* what;
    std::string line;
    std::string file;     // written into the game folder, when not empty
    std::string content;  // its bytes
  } cases[] = {
      {"a background of garbage", "GRP:bad", "bad.bmp", "BM" + std::string(500, '\x11')},
      {"a background whose header asks for gigabytes", "GRP:big", "big.bmp",
       Bmp(60000, 60000, row)},
      {"a mask cut short", "CHR:fig", "Mfig.bmp", Bmp(4, 2, row + row).substr(0, 40)},
      {"a name that leads to a device", "GRP:" + UpToTheRoot() + "dev\\zero", "", ""},
      {"a name that leads to a folder", "GRP:" + UpToTheRoot() + "tmp\\.", "", ""},
  };
  for (const auto& c : cases) {
    Harness h;
    h.platform.echoDiagnostics = false;
    h.folder.WritePicture("fig.bmp", Image(4, 2, kWhite));
    if (!c.file.empty()) h.folder.WriteRaw(c.file, c.content);
    h.folder.WriteScenario("open.scn", c.line + "\nEXIT:\n");
    h.Start();
    EXPECT_TRUE(h.engine->Ended()) << c.what;
    EXPECT_EQ(h.MessageTexts(), std::vector<std::string>({kNoExit})) << c.what;
    ASSERT_FALSE(h.platform.diagnostics.empty()) << c.what;
    const std::string& said = h.platform.diagnostics.back();
    EXPECT_NE(said.find("is not a picture"), std::string::npos) << c.what << ": " << said;
    EXPECT_EQ(said.rfind("open.scn:1: ", 0), 0u) << c.what << ": " << said;
  }
}

TEST(BadPictures, NamesThatLeadToADeviceReadNothing) {
  const struct {
    const char* what;
    std::string line;
    std::vector<std::string> messages;
  } cases[] = {
      // The sequencer cannot open it: the music stays silent and the story goes on.
      {"MIDI music", "MIDI:" + UpToTheRoot() + "dev\\zero", {}},
      {"a scenario file", "SCN:" + UpToTheRoot() + "dev\\zero", {kNoExit}},
  };
  for (const auto& c : cases) {
    Harness h;
    h.platform.echoDiagnostics = false;
    h.folder.WriteScenario("open.scn", c.line + "\nEXIT:\n");
    h.Start();
    EXPECT_TRUE(h.engine->Ended()) << c.what;
    EXPECT_EQ(h.MessageTexts(), c.messages) << c.what;
  }
}

}  // namespace
}  // namespace zurik
