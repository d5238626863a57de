/*
 * Tests the font dialog through the harness: it lists the screen fonts sorted and without the
 * vertical ones that start with "@", selects the story font, previews a click, applies the choice
 * on OK and keeps its state on Cancel. Each test builds a FontDialogGame, which sets a fixed
 * screen font list, plays a short scenario, opens the dialog from the menu and drives it by item
 * name. Only DialogOk moves the choice into the globals and the surfaces. Cancel merely hides the
 * dialog, so the next opening reuses the list and selection it already built.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "dialogs/font_dialog.h"
#include "kernel/engine.h"
#include "support/harness.h"

namespace zurik {
namespace {

using test::Harness;

// Seven names in mixed case and order. The two starting with "@" are the vertical variants that
// the dialog leaves out.
const std::vector<std::string> kScreenFonts = {"Noto Sans",    "@ＭＳ ゴシック", "ＭＳ 明朝",
                                               "DejaVu Serif", "ＭＳ ゴシック",  "@ＭＳ 明朝",
                                               "amiri"};
// The five remaining names. "amiri" comes before "DejaVu Serif", so the sort ignores letter case
// rather than using plain byte order.
const std::vector<std::string> kListed = {"amiri", "DejaVu Serif", "Noto Sans", "ＭＳ ゴシック",
                                          "ＭＳ 明朝"};

// The font list is set before Play starts the game.
struct FontDialogGame : Harness {
  FontDialogGame() {
    platform.fontList = kScreenFonts;
    Play("あ\nEXIT:\n");
  }
  // The ASSERT_ macros in a void helper only return from the helper on failure, so the calling
  // test keeps running and fails later on its own checks.
  void Open() {
    engine->MenuCommand("mnuFont");
    ASSERT_TRUE(platform.dialog);
    ASSERT_EQ(platform.dialog->id, DialogId::Font);
  }
  // Looks the item up by its text and sends its index, so tests do not depend on where a name
  // sorts. A missing name fails with that name.
  void Pick(const std::string& name) {
    const auto& items = platform.dialog->items;
    const auto it = std::find(items.begin(), items.end(), name);
    ASSERT_NE(it, items.end()) << name;
    engine->DialogSelect(static_cast<int>(it - items.begin()));
  }
  // When nothing is selected, -1 converts to the largest size_t and at() throws, so call this only
  // when a selection is expected.
  std::string Selected() const {
    return platform.dialog->items.at(static_cast<size_t>(platform.dialog->selected));
  }
};

// The preview starts as the story font at 18 points, and the busy pointer stays on while the
// dialog is open.
TEST(FontDialog, ListsTheScreenFontsSortedWithoutVerticalOnesAndSelectsTheStoryFont) {
  EXPECT_EQ(SortedFontNames(kScreenFonts), kListed);
  FontDialogGame g;
  g.Open();
  EXPECT_EQ(g.platform.dialog->items, kListed);
  EXPECT_EQ(g.Selected(), "ＭＳ ゴシック");
  EXPECT_EQ(g.platform.dialog->preview, (FontSpec{"ＭＳ ゴシック", 18}));
  EXPECT_TRUE(g.platform.busyPointer) << "the hourglass while the dialog is up";
}

// A click only changes the preview. OK applies the font to the window font and to every story-text
// surface, while the navigation, bookmark and liner controls keep theirs.
TEST(FontDialog, AClickPreviewsAndOkPutsTheFontOnTheStorySurfacesOnly) {
  FontDialogGame g;
  Engine& e = *g.engine;
  g.Open();
  g.Pick("ＭＳ 明朝");
  EXPECT_EQ(g.platform.dialog->preview, (FontSpec{"ＭＳ 明朝", 18}));
  EXPECT_EQ(e.globals.gFontName, "ＭＳ ゴシック") << "only OK takes it";
  e.DialogOk();
  EXPECT_FALSE(g.platform.dialog);
  EXPECT_FALSE(g.platform.busyPointer);
  EXPECT_EQ(e.globals.gFontName, "ＭＳ 明朝");
  const FontSpec mincho{"ＭＳ 明朝", 18};
  Controls& c = e.controls;
  EXPECT_EQ(c.frmMainFont, mincho) << "text is measured in the window's font";
  // Story text surfaces, including labels from both indices of the arrays, must all take the new
  // font.
  for (const Surface* s :
       {&c.PicText, &c.PicTextBuffer, &c.MainPicture, &c.lblAddText[0], &c.lblAddText[1],
        &c.lblSelect1[0], &c.lblSelect2[1], &c.lblSelect3[0], &c.lblExit[1]})
    EXPECT_EQ(s->font, mincho) << s->name;
  // Controls outside the story text must not take the chosen font.
  for (const Surface* s :
       {&c.lblNext[1], &c.PicShiori[0], &c.lblPrev[1], &c.lblInit[1], &c.txtLiner, &c.cmbLiner})
    EXPECT_NE(s->font.name, "ＭＳ 明朝") << s->name;
}

// After Cancel, reopening shows the same list and the clicked item, even though a font was added
// to the screen list. The story font stays unchanged until OK.
TEST(FontDialog, CancelOnlyHidesItSoTheListAndSelectionStay) {
  FontDialogGame g;
  Engine& e = *g.engine;
  g.Open();
  g.Pick("DejaVu Serif");
  e.DialogCancel();
  EXPECT_FALSE(g.platform.dialog);
  EXPECT_FALSE(g.platform.busyPointer);
  EXPECT_EQ(e.globals.gFontName, "ＭＳ ゴシック");
  // Neither a new font on the screen nor the story font is looked at again.
  g.platform.fontList->push_back("Zebra");
  g.Open();
  EXPECT_EQ(g.platform.dialog->items, kListed);
  EXPECT_EQ(g.Selected(), "DejaVu Serif");
  EXPECT_EQ(g.platform.dialog->preview.name, "DejaVu Serif");
  e.DialogOk();
  EXPECT_EQ(e.globals.gFontName, "DejaVu Serif");
  // OK closed it: the next opening builds the list again and selects the story font.
  g.Open();
  EXPECT_EQ(g.platform.dialog->items.size(), kListed.size() + 1) << "Zebra joined the list";
  EXPECT_EQ(g.Selected(), "DejaVu Serif");
}

// The selection comes from PicText's font. That font is not in the list, so nothing is selected,
// yet the preview still shows the story font. OK then beeps once, closes the dialog and changes no
// font.
TEST(FontDialog, OkWithNothingSelectedBeepsAndCloses) {
  FontDialogGame g;
  Engine& e = *g.engine;
  e.controls.PicText.font.name = "Not Installed";
  g.Open();
  EXPECT_EQ(g.platform.dialog->selected, -1);
  EXPECT_EQ(g.platform.dialog->preview, (FontSpec{"ＭＳ ゴシック", 18}));
  e.DialogOk();
  EXPECT_EQ(g.platform.beeps, 1);
  EXPECT_FALSE(g.platform.dialog);
  EXPECT_EQ(e.globals.gFontName, "ＭＳ ゴシック");
  EXPECT_EQ(e.controls.PicTextBuffer.font.name, "ＭＳ ゴシック");
}

}  // namespace
}  // namespace zurik
