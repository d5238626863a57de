#include "platform/desktop/desktop_platform.h"

#include <QApplication>
#include <QCursor>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QScreen>
#include <QStandardPaths>
#include <QThread>
#include <QUrl>

#include <algorithm>
#include <cstdint>
#include <utility>

#include "base/std_streams.h"
#include "platform/desktop/message_box.h"
#include "platform/files/user_folders.h"
#include "platform/gamepad/pad_delivery.h"
#include "platform/host/engine_host.h"
#include "platform/qt/qt_graphics.h"
#include "comforts/read_aloud.h"
#include "kernel/engine.h"

namespace zurik {

namespace {

bool IsWebAddress(const QString& target) {
  return target.startsWith(QStringLiteral("http://"), Qt::CaseInsensitive) ||
         target.startsWith(QStringLiteral("https://"), Qt::CaseInsensitive);
}

// A file may be opened only when it lies inside `folder`, so a scenario cannot hand arbitrary
// files to the desktop's handlers.
bool IsFileInside(const QString& file, const QString& folder) {
  const QFileInfo info(file);
  const QString root = QFileInfo(folder).canonicalFilePath();
  if (!info.isFile() || root.isEmpty()) return false;
  return info.canonicalFilePath().startsWith(root + QLatin1Char('/'));
}

}  // namespace

DesktopPlatform::DesktopPlatform(const DesktopOptions& options)
    : options_(options),
      window_(std::make_unique<MainWindow>(options.scale.value_or(1), WindowHandlers{})),
      sound_([this] { return GameFolder(); }, options.soundFont) {
  clock_.start();
  if (options.disc) sound_.SetDiscInserter(options.disc);
  // One shot, armed for the engine's next due tick: the process sleeps while nothing is due.
  ticker_.setTimerType(Qt::PreciseTimer);
  ticker_.setSingleShot(true);
  QObject::connect(&ticker_, &QTimer::timeout, [this] { Tick(); });
}

DesktopPlatform::~DesktopPlatform() = default;

void DesktopPlatform::Attach(Engine& engine) {
  engine_ = &engine;
  window_->SetHandlers(Handlers());
}

WindowHandlers DesktopPlatform::Handlers() {
  WindowHandlers h;
  h.mouse = [this](MouseAction action, int button, Point p) {
    Input([this, action, button, p] {
      switch (action) {
        case MouseAction::Down:
          engine_->MouseDown(button, p.x, p.y);
          break;
        case MouseAction::Up:
          engine_->MouseUp(button, p.x, p.y);
          break;
        case MouseAction::Move:
          engine_->MouseMove(button, p.x, p.y);
          break;
        case MouseAction::Wheel:
          engine_->MouseWheel(button, p.x, p.y);
          break;
      }
    });
  };
  h.key = [this](int code, bool alt) { Input([this, code, alt] { engine_->KeyDown(code, alt); }); };
  h.keyUp = [this](int code) { Input([this, code] { engine_->KeyUp(code); }); };
  h.menu = [this](const std::string& name) { Input([this, name] { engine_->MenuCommand(name); }); };
  h.closeBox = [this] {
    if (!engine_->Ended()) engine_->CloseBox();
    AfterEvent();
    return engine_->Ended();
  };
  return h;
}

void DesktopPlatform::Input(std::function<void()> event) {
  if (serving_ > 0) {
    keptInput_.push_back(std::move(event));
    return;
  }
  event();
  AfterEvent();
}

void DesktopPlatform::ServeWindow() {
  ++serving_;
  QCoreApplication::processEvents();
  --serving_;
}

void DesktopPlatform::ReplayKeptInput() {
  // Inside another run the kept input stays where it is, in order, until that run ends.
  if (serving_ > 0 || keptInput_.empty() || !engine_ || engine_->Ended()) return;
  const std::function<void()> event = std::move(keptInput_.front());
  keptInput_.pop_front();
  Input(event);
}

void DesktopPlatform::Show() {
  window_->ShowFirst();
  ArmTicker();
}

void DesktopPlatform::PrepareInBackground() {
  sound_.PreloadMidi();
  // Only a player who reads aloud has the speech service looked for now: connecting loads its
  // library and may start the service. For anyone else the menu item asks when it is chosen.
  if (ReadAloudOn(*engine_)) speech_.Probe();
  // The pads: each look for one reads a few of the system's device files.
  pads_ = std::make_unique<DesktopPads>(
      [this](PadButton button, bool pressed) {
        // A message box or a dialog takes the window's input; the pad does not reach past it,
        // but a shoulder let go there still ends the skip it held.
        if (pressed && (modalDepth_ > 0 || (dialog_ && dialog_->isVisible()))) return;
        Input([this, button, pressed] {
          DeliverPadButton(*engine_, button, pressed, window_->SceneFromGlobal(QCursor::pos()));
        });
      },
      [this](Point step) {
        if (!PadSwitchedOn(*engine_)) return;
        const Point at = window_->SceneFromGlobal(QCursor::pos());
        QCursor::setPos(window_->GlobalFromScene({at.x + step.x, at.y + step.y}));
      },
      options_.padPresent);
  pads_->Start();
}

void DesktopPlatform::Tick() {
  // A message box stops the game's clockwork until it is answered, and a run of commands until
  // it ends; each arms the ticker again.
  if (!engine_ || modalDepth_ > 0 || serving_ > 0 || engine_->Ended()) return;
  engine_->PumpTimers();
  AfterEvent();
}

void DesktopPlatform::ArmTicker() {
  if (!engine_ || engine_->Ended() || modalDepth_ > 0) return;
  const std::optional<NextTick> tick = NextTickFrom(*engine_, TimeGetTime());
  if (!tick) {
    ticker_.stop();
    return;
  }
  ticker_.start(static_cast<int>(std::min<uint64_t>(tick->sleepMs, INT32_MAX)));
}

void DesktopPlatform::AfterEvent() {
  if (engine_ && engine_->Ended()) {
    ticker_.stop();
    QCoreApplication::exit(0);
    return;
  }
  ArmTicker();
  if (serving_ == 0 && !keptInput_.empty())
    QTimer::singleShot(0, window_.get(), [this] { ReplayKeptInput(); });
}

std::string DesktopPlatform::GameFolder() {
  return PlayedGameFolder(options_.gameFolder, options_.programFolder);
}

std::string DesktopPlatform::ConfigFolder() {
  return options_.configFolder.empty() ? XdgConfigHome() : options_.configFolder;
}

bool DesktopPlatform::AnotherInstanceRunning() {
  if (!anotherInstance_) {
    lock_ = std::make_unique<InstanceLock>(DefaultInstanceLockPath());
    anotherInstance_ = !lock_->Acquire();
  }
  return *anotherInstance_;
}

uint32_t DesktopPlatform::RandomSeed() {
  return static_cast<uint32_t>(QDateTime::currentMSecsSinceEpoch());
}

uint32_t DesktopPlatform::TimeGetTime() {
  return static_cast<uint32_t>(clock_.elapsed());
}

void DesktopPlatform::Sleep(uint32_t ms) {
  window_->PaintPending();
  QThread::msleep(ms);
}

void DesktopPlatform::DoEvents() {
  QCoreApplication::processEvents();
}

MsgAnswer DesktopPlatform::MessageBox(const std::string& text, const std::string& title,
                                      MsgIcon icon, MsgButtons buttons) {
  ++modalDepth_;
  QWidget* parent = dialog_ && dialog_->isVisible() ? static_cast<QWidget*>(dialog_.get())
                    : window_->isVisible()          ? window_.get()
                                                    : nullptr;
  const MsgAnswer answer = RunMessageBox(parent, text, title, icon, buttons);
  --modalDepth_;
  ArmTicker();
  return answer;
}

void DesktopPlatform::Beep() {
  QApplication::beep();
}

void DesktopPlatform::SetCaption(const std::string& caption) {
  window_->setWindowTitle(QString::fromStdString(caption));
}

Size DesktopPlatform::DesktopSize() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return {};
  const QSize size = screen->size() * screen->devicePixelRatio();
  return {size.width(), size.height()};
}

bool DesktopPlatform::SetFullScreen(bool on) {
  // Without a screen there is nothing to cover.
  if (on && !QGuiApplication::primaryScreen()) return false;
  window_->SetFullScreen(on);
  return true;
}

int DesktopPlatform::DisplayBitsPerPixel() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->depth() : 32;
}

Point DesktopPlatform::CursorPos() {
  return window_->SceneFromGlobal(QCursor::pos());
}

void DesktopPlatform::SetCursorPos(Point p) {
  QCursor::setPos(window_->GlobalFromScene(p));
  // X11 reports the jump as a pointer move of its own; where the pointer cannot be moved or
  // nothing is reported, the move is reported here, after the running handler.
  if (QGuiApplication::platformName() == QLatin1String("xcb")) return;
  const bool reportDue = jump_.has_value();
  jump_ = p;
  if (reportDue) return;
  QMetaObject::invokeMethod(
      window_.get(),
      [this] {
        ReportPointerJumps([this] { return std::exchange(jump_, std::nullopt); },
                           [this](Point to) { window_->ReportPointerMove(to); });
      },
      Qt::QueuedConnection);
}

void DesktopPlatform::Quit() {
  ticker_.stop();
  QCoreApplication::exit(0);
}

std::string DesktopPlatform::PicturesFolder() {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
  if (folder.isEmpty()) folder = QDir::homePath() + "/Pictures";
  return folder.toStdString();
}

DateTime DesktopPlatform::LocalNow() {
  const QDateTime now = QDateTime::currentDateTime();
  const QDate d = now.date();
  const QTime t = now.time();
  return {d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second()};
}

bool DesktopPlatform::ShellOpen(const std::string& verb, const std::string& target) {
  if (QString::fromStdString(verb).compare(QStringLiteral("open"), Qt::CaseInsensitive) != 0)
    return false;
  const QString text = QString::fromStdString(target);
  if (IsWebAddress(text)) {
    const QUrl url(text, QUrl::StrictMode);
    return url.isValid() && QDesktopServices::openUrl(url);
  }
  // A bare name is looked for in the current folder, as the shell does; a player who started
  // the program from elsewhere still finds the game's page in the game or program folder.
  const QString folders[] = {QDir::currentPath(), QString::fromStdString(GameFolder()),
                             QString::fromStdString(ProgramFolder())};
  for (const QString& folder : folders) {
    const QString file = QDir(folder).absoluteFilePath(text);
    if (IsFileInside(file, folder)) return QDesktopServices::openUrl(QUrl::fromLocalFile(file));
  }
  return false;
}

void DesktopPlatform::ShowDialog(const DialogView& view) {
  if (dialog_ && dialog_->Id() == view.id) {
    dialog_->Update(view);
    return;
  }
  DialogActions actions;
  actions.ok = [this](const std::string& text) {
    engine_->DialogOk(text);
    AfterEvent();
  };
  actions.cancel = [this] {
    engine_->DialogCancel();
    AfterEvent();
  };
  actions.select = [this](int index) {
    engine_->DialogSelect(index);
    AfterEvent();
  };
  dialog_ = std::make_unique<GameDialog>(window_.get(), view, std::move(actions));
  dialog_->show();
}

void DesktopPlatform::CloseDialog(DialogId id) {
  if (!dialog_ || dialog_->Id() != id) return;
  dialog_->hide();
  // The dialog may be closing from inside one of its own buttons' handlers.
  dialog_.release()->deleteLater();
}

void DesktopPlatform::SetBusyPointer(bool busy) {
  if (busy)
    window_->setCursor(Qt::WaitCursor);
  else
    window_->unsetCursor();
}

void DesktopPlatform::Diagnostic(const std::string& message) {
  StdErr() << message << '\n';
}

}  // namespace zurik
