#include "platform/desktop/scene_view.h"

#include <QMouseEvent>
#include <QBackingStore>
#include <QGuiApplication>
#include <QPaintEngine>
#include <QPainter>
#include <QPaintEvent>
#include <QWheelEvent>
#include <QWindow>

#include <algorithm>
#include <cstdint>

namespace zurik {

int GameButtons(Qt::MouseButtons buttons) {
  int value = 0;
  if (buttons & Qt::LeftButton) value |= 1;
  if (buttons & Qt::RightButton) value |= 2;
  if (buttons & Qt::MiddleButton) value |= 4;
  return value;
}

namespace {

// Whether the rectangles are as a QRegion keeps them: in rows top to bottom, the rectangles of a
// row of equal height, left to right, apart.
bool InRows(const std::vector<QRect>& rects) {
  for (size_t i = 1; i < rects.size(); ++i) {
    const QRect& a = rects[i - 1];
    const QRect& b = rects[i];
    const bool sameRow = b.top() == a.top() && b.height() == a.height() && b.left() > a.right() + 1;
    if (!sameRow && b.top() <= a.bottom()) return false;
  }
  return true;
}

Point ViewPoint(const QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  return {p.x(), p.y()};
}

}  // namespace

SceneView::SceneView(QWidget* parent) : QWidget(parent) {
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::NoFocus);
}

void SceneView::SetScaling(ScaleMode mode, bool smooth) {
  if (mode == mode_ && smooth == smooth_) return;
  mode_ = mode;
  smooth_ = smooth;
  pending_ = QRegion(rect());
  update();
}

void SceneView::SetFrame(const Image& frame, const std::vector<Rect>& changed) {
  frame_ = &frame;
  const SceneGeometry geometry = Geometry();
  const Rect& target = geometry.Target();
  const auto toView = [](int v, int viewSize, int sceneSize, bool up) {
    const int64_t scaled = int64_t{v} * viewSize;
    return static_cast<int>(up ? (scaled + sceneSize - 1) / sceneSize : scaled / sceneSize);
  };
  std::vector<QRect> views;
  views.reserve(changed.size());
  // Blended pixels take their colour from their neighbours too.
  const int reach = smooth_ ? 1 : 0;
  for (const Rect& r : changed) {
    int left = std::max(r.left, 0), top = std::max(r.top, 0);
    int right = std::min(r.left + r.width, frame.width);
    int bottom = std::min(r.top + r.height, frame.height);
    if (right <= left || bottom <= top) continue;
    left = std::max(left - reach, 0);
    top = std::max(top - reach, 0);
    right = std::min(right + reach, frame.width);
    bottom = std::min(bottom + reach, frame.height);
    // The view pixels that show these scene pixels, in whatever scale.
    const QRect view(QPoint(target.left + toView(left, target.width, frame.width, false),
                            target.top + toView(top, target.height, frame.height, false)),
                     QPoint(target.left + toView(right, target.width, frame.width, true) - 1,
                            target.top + toView(bottom, target.height, frame.height, true) - 1));
    views.push_back(view);
  }
  if (views.empty()) return;
  // One region for the whole change, so Qt's paint is asked for once. The engine hands on its
  // parts in rows of equal height, which Qt takes as they are; scaled, they may overlap
  // (smooth scaling reaches into neighbours) and are united one by one.
  QRegion region;
  if (InRows(views))
    region.setRects(views.data(), static_cast<int>(views.size()));
  else
    for (const QRect& view : views) region += view;
  pending_ += region;
  if (!PaintInBands()) update(region);
}

void SceneView::PaintPending() {
  if (pending_.isEmpty() || !isVisible()) return;
  if (!PaintInBands()) repaint(pending_);
}

bool SceneView::PaintInBands() {
  const int rows = isVisible() ? UploadBandRows(pending_) : 0;
  if (rows == 0) return false;
  const QRect bounds = pending_.boundingRect();
  for (int top = bounds.top(); top <= bounds.bottom(); top += rows)
    repaint(pending_ & QRect(bounds.left(), top, bounds.width(), rows));
  return true;
}

int SceneView::UploadBandRows(const QRegion& region) const {
  // Without X11's shared memory, Qt sends each part of the window smaller than the whole through
  // a packed copy of that part, and keeps the copy's buffer at the largest size it ever had: one
  // change of the whole scene would hold a scene's worth of memory for good. A change with a
  // part larger than a band is painted and sent a band at a time; the whole window is sent as
  // it lies, and many small parts (snow) go at once as before.
  constexpr int kBandBytes = 128 * 1024;
  const bool large = std::any_of(region.begin(), region.end(), [](const QRect& part) {
    return int64_t{part.width()} * part.height() * 4 > kBandBytes;
  });
  if (!large) return 0;
  const QWidget* top = window();
  if (QRegion(top->rect()).subtracted(region.translated(mapTo(top, QPoint()))).isEmpty()) return 0;
  return std::max(kBandBytes / (std::max(region.boundingRect().width(), 1) * 4), 1);
}

namespace {

// The engine's pixels keep their top byte 0. Format_RGB32 leaves it alone where it is copied into
// an image of the same format, and an X11 window without alpha drops it when the window's
// backing store (premultiplied ARGB there) is sent; anywhere else it would count as alpha, so
// there the part shown is copied with the byte set.
bool TopByteIgnored(const QPaintDevice* device, const QWidget& widget) {
  if (device && device->devType() == QInternal::Image &&
      static_cast<const QImage*>(device)->format() == QImage::Format_RGB32)
    return true;
  const QWindow* window = widget.window()->windowHandle();
  // Painted for the window itself, not rendered into some other image.
  const bool forWindow = device == &widget ||
                         (widget.backingStore() && device == widget.backingStore()->paintDevice());
  return forWindow && window && !window->format().hasAlpha() &&
         QGuiApplication::platformName() == QLatin1String("xcb");
}

void DrawFrame(QPainter& painter, bool topByteIgnored, const QRect& target, const QImage& frame,
               const QRect& source) {
  if (topByteIgnored) {
    painter.drawImage(target, frame, source);
    return;
  }
  QImage opaque = frame.copy(source);
  for (int y = 0; y < opaque.height(); ++y) {
    auto* row = reinterpret_cast<uint32_t*>(opaque.scanLine(y));
    for (int x = 0; x < opaque.width(); ++x) row[x] |= 0xFF000000u;
  }
  painter.drawImage(target, opaque);
}

}  // namespace

void SceneView::paintEvent(QPaintEvent* event) {
  pending_ -= event->region();
  QPainter painter(this);
  const Rect r = Geometry().Target();
  const QRect target(r.left, r.top, r.width, r.height);
  const QRegion bars = QRegion(rect()).subtracted(target);
  for (const QRect& bar : bars) painter.fillRect(bar, Qt::black);
  if (!frame_ || frame_->Empty()) {
    painter.fillRect(target, Qt::black);
    return;
  }
  const bool topByteIgnored =
      TopByteIgnored(painter.paintEngine() ? painter.paintEngine()->paintDevice() : nullptr, *this);
  const QImage frame(reinterpret_cast<const uchar*>(frame_->Data()), frame_->width, frame_->height,
                     frame_->width * 4, QImage::Format_RGB32);
  const int scale = target.width() / frame.width();
  if (smooth_ || scale * frame.width() != target.width() ||
      scale * frame.height() != target.height()) {
    painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth_);
    DrawFrame(painter, topByteIgnored, target, frame, frame.rect());
    return;
  }
  // A whole-pixel scale maps every part of the view to whole scene pixels: each part asked for
  // is drawn from its own part of the frame, rather than the whole frame under a clip.
  painter.setClipping(false);
  for (const QRect& part : event->region()) {
    const QRect inView = part & target;
    if (inView.isEmpty()) continue;
    const int left = (inView.left() - target.left()) / scale;
    const int top = (inView.top() - target.top()) / scale;
    const int right = (inView.right() - target.left()) / scale;
    const int bottom = (inView.bottom() - target.top()) / scale;
    const QRect source(QPoint(left, top), QPoint(right, bottom));
    DrawFrame(painter, topByteIgnored,
              QRect(target.left() + left * scale, target.top() + top * scale,
                    source.width() * scale, source.height() * scale),
              frame, source);
  }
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

void SceneView::wheelEvent(QWheelEvent* event) {
  // A fine-grained wheel or touchpad sends parts of a notch; they are added up to whole ones.
  constexpr int kNotch = 120;
  wheelTurned_ += event->angleDelta().y();
  const int steps = -(wheelTurned_ / kNotch);
  wheelTurned_ %= kNotch;
  const QPoint at = event->position().toPoint();
  const auto scene = Geometry().ToScene({at.x(), at.y()});
  event->accept();
  if (steps == 0 || !scene || !onMouse_) return;
  onMouse_(MouseAction::Wheel, steps, *scene);
}

}  // namespace zurik
