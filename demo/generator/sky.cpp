/*
 * Paints the dusk sky from back to front. It starts with a gradient and stars, then the sun's
 * glows and disc, and clouds tinted by their distance from the sun. Next come two ridges and a
 * silhouette of rooftops with lit windows, then birds, and last the pole and wires in the
 * foreground. One rng passes through each random step in turn. kSun sits low in the picture, below
 * the clouds and behind the ridges, so those are drawn over it.
 */
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

#include "paint_kit.h"
#include "pictures.h"

namespace zurik::demo {

namespace {

constexpr QPointF kSun(448, 384);

void Rooftops(QPainter& p, Rng& rng, double ground, const QColor& colour) {
  QPainterPath roofs;
  std::vector<QRectF> windows;
  // Starts at -10 and runs past 640, so buildings overhang both edges.
  for (double x = -10; x < 650;) {
    const double w = rng.Range(22, 52);
    // Heights are 16 to 40 px, and about one house in eight stands 30 px taller.
    const double h = rng.Range(16, 40) + (rng.Chance(0.12) ? 30 : 0);
    const double top = ground - h;
    if (rng.Chance(0.55)) {  // a gabled house
      // The gable's peak rises 8 to 15 px above the eaves, at the house's middle.
      const double ridge = rng.Range(8, 15);
      QPolygonF house;
      house << QPointF(x, ground) << QPointF(x, top) << QPointF(x + w / 2, top - ridge)
            << QPointF(x + w, top) << QPointF(x + w, ground);
      roofs.addPolygon(house);
    } else {
      roofs.addRect(QRectF(x, top, w, h));
    }
    // A grid of 4×5 windows every 10 px across and 11 px down, about 22% of them lit. They are
    // kept aside and drawn after the silhouette so they sit on top.
    for (double wy = top + 5; wy + 6 < ground; wy += 11)
      for (double wx = x + 5; wx + 5 < x + w; wx += 10)
        if (rng.Chance(0.22)) windows.push_back(QRectF(wx, wy, 4, 5));
    // The gap runs from -4 to 6 px, so neighbours may overlap.
    x += w + rng.Range(-4, 6);
  }
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  // simplified() merges the overlapping houses into one outline before filling.
  p.drawPath(roofs.simplified());
  for (const QRectF& r : windows) {
    p.setBrush(QColor(255, 205, 120));
    p.drawRect(r);
    Glow(p, r.center(), 7, QColor(255, 190, 100, 70));
  }
}

// A wooden utility pole in the foreground with its wires running across the sky.
void PoleAndWires(QPainter& p) {
  const QColor dark(22, 16, 34);
  QPolygonF pole;
  // The pole tapers from 20 px at the bottom to 8 px at the top.
  pole << QPointF(58, 480) << QPointF(63, 40) << QPointF(71, 40) << QPointF(78, 480);
  p.setPen(Qt::NoPen);
  p.setBrush(dark);
  p.drawPolygon(pole);
  p.drawRect(QRectF(24, 78, 86, 6));
  p.drawRect(QRectF(34, 112, 66, 5));
  for (const double x : {30.0, 52.0, 84.0, 104.0}) p.drawEllipse(QPointF(x, 74), 3.5, 5);
  p.drawRoundedRect(QRectF(76, 150, 22, 30), 4, 4);  // the transformer

  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(dark, 1.6));
  const double ends[][2] = {{30, 74}, {52, 74}, {84, 74}, {104, 74}, {40, 112}, {96, 112}};
  for (int i = 0; i < 6; ++i) {
    const QPointF from(ends[i][0], ends[i][1]);
    const QPointF to(650, 150 + i * 13);
    QPainterPath wire(from);
    // Each wire runs from an insulator to a point past the right edge, sagging 36 + 3i px below
    // its lower end. Wire 0 runs (30,74) to (650,150) with its control point at (340,186).
    wire.quadTo((from.x() + to.x()) / 2, std::max(from.y(), to.y()) + 36 + i * 3, to.x(), to.y());
    p.drawPath(wire);
  }
}

}  // namespace

QImage PaintSky() {
  QImage img = NewCanvas(640, 480);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  Rng rng(1203);

  FillVertical(p, QRectF(0, 0, 640, 480),
               {{0.0, QColor(22, 26, 68)},
                {0.28, QColor(70, 56, 122)},
                {0.52, QColor(176, 92, 134)},
                {0.7, QColor(240, 140, 100)},
                {0.84, QColor(255, 196, 128)},
                {1.0, QColor(255, 226, 168)}});
  Stars(p, rng, QRectF(0, 0, 640, 200), 110);

  Glow(p, kSun, 330, QColor(255, 170, 110, 120));
  Glow(p, kSun, 90, QColor(255, 236, 190, 200));
  QRadialGradient disc(kSun, 34);
  disc.setColorAt(0, QColor(255, 252, 232));
  disc.setColorAt(0.8, QColor(255, 226, 160));
  disc.setColorAt(1, QColor(255, 190, 110));
  p.setPen(Qt::NoPen);
  p.setBrush(disc);
  p.drawEllipse(kSun, 34, 34);

  const QRectF clouds[] = {{300, 150, 300, 46}, {40, 215, 260, 38}, {360, 262, 250, 30},
                           {150, 300, 200, 24}, {470, 90, 190, 30}, {-40, 120, 200, 34}};
  for (const QRectF& box : clouds) {
    // Clouds near the sun catch more of its light.
    const double near =
        1 -
        std::min(1.0, std::hypot(box.center().x() - kSun.x(), box.center().y() - kSun.y()) / 520);
    Cloud(p, rng, box, Mix(QColor(236, 136, 128), QColor(255, 214, 160), near),
          Mix(QColor(84, 58, 112), QColor(150, 84, 120), near));
  }

  p.setPen(Qt::NoPen);
  p.setBrush(QColor(146, 92, 130));
  p.drawPath(Ridge(0, 640, 430, 480, rng, 60));
  // Drawn between the ridges, so the nearer ridge covers part of this glow.
  Glow(p, kSun, 160, QColor(255, 190, 130, 70));  // light spilling over the ridge
  p.setBrush(QColor(72, 48, 92));
  p.drawPath(Ridge(0, 640, 448, 480, rng, 34));
  // A ground line of 482 is below the 480 px picture, so the buildings' bases are hidden.
  Rooftops(p, rng, 482, QColor(34, 24, 50));

  for (const auto& [x, y, s] : {std::tuple{220.0, 118.0, 10.0},
                                {248.0, 132.0, 8.0},
                                {202.0, 138.0, 7.0},
                                {540.0, 214.0, 6.0}})
    Bird(p, QPointF(x, y), s, QColor(40, 28, 54));

  PoleAndWires(p);
  return img;
}

}  // namespace zurik::demo
