#include <algorithm>
#include <cmath>
#include <vector>

#include "paint_kit.h"
#include "pictures.h"

namespace zurik::demo {

namespace {

// The street seen from the top of the slope: metres in the world, x to the right, y up, z
// away from the eye. The road is level for a few metres, then falls towards the sea.
constexpr double kHorizon = 196;
constexpr double kFocal = 380;
constexpr double kEye = 1.5;
constexpr double kCrest = 6;
constexpr double kFall = 0.13;
constexpr double kSeaLevel = -7.5;
constexpr double kFar = 56;

double Ground(double z) {
  return z <= kCrest ? 0 : -(z - kCrest) * kFall;
}

QPointF At(double x, double y, double z) {
  return {320 + kFocal * x / z, kHorizon - kFocal * (y - kEye) / z};
}

// Distance fades colours into the evening haze.
QColor Hazed(const QColor& c, double z) {
  return Mix(c, QColor(196, 132, 140), std::min(0.7, z / kFar * 0.75));
}

QPolygonF Quad(QPointF a, QPointF b, QPointF c, QPointF d) {
  QPolygonF q;
  q << a << b << c << d;
  return q;
}

// A quad on the plane x = side wall, between depths z0 and z1 and heights above the ground.
QPolygonF OnWall(double x, double z0, double z1, double y0, double y1, double base) {
  return Quad(At(x, base + y0, z0), At(x, base + y1, z0), At(x, base + y1, z1),
              At(x, base + y0, z1));
}

struct House {
  double side;  // -1 left, +1 right
  double z0, z1, height;
  QColor wall;
  bool shop;
};

void PaintHouse(QPainter& p, Rng& rng, const House& h) {
  const double x = h.side * 5;
  const double base = Ground(h.z0);
  const double top = base + h.height;
  p.setPen(Qt::NoPen);

  // The end wall facing us, with its gable, shows above lower houses nearer by.
  const double outer = h.side * 13;
  QPolygonF front;
  front << At(x, base, h.z0) << At(x, top, h.z0) << At((x + outer) / 2, top + 2.2, h.z0)
        << At(outer, top, h.z0) << At(outer, base, h.z0);
  p.setBrush(Hazed(h.wall.darker(135), h.z0));
  p.drawPolygon(front);
  p.setBrush(Hazed(QColor(58, 52, 74), h.z0));
  p.drawPolygon(Quad(At(x - h.side * 0.5, top - 0.1, h.z0), At((x + outer) / 2, top + 2.5, h.z0),
                     At((x + outer) / 2, top + 2.1, h.z0), At(x, top - 0.4, h.z0)));

  // The wall along the street, lit by the last of the sun on the left side only.
  const QColor wall = h.side < 0 ? h.wall : h.wall.darker(125);
  p.setBrush(Vertical(At(x, top, h.z0).y(), At(x, base, h.z0).y(),
                      {{0, Hazed(wall.lighter(108), h.z0)}, {1, Hazed(wall.darker(118), h.z0)}}));
  p.drawPolygon(OnWall(x, h.z0, h.z1, 0, h.height, base));
  // Eaves: the roof edge leaning out over the street.
  p.setBrush(Hazed(QColor(62, 56, 80), h.z0));
  p.drawPolygon(Quad(At(x, top, h.z0), At(x - h.side * 0.7, top - 0.3, h.z0),
                     At(x - h.side * 0.7, top - 0.3, h.z1), At(x, top, h.z1)));

  const int floors = h.height > 5 ? 2 : 1;
  for (int f = 0; f < floors; ++f) {
    const double y0 = f == 0 ? 1.0 : 3.4;
    for (double z = h.z0 + 0.6; z + 1.0 < h.z1 - 0.3; z += 1.7) {
      const bool lit = rng.Chance(0.5);
      const QColor glass = lit ? QColor(255, 204, 120) : QColor(70, 72, 110);
      p.setBrush(Hazed(glass, z * (lit ? 0.4 : 1.0)));
      p.drawPolygon(OnWall(x - h.side * 0.02, z, z + 0.9, y0, y0 + 1.1, base));
      p.setBrush(Hazed(QColor(90, 70, 66), z));  // the frame down the middle of the window
      p.drawPolygon(OnWall(x - h.side * 0.03, z + 0.42, z + 0.48, y0, y0 + 1.1, base));
      // A little roof over each window, as houses here have against the rain.
      p.setBrush(Hazed(QColor(70, 64, 86), z));
      p.drawPolygon(Quad(
          At(x, base + y0 + 1.35, z - 0.15), At(x - h.side * 0.35, base + y0 + 1.2, z - 0.15),
          At(x - h.side * 0.35, base + y0 + 1.2, z + 1.05), At(x, base + y0 + 1.35, z + 1.05)));
      if (lit) Glow(p, At(x, base + y0 + 0.55, z + 0.45), 90 / z + 4, QColor(255, 190, 110, 60));
    }
  }
  if (h.shop) {
    // A shop front, lit, under a striped awning.
    p.setBrush(Hazed(QColor(255, 226, 170), h.z0 * 0.4));
    p.drawPolygon(OnWall(x - h.side * 0.02, h.z0 + 0.4, h.z1 - 0.4, 0.1, 2.3, base));
    const QColor stripe[2] = {QColor(200, 70, 70), QColor(238, 232, 220)};
    int i = 0;
    for (double z = h.z0 + 0.2; z < h.z1 - 0.2; z += 0.5, ++i) {
      p.setBrush(Hazed(stripe[i % 2], h.z0));
      p.drawPolygon(Quad(At(x, base + 2.9, z), At(x - h.side * 1.2, base + 2.4, z),
                         At(x - h.side * 1.2, base + 2.4, std::min(z + 0.5, h.z1 - 0.2)),
                         At(x, base + 2.9, std::min(z + 0.5, h.z1 - 0.2))));
    }
  }
}

void PaintRoad(QPainter& p) {
  const auto edge = [](double x) {
    QPolygonF line;
    for (double z = 1.2; z <= kFar; z += 0.5) line << At(x, Ground(z), z);
    return line;
  };
  const auto band = [&](double a, double b) {
    QPolygonF poly = edge(a);
    QPolygonF back = edge(b);
    std::reverse(back.begin(), back.end());
    poly << back;
    return poly;
  };
  p.setPen(Qt::NoPen);
  p.setBrush(
      Vertical(At(0, Ground(kFar), kFar).y(), 480,
               {{0, QColor(150, 104, 118)}, {0.25, QColor(92, 74, 96)}, {1, QColor(54, 50, 66)}}));
  p.drawPolygon(band(-3.6, 3.6));
  p.setBrush(Vertical(At(0, Ground(kFar), kFar).y(), 480,
                      {{0, QColor(170, 124, 130)}, {1, QColor(98, 90, 104)}}));
  p.drawPolygon(band(-5, -3.6));
  p.drawPolygon(band(3.6, 5));
  // Painted lines: the white edges of the road and the dashes down its middle.
  p.setBrush(QColor(226, 214, 210, 200));
  p.drawPolygon(band(-3.5, -3.4));
  p.drawPolygon(band(3.4, 3.5));
  for (double z = 1.5; z < kFar - 2; z += 3.2) {
    p.drawPolygon(Quad(At(-0.07, Ground(z), z), At(-0.07, Ground(z + 1.6), z + 1.6),
                       At(0.07, Ground(z + 1.6), z + 1.6), At(0.07, Ground(z), z)));
  }
}

void PaintSea(QPainter& p, Rng& rng) {
  const double shore = At(0, kSeaLevel, kFar).y();
  p.setPen(Qt::NoPen);
  p.fillRect(QRectF(0, kHorizon, 640, shore - kHorizon + 20),
             Vertical(kHorizon, shore, {{0, QColor(236, 150, 120)}, {1, QColor(84, 70, 118)}}));
  // A far island on the horizon, and glints of the sunset on the water.
  p.setBrush(QColor(150, 96, 128));
  p.drawEllipse(QRectF(360, kHorizon - 7, 160, 16));
  for (int i = 0; i < 40; ++i) {
    const double y = kHorizon + 2 + rng.Unit() * (shore - kHorizon);
    const double x = 320 + rng.Range(-60, 60) * (1 + (y - kHorizon) / 20);
    p.setBrush(QColor(255, 224, 170, 150));
    p.drawRect(QRectF(x, y, rng.Range(4, 14), 1));
  }
}

void PaintPole(QPainter& p, double x, double z, QPointF* top) {
  const double base = Ground(z);
  const double w = 0.16;
  const QColor c = Hazed(QColor(44, 36, 50), z);
  p.setPen(Qt::NoPen);
  p.setBrush(c);
  p.drawPolygon(Quad(At(x - w, base, z), At(x - w * 0.7, base + 8.5, z),
                     At(x + w * 0.7, base + 8.5, z), At(x + w, base, z)));
  p.drawPolygon(Quad(At(x - 0.9, base + 7.9, z), At(x - 0.9, base + 8.05, z),
                     At(x + 0.9, base + 8.05, z), At(x + 0.9, base + 7.9, z)));
  // A street lamp reaching over the road, just switched on.
  const double reach = x < 0 ? 1.2 : -1.2;
  p.setPen(QPen(c, std::max(1.0, 12 / z)));
  p.drawLine(At(x, base + 6.2, z), At(x + reach, base + 6.4, z));
  p.setPen(Qt::NoPen);
  const QPointF lamp = At(x + reach, base + 6.3, z);
  Glow(p, lamp, 260 / z + 6, QColor(255, 240, 200, 150));
  p.setBrush(QColor(255, 250, 230));
  p.drawEllipse(lamp, 18 / z + 1, 8 / z + 0.6);
  *top = At(x, base + 8, z);
}

}  // namespace

QImage PaintStreet() {
  QImage img = NewCanvas(640, 480);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  Rng rng(4411);

  FillVertical(p, QRectF(0, 0, 640, kHorizon + 1),
               {{0.0, QColor(40, 40, 96)},
                {0.45, QColor(120, 80, 140)},
                {0.8, QColor(226, 130, 120)},
                {1.0, QColor(255, 190, 140)}});
  Stars(p, rng, QRectF(0, 0, 640, 90), 40);
  Cloud(p, rng, QRectF(190, 60, 280, 34), QColor(255, 190, 150), QColor(110, 80, 130));
  Cloud(p, rng, QRectF(240, 130, 200, 20), QColor(255, 200, 160), QColor(160, 100, 140));
  PaintSea(p, rng);
  p.fillRect(QRectF(0, At(0, 0, kCrest).y(), 640, 480), QColor(70, 62, 80));
  PaintRoad(p);

  const QColor walls[] = {QColor(214, 190, 168), QColor(190, 170, 160), QColor(224, 210, 190),
                          QColor(170, 150, 140), QColor(200, 176, 150), QColor(180, 180, 176)};
  std::vector<House> houses;
  for (const double side : {-1.0, 1.0}) {
    for (double z = 1.0; z < kFar - 6;) {
      const double depth = rng.Range(3, 6.5);
      houses.push_back({side, z, z + depth, rng.Range(3.4, 7.2),
                        walls[rng.Next() % std::size(walls)], rng.Chance(0.3)});
      z += depth + rng.Range(0, 0.6);
    }
  }
  std::sort(houses.begin(), houses.end(),
            [](const House& a, const House& b) { return a.z0 > b.z0; });
  for (const House& h : houses) PaintHouse(p, rng, h);

  // A vending machine on the left pavement, glowing as they do at dusk.
  p.setBrush(QColor(236, 240, 255));
  p.drawPolygon(OnWall(-4.6, 4.2, 5.0, 0, 1.8, 0));
  p.setBrush(QColor(200, 60, 70));
  p.drawPolygon(OnWall(-4.58, 4.2, 5.0, 1.5, 1.8, 0));
  Glow(p, At(-4.6, 0.9, 4.6), 90, QColor(210, 225, 255, 90));

  std::vector<QPointF> left, right;
  for (double z = 42; z >= 4; z -= 9.5) {
    QPointF top;
    PaintPole(p, -4.3, z, &top);
    left.push_back(top);
    PaintPole(p, 4.3, z + 4, &top);
    right.push_back(top);
  }
  // Wires from pole to pole, sagging between them, and out of the picture from the nearest.
  p.setPen(QPen(QColor(30, 26, 40), 1.2));
  p.setBrush(Qt::NoBrush);
  for (const auto* row : {&left, &right}) {
    std::vector<QPointF> points = *row;
    points.push_back(row == &left ? QPointF(-40, -20) : QPointF(700, -30));
    for (size_t i = 0; i + 1 < points.size(); ++i) {
      for (const double dy : {0.0, 4.0}) {
        const QPointF a = points[i] + QPointF(0, dy), b = points[i + 1] + QPointF(0, dy * 2);
        QPainterPath wire(a);
        wire.quadTo((a + b) / 2 + QPointF(0, std::abs(b.x() - a.x()) * 0.12 + 3), b);
        p.drawPath(wire);
      }
    }
  }
  return img;
}

}  // namespace zurik::demo
