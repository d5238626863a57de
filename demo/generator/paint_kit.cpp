/*
 * Drawing helpers for the generated pictures, each painting through the caller's QPainter. Every
 * helper that sets a pen or brush wraps that in save and restore, so the caller's state comes back
 * unchanged. The random shapes draw numbers from the caller's Rng, so the order of calls fixes the
 * picture: drawing one more star shifts every later cloud and ridge.
 */
#include "paint_kit.h"

#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace zurik::demo {

QImage NewCanvas(int width, int height) {
  QImage img(width, height, QImage::Format_RGB32);
  // An opaque RGB32 canvas, black until painted.
  img.fill(Qt::black);
  return img;
}

QLinearGradient Vertical(double top, double bottom, Stops stops) {
  // The gradient runs along y only, in painter coordinates.
  QLinearGradient g(0, top, 0, bottom);
  for (const auto& [at, colour] : stops) g.setColorAt(at, colour);
  return g;
}

void FillVertical(QPainter& p, const QRectF& r, Stops stops) {
  p.fillRect(r, Vertical(r.top(), r.bottom(), stops));
}

QColor Mix(const QColor& a, const QColor& b, double t) {
  // Per channel, alpha included, and rounded. For example, black to white at t = 0.45 gives 115.
  const auto lerp = [t](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * t)); };
  return QColor(lerp(a.red(), b.red()), lerp(a.green(), b.green()), lerp(a.blue(), b.blue()),
                lerp(a.alpha(), b.alpha()));
}

QColor WithAlpha(QColor c, int alpha) {
  c.setAlpha(alpha);
  return c;
}

void Glow(QPainter& p, QPointF centre, double radius, const QColor& colour) {
  QRadialGradient g(centre, radius);
  g.setColorAt(0, colour);
  // Alpha falls to a third at 0.4 of the radius and to zero at the edge.
  g.setColorAt(0.4, WithAlpha(colour, colour.alpha() / 3));
  g.setColorAt(1, WithAlpha(colour, 0));
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawEllipse(centre, radius, radius);
  p.restore();
}

void Stars(QPainter& p, Rng& rng, const QRectF& box, int count) {
  p.save();
  p.setPen(Qt::NoPen);
  for (int i = 0; i < count; ++i) {
    // The product of two uniform values leans towards 0, so stars crowd near the top of the box
    // and fade lower down.
    const double depth = rng.Unit() * rng.Unit();
    const QPointF at(box.left() + rng.Unit() * box.width(), box.top() + depth * box.height());
    const double size = rng.Range(0.5, 1.4);
    const int alpha = static_cast<int>(255 * (1 - depth) * rng.Range(0.4, 1.0));
    p.setBrush(QColor(255, 250, 235, alpha));
    p.drawEllipse(at, size, size);
  }
  p.restore();
}

void Cloud(QPainter& p, Rng& rng, const QRectF& box, const QColor& lit, const QColor& shade) {
  // Puffs along a flat base, biggest in the middle, cut off flat underneath.
  QPainterPath puffs;
  puffs.setFillRule(Qt::WindingFill);
  // More puffs for wider boxes: a box 240 wide gets 12.
  const int n = 4 + static_cast<int>(box.width() / 30);
  for (int i = 0; i < n; ++i) {
    const double t = (i + 0.5) / n;
    const double swell = std::sin(t * std::numbers::pi);
    const double r = box.height() * (0.25 + 0.75 * swell) * rng.Range(0.6, 1.0);
    const double cx = box.left() + t * box.width() + rng.Range(-8, 8);
    // Each centre sits 0.35 r above the base, so the puff's lower part hangs below the base until
    // the cut below removes it.
    puffs.addEllipse(QPointF(cx, box.bottom() - r * 0.35), r * rng.Range(1.0, 1.6), r * 0.8);
  }
  QPainterPath above;
  // This rectangle's bottom edge is exactly box.bottom(), so the intersection flattens every puff
  // along the base. It reaches one width to each side and two heights above.
  above.addRect(QRectF(box.left() - box.width(), box.top() - 2 * box.height(), 3 * box.width(),
                       3 * box.height()));
  puffs = puffs.intersected(above);
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(
      Vertical(box.top(), box.bottom(), {{0.0, shade}, {0.6, Mix(shade, lit, 0.45)}, {1.0, lit}}));
  p.drawPath(puffs);
  p.restore();
}

// Three sine waves, each faster and smaller (height/(i+1)). Each wave only lifts the line above
// base, by up to height*(1+1/2+1/3). The line is sampled every 4 px, to right+4.
QPainterPath Ridge(double left, double right, double base, double bottom, Rng& rng, double height) {
  double phase[3], freq[3];
  for (int i = 0; i < 3; ++i) {
    phase[i] = rng.Range(0, 2 * std::numbers::pi);
    freq[i] = rng.Range(0.004, 0.012) * (i + 1);
  }
  QPainterPath path;
  path.moveTo(left, bottom);
  for (double x = left; x <= right + 4; x += 4) {
    double y = base;
    for (int i = 0; i < 3; ++i)
      y -= height / (i + 1) * (0.5 + 0.5 * std::sin(x * freq[i] + phase[i]));
    path.lineTo(x, y);
  }
  path.lineTo(right + 4, bottom);
  path.closeSubpath();
  return path;
}

void Bird(QPainter& p, QPointF at, double span, const QColor& colour) {
  QPainterPath wings;
  wings.moveTo(at.x() - span, at.y() - span * 0.3);
  wings.quadTo(at.x() - span * 0.4, at.y() - span * 0.5, at.x(), at.y());
  wings.quadTo(at.x() + span * 0.4, at.y() - span * 0.5, at.x() + span, at.y() - span * 0.35);
  p.save();
  // Pen width is 18% of the span, and never below 1.
  p.setPen(QPen(colour, std::max(1.0, span * 0.18), Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawPath(wings);
  p.restore();
}

}  // namespace zurik::demo
