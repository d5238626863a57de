/*
 * Checks GameDialog, the Qt form of the game's name, font and version dialogs. Each dialog is
 * built from a DialogView (its id, words, entry text, list, selection, preview and picture) and is
 * checked for its title, size, window flags and fonts. Each control is found by its object name
 * and checked for its place and caption. The calls the dialog makes back through DialogActions are
 * recorded by Actions and compared in order. Update gives an open dialog a new view, and the
 * dialog stays open until the game takes it down.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "dialogs/dialog_texts.h"
#include "platform/desktop/game_dialogs.h"
#include "platform/qt/qt_graphics.h"

namespace zurik {
namespace {

// One control to check: the object name to find it by, its geometry relative to its parent, and
// its caption.
struct Control {
  const char* name;
  QRect place;
  const char* caption;  // nullptr: none to check
};

// Records every call the dialog makes, in order, as text: "ok " and the text, "cancel", or "select
// " and the index. The lambdas capture this, so each test declares its Actions before the dialog,
// which keeps it alive for as long as the dialog.
struct Actions {
  std::vector<std::string> calls;
  DialogActions Make() {
    DialogActions a;
    a.ok = [this](const std::string& text) { calls.push_back("ok " + text); };
    a.cancel = [this] { calls.push_back("cancel"); };
    a.select = [this](int index) { calls.push_back("select " + std::to_string(index)); };
    return a;
  }
};

// A check box is a QAbstractButton, so it gives its text here. Widgets of any other kind, such as
// the list, give an empty string.
QString CaptionOf(QWidget* w) {
  if (auto* label = qobject_cast<QLabel*>(w)) return label->text();
  if (auto* button = qobject_cast<QAbstractButton*>(w)) return button->text();
  if (auto* box = qobject_cast<QGroupBox*>(w)) return box->title();
  if (auto* line = qobject_cast<QLineEdit*>(w)) return line->text();
  return {};
}

// A failed ASSERT_TRUE returns only from this helper, and the test goes on after it.
void ExpectControls(const GameDialog& dialog, std::initializer_list<Control> controls) {
  for (const Control& c : controls) {
    auto* w = dialog.findChild<QWidget*>(QString::fromLatin1(c.name));
    ASSERT_TRUE(w) << c.name;
    // Geometry counts from the parent: Label1 sits inside Frame1, so its {16, 24} is measured from
    // the frame's corner and not from the dialog's.
    EXPECT_EQ(w->geometry(), c.place) << c.name;
    if (c.caption) {
      EXPECT_EQ(CaptionOf(w).toStdString(), c.caption) << c.name;
    }
  }
}

// A dialog as the game shows it in its original language.
DialogView View(DialogId id) {
  // Only the id and the original words are set; every other field keeps DialogView's default.
  DialogView v;
  v.id = id;
  v.texts = OriginalDialogTexts(id);
  return v;
}

TEST(DesktopGameDialogs, TheNameDialogHasItsCaptionSizeControlsAndFonts) {
  Actions actions;
  DialogView view = View(DialogId::Name);
  // The entry text the game gives must appear in txtName.
  view.text = "晴彦";
  GameDialog dialog(nullptr, view, actions.Make());
  EXPECT_EQ(dialog.windowTitle().toStdString(), "名前の変更");
  EXPECT_EQ(dialog.size(), QSize(290, 82));
  EXPECT_TRUE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(dialog.windowFlags() &
               (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  EXPECT_EQ(dialog.windowModality(), Qt::ApplicationModal);
  // chkMidi and chkWave have places and captions, yet they are hidden and disabled.
  ExpectControls(dialog, {{"lblName", {8, 12, 48, 19}, "名前："},
                          {"txtName", {56, 8, 225, 27}, "晴彦"},
                          {"cmdOK", {128, 48, 73, 25}, "Ｏ Ｋ"},
                          {"cmdCancel", {208, 48, 73, 25}, "ｷｬﾝｾﾙ"},
                          {"chkMidi", {24, 56, 217, 33}, "ＢＧＭ 演奏"},
                          {"chkWave", {24, 80, 217, 33}, "ＷＡＶＥを流す"}});
  auto* text = dialog.findChild<QLineEdit*>("txtName");
  EXPECT_EQ(text->font().family(), QtFamilyOf("ＭＳ Ｐゴシック"));
  EXPECT_EQ(text->font().pixelSize(), 19);
  // Without this attribute the line edit would get no input from the input method.
  EXPECT_TRUE(text->testAttribute(Qt::WA_InputMethodEnabled)) << "Japanese comes in by the IM";
  EXPECT_TRUE(dialog.findChild<QPushButton*>("cmdOK")->isDefault());
  for (const char* box : {"chkMidi", "chkWave"}) {
    EXPECT_TRUE(dialog.findChild<QCheckBox*>(box)->isHidden()) << box;
    EXPECT_FALSE(dialog.findChild<QCheckBox*>(box)->isEnabled()) << box;
  }

  // The OK button sends the typed text, while the Cancel button and the close box both report
  // cancel.
  dialog.show();
  text->setText("太郎");
  dialog.findChild<QPushButton*>("cmdOK")->click();
  dialog.findChild<QPushButton*>("cmdCancel")->click();
  dialog.close();  // the close box
  EXPECT_EQ(actions.calls, (std::vector<std::string>{"ok 太郎", "cancel", "cancel"}));
  EXPECT_TRUE(dialog.isVisible()) << "only the game takes it down";
}

TEST(DesktopGameDialogs, EachDialogShowsTheWordsTheGameGivesIt) {
  Actions actions;
  DialogView name = View(DialogId::Name);
  // The six words go in this order: title, prompt, OK, Cancel, then the frame's caption and the
  // sample text, which only the font dialog uses.
  name.texts = {"Change Name", "Name:", "OK", "Cancel", "", ""};
  const GameDialog nameDialog(nullptr, name, actions.Make());
  EXPECT_EQ(nameDialog.windowTitle().toStdString(), "Change Name");
  EXPECT_EQ(nameDialog.findChild<QLabel*>("lblName")->text().toStdString(), "Name:");
  EXPECT_EQ(nameDialog.findChild<QPushButton*>("cmdOK")->text().toStdString(), "OK");
  EXPECT_EQ(nameDialog.findChild<QPushButton*>("cmdCancel")->text().toStdString(), "Cancel");

  DialogView font = View(DialogId::Font);
  font.texts = {"Font",  "Choose a font that shows the text well.", "OK", "Cancel", "Preview",
                "Sample"};
  const GameDialog fontDialog(nullptr, font, actions.Make());
  EXPECT_EQ(fontDialog.windowTitle().toStdString(), "Font");
  EXPECT_EQ(fontDialog.findChild<QLabel*>("Label2")->text().toStdString(),
            "Choose a font that shows the text well.");
  EXPECT_EQ(fontDialog.findChild<QGroupBox*>("Frame1")->title().toStdString(), "Preview");
  EXPECT_EQ(fontDialog.findChild<QLabel*>("Label1")->text().toStdString(), "Sample");

  // Only the title and the OK caption are changed, by field name; the other words keep the
  // original texts.
  DialogView about = View(DialogId::Version);
  about.texts.title = "About";
  about.texts.ok = "Close";
  const GameDialog aboutDialog(nullptr, about, actions.Make());
  EXPECT_EQ(aboutDialog.windowTitle().toStdString(), "About");
  EXPECT_EQ(aboutDialog.findChild<QPushButton*>("cmdOK")->text().toStdString(), "Close");
}

TEST(DesktopGameDialogs, TheFontDialogShowsTheListSelectionAndPreview) {
  Actions actions;
  DialogView view = View(DialogId::Font);
  view.items = {"DejaVu Sans", "ＭＳ ゴシック", "ＭＳ 明朝"};
  view.selected = 1;
  view.preview = {"ＭＳ ゴシック", 18};
  GameDialog dialog(nullptr, view, actions.Make());
  EXPECT_EQ(dialog.windowTitle().toStdString(), "★フォントの変更★");
  EXPECT_EQ(dialog.size(), QSize(266, 242));
  // Unlike the name dialog, the font dialog has no system menu and no close box.
  EXPECT_FALSE(dialog.windowFlags() & (Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint));
  ExpectControls(dialog, {{"Label2", {16, 8, 225, 17}, "正しく表示できるフォントを選んで下さい。"},
                          {"List1", {0, 24, 161, 136}, nullptr},
                          {"cmdOK", {176, 32, 81, 33}, "ＯＫ"},
                          {"cmdCancel", {176, 72, 81, 33}, "ｷｬﾝｾﾙ"},
                          {"Frame1", {24, 168, 217, 65}, "ﾌﾟﾚﾋﾞｭｰ"},
                          {"Label1", {16, 24, 183, 32}, "サンプル"}});
  auto* list = dialog.findChild<QListWidget*>("List1");
  auto* preview = dialog.findChild<QLabel*>("Label1");
  EXPECT_EQ(list->count(), 3);
  EXPECT_EQ(list->currentRow(), 1);
  EXPECT_EQ(preview->parentWidget()->objectName(), "Frame1");
  EXPECT_EQ(preview->frameShape(), QFrame::Box);
  EXPECT_EQ(preview->alignment(), Qt::AlignCenter);
  EXPECT_EQ(preview->font().family(), QtFamilyOf("ＭＳ ゴシック"));
  // The preview asked for at size 18 is shown at 24 pixels, four thirds of it.
  EXPECT_EQ(preview->font().pixelSize(), 24);
  // Showing the selection that came from the view must not count as the user choosing a row.
  EXPECT_TRUE(actions.calls.empty()) << "showing the game's selection is no click";

  // The user picks row 2, which reports "select 2". The game then answers with a new view, and
  // Update must change the preview's font.
  list->setCurrentRow(2);
  view.selected = 2;
  view.preview = {"ＭＳ 明朝", 18};
  dialog.Update(view);
  EXPECT_EQ(preview->font().family(), QtFamilyOf("ＭＳ 明朝"));
  dialog.findChild<QPushButton*>("cmdOK")->click();
  dialog.findChild<QPushButton*>("cmdCancel")->click();
  // OK carries an empty text, since the font dialog has no entry.
  EXPECT_EQ(actions.calls, (std::vector<std::string>{"select 2", "ok ", "cancel"}));
}

TEST(DesktopGameDialogs, TheVersionDialogShowsTheAnimationArea) {
  Actions actions;
  // A black picture with one marked pixel, to check that the picture reaches PicDest unmoved.
  Image picture(270, 150, kBlack);
  picture.At(10, 20) = MakeRgb(1, 2, 3);
  DialogView view = View(DialogId::Version);
  view.picture = &picture;
  GameDialog dialog(nullptr, view, actions.Make());
  EXPECT_EQ(dialog.windowTitle().toStdString(), "バージョン情報");
  EXPECT_EQ(dialog.size(), QSize(286, 197));
  ExpectControls(dialog,
                 {{"PicDest", {8, 8, 270, 150}, nullptr}, {"cmdOK", {104, 160, 81, 33}, "Ｏ Ｋ"}});
  EXPECT_TRUE(dialog.findChild<QPushButton*>("cmdOK")->isDefault());
  const QImage shown = dialog.findChild<QLabel*>("PicDest")->pixmap().toImage();
  EXPECT_EQ(shown.size(), QSize(270, 150));
  // Masking off the alpha byte leaves red, green and blue, so MakeRgb(1, 2, 3) reads back as
  // 0x010203.
  EXPECT_EQ(shown.pixel(10, 20) & 0xFFFFFF, 0x010203u);
  dialog.findChild<QPushButton*>("cmdOK")->click();
  EXPECT_EQ(actions.calls, std::vector<std::string>{"ok "});
}

}  // namespace
}  // namespace zurik
