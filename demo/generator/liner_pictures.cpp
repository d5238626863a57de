// The pictures of the demo's liner notes: small views of the story's own pictures, framed like
// photographs pinned beside the text.
#include <QPainter>

#include "pictures.h"

namespace zurik::demo {

namespace {

// A picture scaled into a white-bordered card with a soft grey edge.
QImage Card(const QImage& picture, int width, int height, QColor paper) {
  constexpr int kBorder = 6;
  QImage card(width, height, QImage::Format_RGB32);
  card.fill(paper);
  QPainter p(&card);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  const QRect inside(kBorder, kBorder, width - 2 * kBorder, height - 2 * kBorder);
  p.drawImage(inside, picture);
  p.setPen(QColor(150, 150, 150));
  p.drawRect(0, 0, width - 1, height - 1);
  p.setPen(QColor(120, 120, 120));
  p.drawRect(inside.adjusted(-1, -1, 0, 0));
  return card;
}

}  // namespace

QImage PaintLinerSlope() {
  return Card(PaintStreet().copy(80, 0, 480, 480), 240, 240, QColor(250, 248, 240));
}

QImage PaintLinerCast() {
  // The girl stands in front of the dusk sky, as on the title.
  QImage scene = PaintSky().copy(200, 40, 240, 400);
  QPainter p(&scene);
  p.drawImage(0, 0, PaintGirl(Expression::Smile));
  p.end();
  return Card(scene, 192, 312, QColor(250, 248, 240));
}

QImage PaintLinerHarbour() {
  return Card(PaintHarbour().copy(320, 60, 640, 360), 300, 176, QColor(250, 248, 240));
}

}  // namespace zurik::demo
