// The least a desktop program can do to show the performance test game (../shared/perf/zurik):
// Qt widgets and nothing else, with the same window (a menu bar of 60 entries above a 640x480
// scene), the same pictures, the same font at the same size and the same rectangles at the same
// times. Whatever it costs, a player of this game costs at least as much, so it is the floor the
// program is measured against (bench/desktop_cpu.sh).
//   floor text GAME [TICK_MS]  the test game: the first line, the next mark blinking every
//                              300 ms until a click, then the paragraph, a character a tick
//   floor snow GAME [TICK_MS]  the background under 100 flakes, moved every tick
#include <QApplication>
#include <QFont>
#include <QImage>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QRandomGenerator>
#include <QRegion>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;
constexpr int kColumns = 25;  // full-width characters a row
constexpr int kAdvance = 24;  // pixels from one character to the next
constexpr int kPitch = 39;    // pixels from one row to the next
constexpr int kRows = 12;     // rows within the scene
constexpr int kMark = 27;     // the next mark's patch
constexpr int kFlakes = 100;
constexpr int kFlake = 16;

const char kFirstLine[] = "これは性能測定のための小さなテストです。クリックしてください。";

// The paragraph's length in characters; what is typed does not change the cost of typing it.
constexpr int kParagraph = 605;
const char kParagraphText[] =
    "むかしむかし、ある山のふもとの小さな村に、おじいさんとおばあさんが住んでいました。";

class Scene : public QWidget {
 public:
  Scene(const QString& game, bool snow, int tickMs) : snow_(snow) {
    setFixedSize(kWidth, kHeight);
    setAttribute(Qt::WA_OpaquePaintEvent);
    frame_ = QImage(kWidth, kHeight, QImage::Format_RGB32);
    QImage background(game + "/bg.bmp");
    QPainter p(&frame_);
    p.drawImage(0, 0, background);
    if (snow_) {
      saved_ = frame_.copy();
      auto* random = QRandomGenerator::global();
      for (int i = 0; i < kFlakes; ++i)
        flakes_.push_back({random->bounded(kWidth), random->bounded(kHeight), random->bounded(3)});
    } else {
      QImage figure(game + "/chara.bmp");
      QImage mask = QImage(game + "/Mchara.bmp").convertToFormat(QImage::Format_Grayscale8);
      figure = figure.convertToFormat(QImage::Format_ARGB32);
      figure.setAlphaChannel(mask);
      p.drawImage(380, 80, figure);
      font_ = QFont(QStringLiteral("IPAGothic"));
      font_.setPixelSize(24);
      markFont_ = QFont(QStringLiteral("IPAPGothic"));
      markFont_.setPixelSize(24);
      text_ = QString::fromUtf8(kFirstLine);
    }
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, this, [this] { Tick(); });
    timer_.start(tickMs);
    blink_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&blink_, &QTimer::timeout, this, [this] { Blink(); });
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPainter p(this);
    for (const QRect& r : event->region()) p.drawImage(r, frame_, r);
  }

  void mousePressEvent(QMouseEvent*) override {
    if (snow_ || !blink_.isActive()) return;
    blink_.stop();
    under_ = QImage();
    QPainter p(&frame_);
    p.fillRect(frame_.rect(), QColor(20, 30, 60));
    update();
    const QString part = QString::fromUtf8(kParagraphText);
    text_.clear();
    while (text_.size() < kParagraph) text_ += part;
    text_.truncate(kParagraph);
    typed_ = 0;
    timer_.start();
  }

 private:
  struct Flake {
    int x, y, size;
  };

  void Tick() {
    if (snow_) return Snow();
    if (typed_ >= text_.size()) {
      timer_.stop();
      markAt_ = Cell(typed_);
      under_ = QImage();
      blink_.start(300);
      return;
    }
    const QRect cell = Cell(typed_);
    if (cell.top() < kHeight) {
      QPainter p(&frame_);
      p.setFont(font_);
      p.setPen(Qt::white);
      p.drawText(cell.adjusted(0, 0, 0, 4), Qt::AlignLeft | Qt::AlignTop, text_.mid(typed_, 1));
      update(cell.adjusted(0, 0, 26, 4));
    }
    ++typed_;
  }

  QRect Cell(int index) const {
    return QRect(index % kColumns * kAdvance, index / kColumns * kPitch, kAdvance, 24);
  }

  // The next mark, "▼" in the proportional face, shown and taken away again every 300 ms.
  void Blink() {
    const QRect patch(markAt_.topLeft(), QSize(kMark, kMark));
    if (patch.top() >= kRows * kPitch) return;
    if (under_.isNull()) under_ = frame_.copy(patch);
    QPainter p(&frame_);
    if ((shown_ = !shown_)) {
      p.setFont(markFont_);
      p.setPen(Qt::white);
      p.drawText(patch, Qt::AlignLeft | Qt::AlignTop, QStringLiteral("▼"));
    } else {
      p.drawImage(patch.topLeft(), under_);
    }
    update(patch);
  }

  void Snow() {
    QRegion changed;
    QPainter p(&frame_);
    for (Flake& f : flakes_) {
      const QRect before(f.x, f.y, kFlake, kFlake);
      p.drawImage(before, saved_, before);
      changed += before;
      f.y += f.size + 10;
      if (f.y > kHeight) {
        f.y = 0;
        f.x = QRandomGenerator::global()->bounded(kWidth);
      }
    }
    for (const Flake& f : flakes_) {
      const QRect now(f.x, f.y, kFlake, kFlake);
      p.setBrush(Qt::white);
      p.setPen(Qt::NoPen);
      p.drawEllipse(now.adjusted(4 - 2 * f.size, 4 - 2 * f.size, 2 * f.size - 4, 2 * f.size - 4));
      changed += now;
    }
    update(changed);
  }

  bool snow_;
  QImage frame_;
  QImage saved_;
  QFont font_;
  QFont markFont_;
  QImage under_;  // the scene under the next mark
  QString text_;
  int typed_ = 0;
  QRect markAt_;
  bool shown_ = false;
  std::vector<Flake> flakes_;
  QTimer timer_;
  QTimer blink_;
};

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_XCB_NO_MITSHM")) qputenv("QT_XCB_NO_MITSHM", "1");
  QApplication app(argc, argv);
  if (argc < 3 || (std::strcmp(argv[1], "text") != 0 && std::strcmp(argv[1], "snow") != 0)) {
    qWarning("usage: floor text|snow GAME [TICK_MS]");
    return 2;
  }
  const bool snow = std::strcmp(argv[1], "snow") == 0;
  const int tickMs = argc > 3 ? std::atoi(argv[3]) : (snow ? 16 : 20);
  QWidget window;
  window.setWindowTitle(QStringLiteral("floor"));
  auto* layout = new QVBoxLayout(&window);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  auto* bar = new QMenuBar(&window);
  for (int m = 0; m < 6; ++m) {
    QMenu* menu = bar->addMenu(QStringLiteral("メニュー%1(&%1)").arg(m + 1));
    for (int i = 0; i < 10; ++i) menu->addAction(QStringLiteral("項目 %1").arg(i + 1));
  }
  layout->setMenuBar(bar);
  layout->addWidget(new Scene(QString::fromLocal8Bit(argv[2]), snow, tickMs));
  window.show();
  return app.exec();
}
