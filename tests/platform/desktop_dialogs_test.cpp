/*
 * Checks the desktop's message box and its single-instance lock. MakeMessageBox turns the game's
 * icon and buttons into a Qt box, and AnswerOf reads the box's answer once it has been closed or a
 * button has been clicked. InstanceLock is tried on one lock file in a temporary folder: a second
 * holder is refused until the first is destroyed.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>

#include "platform/desktop/instance_lock.h"
#include "platform/desktop/message_box.h"

namespace zurik {
namespace {

// One kind of box: the game's icon and buttons, the Qt icon they must become, and the answer the
// box gives when it is closed without pressing a button.
struct BoxCase {
  MsgIcon icon;
  MsgButtons buttons;
  QMessageBox::Icon qtIcon;
  MsgAnswer whenClosed;
};

TEST(DesktopMessageBox, ShowsTheTextAsGivenAndClosingAnOkCancelBoxCancels) {
  const BoxCase cases[] = {
      {MsgIcon::None, MsgButtons::Ok, QMessageBox::NoIcon, MsgAnswer::Ok},
      {MsgIcon::Stop, MsgButtons::Ok, QMessageBox::Critical, MsgAnswer::Ok},
      {MsgIcon::Warning, MsgButtons::Ok, QMessageBox::Warning, MsgAnswer::Ok},
      {MsgIcon::Question, MsgButtons::OkCancel, QMessageBox::Question, MsgAnswer::Cancel},
  };
  // The line break and the tags must come through unchanged, so the box must show the text as
  // plain text and not as rich text.
  const std::string text = "解像度を変更できませんでした。\n<b>ウィンドウ表示</b>で起動します。";
  for (const BoxCase& c : cases) {
    const auto box = MakeMessageBox(nullptr, text, "Zu.Rik", c.icon, c.buttons);
    EXPECT_EQ(box->icon(), c.qtIcon);
    EXPECT_EQ(box->windowTitle().toStdString(), "Zu.Rik");
    EXPECT_EQ(box->text().toStdString(), text);
    EXPECT_EQ(box->textFormat(), Qt::PlainText);
    // Ok alone is wrapped in StandardButtons so that both arms of the choice have the same type.
    const auto expected = c.buttons == MsgButtons::Ok
                              ? QMessageBox::StandardButtons(QMessageBox::Ok)
                              : QMessageBox::Ok | QMessageBox::Cancel;
    EXPECT_EQ(box->standardButtons(), expected);
    EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::Ok));

    // Closing the box through its close box: an Ok box then answers Ok, and an OK/Cancel box
    // answers Cancel.
    box->show();
    box->close();
    EXPECT_EQ(AnswerOf(*box), c.whenClosed) << static_cast<int>(c.icon);
  }
}

TEST(DesktopMessageBox, TheButtonPressedIsTheAnswer) {
  for (const auto& [button, answer] :
       {std::pair{QMessageBox::Ok, MsgAnswer::Ok}, {QMessageBox::Cancel, MsgAnswer::Cancel}}) {
    const auto box = MakeMessageBox(nullptr, "終了します。よろしいですか？", "Zu.Rik",
                                    MsgIcon::Question, MsgButtons::OkCancel);
    box->show();
    box->button(button)->click();
    EXPECT_EQ(AnswerOf(*box), answer);
  }
}

TEST(DesktopInstanceLock, ASecondInstanceIsToldApartUntilTheFirstEnds) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::string path = QDir(dir.path()).filePath("zurik.lock").toStdString();
  // Held by a pointer so that reset can destroy it halfway through, which must let go of the lock
  // for the second holder.
  auto first = std::make_unique<InstanceLock>(path);
  ASSERT_TRUE(first->Acquire());
  EXPECT_TRUE(first->Acquire()) << "asking again keeps the lock";
  // A second lock on the same path, in the same process, is refused while the first one lives.
  InstanceLock second(path);
  EXPECT_FALSE(second.Acquire());
  first.reset();
  EXPECT_TRUE(second.Acquire());
}

}  // namespace
}  // namespace zurik
