// The window that shows the first copy of a disc image's files: nothing for a short copy, then
// the disc's name and a bar that follows the figures, gone when the copy ends.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QWidget>

#include <chrono>

#include "platform/desktop/copy_progress_window.h"

namespace zurik {
namespace {

QWidget* ProgressShown() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == "copyProgress" && w->isVisible()) return w;
  return nullptr;
}

TEST(DesktopCopyProgress, AppearsAfterHalfASecondAndFollowsTheCopy) {
  std::chrono::milliseconds clock{0};
  const auto now = [&clock] { return ProgressPace::Clock::time_point(clock); };
  const CopyProgress progress = ProgressWindow("/images/My Game.cue", now);
  clock = std::chrono::milliseconds(200);
  progress(10, 400);
  EXPECT_EQ(ProgressShown(), nullptr) << "a copy of less than half a second shows nothing";
  clock = std::chrono::milliseconds(600);
  progress(100, 400);
  QWidget* window = ProgressShown();
  ASSERT_NE(window, nullptr);
  const auto* bar = window->findChild<QProgressBar*>();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->value(), bar->maximum() / 4);
  bool named = false;
  for (const QLabel* label : window->findChildren<QLabel*>())
    named = named || label->text().contains(QStringLiteral("My Game.cue"));
  EXPECT_TRUE(named);
  clock = std::chrono::milliseconds(900);
  progress(300, 400);
  EXPECT_EQ(bar->value(), bar->maximum() * 3 / 4);
  clock = std::chrono::milliseconds(950);
  progress(400, 400);
  EXPECT_EQ(ProgressShown(), nullptr) << "the window goes when the copy is done";
}

}  // namespace
}  // namespace zurik
