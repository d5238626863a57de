/*
 * Builds Qt message boxes from the engine's icon and button choices and reads back which answer
 * was given. MakeMessageBox sets the text as plain text, makes OK the default and chooses the
 * escape button. RunMessageBox runs the box modally with exec and turns the clicked button into an
 * answer through AnswerOf.
 */
#include "platform/desktop/message_box.h"

#include <QMessageBox>
#include <QPushButton>

namespace zurik {

namespace {

// MsgIcon::None falls out of the switch to NoIcon, and so does any value the switch does not list.
QMessageBox::Icon QtIcon(MsgIcon icon) {
  switch (icon) {
    case MsgIcon::Stop:
      return QMessageBox::Critical;
    case MsgIcon::Warning:
      return QMessageBox::Warning;
    case MsgIcon::Question:
      return QMessageBox::Question;
    case MsgIcon::None:
      break;
  }
  return QMessageBox::NoIcon;
}

}  // namespace

std::unique_ptr<QMessageBox> MakeMessageBox(QWidget* parent, const std::string& text,
                                            const std::string& title, MsgIcon icon,
                                            MsgButtons buttons) {
  auto box = std::make_unique<QMessageBox>(parent);
  box->setIcon(QtIcon(icon));
  box->setWindowTitle(QString::fromStdString(title));
  box->setTextFormat(Qt::PlainText);
  box->setText(QString::fromStdString(text));
  QPushButton* ok = box->addButton(QMessageBox::Ok);
  // Escape presses Cancel when the box has one and OK otherwise, so Escape always ends on a real
  // button.
  if (buttons == MsgButtons::OkCancel)
    box->setEscapeButton(box->addButton(QMessageBox::Cancel));
  else
    box->setEscapeButton(ok);
  box->setDefaultButton(ok);
  return box;
}

MsgAnswer AnswerOf(const QMessageBox& box) {
  // clickedButton is null when no button was clicked; that case and every button other than OK
  // give Cancel.
  const auto* clicked = box.clickedButton();
  return clicked && clicked == box.button(QMessageBox::Ok) ? MsgAnswer::Ok : MsgAnswer::Cancel;
}

MsgAnswer RunMessageBox(QWidget* parent, const std::string& text, const std::string& title,
                        MsgIcon icon, MsgButtons buttons) {
  const auto box = MakeMessageBox(parent, text, title, icon, buttons);
  box->exec();
  // An OK box has no other answer, however it was closed.
  return buttons == MsgButtons::Ok ? MsgAnswer::Ok : AnswerOf(*box);
}

}  // namespace zurik
