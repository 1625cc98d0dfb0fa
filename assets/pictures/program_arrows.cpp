// The page arrows of the Events Queue window: up and down, lit when the page
// can turn that way, greyed when it cannot.
#include <QLinearGradient>
#include <QPainterPath>

#include "PictureGen.h"

namespace {
void Arrow(QPainter& p, int w, int h, bool up, bool enabled) {
  p.fillRect(0, 0, w, h, Qt::black);
  // A round button face.
  const QRectF face(1.5, 1.5, w - 3, h - 3);
  QLinearGradient g(0, 0, 0, h);
  if (enabled) {
    g.setColorAt(0, QColor(70, 110, 200));
    g.setColorAt(1, QColor(15, 30, 90));
  } else {
    g.setColorAt(0, QColor(60, 60, 60));
    g.setColorAt(1, QColor(25, 25, 25));
  }
  p.setPen(QPen(enabled ? QColor(150, 190, 255) : QColor(90, 90, 90), 1.5));
  p.setBrush(g);
  p.drawRoundedRect(face, 6, 6);
  // The triangle.
  QPainterPath tri;
  // Both directions share these limits, so the up and down arrows fill the same box. At 32 x 32
  // the triangle runs from y 8.64 to 23.36 and 8.96 to either side of x 16.
  const double cx = w / 2.0, top = h * 0.27, bottom = h * 0.73, half = w * 0.28;
  if (up) {
    tri.moveTo(cx, top);
    tri.lineTo(cx + half, bottom);
    tri.lineTo(cx - half, bottom);
  } else {
    tri.moveTo(cx, bottom);
    tri.lineTo(cx + half, top);
    tri.lineTo(cx - half, top);
  }
  tri.closeSubpath();
  p.setPen(QPen(enabled ? QColor(255, 255, 255) : QColor(110, 110, 110), 1.2));
  p.setBrush(enabled ? QColor(255, 230, 120) : QColor(75, 75, 75));
  p.drawPath(tri);
}
}  // namespace

KV_PICTURE_SET(program_arrows) {
  // The generator scales the painter for the double-size picture, so Arrow is given 32 x 32 both
  // times.
  kvgen::Add("Container", "picUpEnabled", 32, 32, [](QPainter& p, int w, int h) { Arrow(p, w, h, true, true); });
  kvgen::Add("Container", "picUpDisabled", 32, 32, [](QPainter& p, int w, int h) { Arrow(p, w, h, true, false); });
  kvgen::Add("Container", "picDownEnabled", 32, 32, [](QPainter& p, int w, int h) { Arrow(p, w, h, false, true); });
  kvgen::Add("Container", "picDownDisabled", 32, 32,
             [](QPainter& p, int w, int h) { Arrow(p, w, h, false, false); });
}
