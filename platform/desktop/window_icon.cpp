/*
 * Draws the window icon with QPainter at 16, 32 and 64 pixels and gathers the three pixmaps in one
 * QIcon.
 */
#include "platform/desktop/window_icon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace zurik {

namespace {

// A crescent moon and a star on a night sky.
QPixmap DrawIcon(int size) {
  QPixmap pixmap(size, size);
  // The transparent fill keeps the corners outside the rounded square see-through.
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  // Shapes are given on a 32-unit grid scaled to the pixmap, so each size draws the same picture.
  p.scale(size / 32.0, size / 32.0);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(24, 28, 72));
  p.drawRoundedRect(QRectF(1, 1, 30, 30), 6, 6);

  QPainterPath moon;
  moon.addEllipse(QRectF(6, 6, 18, 18));
  QPainterPath bite;
  bite.addEllipse(QRectF(11, 3, 18, 18));
  p.setBrush(QColor(255, 236, 160));
  // The crescent is the moon's disc with an offset disc cut out of it.
  p.drawPath(moon.subtracted(bite));

  p.setBrush(QColor(255, 255, 255));
  const QPointF star[] = {{24, 20}, {25, 23}, {28, 24}, {25, 25},
                          {24, 28}, {23, 25}, {20, 24}, {23, 23}};
  p.drawPolygon(star, 8);
  return pixmap;
}

}  // namespace

QIcon MakeWindowIcon() {
  QIcon icon;
  for (int size : {16, 32, 64}) icon.addPixmap(DrawIcon(size));
  return icon;
}

}  // namespace zurik
