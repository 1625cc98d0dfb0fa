// The Science window's twelve category pictures and the two winning scenes.
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

#include "PictureGen.h"

namespace {

using kvgen::Add;

// Scatters n small stars over the area from (0, 0) to (w, h). The positions come from a linear
// congruential sequence on an unsigned value, where overflow simply wraps, so one seed gives the
// same sky on every run and at both output scales. The divisions by w and h need both to be above
// zero. Brightness runs from 120 to 255, and the blue part is capped at 255 because QColor accepts
// no more. Saving and restoring keeps the caller's pen and brush.
void Stars(QPainter& p, int w, int h, unsigned seed, int n) {
  p.save();
  p.setPen(Qt::NoPen);
  unsigned s = seed;
  for (int i = 0; i < n; ++i) {
    s = s * 1103515245u + 12345u;
    const double x = (s >> 8) % static_cast<unsigned>(w);
    s = s * 1103515245u + 12345u;
    const double y = (s >> 8) % static_cast<unsigned>(h);
    const int b = 120 + static_cast<int>((s >> 4) % 136);
    p.setBrush(QColor(b, b, std::min(255, b + 20)));
    p.drawEllipse(QPointF(x, y), (s & 7) == 0 ? 1.2 : 0.6, (s & 7) == 0 ? 1.2 : 0.6);
  }
  p.restore();
}

// A dark blue panel with a faint grid: the look of a science terminal.
void Terminal(QPainter& p, int w, int h, QColor tint) {
  // The gradient covers the whole area, so this has to run before anything else is drawn. It fades
  // from the tint at 1/2.6 of its brightness to near black. The pen and brush are left changed,
  // and the painters that start with this call set their own afterwards.
  QLinearGradient bg(0, 0, 0, h);
  bg.setColorAt(0, tint.darker(260));
  bg.setColorAt(1, QColor(4, 6, 14));
  p.fillRect(0, 0, w, h, bg);
  p.setPen(QPen(QColor(tint.red(), tint.green(), tint.blue(), 40), 1));
  for (int x = 0; x < w; x += 14) p.drawLine(x, 0, x, h);
  for (int y = 0; y < h; y += 14) p.drawLine(0, y, w, y);
  p.setPen(QPen(tint.lighter(130), 1));
  p.setBrush(Qt::NoBrush);
  // A rectangle's outline runs along its far edges too: for w = 182 the right side is at 1 + 179 =
  // 180, just inside the picture.
  p.drawRect(1, 1, w - 3, h - 3);
}

// Writes centred text into a strip 14 high that ends 3 above the bottom edge: y 126 to 140 for a
// height of 143. The category painters call it last so that the artwork cannot cover the text. The
// font size is in pixels, not points, so it follows the painter's scale instead of the screen
// resolution. Font and pen stay changed on return.
void Caption(QPainter& p, int w, int h, const QString& text, QColor c) {
  QFont f("Liberation Sans");
  f.setPixelSize(11);
  f.setBold(true);
  p.setFont(f);
  p.setPen(c);
  p.drawText(QRect(0, h - 17, w, 14), Qt::AlignCenter, text);
}

// 1 armour and materials: layered hull plates, cut away.
void Armour(QPainter& p, int w, int h) {
  Terminal(p, w, h, QColor(150, 150, 170));
  p.setRenderHint(QPainter::Antialiasing);
  const QColor layers[] = {QColor(110, 110, 120), QColor(160, 160, 175), QColor(70, 70, 80), QColor(200, 190, 160)};
  // Each plate is shifted 14 right and 12 down and painted over the one before, which leaves a
  // strip of each layer showing. The fourth starts at (72, 58) and its right corner reaches 72 +
  // 110 = 182, exactly the picture width, so a larger step or a fifth plate would be cut off.
  for (int i = 0; i < 4; ++i) {
    QPainterPath plate;
    const double x = 30 + i * 14, y = 22 + i * 12;
    plate.moveTo(x, y + 20);
    plate.lineTo(x + 90, y);
    plate.lineTo(x + 110, y + 60);
    plate.lineTo(x + 20, y + 80);
    plate.closeSubpath();
    QLinearGradient g(x, y, x + 110, y + 80);
    g.setColorAt(0, layers[i].lighter(140));
    g.setColorAt(1, layers[i].darker(140));
    p.setPen(QPen(QColor(30, 30, 35), 1.5));
    p.setBrush(g);
    p.drawPath(plate);
    p.setBrush(QColor(40, 40, 45));
    // The rivets climb 6 for every 30 across, close to the slope of the plate's upper edge, which
    // climbs 20 over 90.
    for (int k = 0; k < 3; ++k) p.drawEllipse(QPointF(x + 18 + k * 30, y + 22 - k * 6), 2.2, 2.2);
  }
  Caption(p, w, h, "ARMOUR", QColor(210, 210, 225));
}

// 2 colony buildings: a domed complex with a tower and lit windows.
void Buildings(QPainter& p, int w, int h) {
  QLinearGradient sky(0, 0, 0, h);
  sky.setColorAt(0, QColor(10, 12, 40));
  sky.setColorAt(1, QColor(70, 40, 60));
  p.fillRect(0, 0, w, h, sky);
  Stars(p, w, h / 2, 5, 50);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(90, 70, 55));
  p.drawRect(0, h - 38, w, 38);
  // The tower.
  p.setBrush(QColor(150, 150, 165));
  // The ground starts at h - 38, and 28 + (h - 66) gives the same value, so the tower stands on it
  // at any height. The other buildings are tied to that line too.
  p.drawRect(QRectF(118, 28, 16, h - 66));
  p.setBrush(QColor(255, 80, 60));
  p.drawEllipse(QPointF(126, 26), 4, 4);
  // Domes.
  auto dome = [&](double cx, double r, QColor c) {
    QRadialGradient g(QPointF(cx - r * 0.3, h - 38 - r * 0.6), r * 1.3);
    g.setColorAt(0, c.lighter(170));
    g.setColorAt(1, c.darker(130));
    p.setBrush(g);
    // Qt counts arc angles in sixteenths of a degree, so 180 * 16 is a half turn, the upper half
    // of the circle. The circle's centre lies on the ground line, which makes the flat side of the
    // chord the foot of the dome. The highlight set above sits up and to the left of that centre.
    p.drawChord(QRectF(cx - r, h - 38 - r, 2 * r, 2 * r), 0, 180 * 16);
  };
  dome(50, 34, QColor(80, 130, 170));
  dome(150, 22, QColor(120, 150, 110));
  // A block with windows.
  p.setBrush(QColor(120, 115, 125));
  p.drawRect(QRectF(84, h - 70, 30, 32));
  p.setBrush(QColor(255, 220, 120));
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) p.drawRect(QRectF(88 + c * 9, h - 66 + r * 10, 5, 5));
  Caption(p, w, h, "BUILDINGS", QColor(240, 230, 200));
}

// 3 propulsion: an engine nozzle with its exhaust plume.
void Propulsion(QPainter& p, int w, int h) {
  Terminal(p, w, h, QColor(220, 130, 60));
  p.setRenderHint(QPainter::Antialiasing);
  // The plume loses its opacity towards the right edge, so the terminal grid shows through its
  // tail. The flame begins at x = 78 while the bell reaches x = 80; painting the engine afterwards
  // hides the blunt left end of the flame.
  QLinearGradient plume(70, 0, w, 0);
  plume.setColorAt(0, QColor(255, 255, 220));
  plume.setColorAt(0.3, QColor(255, 170, 60, 220));
  plume.setColorAt(1, QColor(255, 60, 20, 0));
  QPainterPath flame;
  flame.moveTo(78, 52);
  flame.cubicTo(120, 40, 160, 50, w - 4, 66);
  flame.cubicTo(160, 82, 120, 92, 78, 80);
  flame.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(plume);
  p.drawPath(flame);
  // The engine body and the bell.
  QLinearGradient metal(0, 40, 0, 92);
  metal.setColorAt(0, QColor(200, 200, 210));
  metal.setColorAt(0.5, QColor(120, 120, 135));
  metal.setColorAt(1, QColor(60, 60, 70));
  p.setBrush(metal);
  p.setPen(QPen(QColor(30, 30, 40), 1.2));
  p.drawRect(QRectF(14, 50, 40, 32));
  p.drawPolygon(QPolygonF({QPointF(54, 56), QPointF(80, 44), QPointF(80, 88), QPointF(54, 76)}));
  p.setPen(QPen(QColor(255, 200, 90), 1.5));
  for (int i = 0; i < 3; ++i) p.drawLine(QPointF(20 + i * 11, 54), QPointF(20 + i * 11, 78));
  Caption(p, w, h, "PROPULSION", QColor(255, 210, 160));
}

// 4 shields: a vessel inside its shimmering bubble.
void Shields(QPainter& p, int w, int h) {
  p.fillRect(0, 0, w, h, QColor(2, 4, 14));
  Stars(p, w, h, 17, 70);
  p.setRenderHint(QPainter::Antialiasing);
  // Raised by 6 so that the bubble, 54 high each way, ends at y = 119.5 and stays clear of the
  // caption strip at 126.
  const QPointF c(w / 2.0, h / 2.0 - 6);
  // The gradient is a circle of radius 58 but the bubble is an ellipse of 74 by 54. Past 58 the
  // last colour simply continues, so the left and right ends are evenly bright, while the top and
  // bottom stop at 54/58 of the way and stay slightly fainter.
  QRadialGradient bubble(c, 58);
  bubble.setColorAt(0, QColor(60, 160, 255, 20));
  bubble.setColorAt(0.8, QColor(80, 190, 255, 70));
  bubble.setColorAt(1, QColor(170, 230, 255, 200));
  p.setPen(QPen(QColor(170, 230, 255), 1.5));
  p.setBrush(bubble);
  p.drawEllipse(c, 74, 54);
  // The vessel.
  p.setPen(QPen(QColor(30, 30, 40), 1));
  p.setBrush(QColor(150, 160, 185));
  p.drawPolygon(QPolygonF({c + QPointF(-34, 0), c + QPointF(-14, -10), c + QPointF(30, -4), c + QPointF(38, 0),
                           c + QPointF(30, 4), c + QPointF(-14, 10)}));
  p.setBrush(QColor(90, 200, 255));
  p.drawEllipse(c + QPointF(16, 0), 5, 3);
  // A bolt breaking on the shield.
  p.setPen(QPen(QColor(255, 80, 60), 2));
  // The bolt ends just inside the bubble's rim, and the flash drawn next, 6 in radius, covers that
  // end.
  p.drawLine(QPointF(4, 14), c + QPointF(-54, -30));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 240, 200, 200));
  p.drawEllipse(c + QPointF(-56, -31), 6, 6);
  Caption(p, w, h, "SHIELDS", QColor(170, 230, 255));
}

// 5 the starting buildings: the first colony's control centre and habitats.
void FirstColony(QPainter& p, int w, int h) {
  QLinearGradient sky(0, 0, 0, h);
  sky.setColorAt(0, QColor(30, 50, 90));
  sky.setColorAt(1, QColor(160, 140, 120));
  p.fillRect(0, 0, w, h, sky);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(120, 130, 90));
  p.drawRect(0, h - 40, w, 40);
  // Solar panels.
  p.setBrush(QColor(40, 60, 140));
  for (int i = 0; i < 3; ++i)
    p.drawPolygon(QPolygonF({QPointF(10 + i * 20, h - 44), QPointF(26 + i * 20, h - 44), QPointF(22 + i * 20, h - 56),
                             QPointF(6 + i * 20, h - 56)}));
  // The control centre.
  p.setBrush(QColor(200, 200, 205));
  p.drawRect(QRectF(78, h - 74, 44, 34));
  p.setBrush(QColor(230, 230, 235));
  // The chord's box is centred on h - 94 + 20 = h - 74, the roof line of the block below, so the
  // visible upper half rests on the roof.
  p.drawChord(QRectF(82, h - 94, 36, 40), 0, 180 * 16);
  p.setBrush(QColor(60, 200, 255));
  p.drawRect(QRectF(84, h - 66, 32, 6));
  // Habitats.
  p.setBrush(QColor(180, 160, 130));
  p.drawRoundedRect(QRectF(132, h - 58, 38, 18), 6, 6);
  p.drawRoundedRect(QRectF(140, h - 74, 26, 16), 6, 6);
  // Plantation rows.
  p.setPen(QPen(QColor(60, 140, 50), 3));
  for (int i = 0; i < 4; ++i) p.drawLine(QPointF(12 + i * 14, h - 30), QPointF(40 + i * 14, h - 14));
  Caption(p, w, h, "COLONY", QColor(30, 30, 40));
}

// 6 weapons: a turret firing a beam and a torpedo.
void Weapons(QPainter& p, int w, int h) {
  p.fillRect(0, 0, w, h, QColor(6, 2, 6));
  Stars(p, w, h, 29, 60);
  p.setRenderHint(QPainter::Antialiasing);
  // Beam.
  QLinearGradient beam(40, 0, w, 0);
  beam.setColorAt(0, QColor(255, 255, 255));
  beam.setColorAt(1, QColor(255, 40, 40, 60));
  p.setPen(QPen(QBrush(beam), 4, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(62, 54), QPointF(w - 6, 22));
  p.setPen(QPen(QColor(255, 120, 120), 1));
  p.drawLine(QPointF(62, 54), QPointF(w - 6, 22));
  // Torpedo.
  QRadialGradient torp(QPointF(130, 92), 10);
  torp.setColorAt(0, QColor(255, 255, 255));
  torp.setColorAt(0.5, QColor(255, 120, 220));
  torp.setColorAt(1, QColor(120, 0, 120, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(torp);
  p.drawEllipse(QPointF(130, 92), 10, 10);
  p.setPen(QPen(QColor(255, 140, 230, 150), 1.5, Qt::DotLine));
  p.drawLine(QPointF(66, 76), QPointF(120, 90));
  // The turret.
  p.setPen(QPen(QColor(20, 20, 25), 1));
  p.setBrush(QColor(130, 130, 140));
  p.drawEllipse(QPointF(40, 70), 24, 24);
  // The turn has to be undone before the caption is written. Moving the origin to the turret's
  // centre first makes the barrels swing about it, and a negative angle raises them. The middle of
  // the upper muzzle, (28, -9), lands near (64, 53), so the barrel covers the start of the beam at
  // (62, 54). Changing the angle means moving the beam as well.
  p.save();
  p.translate(40, 70);
  p.rotate(-18);
  p.setBrush(QColor(170, 170, 180));
  p.drawRect(QRectF(0, -12, 28, 6));
  p.drawRect(QRectF(0, 6, 28, 6));
  p.restore();
  Caption(p, w, h, "WEAPONS", QColor(255, 150, 150));
}

// 7 the aliens: an alien glyph tablet and a violet eye-like sigil.
void Aliens(QPainter& p, int w, int h) {
  Terminal(p, w, h, QColor(160, 80, 200));
  p.setRenderHint(QPainter::Antialiasing);
  QRadialGradient glow(QPointF(w / 2.0, 62), 56);
  glow.setColorAt(0, QColor(200, 120, 255, 160));
  glow.setColorAt(1, QColor(60, 0, 90, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(glow);
  p.drawEllipse(QPointF(w / 2.0, 62), 60, 50);
  // A head of the aliens.
  p.setBrush(QColor(120, 170, 110));
  p.setPen(QPen(QColor(30, 50, 30), 1.2));
  QPainterPath head;
  head.moveTo(w / 2.0, 20);
  head.cubicTo(w / 2.0 + 40, 22, w / 2.0 + 30, 80, w / 2.0, 104);
  head.cubicTo(w / 2.0 - 30, 80, w / 2.0 - 40, 22, w / 2.0, 20);
  p.drawPath(head);
  p.setBrush(QColor(10, 10, 20));
  p.setPen(Qt::NoPen);
  // The side factor mirrors both the offset and the tilt, so the outer end of each eye hangs lower
  // than the inner one. Each pass restores the painter; otherwise the second eye would be placed
  // relative to the first.
  for (int side : {-1, 1}) {
    p.save();
    p.translate(w / 2.0 + side * 13, 56);
    p.rotate(side * 25);
    p.drawEllipse(QPointF(0, 0), 10, 5);
    p.restore();
  }
  // Glyphs.
  p.setPen(QPen(QColor(220, 170, 255), 1.5));
  // The remainder puts the marks on three rows at y = 30, 50 and 70, each used twice: strokes at
  // the left, arcs at the right.
  for (int i = 0; i < 6; ++i) {
    const double x = 12 + i * 8, y = 30 + (i % 3) * 20;
    p.drawLine(QPointF(x, y), QPointF(x + 4, y + 8));
    p.drawArc(QRectF(w - 30 - i * 2.0, y, 10, 10), 30 * 16, 200 * 16);
  }
  Caption(p, w, h, "ALIENS", QColor(220, 180, 255));
}

// The Heavy Transport: a long hull with a ring and three engines.
void HeavyTransport(QPainter& p, QPointF at, double scale, bool burning) {
  // The ship is drawn in its own coordinates, nose to the right, with the origin inside the hull.
  // Translating before scaling keeps the given position in the caller's units. The restore at the
  // end also hands back the caller's pen and brush, which Departure relies on.
  p.save();
  p.translate(at);
  p.scale(scale, scale);
  if (burning) {
    QLinearGradient fl(-70, 0, -30, 0);
    fl.setColorAt(0, QColor(120, 180, 255, 0));
    fl.setColorAt(1, QColor(200, 230, 255, 230));
    p.setPen(Qt::NoPen);
    p.setBrush(fl);
    // Three flames at y = -7, 0 and 7. They reach x = -28, past the stern at -36, and the hull
    // painted afterwards covers those front ends.
    for (int k = -1; k <= 1; ++k) p.drawEllipse(QRectF(-72, k * 7 - 3, 44, 6));
  }
  QLinearGradient hull(0, -10, 0, 10);
  hull.setColorAt(0, QColor(220, 220, 230));
  hull.setColorAt(1, QColor(90, 95, 110));
  p.setPen(QPen(QColor(30, 30, 40), 0.8));
  p.setBrush(hull);
  p.drawRoundedRect(QRectF(-30, -7, 80, 14), 6, 6);
  p.drawRect(QRectF(-36, -12, 10, 24));
  p.setBrush(QColor(150, 160, 180));
  p.drawEllipse(QRectF(0, -16, 10, 32));
  p.setBrush(QColor(120, 200, 255));
  p.drawEllipse(QPointF(44, 0), 3, 2.5);
  p.restore();
}

// 8 interstellar flight: a Heavy Transport leaving for a far star.
void Interstellar(QPainter& p, int w, int h) {
  p.fillRect(0, 0, w, h, QColor(1, 1, 8));
  Stars(p, w, h, 41, 110);
  p.setRenderHint(QPainter::Antialiasing);
  QRadialGradient star(QPointF(w - 30, 30), 22);
  star.setColorAt(0, QColor(255, 255, 230));
  star.setColorAt(0.3, QColor(255, 230, 150, 200));
  star.setColorAt(1, QColor(255, 200, 80, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(star);
  p.drawEllipse(QPointF(w - 30, 30), 22, 22);
  // At scale 1.1 the flames begin at 78 - 79.2, just outside the left edge, where they are fully
  // transparent, and the nose ends at 78 + 55 = 133.
  HeavyTransport(p, QPointF(78, 86), 1.1, true);
  Caption(p, w, h, "INTERSTELLAR", QColor(200, 220, 255));
}

// 9 vessels: a warship in profile above a small probe.
void Vessels(QPainter& p, int w, int h) {
  p.fillRect(0, 0, w, h, QColor(3, 5, 14));
  Stars(p, w, h, 53, 80);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(20, 20, 30), 1));
  QLinearGradient hull(0, 30, 0, 70);
  hull.setColorAt(0, QColor(190, 200, 220));
  hull.setColorAt(1, QColor(70, 80, 110));
  p.setBrush(hull);
  p.drawPolygon(QPolygonF({QPointF(20, 52), QPointF(60, 34), QPointF(150, 44), QPointF(168, 52), QPointF(150, 60),
                           QPointF(60, 70)}));
  p.setBrush(QColor(90, 110, 150));
  // The inner corner of each fin lies about 2 inside the hull's edge, so no gap opens between fin
  // and hull.
  p.drawPolygon(QPolygonF({QPointF(60, 34), QPointF(84, 16), QPointF(104, 16), QPointF(96, 40)}));
  p.drawPolygon(QPolygonF({QPointF(60, 70), QPointF(84, 88), QPointF(104, 88), QPointF(96, 64)}));
  p.setBrush(QColor(100, 210, 255));
  p.drawEllipse(QPointF(140, 52), 6, 3);
  // The probe.
  p.setBrush(QColor(200, 180, 110));
  p.drawEllipse(QPointF(46, 104), 7, 7);
  p.setPen(QPen(QColor(200, 200, 210), 1));
  p.drawLine(QPointF(32, 104), QPointF(60, 104));
  p.drawLine(QPointF(46, 92), QPointF(52, 86));
  Caption(p, w, h, "VESSELS", QColor(190, 210, 240));
}

// 10 computer systems: a circuit board with a processor.
void Computers(QPainter& p, int w, int h) {
  p.fillRect(0, 0, w, h, QColor(10, 50, 30));
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(200, 170, 80), 1.5));
  // The upper four tracks bend down by 8 and the lower four bend up, towards the processor. They
  // end at x = 62 and w - 62, which is 120 for a width of 182: the two sides of the processor
  // drawn below at fixed coordinates. With another width the right-hand tracks would miss it.
  for (int i = 0; i < 8; ++i) {
    const double y = 14 + i * 13;
    p.drawLine(QPointF(6, y), QPointF(50, y));
    p.drawLine(QPointF(50, y), QPointF(62, y + (i < 4 ? 8 : -8)));
    p.drawLine(QPointF(w - 6, y), QPointF(w - 50, y));
    p.drawLine(QPointF(w - 50, y), QPointF(w - 62, y + (i < 4 ? 8 : -8)));
    p.setBrush(QColor(220, 200, 120));
    p.drawEllipse(QPointF(6, y), 2, 2);
    p.drawEllipse(QPointF(w - 6, y), 2, 2);
  }
  p.setPen(QPen(QColor(20, 20, 20), 1));
  p.setBrush(QColor(30, 30, 35));
  p.drawRect(QRectF(62, 26, 58, 64));
  p.setPen(QPen(QColor(200, 200, 200), 1.2));
  for (int k = 0; k < 6; ++k) {
    p.drawLine(QPointF(66 + k * 10, 26), QPointF(66 + k * 10, 20));
    p.drawLine(QPointF(66 + k * 10, 90), QPointF(66 + k * 10, 96));
  }
  p.setPen(QColor(80, 255, 140));
  QFont f("Liberation Mono");
  f.setPixelSize(10);
  p.setFont(f);
  p.drawText(QRectF(62, 40, 58, 36), Qt::AlignCenter, "SUB\nSYS");
  Caption(p, w, h, "SYSTEMS", QColor(120, 255, 170));
}

// 11 power sources: a glowing reactor core in its housing.
void Power(QPainter& p, int w, int h) {
  Terminal(p, w, h, QColor(80, 200, 230));
  p.setRenderHint(QPainter::Antialiasing);
  const QPointF c(w / 2.0, 60);
  // The colour is fully transparent from radius 38 on, so the disc of radius 40 shows no hard
  // edge.
  QRadialGradient core(c, 38);
  core.setColorAt(0, QColor(255, 255, 255));
  core.setColorAt(0.35, QColor(120, 230, 255));
  core.setColorAt(1, QColor(0, 60, 120, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(core);
  p.drawEllipse(c, 40, 40);
  p.setPen(QPen(QColor(180, 190, 200), 5));
  // Without clearing the brush, the ring would be filled with the core's gradient a second time.
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(c, 28, 28);
  p.setPen(QPen(QColor(120, 130, 140), 3));
  // Steps of 45 degrees give eight struts from radius 30 to 44. The ring is 5 wide around radius
  // 28 and so reaches 30.5, which makes the struts meet it without a gap. The one at 0 degrees
  // runs from (121, 60) to (135, 60).
  for (int a = 0; a < 360; a += 45) {
    const double r = a * 3.14159265 / 180.0;
    p.drawLine(c + QPointF(std::cos(r) * 30, std::sin(r) * 30), c + QPointF(std::cos(r) * 44, std::sin(r) * 44));
  }
  // Lightning arcs.
  p.setPen(QPen(QColor(230, 250, 255), 1.2));
  p.drawPolyline(QPolygonF({c + QPointF(-8, -6), c + QPointF(-2, 0), c + QPointF(-6, 4), c + QPointF(4, 10)}));
  Caption(p, w, h, "POWER", QColor(170, 240, 255));
}

// 12 economy and new sciences: a green world with coins and an atom.
void Sciences(QPainter& p, int w, int h) {
  p.fillRect(0, 0, w, h, QColor(4, 8, 20));
  Stars(p, w, h, 67, 60);
  p.setRenderHint(QPainter::Antialiasing);
  // The light is centred 6 up and 6 left of the disc, which shades the lower right side of the
  // world.
  QRadialGradient world(QPointF(60, 52), 46);
  world.setColorAt(0, QColor(120, 200, 140));
  world.setColorAt(0.7, QColor(40, 110, 150));
  world.setColorAt(1, QColor(10, 30, 60));
  p.setPen(Qt::NoPen);
  p.setBrush(world);
  p.drawEllipse(QPointF(66, 58), 42, 42);
  p.setBrush(QColor(80, 160, 70));
  p.drawEllipse(QPointF(54, 46), 14, 9);
  p.drawEllipse(QPointF(80, 70), 10, 7);
  // The atom.
  const QPointF a(134, 48);
  p.setPen(QPen(QColor(255, 120, 200), 1.5));
  p.setBrush(Qt::NoBrush);
  // Orbits at 0, 60 and 120 degrees; a fourth at 180 would fall on the first.
  for (int k = 0; k < 3; ++k) {
    p.save();
    p.translate(a);
    p.rotate(k * 60);
    p.drawEllipse(QPointF(0, 0), 26, 9);
    p.restore();
  }
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 200, 240));
  p.drawEllipse(a, 4, 4);
  // Coins.
  for (int i = 0; i < 3; ++i) {
    p.setPen(QPen(QColor(140, 100, 20), 1));
    p.setBrush(QColor(235, 195, 70));
    p.drawEllipse(QRectF(120 + i * 4, 98 - i * 6, 30, 10));
  }
  Caption(p, w, h, "SCIENCES", QColor(190, 240, 200));
}

// The fleet leaving Salamis; with the terraforming done the world below is green.
void Departure(QPainter& p, int w, int h, bool green) {
  p.fillRect(0, 0, w, h, QColor(1, 2, 10));
  Stars(p, w, h, green ? 83 : 89, 140);
  p.setRenderHint(QPainter::Antialiasing);
  // The centre lies below the picture, so only a cap of the world shows. At 240 by 160 it is (60,
  // 200) with radius 152, which puts the horizon's top at y = 48. The ellipse below repeats the
  // same centre and radius and has to change together with them.
  QRadialGradient world(QPointF(w * 0.25, h * 1.25), h * 0.95);
  if (green) {
    world.setColorAt(0, QColor(90, 170, 90));
    world.setColorAt(0.75, QColor(40, 120, 170));
    world.setColorAt(1, QColor(150, 210, 255));
  } else {
    world.setColorAt(0, QColor(200, 210, 225));
    world.setColorAt(0.75, QColor(130, 140, 160));
    world.setColorAt(1, QColor(200, 220, 240));
  }
  p.setPen(Qt::NoPen);
  p.setBrush(world);
  p.drawEllipse(QPointF(w * 0.25, h * 1.25), h * 0.95, h * 0.95);
  if (green) {
    p.setBrush(QColor(60, 140, 60));
    p.drawEllipse(QPointF(w * 0.20, h * 0.62), 26, 10);
    p.drawEllipse(QPointF(w * 0.42, h * 0.78), 18, 8);
  }
  HeavyTransport(p, QPointF(w * 0.52, h * 0.30), 1.0, true);
  HeavyTransport(p, QPointF(w * 0.70, h * 0.48), 0.8, true);
  HeavyTransport(p, QPointF(w * 0.40, h * 0.52), 0.7, true);
  // Heavy Carriers, small and many.
  p.setBrush(QColor(170, 175, 190));
  // The carriers have no outline because the pen was switched off for the world and the transports
  // restore it. The brush is set back to grey at the end of each pass, since the engine glow has
  // replaced it.
  for (int i = 0; i < 7; ++i) {
    const QPointF c(w * (0.30 + 0.08 * i), h * (0.16 + 0.05 * (i % 3)));
    p.drawEllipse(c, 4, 1.6);
    p.setBrush(QColor(160, 210, 255, 160));
    p.drawEllipse(c - QPointF(6, 0), 3, 1);
    p.setBrush(QColor(170, 175, 190));
  }
}

// The leader on board, the colonies of Kalvoris behind on the screen.
void Farewell(QPainter& p, int w, int h) {
  // The bridge: a window onto the stars.
  p.fillRect(0, 0, w, h, QColor(20, 22, 30));
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath win;
  win.addRoundedRect(QRectF(18, 12, w - 36, h * 0.62), 14, 14);
  p.save();
  p.setClipPath(win);
  p.fillRect(0, 0, w, h, QColor(1, 1, 8));
  Stars(p, w, h, 97, 120);
  QRadialGradient sun(QPointF(w * 0.78, h * 0.30), 40);
  sun.setColorAt(0, QColor(255, 240, 200));
  sun.setColorAt(0.2, QColor(255, 200, 120, 200));
  sun.setColorAt(1, QColor(255, 160, 60, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(sun);
  p.drawEllipse(QPointF(w * 0.78, h * 0.30), 40, 40);
  p.setBrush(QColor(140, 150, 170));
  p.drawEllipse(QPointF(w * 0.22, h * 0.40), 9, 9);  // Kalvoris's worlds left behind
  p.drawEllipse(QPointF(w * 0.33, h * 0.46), 5, 5);
  // Dropping the clip here is needed before the frame is drawn: with it, the outer half of the
  // frame's line and the whole console would be cut away.
  p.restore();
  p.setPen(QPen(QColor(90, 95, 110), 4));
  p.setBrush(Qt::NoBrush);
  p.drawPath(win);
  // The console.
  QLinearGradient desk(0, h * 0.70, 0, h);
  desk.setColorAt(0, QColor(70, 75, 90));
  desk.setColorAt(1, QColor(30, 32, 40));
  p.setPen(Qt::NoPen);
  p.setBrush(desk);
  p.drawRect(QRectF(0, h * 0.72, w, h * 0.28));
  const QColor lights[] = {QColor(255, 80, 60), QColor(80, 255, 120), QColor(255, 220, 80), QColor(90, 180, 255)};
  for (int i = 0; i < 12; ++i) {
    p.setBrush(lights[i % 4]);
    p.drawRect(QRectF(14 + i * 18, h * 0.80, 8, 4));
  }
  // The traveller seen from behind, looking out.
  p.setBrush(QColor(30, 50, 110));
  // The upper half of this oval forms the shoulders. It is 44 wide, so the head is centred 22
  // further right, and its lower end overlaps them.
  p.drawChord(QRectF(w * 0.44, h * 0.62, 44, 50), 0, 180 * 16);
  p.setBrush(QColor(60, 40, 25));
  p.drawEllipse(QPointF(w * 0.44 + 22, h * 0.58), 11, 12);
}

// Size of the category pictures. Many coordinates above are fixed numbers that fit 182 by 143, so
// a change here moves only the parts computed from w and h.
constexpr int kSciW = 182, kSciH = 143;

}  // namespace

KV_PICTURE_SET(research_pictures) {
  using Draw = void (*)(QPainter&, int, int);
  // The order is the contract: entry i is registered under the number i + 1, so Armour becomes
  // picSciObjects(1) and Sciences picSciObjects(12). Swapping two entries swaps the pictures under
  // those names without any error.
  const Draw category[12] = {Armour, Buildings, Propulsion, Shields, FirstColony, Weapons,
                             Aliens, Interstellar, Vessels, Computers, Power, Sciences};
  for (int i = 0; i < 12; ++i) Add("Form5", QString("picSciObjects(%1)").arg(i + 1), kSciW, kSciH, category[i]);
  // Both endings share one painter. A capture-free lambda fixes the last argument, since a painter
  // is called with only the painter object, width and height; Farewell already has that form.
  Add("Container2", "picYouWin1a", 240, 160, [](QPainter& p, int w, int h) { Departure(p, w, h, false); });
  Add("Container2", "picYouWin1b", 240, 160, [](QPainter& p, int w, int h) { Departure(p, w, h, true); });
  Add("Container2", "picYouWin2", 240, 160, Farewell);
}
