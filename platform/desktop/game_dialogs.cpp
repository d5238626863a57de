/*
 * Builds the game's three dialogs as fixed-size Qt windows whose child controls sit at set pixel
 * positions. The constructor applies modality, icon and default font, then builds the controls for
 * the dialog's id, and ends with Update so the list and picture start from the game's view. Clicks
 * are handed to DialogActions without closing anything, and reject is overridden the same way, so
 * the dialog stays up until the game removes it. Update finds controls by the object names that
 * Place gave them, so one method serves every dialog and skips the controls a dialog lacks.
 */
#include "platform/desktop/game_dialogs.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>

#include <cmath>
#include <string>
#include <tuple>

#include "platform/desktop/window_icon.h"
#include "platform/qt/qt_graphics.h"

namespace zurik {

namespace {

// A font the game names, for a control: the installed face that stands in for it, at the
// pixel size of its points at 96 dpi, drawn smoothly as the desktop draws its own text.
QFont ControlFont(const FontSpec& spec) {
  QFont f(QtFamilyOf(spec.name));
  // Converts points to pixels at 96 dpi: 9 points gives 12 px, and 14.25 points gives 19 px.
  f.setPixelSize(static_cast<int>(std::lround(spec.points * 96.0 / 72.0)));
  f.setBold(spec.bold);
  return f;
}

// The font the game's platform gave controls that name none.
const FontSpec kDialogFont{"ＭＳ Ｐゴシック", 9};

// The object name is what Update's findChild calls search for, so each name must match the one
// used there.
template <typename W>
W* Place(W* widget, const char* name, int x, int y, int width, int height) {
  widget->setObjectName(QString::fromLatin1(name));
  widget->setGeometry(x, y, width, height);
  return widget;
}

QPushButton* Button(QWidget* parent, const char* name, const std::string& caption, int x, int y,
                    int w, int h) {
  // The button is created with the dialog as its parent, and Qt's parent-child ownership deletes
  // it along with the dialog.
  return Place(new QPushButton(QString::fromStdString(caption), parent), name, x, y, w, h);
}

Qt::WindowFlags FlagsOf(DialogId id) {
  // CustomizeWindowHint means the title bar shows only the hints listed here, so the window offers
  // neither resize nor maximize.
  const Qt::WindowFlags fixed =
      Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint;
  // The font dialog has no system menu and so no close box.
  if (id == DialogId::Font) return fixed;
  return fixed | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
}

}  // namespace

GameDialog::GameDialog(QWidget* parent, const DialogView& view, DialogActions actions)
    : QDialog(parent, FlagsOf(view.id)), id_(view.id), actions_(std::move(actions)) {
  // Application modality blocks input to the main window while the dialog is up, even though
  // nothing here waits for the dialog.
  setWindowModality(Qt::ApplicationModal);
  setWindowIcon(MakeWindowIcon());
  setFont(ControlFont(kDialogFont));
  switch (id_) {
    case DialogId::Name:
      BuildName(view);
      break;
    case DialogId::Font:
      BuildFont(view);
      break;
    case DialogId::Version:
      BuildVersion(view);
      break;
  }
  // Update runs after the build because the Build methods create only empty controls for list
  // entries, selection, preview font and picture.
  Update(view);
}

void GameDialog::reject() {
  // Does not call QDialog::reject, so Escape and the close box never hide the dialog. With no
  // cancel action set, nothing happens at all.
  if (actions_.cancel) actions_.cancel();
}

void GameDialog::BuildName(const DialogView& view) {
  setObjectName(QStringLiteral("frmOption"));
  const DialogTexts& words = view.texts;
  setWindowTitle(QString::fromStdString(words.title));
  setFixedSize(290, 82);
  const QFont face = ControlFont({"ＭＳ Ｐゴシック", 14.25});
  auto* label =
      Place(new QLabel(QString::fromStdString(words.prompt), this), "lblName", 8, 12, 48, 19);
  label->setFont(face);
  auto* text =
      Place(new QLineEdit(QString::fromStdString(view.text), this), "txtName", 56, 8, 225, 27);
  text->setFont(face);
  // Japanese is typed through the desktop's input method.
  text->setAttribute(Qt::WA_InputMethodEnabled, true);
  auto* ok = Button(this, "cmdOK", words.ok, 128, 48, 73, 25);
  ok->setDefault(true);
  auto* cancel = Button(this, "cmdCancel", words.cancel, 208, 48, 73, 25);
  // The two sound switches ride along hidden; the game keeps their state.
  for (const auto& [name, caption, y] :
       {std::tuple{"chkMidi", "ＢＧＭ 演奏", 56}, std::tuple{"chkWave", "ＷＡＶＥを流す", 80}}) {
    auto* box = Place(new QCheckBox(QString::fromUtf8(caption), this), name, 24, y, 217, 33);
    box->setVisible(false);
    box->setEnabled(false);
  }
  connect(ok, &QPushButton::clicked, this, [this, text] {
    // Passes the line edit's current text, and the dialog stays open until the game answers.
    if (actions_.ok) actions_.ok(text->text().toStdString());
  });
  // Routing the button through reject makes Cancel, Escape and the close box all reach the same
  // action.
  connect(cancel, &QPushButton::clicked, this, [this] { reject(); });
  text->setFocus();
  // Selecting all of the proposed name means the first keystroke replaces it.
  text->selectAll();
}

void GameDialog::BuildFont(const DialogView& view) {
  const DialogTexts& words = view.texts;
  setObjectName(QStringLiteral("frmFont"));
  setWindowTitle(QString::fromStdString(words.title));
  setFixedSize(266, 242);
  Place(new QLabel(QString::fromStdString(words.prompt), this), "Label2", 16, 8, 225, 17);
  auto* list = Place(new QListWidget(this), "List1", 0, 24, 161, 136);
  auto* ok = Button(this, "cmdOK", words.ok, 176, 32, 81, 33);
  auto* cancel = Button(this, "cmdCancel", words.cancel, 176, 72, 81, 33);
  auto* frame =
      Place(new QGroupBox(QString::fromStdString(words.frame), this), "Frame1", 24, 168, 217, 65);
  auto* preview =
      Place(new QLabel(QString::fromStdString(words.sample), frame), "Label1", 16, 24, 183, 32);
  preview->setFrameShape(QFrame::Box);
  preview->setAlignment(Qt::AlignCenter);
  connect(list, &QListWidget::currentRowChanged, this, [this](int row) {
    // Skips row -1, which the list reports when it is cleared or has no current row.
    if (row >= 0 && actions_.select) actions_.select(row);
  });
  connect(ok, &QPushButton::clicked, this, [this] {
    // Sends an empty string, because this dialog has no text box.
    if (actions_.ok) actions_.ok({});
  });
  connect(cancel, &QPushButton::clicked, this, [this] { reject(); });
}

void GameDialog::BuildVersion(const DialogView& view) {
  setObjectName(QStringLiteral("frmVerEff"));
  setWindowTitle(QString::fromStdString(view.texts.title));
  setFixedSize(286, 197);
  auto* picture = Place(new QLabel(this), "PicDest", 8, 8, 270, 150);
  picture->setStyleSheet(QStringLiteral("background: black"));
  auto* ok = Button(this, "cmdOK", view.texts.ok, 104, 160, 81, 33);
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, [this] {
    if (actions_.ok) actions_.ok({});
  });
}

void GameDialog::Update(const DialogView& view) {
  // Only the font dialog has a List1, so this block is skipped for the other dialogs.
  if (auto* list = findChild<QListWidget*>(QStringLiteral("List1"))) {
    // Blocking signals keeps clear and setCurrentRow from reaching actions_.select, so only the
    // player's own choices are reported back to the game.
    const QSignalBlocker quiet(list);
    // The list is rebuilt only when the count differs, so repeated updates keep the existing
    // entries and their scroll position.
    if (list->count() != static_cast<int>(view.items.size())) {
      list->clear();
      for (const std::string& name : view.items) list->addItem(QString::fromStdString(name));
    }
    list->setCurrentRow(view.selected);
    // Label1 is the preview inside the font dialog's frame, and it takes the font of the current
    // selection.
    findChild<QLabel*>(QStringLiteral("Label1"))->setFont(ControlFont(view.preview));
  }
  // A view without a picture leaves the previous pixmap in place.
  if (auto* picture = findChild<QLabel*>(QStringLiteral("PicDest")); picture && view.picture) {
    const Image& image = *view.picture;
    // Wraps the image's pixels as 32-bit rows, each width × 4 bytes long, and the label keeps the
    // pixmap made from it.
    const QImage frame(reinterpret_cast<const uchar*>(image.Data()), image.width, image.height,
                       image.width * 4, QImage::Format_RGB32);
    picture->setPixmap(QPixmap::fromImage(frame));
  }
}

}  // namespace zurik
