/*
 * Checks the read-aloud comfort through a ComfortGame whose platform logs each speech request in
 * spoken as "say ja <text>" or "stop", and counts its questions about speech support in
 * speechQuestions. The tests cover the mnuReadAloud item being off until chosen, speaking each
 * newly shown line and stopping when the reader goes on, silence while skipping, and a disabled
 * item with its reason as tooltip where speech is missing. They also cover the pure SpokenText
 * conversion.
 */
#include <gtest/gtest.h>

#include "comforts/read_aloud.h"
#include "comfort_game.h"

namespace zurik {
namespace {

using test::ComfortGame;
using Spoken = std::vector<std::string>;

TEST(ReadAloud, IsOffUntilChosen) {
  ComfortGame g;
  g.Play("一行目\n二行目\nEXIT:\n");
  g.Next();
  g.TypeOut();
  EXPECT_EQ(g.platform.spoken, Spoken{});
  EXPECT_FALSE(g.Checked("mnuReadAloud"));
}

TEST(ReadAloud, SaysEachLineInJapaneseAndStopsWhenTheReaderGoesOn) {
  ComfortGame g;
  g.Play("一行目\n$さん、;こんにちは\nここまで^見えない\nEXIT:\n");
  g.engine->MenuCommand("mnuReadAloud");
  EXPECT_TRUE(g.Checked("mnuReadAloud"));
  g.Next();
  g.Next();
  EXPECT_EQ(g.platform.spoken, Spoken({"say ja 晴彦さん、こんにちは", "stop", "say ja ここまで"}));
  g.engine->MenuCommand("mnuReadAloud");
  EXPECT_EQ(g.platform.spoken.back(), "stop") << "switching it off stops the voice";
}

TEST(ReadAloud, SaysNothingWhileSkipping) {
  ComfortGame g;
  g.Play("一行目\n二行目\n三行目\nEXIT:\n");
  g.engine->MenuCommand("mnuReadAloud");
  g.engine->MenuCommand("mnuSkipUnread");
  g.engine->KeyDown(kKeyCtrl);
  // Skip-unread with Ctrl down passes all three lines without a single request to the voice.
  g.UntilLine(3);
  EXPECT_EQ(g.platform.spoken, Spoken{});
}

TEST(ReadAloud, IsDisabledSayingWhyWhereTheDesktopCannotSpeak) {
  ComfortGame g;
  g.platform.speechMissing = "音声合成サービスが動いていません";
  g.Play("一行目\n二行目\nEXIT:\n");
  const MenuItem* item = FindMenuItem(g.engine->menus, "mnuReadAloud");
  EXPECT_FALSE(item->enabled);
  EXPECT_EQ(item->toolTip, "音声合成サービスが動いていません");
  g.engine->MenuCommand("mnuReadAloud");
  g.Next();
  EXPECT_FALSE(g.Checked("mnuReadAloud"));
  EXPECT_EQ(g.platform.spoken, Spoken{});
}

TEST(ReadAloud, TheStartDoesNotWaitForASpeechServiceStillFindingOut) {
  ComfortGame g;
  // With speechKnown false the platform's answer is still pending, while speechMissing holds the
  // reason it will give.
  g.platform.speechKnown = false;
  g.platform.speechMissing = "音声合成サービスが動いていません";
  g.Play("一行目\n二行目\nEXIT:\n");
  // Play must not ask, so the game starts without waiting for the answer.
  EXPECT_EQ(g.platform.speechQuestions, 0);
  const MenuItem* item = FindMenuItem(g.engine->menus, "mnuReadAloud");
  EXPECT_TRUE(item->enabled) << "offered until the answer is known";
  // Choosing it waits for the answer, and the item then says why it cannot be used.
  g.engine->MenuCommand("mnuReadAloud");
  EXPECT_EQ(g.platform.speechQuestions, 1);
  item = FindMenuItem(g.engine->menus, "mnuReadAloud");
  EXPECT_FALSE(item->enabled);
  EXPECT_EQ(item->toolTip, "音声合成サービスが動いていません");
  EXPECT_FALSE(g.Checked("mnuReadAloud"));
}

TEST(ReadAloud, SpokenTextIsTheLineAsShown) {
  // A ; disappears from the spoken text and everything from ^ on is cut, so a line of only ;;
  // gives an empty string.
  EXPECT_EQ(SpokenText(U"あ;い"), "あい");
  EXPECT_EQ(SpokenText(U"前^後"), "前");
  EXPECT_EQ(SpokenText(U";;"), "");
}

}  // namespace
}  // namespace zurik
