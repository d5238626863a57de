/*
 * Paints the girl figure on a 240×400 transparent canvas, layer by layer from back to front. The
 * order is hair behind the shoulders, then skirt, arms and blouse, neck, sailor collar and scarf,
 * face, front hair with its sheen and ribbon, and last the brows. Each helper sets its own pen and
 * brush, and those that clip save and restore the painter. The expression changes drawing only
 * when it is Surprise: taller eyes, raised brows, stronger blush and an open mouth; any other
 * value gets the smile.
 */
#include <QPainterPath>
#include <QTransform>
#include <cmath>
#include <numbers>
#include <vector>

#include "paint_kit.h"
#include "pictures.h"

namespace zurik::demo {

namespace {

const QColor kSkin(252, 230, 214);
const QColor kSkinShade(238, 198, 184);
const QColor kHair(84, 54, 52);
const QColor kHairDark(52, 32, 34);
const QColor kHairLight(156, 110, 100);
const QColor kLine(74, 42, 42);
const QColor kNavy(42, 54, 102);
const QColor kRed(204, 52, 66);

// Uses round caps and joins, and leaves this pen and brush set on the painter afterwards.
void Shape(QPainter& p, const QPainterPath& path, const QBrush& fill, const QColor& line,
           double width = 1.6) {
  p.setPen(QPen(line, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(fill);
  p.drawPath(path);
}

// Closes the polygon back to its first point, so the outline draws a complete loop.
QPainterPath Poly(std::initializer_list<QPointF> points) {
  QPainterPath path;
  path.addPolygon(QPolygonF(QList<QPointF>(points)));
  path.closeSubpath();
  return path;
}

// Long hair falling behind the shoulders, ending in soft points.
void BackHair(QPainter& p) {
  // The outline goes down the right side, across the bottom with two notched points at each end,
  // and back up the left side to where it began.
  QPainterPath hair;
  hair.moveTo(120, 26);
  hair.cubicTo(178, 24, 198, 70, 194, 130);
  hair.cubicTo(192, 200, 210, 260, 204, 326);
  hair.quadTo(196, 318, 190, 336);
  hair.quadTo(182, 320, 172, 330);
  hair.lineTo(68, 330);
  hair.quadTo(58, 320, 50, 336);
  hair.quadTo(44, 318, 36, 326);
  hair.cubicTo(30, 260, 48, 200, 46, 130);
  hair.cubicTo(42, 70, 62, 24, 120, 26);
  Shape(p, hair, Vertical(30, 330, {{0, kHair}, {1, kHairDark}}), kLine);
  p.setPen(QPen(kHairDark, 1.2));
  // Strands left of centre (x < 120) bend left and those right of it bend right, so they follow
  // the fall of the hair.
  for (const double x : {56.0, 66.0, 176.0, 186.0}) {
    QPainterPath strand(QPointF(x, 150));
    strand.quadTo(x + (x < 120 ? -8 : 8), 240, x + (x < 120 ? -4 : 4), 318);
    p.drawPath(strand);
  }
}

void Body(QPainter& p) {
  // Skirt first: the arms hang in front of it.
  QPainterPath skirt = Poly({{72, 330}, {168, 330}, {188, 404}, {52, 404}});
  Shape(p, skirt, Vertical(330, 400, {{0, kNavy.darker(120)}, {1, kNavy}}), kLine);
  p.setPen(QPen(kNavy.darker(160), 1.2));
  // Pleats are spaced 13 apart at the waist and 19 at the hem, so they fan out downward.
  for (int i = -3; i <= 3; ++i) p.drawLine(QPointF(120 + i * 13, 334), QPointF(120 + i * 19, 404));

  // Mirrors about x = 120: side −1 draws the left arm and +1 the right one. The shade is darker at
  // the outer edge (dx 90) and lighter inside (dx 62).
  for (const double side : {-1.0, 1.0}) {
    const auto x = [side](double dx) { return 120 + side * dx; };
    QPainterPath arm = Poly({{x(90), 286}, {x(64), 290}, {x(62), 404}, {x(88), 404}});
    QLinearGradient shade(x(90), 0, x(62), 0);
    shade.setColorAt(0, kSkinShade);
    shade.setColorAt(1, kSkin);
    Shape(p, arm, shade, kLine);
  }

  // Drawn after the arms, so the sleeves between y 286 and 300 cover the tops of the arms.
  QPainterPath blouse;
  blouse.moveTo(104, 188);
  blouse.cubicTo(90, 200, 60, 202, 46, 216);
  blouse.cubicTo(36, 228, 32, 260, 28, 292);
  blouse.lineTo(56, 298);
  blouse.lineTo(64, 300);
  blouse.lineTo(72, 340);
  blouse.lineTo(168, 340);
  blouse.lineTo(176, 300);
  blouse.lineTo(184, 298);
  blouse.lineTo(212, 292);
  blouse.cubicTo(208, 260, 204, 228, 194, 216);
  blouse.cubicTo(180, 202, 150, 200, 136, 188);
  blouse.closeSubpath();
  QLinearGradient cloth(28, 0, 212, 0);
  cloth.setColorAt(0, QColor(196, 204, 228));
  cloth.setColorAt(0.3, QColor(250, 250, 252));
  cloth.setColorAt(0.7, QColor(246, 246, 250));
  cloth.setColorAt(1, QColor(186, 194, 222));
  Shape(p, blouse, cloth, QColor(70, 64, 90));
  p.setPen(QPen(QColor(180, 186, 214), 1.2));
  p.drawLine(QPointF(56, 298), QPointF(60, 270));  // sleeve seams and a fold at the waist
  p.drawLine(QPointF(184, 298), QPointF(180, 270));
  QPainterPath fold(QPointF(96, 336));
  fold.quadTo(104, 320, 100, 300);
  p.drawPath(fold);
}

void Neck(QPainter& p) {
  QPainterPath neck = Poly({{106, 150}, {134, 150}, {138, 196}, {102, 196}});
  Shape(p, neck, kSkin, kLine);
  p.setPen(Qt::NoPen);
  p.setBrush(kSkinShade);
  // A shadow under the chin, with no outline.
  p.drawPath(Poly({{106, 160}, {134, 160}, {136, 174}, {120, 182}, {104, 174}}));
}

// The sailor collar with its white stripe, and the red scarf tied at the front.
void Collar(QPainter& p) {
  // A white inset filling the V of the neckline, drawn first so the navy collar's edges lie over
  // it.
  Shape(p, Poly({{100, 190}, {120, 256}, {140, 190}, {138, 196}, {120, 240}, {102, 196}}),
        QColor(246, 246, 250), QColor(70, 64, 90));
  QPainterPath collar;
  collar.moveTo(100, 188);
  collar.lineTo(120, 254);
  collar.lineTo(140, 188);
  collar.cubicTo(162, 198, 188, 206, 198, 222);
  collar.lineTo(120, 284);
  collar.lineTo(42, 222);
  collar.cubicTo(52, 206, 78, 198, 100, 188);
  collar.closeSubpath();
  Shape(p, collar, kNavy, QColor(30, 34, 60));
  // The stripe runs about ten units inside the collar's lower edge, from shoulder to point to
  // shoulder.
  p.setPen(QPen(QColor(236, 238, 246), 2.2));
  p.setBrush(Qt::NoBrush);
  QPainterPath stripe(QPointF(52, 222));
  stripe.lineTo(120, 276);
  stripe.lineTo(188, 222);
  p.drawPath(stripe);

  const QColor dark = kRed.darker(140);
  // Each side gets a scarf tail and a loop. The loop ellipse is built at the origin, turned by ±14
  // degrees and moved to (x(14), 262).
  for (const double side : {-1.0, 1.0}) {
    const auto x = [side](double dx) { return 120 + side * dx; };
    Shape(p, Poly({{x(3), 268}, {x(16), 312}, {x(8), 306}, {x(2), 314}, {x(-1), 270}}), kRed, dark,
          1.2);
    QPainterPath loop;
    loop.addEllipse(QPointF(0, 0), 14, 8);
    Shape(p, QTransform().translate(x(14), 262).rotate(side * 14).map(loop), kRed, dark, 1.2);
  }
  QPainterPath knot;
  // The knot is drawn last, so it covers where the two loops meet.
  knot.addRoundedRect(QRectF(113, 255, 14, 14), 4, 4);
  Shape(p, knot, kRed.lighter(110), dark, 1.2);
}

QPainterPath FacePath() {
  QPainterPath face;
  face.moveTo(62, 92);
  face.cubicTo(62, 122, 70, 142, 90, 158);
  face.cubicTo(102, 168, 112, 176, 120, 176);
  face.cubicTo(128, 176, 138, 168, 150, 158);
  face.cubicTo(170, 142, 178, 122, 178, 92);
  // The top of the head closes with one cubic back to the starting point, so the path is closed
  // without closeSubpath.
  face.cubicTo(178, 38, 62, 38, 62, 92);
  return face;
}

// Crown, fringe and the two locks beside the cheeks, as one shape.
QPainterPath FrontHair() {
  QPainterPath hair;
  hair.moveTo(56, 122);
  hair.cubicTo(48, 60, 80, 22, 120, 22);
  hair.cubicTo(160, 22, 192, 60, 184, 122);
  hair.cubicTo(186, 154, 184, 184, 178, 206);
  hair.cubicTo(172, 176, 170, 144, 168, 104);
  // The fringe, strand by strand from right to left: a notch high up, then a point.
  const QPointF fringe[] = {{166, 90}, {158, 102}, {150, 80}, {138, 100}, {130, 76}, {120, 102},
                            {110, 78}, {100, 98},  {90, 80},  {80, 102},  {74, 92}};
  // Starts where the right lock's last curve ended, so the fringe continues one outline.
  QPointF at(168, 104);
  for (const QPointF& next : fringe) {
    const QPointF mid = (at + next) / 2;
    // Each curve's control point is moved 4 up and 3 to one side of the midpoint: +3 when the next
    // point is lower, −3 when higher. For example, from (168,104) to (166,90) the midpoint
    // (167,97) becomes (164,93).
    hair.quadTo(mid + QPointF(next.y() > at.y() ? 3 : -3, -4), next);
    at = next;
  }
  // From the last strand, down the left lock and back to the crown's start.
  hair.lineTo(72, 104);
  hair.cubicTo(70, 144, 68, 176, 62, 206);
  hair.cubicTo(56, 184, 54, 154, 56, 122);
  hair.closeSubpath();
  return hair;
}

void Eye(QPainter& p, double cx, double cy, double outer, Expression e) {
  const bool wide = e == Expression::Surprise;
  const double ry = wide ? 14 : 12;
  QPainterPath white;
  white.addEllipse(QPointF(cx, cy + 1), 14, ry);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255));
  p.drawPath(white);

  p.save();
  // Clipped to the white, so the iris and highlights never spill past the eye's outline.
  p.setClipPath(white);
  // `outer` is −1 for the left eye and +1 for the right. The iris moves half a unit toward the
  // nose and 3 down.
  const QPointF iris(cx - outer * 0.5, cy + 3);
  const double irx = wide ? 8 : 9.5, iry = wide ? 10.5 : 12;
  p.setBrush(
      Vertical(iris.y() - iry, iris.y() + iry,
               {{0, QColor(58, 34, 40)}, {0.55, QColor(120, 70, 60)}, {1, QColor(190, 130, 84)}}));
  p.drawEllipse(iris, irx, iry);
  p.setBrush(QColor(36, 18, 24));
  p.drawEllipse(iris + QPointF(0, 1), wide ? 3.5 : 4.5, wide ? 5 : 6.5);
  p.setBrush(QColor(255, 255, 255));
  // Two catchlights, a large one upper left and a small one lower right.
  p.drawEllipse(iris + QPointF(-3.5, -4), 3.2, 3.2);
  p.drawEllipse(iris + QPointF(3.5, 6), 1.6, 1.6);
  p.restore();

  // Lashes: heavy on top with a flick at the outer corner, light below.
  QPainterPath upper(QPointF(cx - outer * 15, cy - 1));
  // The upper lash runs from the inner corner, arcs over the eye and ends in a flick up and out
  // past the outer corner.
  upper.quadTo(cx - outer * 2, cy - ry - 5, cx + outer * 15, cy - 3);
  upper.lineTo(cx + outer * 18, cy - 6);
  p.setPen(QPen(QColor(48, 28, 30), 3.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(upper);
  p.setPen(QPen(QColor(130, 80, 76), 1.2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(cx - outer * 9, cy + ry), QPointF(cx + outer * 10, cy + ry - 2));
}

// Drawn over the fringe, as is the custom, so that they still tell the mood.
void Brow(QPainter& p, double cx, double cy, double outer, Expression e) {
  // Surprise lifts the brow by 7 scaled unevenly: 0.7 at the inner end, 1.3 at the middle and 0.5
  // at the outer end, which arches it.
  const double lift = e == Expression::Surprise ? 7 : 0;
  QPainterPath brow(QPointF(cx - outer * 12, cy - 15 - lift * 0.7));
  brow.quadTo(cx, cy - 20 - lift * 1.3, cx + outer * 14, cy - 16 - lift * 0.5);
  p.setPen(QPen(QColor(96, 58, 54), 2.2, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawPath(brow);
}

void Face(QPainter& p, Expression e) {
  const QPainterPath face = FacePath();
  Shape(p, face, kSkin, kLine);
  // The fringe casts a shadow on the forehead.
  p.save();
  p.setClipPath(face);
  p.setPen(Qt::NoPen);
  p.setBrush(kSkinShade);
  // The fringe shape moved 2 right and 6 down, clipped to the face, gives the shadow.
  p.drawPath(FrontHair().translated(2, 6));
  p.restore();

  const bool surprised = e == Expression::Surprise;
  p.setPen(Qt::NoPen);
  // The blush is stronger when surprised (alpha 120 against 70), and surprise adds three short
  // strokes on each cheek.
  p.setBrush(QColor(255, 136, 148, surprised ? 120 : 70));
  p.drawEllipse(QPointF(86, 148), 13, 6);
  p.drawEllipse(QPointF(154, 148), 13, 6);
  if (surprised) {
    p.setPen(QPen(QColor(226, 100, 110), 1.2, Qt::SolidLine, Qt::RoundCap));
    for (const double x : {78.0, 84.0, 90.0, 146.0, 152.0, 158.0})
      p.drawLine(QPointF(x, 151), QPointF(x + 4, 145));
  }

  Eye(p, 94, 128, -1, e);
  Eye(p, 146, 128, 1, e);

  p.setPen(QPen(QColor(206, 150, 138), 1.4, Qt::SolidLine, Qt::RoundCap));
  // A single short stroke for the nose.
  p.drawLine(QPointF(121, 142), QPointF(119, 147));
  if (surprised) {
    p.setPen(QPen(kLine, 1.4));
    p.setBrush(QColor(150, 58, 64));
    p.drawEllipse(QPointF(120, 160), 5, 6.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(226, 120, 124));
    p.drawEllipse(QPointF(120, 163.5), 3.4, 2.4);
  } else {
    // A closed mouth shape: a deep lower curve and a shallow upper one, filled as a small open
    // smile.
    QPainterPath smile(QPointF(109, 155));
    smile.quadTo(120, 166, 131, 155);
    smile.quadTo(120, 159, 109, 155);
    p.setPen(QPen(QColor(140, 62, 62), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(196, 92, 96));
    p.drawPath(smile);
  }
}

void Hair(QPainter& p) {
  const QPainterPath hair = FrontHair();
  Shape(p, hair, Vertical(22, 206, {{0, kHair}, {1, kHairDark}}), kLine);
  // A ring of sheen round the crown, broken into pieces as light on hair is.
  p.save();
  p.setClipPath(hair);
  p.setPen(Qt::NoPen);
  p.setBrush(WithAlpha(kHairLight, 200));
  // Height of the ring at x: an arc over the crown from temple to temple.
  const auto ring = [](double x) { return 58 - 16 * std::sin(std::numbers::pi * (x - 62) / 116); };
  // Five pieces start at x = 74, 94, 114, 134 and 154, each 14 wide with gaps of 6 between them.
  for (double x = 74; x < 170; x += 20) {
    QPainterPath sheen(QPointF(x, ring(x)));
    sheen.quadTo(x + 7, ring(x + 7) - 8, x + 14, ring(x + 14));
    sheen.quadTo(x + 7, ring(x + 7) - 3, x, ring(x));
    p.drawPath(sheen);
  }
  p.setPen(QPen(kHairDark, 1.1));
  p.setBrush(Qt::NoBrush);
  for (const double x : {92.0, 112.0, 132.0, 152.0}) {
    // Strands start close to the centre (offset scaled by 0.3) and spread outward as they fall.
    QPainterPath strand(QPointF(120 + (x - 120) * 0.3, 30));
    strand.quadTo(x, 50, x + (x - 120) * 0.2, 84);
    p.drawPath(strand);
  }
  p.restore();

  // A pale blue ribbon pinned at the side of her head.
  const QColor blue(150, 196, 236);
  const QColor edge(70, 110, 160);
  // Two triangles meeting at (168, 52) form the bow, and the knot covers the point where they
  // meet.
  Shape(p, Poly({{168, 52}, {150, 40}, {152, 64}}), blue, edge, 1.2);
  Shape(p, Poly({{168, 52}, {186, 42}, {184, 66}}), blue, edge, 1.2);
  QPainterPath knot;
  knot.addEllipse(QPointF(168, 53), 5, 5);
  Shape(p, knot, blue.lighter(110), edge, 1.2);
}

}  // namespace

QImage PaintGirl(Expression expression) {
  // Starts fully transparent, so only painted pixels carry alpha.
  QImage img(240, 400, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  BackHair(p);
  Body(p);
  Neck(p);
  Collar(p);
  Face(p, expression);
  Hair(p);
  // Brows come after the hair so they show over the fringe.
  Brow(p, 94, 128, -1, expression);
  Brow(p, 146, 128, 1, expression);
  return img;
}

}  // namespace zurik::demo
