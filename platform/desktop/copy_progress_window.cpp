/*
 * Builds a progress callback whose copies all share one Shown state: ProgressPace decides when an
 * update is due, the window is made at the first due update, and each update sets the bar and the
 * megabyte figures, then lets Qt process events. The window is dropped once done reaches total.
 */
#include "platform/desktop/copy_progress_window.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>
#include <QWidget>

#include <filesystem>
#include <memory>

namespace zurik {

namespace {

struct Shown {
  explicit Shown(ProgressPace::Now now) : pace(std::move(now)) {}
  ProgressPace pace;
  std::unique_ptr<QWidget> window;
  QLabel* figures = nullptr;
  QProgressBar* bar = nullptr;
};

void Open(Shown& shown, const std::string& discName) {
  shown.window = std::make_unique<QWidget>(nullptr, Qt::Dialog);
  shown.window->setObjectName(QStringLiteral("copyProgress"));
  shown.window->setWindowTitle(QStringLiteral("Zu.Rik"));
  auto* layout = new QVBoxLayout(shown.window.get());
  const QString name = QString::fromStdString(std::filesystem::path(discName).filename().string());
  // Said once, at the first start from an image: later starts use the copy at once.
  layout->addWidget(new QLabel(
      QStringLiteral("ディスクイメージ %1 のファイルを読み込んでいます（初回のみ）").arg(name)));
  shown.bar = new QProgressBar;
  // The bar counts in tenths of a percent: 250 of 1000 MB done shows 250.
  shown.bar->setRange(0, 1000);
  shown.bar->setMinimumWidth(360);
  layout->addWidget(shown.bar);
  shown.figures = new QLabel;
  layout->addWidget(shown.figures);
  shown.window->show();
}

}  // namespace

CopyProgress ProgressWindow(const std::string& discName, ProgressPace::Now now) {
  auto shown = std::make_shared<Shown>(std::move(now));
  return [shown, discName](uint64_t done, uint64_t total) {
    if (!shown->pace.Due(done, total)) return;
    if (!shown->window) Open(*shown, discName);
    // With a total of zero the bar shows full instead of dividing by zero.
    shown->bar->setValue(total == 0 ? 1000 : static_cast<int>(done * 1000 / total));
    const auto megabytes = [](uint64_t bytes) {
      // Bytes round to the nearest decimal megabyte: 1,499,999 shows 1 and 1,500,000 shows 2.
      return QString::number((bytes + 500000) / 1000000);
    };
    shown->figures->setText(QStringLiteral("%1 / %2 MB").arg(megabytes(done), megabytes(total)));
    QApplication::processEvents();
    if (done >= total) shown->window.reset();
  };
}

}  // namespace zurik
