#include <gtest/gtest.h>

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QList>

#include <algorithm>
#include <string>

#include "platform/headless/headless_platform.h"
#include "platform/qt/qt_graphics.h"
#include "support/image_match.h"

// The text's language chooses the face: the game's own while it has the language's letters,
// else the one fontconfig chooses for the language, at the same pixel size; the desktop and the
// runner measure and draw alike.
namespace zurik {
namespace {

const FontSpec kGothic{"ＭＳ ゴシック", 18};
const std::string kGreek = "Καλημέρα κόσμε";

// Puts the original back whatever the test did: the language is the whole program's.
struct LanguageGuard {
  ~LanguageGuard() { QtSetTextLanguage(""); }
};

TEST(TextLanguage, TheGameFaceStaysForALanguageItCovers) {
  LanguageGuard guard;
  HeadlessPlatform platform;
  const int original = platform.TextWidth("Good evening, Akari.", kGothic);
  for (const char* tag : {"", "en", "de", "ja"}) {
    platform.SetTextLanguage(tag);
    EXPECT_EQ(QtTextLanguageFamily(kGothic), "IPAGothic") << tag;
    EXPECT_EQ(platform.TextWidth("Good evening, Akari.", kGothic), original) << tag;
  }
}

TEST(TextLanguage, ALanguageTheGameFaceLacksIsDrawnInAFaceThatCoversIt) {
  LanguageGuard guard;
  HeadlessPlatform platform;
  platform.SetTextLanguage("el");
  const QString family = QString::fromStdString(QtTextLanguageFamily(kGothic));
  ASSERT_NE(family, "IPAGothic") << "the IPA faces have no Greek for fontconfig";
  EXPECT_TRUE(QFontDatabase::writingSystems(family).contains(QFontDatabase::Greek))
      << family.toStdString();
  QFont face(family);
  face.setPixelSize(24);
  face.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::PreferBitmap));
  face.setHintingPreference(QFont::PreferFullHinting);
  const int greekWidth = QFontMetrics(face).horizontalAdvance(QString::fromStdString(kGreek));
  EXPECT_EQ(platform.TextWidth(kGreek, kGothic), greekWidth);

  // Drawn the same way it is measured: the pixels of that face.
  Image drawn(400, 40, kBlack);
  platform.DrawText(drawn, 3, 4, kGreek, kGothic, kWhite, nullptr);
  int right = -1;
  for (int y = 0; y < drawn.height; ++y)
    for (int x = 0; x < drawn.width; ++x)
      if (drawn.Row(y)[x] != kBlack) right = std::max(right, x);
  EXPECT_GT(right, 3 + greekWidth / 2);
  EXPECT_LE(right, 3 + greekWidth + 2);

  platform.SetTextLanguage("");
  EXPECT_EQ(QtTextLanguageFamily(kGothic), "IPAGothic");
}

TEST(TextLanguage, TagsAreReadAsFontconfigWritesThem) {
  LanguageGuard guard;
  for (const char* tag : {"EL", "el-GR", "el_GR"}) {
    QtSetTextLanguage(tag);
    EXPECT_NE(QtTextLanguageFamily(kGothic), "IPAGothic") << tag;
  }
}

}  // namespace
}  // namespace zurik
