/*
 * Paints the upstairs room as layers, each covering the ones before it. The layers are walls,
 * tatami floor, window, bookshelf, low table, the lamp and its glow, then a darkening towards the
 * corners. The walls, floor and beam are laid out from the back-wall rectangle kBack to the
 * picture's corners, which gives a one-point perspective. Window and Bookshelf draw from the same
 * rng in that order.
 */
#include <QRadialGradient>
#include <algorithm>
#include <cmath>

#include "paint_kit.h"
#include "pictures.h"

namespace zurik::demo {

namespace {

// The back wall of the room; the floor, ceiling and side walls run from its corners to the
// corners of the picture.
constexpr QRectF kBack(120, 64, 400, 270);
constexpr QPointF kVanish(320, 210);

QPolygonF Poly(std::initializer_list<QPointF> points) {
  return QPolygonF(QList<QPointF>(points));
}

void Walls(QPainter& p) {
  p.setPen(Qt::NoPen);
  p.setBrush(Vertical(0, kBack.top(), {{0, QColor(92, 74, 62)}, {1, QColor(128, 104, 86)}}));
  // The ceiling runs from the picture's top corners to the back wall's top corners.
  p.drawPolygon(Poly({{0, 0}, {640, 0}, kBack.topRight(), kBack.topLeft()}));
  p.setBrush(Vertical(kBack.top(), kBack.bottom(),
                      {{0, QColor(226, 206, 176)}, {1, QColor(204, 180, 150)}}));
  p.drawRect(kBack);
  QLinearGradient side(0, 0, kBack.left(), 0);
  side.setColorAt(0, QColor(150, 124, 104));
  side.setColorAt(1, QColor(196, 170, 140));
  p.setBrush(side);
  // The side-wall gradients run from the picture edge to the back wall, so the walls lighten
  // towards it.
  p.drawPolygon(Poly({{0, 0}, kBack.topLeft(), kBack.bottomLeft(), {0, 480}}));
  QLinearGradient other(640, 0, kBack.right(), 0);
  other.setColorAt(0, QColor(140, 114, 96));
  other.setColorAt(1, QColor(190, 164, 136));
  p.setBrush(other);
  p.drawPolygon(Poly({{640, 0}, kBack.topRight(), kBack.bottomRight(), {640, 480}}));

  // Wooden posts in the corners and a beam along the top of the walls.
  p.setBrush(QColor(120, 82, 52));
  // Each post is 9 px wide and straddles its corner.
  p.drawRect(QRectF(kBack.left() - 3, kBack.top(), 9, kBack.height()));
  p.drawRect(QRectF(kBack.right() - 6, kBack.top(), 9, kBack.height()));
  p.drawRect(QRectF(kBack.left(), kBack.top() + 22, kBack.width(), 7));
  p.setBrush(QColor(104, 70, 44));
  // The beam continues along each side wall, widening from 7 px at the corner to 18 px (y 26 to
  // 44) at the picture edge, so it reads as coming nearer.
  p.drawPolygon(
      Poly({{0, 26}, {kBack.left(), kBack.top() + 22}, {kBack.left(), kBack.top() + 29}, {0, 44}}));
  p.drawPolygon(Poly({{640, 26},
                      {kBack.right(), kBack.top() + 22},
                      {kBack.right(), kBack.top() + 29},
                      {640, 44}}));
}

void Floor(QPainter& p) {
  // Tatami mats, their woven lines running towards the back wall.
  p.setPen(Qt::NoPen);
  p.setBrush(
      Vertical(kBack.bottom(), 480, {{0, QColor(178, 168, 110)}, {1, QColor(150, 142, 86)}}));
  p.drawPolygon(Poly({kBack.bottomLeft(), kBack.bottomRight(), {640, 480}, {0, 480}}));
  // Interpolates between the back-wall edge (depth 0: x 120 to 520, y 334) and the picture's
  // bottom edge (depth 1: x 0 to 640, y 480). For example, u 0.5 at depth 0.5 lands at (320, 407).
  const auto onFloor = [](double u, double depth) {
    // u from 0 (left) to 1 (right), depth from 0 (back wall) to 1 (front edge of the picture)
    const double y = kBack.bottom() + (480 - kBack.bottom()) * depth;
    const double left = kBack.left() * (1 - depth);
    const double right = kBack.right() + (640 - kBack.right()) * depth;
    return QPointF(left + (right - left) * u, y);
  };
  p.setPen(QPen(QColor(136, 128, 76, 120), 1));
  // Draws 61 weave lines. The 1.0001 bound keeps u = 1 despite the rounding that builds up in the
  // sum.
  for (double u = 0; u <= 1.0001; u += 1.0 / 60) p.drawLine(onFloor(u, 0), onFloor(u, 1));
  p.setPen(QPen(QColor(62, 74, 50), 5));  // the cloth borders of the mats
  for (const double u : {0.0, 0.5, 1.0}) p.drawLine(onFloor(u, 0), onFloor(u, 1));
  // The cross border between the mats sits at depth 0.42, which is y ≈ 395.
  p.drawLine(onFloor(0, 0.42), onFloor(1, 0.42));
}

void Window(QPainter& p, Rng& rng) {
  const QRectF glass(156, 104, 176, 150);
  p.setPen(Qt::NoPen);
  p.fillRect(glass, Vertical(glass.top(), glass.bottom(),
                             {{0, QColor(44, 44, 104)},
                              {0.55, QColor(150, 92, 146)},
                              {1, QColor(248, 158, 110)}}));
  // Stars only in the top 50 px of the glass, above the dusk glow.
  Stars(p, rng, QRectF(glass.left(), glass.top(), glass.width(), 50), 14);
  p.setBrush(QColor(255, 244, 210));
  p.drawEllipse(QPointF(290, 128), 9, 9);
  Glow(p, QPointF(290, 128), 30, QColor(255, 240, 200, 90));
  p.setBrush(QColor(56, 40, 70));
  p.save();
  // The clip keeps the distant ridge inside the glass; restore() removes the clip again.
  p.setClipRect(glass);
  p.drawPath(Ridge(glass.left(), glass.right(), glass.bottom() + 4, glass.bottom(), rng, 26));
  p.restore();

  p.setBrush(QColor(132, 92, 60));
  const QRectF frame = glass.adjusted(-8, -8, 8, 8);
  QPainterPath wood;
  wood.addRect(frame);
  wood.addRect(glass);
  // QPainterPath fills with the odd-even rule by default, so the inner rectangle cuts a hole and
  // only the frame is painted.
  p.drawPath(wood);
  // The upright bar sits 3 px either side of the glass centre at x 244, with a 4 px crossbar.
  p.drawRect(QRectF(glass.center().x() - 3, glass.top(), 6, glass.height()));
  p.drawRect(QRectF(glass.left(), glass.center().y() - 2, glass.width(), 4));
  p.setBrush(QColor(100, 68, 44));
  p.drawRect(QRectF(frame.left() - 6, frame.bottom(), frame.width() + 12, 7));

  // Curtains drawn back on both sides, their folds shaded.
  for (const double left : {frame.left() - 24, frame.right() - 10}) {
    QLinearGradient repeat(left, 0, left + 11, 0);
    // An 11 px gradient reflected across the curtain repeats light and dark stripes that read as
    // folds.
    repeat.setSpread(QGradient::ReflectSpread);
    repeat.setColorAt(0, QColor(126, 164, 194));
    repeat.setColorAt(1, QColor(178, 210, 228));
    p.setBrush(repeat);
    QPainterPath curtain;
    curtain.moveTo(left, frame.top() - 10);
    curtain.lineTo(left + 34, frame.top() - 10);
    curtain.quadTo(left + 26, frame.center().y(), left + 32, frame.bottom() + 30);
    curtain.lineTo(left + 2, frame.bottom() + 30);
    curtain.quadTo(left + 8, frame.center().y(), left, frame.top() - 10);
    p.drawPath(curtain);
  }
  p.setBrush(QColor(150, 150, 160));
  // The rod reaches 34 px beyond the frame on each side.
  p.drawRect(QRectF(frame.left() - 34, frame.top() - 14, frame.width() + 68, 5));
}

void Bookshelf(QPainter& p, Rng& rng) {
  const QRectF shelf(372, 118, 124, 216);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(110, 74, 46));
  p.drawRect(shelf);
  p.setBrush(QColor(70, 46, 30));
  const QColor spines[] = {QColor(160, 50, 50),  QColor(50, 90, 140),   QColor(200, 170, 90),
                           QColor(70, 120, 80),  QColor(220, 210, 190), QColor(120, 70, 120),
                           QColor(210, 120, 60), QColor(60, 60, 70)};
  for (int row = 0; row < 4; ++row) {
    // Four rows 46 px high at a 52 px pitch: the last ends at 118 + 6 + 156 + 46 = 326, inside the
    // shelf's 334.
    const QRectF inside(shelf.left() + 6, shelf.top() + 6 + row * 52, shelf.width() - 12, 46);
    p.setBrush(QColor(66, 44, 28));
    p.drawRect(inside);
    double x = inside.left() + 1;
    // Books of 5 to 11 px stand until fewer than 6 px remain; the last one is cut at the right
    // edge.
    while (x < inside.right() - 6) {
      const double w = rng.Range(5, 11);
      const double h = inside.height() * rng.Range(0.62, 0.96);
      if (rng.Chance(0.1)) {  // a gap where a book has been taken out
        x += w;
        continue;
      }
      const QColor c = spines[rng.Next() % std::size(spines)];
      p.setBrush(Vertical(inside.bottom() - h, inside.bottom(),
                          {{0, c.lighter(115)}, {1, c.darker(130)}}));
      p.drawRect(QRectF(x, inside.bottom() - h, std::min(w, inside.right() - x), h));
      p.setBrush(QColor(240, 220, 160, 140));
      // A thin light band 70% of the way up each spine, at least 1 px wide.
      p.drawRect(QRectF(x + 1, inside.bottom() - h * 0.7, std::max(1.0, w - 3), 2));
      x += w + 0.5;
    }
  }
}

void LowTable(QPainter& p) {
  // A round low table in the middle of the mats, with a cup of tea on it.
  const QRectF top(214, 372, 212, 56);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(70, 50, 34, 120));
  // The ellipse drawn 48 px lower is the table's shadow; the darker one 6 px down gives the top
  // its thickness.
  p.drawEllipse(top.translated(0, 48));  // its shadow
  p.setBrush(QColor(92, 58, 36));
  for (const double x : {250.0, 382.0}) p.drawRect(QRectF(x, top.center().y(), 10, 56));
  p.setBrush(QColor(104, 66, 40));
  p.drawEllipse(top.translated(0, 6));
  p.setBrush(
      Vertical(top.top(), top.bottom(), {{0, QColor(170, 116, 70)}, {1, QColor(130, 84, 50)}}));
  p.drawEllipse(top);
  p.setBrush(QColor(236, 232, 220));
  // The cup's body with a rounded foot, then a green ellipse for the tea's surface.
  p.drawRect(QRectF(336, 376, 18, 18));
  p.drawEllipse(QRectF(336, 389, 18, 7));
  p.setBrush(QColor(120, 150, 90));
  p.drawEllipse(QRectF(336, 372, 18, 7));
}

void Lamp(QPainter& p) {
  // A paper lamp hanging from the ceiling: the room's warm light comes from it.
  p.setPen(QPen(QColor(50, 40, 36), 2));
  p.drawLine(QPointF(320, 0), QPointF(320, 36));
  p.setPen(Qt::NoPen);
  // Screen blending lets the large glow only lighten what is under it; the mode is set back before
  // the shade is drawn.
  p.setCompositionMode(QPainter::CompositionMode_Screen);
  Glow(p, QPointF(320, 70), 420, QColor(255, 170, 80, 90));
  p.setCompositionMode(QPainter::CompositionMode_SourceOver);
  QRadialGradient paper(QPointF(320, 66), 44);
  paper.setColorAt(0, QColor(255, 250, 226));
  paper.setColorAt(1, QColor(248, 210, 150));
  p.setBrush(paper);
  p.drawEllipse(QPointF(320, 64), 40, 30);
  p.setPen(QPen(QColor(210, 160, 110), 1));
  p.setBrush(Qt::NoBrush);
  // Rib ellipses shrink as |i| grows: radii 40×32, 38×18 and 36×4.
  for (int i = -2; i <= 2; ++i)
    p.drawEllipse(QPointF(320, 64), 40 - std::abs(i) * 2, 30 - std::abs(i) * 14 + 2);
}

}  // namespace

QImage PaintRoom() {
  QImage img = NewCanvas(640, 480);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  Rng rng(7702);
  Walls(p);
  Floor(p);
  Window(p, rng);
  Bookshelf(p, rng);
  LowTable(p);
  Lamp(p);
  // The corners fall into shadow away from the lamp.
  QRadialGradient shade(QPointF(320, 200), 460);
  shade.setColorAt(0.55, QColor(0, 0, 0, 0));
  shade.setColorAt(1, QColor(20, 10, 20, 150));
  // Leaves the middle 55% of the 460 px radius untouched and darkens from there to alpha 150 at
  // the rim.
  p.fillRect(QRectF(0, 0, 640, 480), shade);
  return img;
}

}  // namespace zurik::demo
