#pragma once
#include <QColor>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <cstdint>
#include <initializer_list>
#include <utility>

namespace zurik::demo {

// A small generator of our own, so every build draws exactly the same pictures.
class Rng {
 public:
  explicit Rng(uint32_t seed) : s_(seed ? seed : 1) {}
  uint32_t Next() {
    s_ ^= s_ << 13;
    s_ ^= s_ >> 17;
    s_ ^= s_ << 5;
    return s_;
  }
  double Unit() { return static_cast<double>(Next() >> 8) / 16777216.0; }
  double Range(double lo, double hi) { return lo + (hi - lo) * Unit(); }
  bool Chance(double p) { return Unit() < p; }

 private:
  uint32_t s_;
};

using Stops = std::initializer_list<std::pair<double, QColor>>;

QImage NewCanvas(int width, int height);
QLinearGradient Vertical(double top, double bottom, Stops stops);
void FillVertical(QPainter& p, const QRectF& r, Stops stops);
QColor Mix(const QColor& a, const QColor& b, double t);
QColor WithAlpha(QColor c, int alpha);

// A soft round light, strongest at its centre and gone at the radius.
void Glow(QPainter& p, QPointF centre, double radius, const QColor& colour);
// Small points of light, denser towards the top of the box.
void Stars(QPainter& p, Rng& rng, const QRectF& box, int count);
// A cloud of overlapping puffs inside the box, lit from below by the low sun.
void Cloud(QPainter& p, Rng& rng, const QRectF& box, const QColor& lit, const QColor& shade);
// A ridge line y = base + a sum of slow waves, filled down to the bottom of the picture.
QPainterPath Ridge(double left, double right, double base, double bottom, Rng& rng, double height);
// A flying bird seen from afar: two small curved wings.
void Bird(QPainter& p, QPointF at, double span, const QColor& colour);

}  // namespace zurik::demo
