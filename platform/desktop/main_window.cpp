/*
 * Hosts the game as a top-level window: a menu bar above a SceneView, sized to the client size
 * times an integer scale, or filling the screen. Each setter stores its state and calls LayOut,
 * which positions the bar and view and fixes the window size. Until ShowFirst runs, full-screen
 * and centring requests are only recorded in fullScreen_ and centerOnShow_ and applied at that
 * point. Keys, mouse, menus and the close box are passed on through WindowHandlers as engine key
 * codes and scene points.
 */
#include "platform/desktop/main_window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QScreen>

#include <algorithm>

#include "base/keys.h"
#include "platform/desktop/key_codes.h"
#include "platform/desktop/window_icon.h"

namespace zurik {

namespace {

// Both the constructor and SetScaling clamp the scale into the range 1 to kMaxScale.
constexpr int kMaxScale = 8;

// A bar too narrow for its entries wraps them onto more rows.
int BarHeight(const QMenuBar* bar, int width) {
  // Taking the larger of the two values ensures a single row of menus still gets its full hinted
  // height.
  return std::max(bar->heightForWidth(width), bar->sizeHint().height());
}

}  // namespace

MainWindow::MainWindow(int scale, WindowHandlers handlers)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint),
      scale_(std::clamp(scale, 1, kMaxScale)),
      handlers_(std::move(handlers)),
      bar_(new QMenuBar(this)),
      view_(new SceneView(this)),
      menus_(bar_, [this](const std::string& name) {
        if (handlers_.menu) handlers_.menu(name);
      }) {
  setWindowIcon(MakeWindowIcon());
  setAutoFillBackground(false);
  // Tells Qt the widget paints its whole area, so Qt does not erase the background before
  // painting.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Keys reach the window before anything in it, as the game expects.
  setFocusPolicy(Qt::StrongFocus);
  view_->SetMouseHandler([this](MouseAction action, int button, Point scene) {
    if (handlers_.mouse) handlers_.mouse(action, button, scene);
  });
  LayOut();
}

void MainWindow::SetFrame(const Image& frame, const std::vector<Rect>& changed) {
  view_->SetFrame(frame, changed);
}

void MainWindow::PaintPending() {
  view_->PaintPending();
}

void MainWindow::SetMenus(const std::vector<MenuItem>& menus) {
  menus_.Apply(menus);
  LayOut();
}

void MainWindow::SetMenuBarShown(bool shown) {
  barWanted_ = shown;
  LayOut();
}

bool MainWindow::MenuBarShown() const {
  // A bar the game wants still stays hidden while no menu entry is visible.
  return barWanted_ && menus_.AnyVisible();
}

void MainWindow::SetFullScreen(bool on) {
  fullScreen_ = on;
  // Before the window is shown, only the request is stored. ShowFirst replays it later.
  if (!shown_) return;
  if (on) {
    // Lifts the fixed size that LayOut set, because a fixed size would stop the window from
    // growing to fill the screen.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    showFullScreen();
    // Without a window manager that handles the full-screen state, nothing else sizes it.
    if (const QScreen* s = screen()) setGeometry(s->geometry());
  } else {
    // The LayOut call that follows sets the windowed fixed size again.
    showNormal();
  }
  LayOut();
}

void MainWindow::Center() {
  if (!shown_) {
    centerOnShow_ = true;
    return;
  }
  // screen() may be null before the window is placed, so the primary screen is used instead. With
  // no screen at all, the window stays where it is.
  const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
  if (!s) return;
  QRect frame = frameGeometry();
  // The frame geometry includes the title bar, so the whole window is centred within the screen's
  // available area.
  frame.moveCenter(s->availableGeometry().center());
  move(frame.topLeft());
}

void MainWindow::SetFrameShown(bool shown) {
  // Taking the frame off a full-screen window would show it again as a window.
  if (fullScreen_ || shown == !(windowFlags() & Qt::FramelessWindowHint)) return;
  setWindowFlag(Qt::FramelessWindowHint, !shown);
  if (shown_) show();  // new flags hide the window
}

void MainWindow::SetClientSize(Size size) {
  // Each side is at least 1, so the window never lays out at zero size.
  client_ = {std::max(size.width, 1), std::max(size.height, 1)};
  LayOut();
}

void MainWindow::MoveTo(Point topLeft) {
  // In full screen the move is dropped, not saved for later.
  if (!fullScreen_) move(topLeft.x, topLeft.y);
}

void MainWindow::SetScaling(const Scaling& scaling) {
  const int scale = std::clamp(scaling.windowScale, 1, kMaxScale);
  // Compared before scale_ changes. In full screen the window's size does not depend on the scale,
  // so nothing counts as resized.
  const bool resized = !fullScreen_ && scale != scale_;
  scale_ = scale;
  view_->SetScaling(scaling.mode, scaling.smooth);
  LayOut();
  // A window that grew or shrank stays centred where it was.
  if (resized && shown_) Center();
}

void MainWindow::ShowFirst() {
  shown_ = true;
  // The full-screen path sets its own geometry through SetFullScreen.
  if (fullScreen_) {
    SetFullScreen(true);
  } else {
    LayOut();
    if (centerOnShow_) Center();
    show();
  }
  activateWindow();
}

void MainWindow::LayOut() {
  const bool barShown = MenuBarShown();
  bar_->setVisible(barShown);
  if (fullScreen_) {
    view_->setGeometry(rect());
    // Over the scene, so showing it at the top edge does not shrink or move the picture.
    if (barShown) {
      bar_->setGeometry(0, 0, width(), BarHeight(bar_, width()));
      bar_->raise();
    }
    return;
  }
  // For example, a 320×240 client at scale 2 gives a 640×480 view, and the window is 640 wide and
  // 480 plus the bar's height tall.
  const int w = client_.width * scale_;
  const int h = client_.height * scale_;
  const int barHeight = barShown ? BarHeight(bar_, w) : 0;
  bar_->setGeometry(0, 0, w, barHeight);
  view_->setGeometry(0, barHeight, w, h);
  // A fixed size keeps the player from resizing the window while it is not full screen.
  setFixedSize(w, barHeight + h);
}

void MainWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // Only in full screen does the layout follow outside resizes; otherwise LayOut itself decides
  // the size.
  if (fullScreen_) LayOut();
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
  // Auto-repeated presses are passed on too, and a key the engine does not know arrives as code 0.
  // Alt is reported as a separate flag.
  if (handlers_.key)
    handlers_.key(VirtualKeyCode(event->key(), event->modifiers()),
                  event->modifiers().testFlag(Qt::AltModifier));
  event->accept();
}

void MainWindow::keyReleaseEvent(QKeyEvent* event) {
  // Auto-repeat releases are dropped, so holding a key down yields a single release.
  if (handlers_.keyUp && !event->isAutoRepeat())
    handlers_.keyUp(VirtualKeyCode(event->key(), event->modifiers()));
  event->accept();
}

void MainWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // Held keys are let go of elsewhere, out of our sight.
  if (event->type() == QEvent::ActivationChange && !isActiveWindow() && handlers_.keyUp)
    handlers_.keyUp(kKeyCtrl);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // When no closeBox handler is set, the close is accepted.
  if (handlers_.closeBox && !handlers_.closeBox())
    event->ignore();
  else
    event->accept();
}

Point MainWindow::SceneFromGlobal(QPoint global) const {
  const QPoint local = view_->mapFromGlobal(global);
  // Maps the global point into the view's own coordinates, then into scene coordinates through the
  // view's geometry.
  return view_->Geometry().ToSceneAnywhere({local.x(), local.y()});
}

QPoint MainWindow::GlobalFromScene(Point scene) const {
  // The reverse of SceneFromGlobal: from scene coordinates to view coordinates, then to global
  // screen coordinates.
  const Point local = view_->Geometry().ToView(scene);
  return view_->mapToGlobal(QPoint(local.x, local.y));
}

void MainWindow::ReportPointerMove(Point scene) {
  // The buttons come from Qt's current global button state rather than from an event, converted by
  // GameButtons.
  if (handlers_.mouse)
    handlers_.mouse(MouseAction::Move, GameButtons(QGuiApplication::mouseButtons()), scene);
}

}  // namespace zurik
