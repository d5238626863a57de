/*
 * Exercises the liner's scrolling text box with LongTextGame, which opens the screen on forty
 * one-line rows so the box must scroll. Scrolling is measured through topRow against the page size
 * from text_box::VisibleRows and the limit from text_box::MaxTopRow. The inputs are the wheel,
 * scroll-bar clicks, dragging the thumb, and keys once the box has the focus. Wrapping is checked
 * by calling text_box::Wrap directly with the box's font and wrap width.
 */
#include <gtest/gtest.h>

#include "base/text_util.h"
#include "liner/liner_game.h"
#include "liner/liner_widgets.h"

namespace zurik {
namespace {

using test::LinerGame;

// Forty short lines: more than the box shows at once.
std::string LongText() {
  std::string text;
  // Each number ends in "\n", so it gets its own row; forty rows are more than the nineteen the
  // box shows.
  for (int k = 1; k <= 40; ++k) text += "行" + std::to_string(k) + "\n";
  return text;
}

struct LongTextGame : LinerGame {
  LongTextGame() : LinerGame(LongText().c_str()) {}
  int Top() { return TextState().topRow; }
  int Page() { return text_box::VisibleRows(TextBox()); }
  // With 40 rows and 19 visible, the highest top row is 40 − 19 = 21.
  int Bottom() { return text_box::MaxTopRow(TextBox(), TextState()); }
  // The middle of the scroll bar at a height of the text box.
  void ClickBar(int y) { ClickText(TextBox().width - 10, y); }
};

TEST(LinerTextBox, TheWheelTheArrowsTheTrackAndTheThumbScrollTheText) {
  LongTextGame g;
  ASSERT_EQ(g.TextState().rows.size(), 40u);
  // A 377-pixel box holds 377 / 19 = 19 whole rows (19 × 19 = 361).
  EXPECT_EQ(g.Page(), 19) << "whole rows of 19 pixels in a 377-pixel box";
  EXPECT_EQ(g.Bottom(), 21);
  const Point box = g.TextAt();

  g.Wheel(1, box.x + 100, box.y + 100);
  // One wheel step moves three rows; five steps back are held at row 0.
  EXPECT_EQ(g.Top(), 3);
  g.Wheel(-5, box.x + 100, box.y + 100);
  EXPECT_EQ(g.Top(), 0);
  g.Wheel(2, 400, 200);
  EXPECT_EQ(g.Top(), 0) << "the wheel over the picture scrolls nothing";

  // Press also releases the button, so `held` returns to None and an arrow click moves exactly one
  // row.
  g.ClickBar(g.TextBox().height - 10);  // the down arrow
  EXPECT_EQ(g.Top(), 1);
  EXPECT_EQ(g.TextState().held, ScrollPart::None) << "released";
  g.ClickBar(10);  // the up arrow
  EXPECT_EQ(g.Top(), 0);
  const int belowThumb = g.TextBox().height - 20;  // the track's foot
  // A click on the track below the thumb pages down 19 rows to 19, and a second click is held at
  // 21. A click above the thumb then pages up to 21 − 19 = 2.
  g.ClickBar(belowThumb);
  EXPECT_EQ(g.Top(), g.Page());
  g.ClickBar(belowThumb);
  EXPECT_EQ(g.Top(), g.Bottom());
  g.ClickBar(30);  // the track above the thumb
  EXPECT_EQ(g.Top(), g.Bottom() - g.Page());

  // The thumb, taken up and dragged far below the box, ends at the bottom; dragged back, at the
  // top.
  const text_box::Thumb thumb = text_box::ThumbOf(g.TextBox(), g.TextState());
  ASSERT_GT(thumb.length, 0);
  const int x = box.x + g.TextBox().width - 10;
  const int grabY = box.y + thumb.top + 2;
  g.platform.cursor = {x, grabY};
  g.engine->MouseDown(kLeftButton, x, grabY);
  // While the button is held, dragging past the box's foot holds the top at its maximum. Dragging
  // to y = 0, even sideways off the bar, holds it at 0.
  g.engine->MouseMove(kLeftButton, x, 470);
  EXPECT_EQ(g.Top(), g.Bottom());
  g.engine->MouseMove(kLeftButton, 600, 0);
  EXPECT_EQ(g.Top(), 0);
  g.engine->MouseUp(kLeftButton, 600, 0);
  g.engine->MouseMove(0, x, 470);
  EXPECT_EQ(g.Top(), 0) << "released, the thumb no longer follows";
  EXPECT_EQ(g.engine->window.mLinerMode, kTrue);
}

TEST(LinerTextBox, KeysScrollTheTextOnceItHasTheFocus) {
  LongTextGame g;
  // The list has the focus first, so Down changes the entry; Up returns to entry 0 before the text
  // box is clicked.
  g.Key(kKeyDown);
  EXPECT_EQ(g.Top(), 0) << "the list has the focus at first";
  EXPECT_EQ(g.ListState().listIndex, 1);
  g.Key(kKeyUp);
  g.ClickText(100, 100);
  EXPECT_EQ(g.engine->Part<LinerWidgets>().focus, LinerFocus::Text);
  struct Step {
    int key;
    int top;
  };
  // From 0: Down, Down and Up give 1, 2 and 1. PageDown adds 19 to reach 20, then stops at 21.
  // Home gives 0 and End 21, PageUp gives 21 − 19 = 2, and Enter changes nothing.
  const Step steps[] = {{kKeyDown, 1},      {kKeyDown, 2},      {kKeyUp, 1},
                        {kKeyPageDown, 20}, {kKeyPageDown, 21}, {kKeyHome, 0},
                        {kKeyEnd, 21},      {kKeyPageUp, 2},    {kKeyEnter, 2}};
  for (const Step& s : steps) {
    g.Key(s.key);
    EXPECT_EQ(g.Top(), s.top) << "after " << *KeyName(s.key);
  }
  g.Key(kKeyTab);
  EXPECT_EQ(g.engine->Part<LinerWidgets>().focus, LinerFocus::List);
  g.Key(kKeyDown);
  EXPECT_EQ(g.ListState().listIndex, 1);
  // Choosing another entry resets topRow to 0.
  EXPECT_EQ(g.Top(), 0) << "another entry starts at its top";
  EXPECT_EQ(g.TakeRan(), std::vector<std::string>{});
}

TEST(LinerTextBox, ATextThatFitsHasNothingToScroll) {
  LinerGame g;
  // A thumb length of 0 marks a text that fits; the wheel and bar clicks then leave topRow at 0.
  EXPECT_EQ(text_box::ThumbOf(g.TextBox(), g.TextState()).length, 0);
  g.Wheel(3, g.TextAt().x + 50, g.TextAt().y + 50);
  g.ClickText(g.TextBox().width - 10, g.TextBox().height - 10);
  EXPECT_EQ(g.TextState().topRow, 0);
}

TEST(LinerTextBox, LongLinesWrapToTheBoxWithoutSplittingWords) {
  LinerGame g;
  Platform& p = g.platform;
  const FontSpec& font = g.TextBox().font;
  const int width = text_box::WrapWidth(g.TextBox());
  struct Case {
    const char* what;
    std::string text;
  };
  const Case cases[] = {
      {"Japanese breaks anywhere",
       "これは折り返しを確かめるためのとても長い日本語の文章です。まだまだ続きます。"},
      {"Latin text breaks between words",
       "The quick brown fox jumps over the lazy dog while the story waits for the reader."},
      {"a word longer than a row is cut", std::string(60, 'W')},
  };
  for (const Case& c : cases)
    test::ExpectWrappedWithin(text_box::Wrap(p, c.text, font, width), c.text, p, font, width,
                              c.what);
  const std::vector<std::string> latin = text_box::Wrap(p, cases[1].text, font, width);
  // Latin rows break after a space, which stays at the end of the row rather than opening the
  // next.
  for (size_t i = 0; i + 1 < latin.size(); ++i)
    EXPECT_EQ(latin[i].back(), ' ') << "row " << i << " ends at a word's end: " << latin[i];
  // CRLF, LF and a lone CR each end a row, and an empty line gives an empty row.
  EXPECT_EQ(text_box::Wrap(p, "一\r\n\r\n二\n三\r四", font, width),
            (std::vector<std::string>{"一", "", "二", "三", "四"}));
}

}  // namespace
}  // namespace zurik
