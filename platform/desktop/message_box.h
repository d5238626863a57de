#pragma once
#include <memory>
#include <string>

#include "port/platform.h"

class QMessageBox;
class QWidget;

namespace zurik {

// A message box with the text exactly as given ("\n" breaks lines, nothing is read as markup),
// its title, icon and buttons; OK is the default button and, for OK and Cancel, closing the box
// counts as Cancel.
std::unique_ptr<QMessageBox> MakeMessageBox(QWidget* parent, const std::string& text,
                                            const std::string& title, MsgIcon icon,
                                            MsgButtons buttons);
// The answer of a box that has been closed.
MsgAnswer AnswerOf(const QMessageBox& box);
// Shows the box modally and waits for the answer.
MsgAnswer RunMessageBox(QWidget* parent, const std::string& text, const std::string& title,
                        MsgIcon icon, MsgButtons buttons);

}  // namespace zurik
