/*
 * Paints a 1280×480 night harbour. Sky, moon, clouds and sea are painted first, then mountains,
 * hill and town, then the breakwater, boats, cape and lighthouse beam, and last three birds. One
 * Rng built from a fixed seed is passed through the layers in that order. Changing how many values
 * one layer draws therefore changes every later layer's random choices.
 */
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "paint_kit.h"
#include "pictures.h"

namespace zurik::demo {

namespace {

constexpr double kWidth = 1280;
// Sky fills from 0 to this line and sea from it down to 480.
constexpr double kSea = 318;  // the horizon line
constexpr QPointF kMoon(236, 104);

void SkyAndSea(QPainter& p, Rng& rng) {
  // Darker to the east (left), still glowing where the sun went down (right).
  QLinearGradient across(0, 0, kWidth, 0);
  across.setColorAt(0, QColor(0, 0, 0, 90));
  across.setColorAt(0.6, QColor(0, 0, 0, 0));
  FillVertical(p, QRectF(0, 0, kWidth, kSea),
               {{0.0, QColor(18, 22, 62)},
                {0.45, QColor(64, 54, 116)},
                {0.8, QColor(190, 100, 128)},
                {1.0, QColor(250, 170, 120)}});
  Glow(p, QPointF(1060, kSea), 420, QColor(255, 170, 110, 110));
  p.fillRect(QRectF(0, 0, kWidth, kSea), across);
  // Stars only in the top 200 rows, above the clouds and the glow.
  Stars(p, rng, QRectF(0, 0, kWidth, 200), 220);

  Glow(p, kMoon, 80, QColor(230, 230, 255, 70));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(250, 246, 226));
  p.drawEllipse(kMoon, 17, 17);
  p.setBrush(QColor(222, 216, 196));
  p.drawEllipse(kMoon + QPointF(-5, -4), 4, 3.5);
  p.drawEllipse(kMoon + QPointF(6, 5), 3, 2.5);

  for (int i = 0; i < 7; ++i) {
    const double x = rng.Range(-100, kWidth);
    const double y = rng.Range(150, 270);
    // The cloud's x as a fraction of the width, clamped because x can start at −100. Clouds on the
    // left come out purple and those on the right orange.
    const double warm = std::clamp(x / kWidth, 0.0, 1.0);
    Cloud(p, rng, QRectF(x, y, rng.Range(160, 320), rng.Range(14, 26)),
          Mix(QColor(150, 110, 160), QColor(255, 190, 150), warm),
          Mix(QColor(40, 36, 80), QColor(130, 80, 130), warm));
  }

  p.fillRect(
      QRectF(0, kSea, kWidth, 480 - kSea),
      Vertical(kSea, 480,
               {{0, QColor(120, 90, 140)}, {0.3, QColor(50, 50, 100)}, {1, QColor(16, 20, 50)}}));
  // Screen mode lets the second glow only lighten the water. It is reset afterwards so later
  // shapes paint over normally.
  p.setCompositionMode(QPainter::CompositionMode_Screen);
  Glow(p, QPointF(1060, kSea), 260, QColor(200, 110, 70, 90));
  p.setCompositionMode(QPainter::CompositionMode_SourceOver);
  // The moon's road of light across the water.
  for (int i = 0; i < 90; ++i) {
    // Raising a draw below 1 to the power 1.5 makes it smaller, crowding streaks toward the
    // horizon. The spread grows with depth, from 10 at the horizon to about 67 at the bottom edge.
    const double y = kSea + 4 + std::pow(rng.Unit(), 1.5) * (480 - kSea);
    const double spread = 10 + (y - kSea) * 0.35;
    const double x = kMoon.x() + rng.Range(-spread, spread);
    p.setBrush(QColor(240, 236, 210, static_cast<int>(rng.Range(80, 200))));
    p.drawRect(QRectF(x, y, rng.Range(6, 22), 1.4));
  }
}

void Town(QPainter& p, Rng& rng) {
  // Far mountains, then the hill the town climbs, then the town itself.
  p.setPen(Qt::NoPen);
  QPainterPath far;
  far.moveTo(180, kSea + 1);
  // The swell is zero at x = 180 and x = 1180 and 1 midway. Its height of 90 gets ripples of up to
  // ±40, so peaks reach at most 130.
  for (double x = 180; x <= 1180; x += 4) {
    const double t = (x - 180) / 1000;
    const double swell = std::pow(std::sin(t * std::numbers::pi), 0.7);
    far.lineTo(x, kSea + 1 - swell * (90 + 26 * std::sin(x * 0.013) + 14 * std::sin(x * 0.041)));
  }
  far.closeSubpath();
  p.setBrush(QColor(96, 72, 118));
  p.drawPath(far);
  QPainterPath hill;
  hill.moveTo(330, kSea + 1);
  hill.cubicTo(430, kSea - 30, 560, kSea - 120, 700, kSea - 128);
  hill.cubicTo(820, kSea - 134, 900, kSea - 70, 1010, kSea - 30);
  hill.cubicTo(1040, kSea - 20, 1060, kSea - 4, 1080, kSea + 1);
  hill.closeSubpath();
  p.setBrush(QColor(46, 36, 68));
  p.drawPath(hill);

  // Houses sit on the slope; lower ones stand in front of higher ones.
  struct Lot {
    QPointF at;
    double w, h;
  };
  std::vector<Lot> lots;
  for (int i = 0; i < 260; ++i) {
    const double x = rng.Range(360, 1060);
    double ground = kSea;
    // Scans down from 140 above the horizon to the first point inside the hill, which is the
    // hill's top at x. If no point is inside, the ground stays at the horizon.
    for (double y = kSea - 140; y < kSea; y += 1)
      if (hill.contains(QPointF(x, y))) {
        ground = y;
        break;
      }
    // Each house's foot lies between 4 below the ground and 2 below the horizon.
    const double y = rng.Range(ground + 4, kSea + 2);
    lots.push_back({QPointF(x, y), rng.Range(7, 16), rng.Range(5, 10)});
  }
  // Sorted by foot height, so houses further up the slope are drawn first and lower ones cover
  // them.
  std::sort(lots.begin(), lots.end(),
            [](const Lot& a, const Lot& b) { return a.at.y() < b.at.y(); });
  for (const Lot& lot : lots) {
    const QColor wall = Mix(QColor(60, 50, 80), QColor(110, 84, 110), rng.Unit());
    p.setBrush(wall);
    p.drawRect(QRectF(lot.at.x(), lot.at.y() - lot.h, lot.w, lot.h));
    p.setBrush(wall.darker(140));
    QPolygonF roof;
    roof << QPointF(lot.at.x() - 1.5, lot.at.y() - lot.h)
         << QPointF(lot.at.x() + lot.w / 2, lot.at.y() - lot.h - 4)
         << QPointF(lot.at.x() + lot.w + 1.5, lot.at.y() - lot.h);
    p.drawPolygon(roof);
    if (rng.Chance(0.55)) {
      // Windows fall inside the wall, 2 from the left and top and at least 3 from the right and
      // bottom.
      const QPointF light(lot.at.x() + rng.Range(2, lot.w - 3),
                          lot.at.y() - lot.h + rng.Range(2, lot.h - 3));
      p.setBrush(QColor(255, 212, 130));
      p.drawRect(QRectF(light, QSizeF(2.2, 2.4)));
      // Its light again, trembling on the water below.
      if (lot.at.y() > kSea - 12 && rng.Chance(0.6)) {
        p.setBrush(QColor(255, 200, 120, 110));
        p.drawRect(QRectF(light.x(), kSea + 3 + rng.Range(0, 6), 2, rng.Range(6, 16)));
      }
    }
  }
}

void Harbour(QPainter& p, Rng& rng) {
  // A breakwater with a small red lighthouse, and boats at rest inside it.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(58, 52, 78));
  // The breakwater runs from 560 to 860, with the red lighthouse at its east end from 846 to 856.
  p.drawRect(QRectF(560, kSea + 14, 300, 7));
  p.setBrush(QColor(40, 36, 58));
  p.drawRect(QRectF(560, kSea + 21, 300, 3));
  p.setBrush(QColor(196, 64, 70));
  p.drawRect(QRectF(846, kSea - 14, 10, 28));
  p.setBrush(QColor(240, 236, 220));
  p.drawRect(QRectF(846, kSea - 6, 10, 4));
  Glow(p, QPointF(851, kSea - 18), 26, QColor(255, 120, 110, 160));

  for (int i = 0; i < 6; ++i) {
    // Six boats start about 40 apart from x = 600, each moved up to 8 either way, and sit 32 to 46
    // below the horizon.
    const double x = 600 + i * 40 + rng.Range(-8, 8);
    const double y = kSea + 32 + rng.Range(0, 14);
    QPolygonF hull;
    hull << QPointF(x, y) << QPointF(x + 26, y) << QPointF(x + 22, y + 6) << QPointF(x + 3, y + 6);
    p.setBrush(QColor(214, 210, 206));
    p.drawPolygon(hull);
    p.setBrush(QColor(90, 90, 120));
    p.drawRect(QRectF(x + 8, y - 7, 9, 7));
    p.setPen(QPen(QColor(60, 56, 80), 1));
    p.drawLine(QPointF(x + 12, y - 7), QPointF(x + 12, y - 20));
    p.setPen(Qt::NoPen);
    Glow(p, QPointF(x + 12, y - 20), 6, QColor(255, 220, 160, 200));
  }

  // The cape to the west with its white lighthouse, its beam sweeping out to sea.
  QPainterPath cape;
  cape.moveTo(1100, kSea + 1);
  cape.cubicTo(1150, kSea - 40, 1220, kSea - 62, kWidth + 2, kSea - 70);
  cape.lineTo(kWidth + 2, 480);
  cape.lineTo(1150, 480);
  cape.cubicTo(1130, kSea + 60, 1120, kSea + 20, 1100, kSea + 1);
  p.setBrush(QColor(34, 28, 50));
  p.drawPath(cape);
  const QPointF lamp(1212, kSea - 92);
  p.setBrush(QColor(236, 232, 226));
  QPolygonF tower;
  tower << QPointF(1205, kSea - 56) << QPointF(1207, kSea - 88) << QPointF(1217, kSea - 88)
        << QPointF(1219, kSea - 56);
  p.drawPolygon(tower);
  p.setBrush(QColor(60, 54, 70));
  p.drawRect(QRectF(1203, kSea - 98, 18, 4));
  QPolygonF beam;
  // The beam is a triangle from the lamp to two points out west. Its gradient fades from the lamp
  // to fully transparent near x = 830.
  beam << lamp << QPointF(820, kSea - 150) << QPointF(840, kSea - 104);
  QLinearGradient fade(lamp, QPointF(830, kSea - 126));
  fade.setColorAt(0, QColor(255, 250, 210, 120));
  fade.setColorAt(1, QColor(255, 250, 210, 0));
  p.setBrush(fade);
  p.drawPolygon(beam);
  Glow(p, lamp, 22, QColor(255, 250, 220, 230));
}

}  // namespace

QImage PaintHarbour() {
  QImage img = NewCanvas(static_cast<int>(kWidth), 480);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  Rng rng(9157);
  SkyAndSea(p, rng);
  Town(p, rng);
  Harbour(p, rng);
  // Three birds in a small flock to the right of the moon.
  for (const auto& [x, y] : {std::pair{420.0, 150.0}, {446.0, 162.0}, {470.0, 146.0}})
    Bird(p, QPointF(x, y), 7, QColor(30, 26, 50));
  return img;
}

}  // namespace zurik::demo
