#include "platform/desktop/scene_view.h"

#include <QMouseEvent>
#include <QPainter>

namespace zurik {

int GameButtons(Qt::MouseButtons buttons) {
  int value = 0;
  if (buttons & Qt::LeftButton) value |= 1;
  if (buttons & Qt::RightButton) value |= 2;
  if (buttons & Qt::MiddleButton) value |= 4;
  return value;
}

namespace {

Point ViewPoint(const QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  return {p.x(), p.y()};
}

}  // namespace

SceneView::SceneView(QWidget* parent) : QWidget(parent) {
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::NoFocus);
  frame_ = QImage(kSceneWidth, kSceneHeight, QImage::Format_RGB32);
  frame_.fill(Qt::black);
}

void SceneView::SetFrame(const Image& frame) {
  if (frame_.width() != frame.width || frame_.height() != frame.height)
    frame_ = QImage(frame.width, frame.height, QImage::Format_RGB32);
  // Format_RGB32 wants the top byte set; the engine's pixels keep it 0.
  for (int y = 0; y < frame.height; ++y) {
    auto* out = reinterpret_cast<uint32_t*>(frame_.scanLine(y));
    const Rgb* in = frame.Row(y);
    for (int x = 0; x < frame.width; ++x) out[x] = 0xFF000000u | in[x];
  }
}

void SceneView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const Rect r = Geometry().Target();
  const QRect target(r.left, r.top, r.width, r.height);
  const QRegion bars = QRegion(rect()).subtracted(target);
  for (const QRect& bar : bars) painter.fillRect(bar, Qt::black);
  painter.drawImage(target, frame_);
}

void SceneView::mousePressEvent(QMouseEvent* event) {
  const int button = GameButtons(event->button());
  // A press on the black bars of full screen is not on the game's window.
  const auto scene = Geometry().ToScene(ViewPoint(event));
  if (!button || !scene || !onMouse_) return;
  pressed_ |= button;
  onMouse_(MouseAction::Down, button, *scene);
}

void SceneView::mouseReleaseEvent(QMouseEvent* event) {
  // Only a press the game saw is completed, wherever the pointer has gone since.
  const int button = GameButtons(event->button());
  if (!(pressed_ & button) || !onMouse_) return;
  pressed_ &= ~button;
  onMouse_(MouseAction::Up, button, Geometry().ToSceneClamped(ViewPoint(event)));
}

void SceneView::mouseMoveEvent(QMouseEvent* event) {
  // Clamped, so the pointer at the screen's top edge reaches the scene's top row even when bars
  // lie above it.
  if (!onMouse_) return;
  onMouse_(MouseAction::Move, GameButtons(event->buttons()),
           Geometry().ToSceneClamped(ViewPoint(event)));
}

}  // namespace zurik
