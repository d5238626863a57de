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
  shown.window->setWindowTitle(QStringLiteral("zurik"));
  auto* layout = new QVBoxLayout(shown.window.get());
  const QString name = QString::fromStdString(std::filesystem::path(discName).filename().string());
  layout->addWidget(new QLabel(QStringLiteral("Copying %1 into the cache").arg(name)));
  shown.bar = new QProgressBar;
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
    shown->bar->setValue(total == 0 ? 1000 : static_cast<int>(done * 1000 / total));
    shown->figures->setText(QString::fromStdString(ProgressFigures(done, total)));
    QApplication::processEvents();
    if (done >= total) shown->window.reset();
  };
}

}  // namespace zurik
