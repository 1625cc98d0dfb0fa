// The colony screen's own pictures: the twelve resource and vessel icons
// (32 x 32), the watch's arrows (35 x 35), the look-mode magnifier cursor, the
// ground map's background, and the pictures of the survey's reports.
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

#include "PictureGen.h"

namespace {

// Head and shoulders, scaled by s, with (x, y) at the middle of the head. Qt counts arc angles in
// sixteenths of a degree, counter-clockwise from the right, so 0 to 180 * 16 is the upper half of
// the ellipse: a dome with a flat bottom. For y = 12 and s = 14 it runs from 16.2 to about 22.9.
void Person(QPainter& p, double x, double y, double s, QColor suit) {
  p.setPen(QPen(suit.darker(200), 0.8));
  p.setBrush(QColor(240, 200, 160));
  p.drawEllipse(QPointF(x, y), s * 0.28, s * 0.28);
  p.setBrush(suit);
  p.drawChord(QRectF(x - s * 0.45, y + s * 0.3, s * 0.9, s * 0.95), 0, 180 * 16);
}

void Colonists(QPainter& p) {
  Person(p, 10, 12, 14, QColor(60, 110, 200));
  Person(p, 23, 12, 14, QColor(200, 90, 50));
  // Drawn last and larger, so this figure stands in front of the other two.
  Person(p, 16.5, 16, 17, QColor(230, 230, 240));
}

void Money(QPainter& p) {
  // Built from the bottom up, each coin covering part of the one below: the tops lie at 22, 18, 14
  // and 10, and a height of 7 makes neighbours overlap by 3.
  for (int k = 0; k < 4; ++k) {
    p.setPen(QPen(QColor(140, 100, 10), 1));
    p.setBrush(QColor(230, 180, 40));
    p.drawEllipse(QRectF(5, 22 - k * 4, 18, 7));
  }
  QRadialGradient gold(QPointF(19, 11), 10);
  gold.setColorAt(0, QColor(255, 245, 160));
  gold.setColorAt(1, QColor(210, 150, 20));
  p.setBrush(gold);
  // Still outlined with the pen of the last coin in the loop. The circle fills the square from
  // (12, 4) to (30, 22), the box the dollar sign is centred in, so the two must move together.
  p.drawEllipse(QPointF(21, 13), 9, 9);
  QFont f("DejaVu Sans", 9);
  f.setBold(true);
  p.setFont(f);
  p.setPen(QColor(120, 80, 0));
  p.drawText(QRectF(12, 4, 18, 18), Qt::AlignCenter, "$");
}

void Food(QPainter& p) {
  // An apple and a wheat ear.
  QRadialGradient a(QPointF(12, 16), 11);
  a.setColorAt(0, QColor(255, 120, 100));
  a.setColorAt(1, QColor(170, 20, 20));
  p.setPen(QPen(QColor(90, 10, 10), 0.8));
  p.setBrush(a);
  p.drawEllipse(QRectF(3, 10, 18, 18));
  p.setPen(QPen(QColor(90, 60, 20), 1.5));
  p.drawLine(QPointF(12, 11), QPointF(13, 6));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(70, 170, 60));
  p.drawEllipse(QRectF(13, 4, 7, 4));
  p.setPen(QPen(QColor(200, 160, 60), 1.2));
  p.drawLine(QPointF(26, 30), QPointF(25, 6));
  p.setPen(QPen(QColor(120, 90, 20), 0.6));
  p.setBrush(QColor(235, 200, 90));
  // Five pairs of grains, the right one 1 pixel lower than the left, drawn after the stalk so that
  // they lie over it.
  for (int k = 0; k < 5; ++k) {
    p.drawEllipse(QRectF(21, 7 + k * 4, 4, 5));
    p.drawEllipse(QRectF(25.5, 8 + k * 4, 4, 5));
  }
}

void AirIcon(QPainter& p) {
  QLinearGradient g(8, 0, 24, 0);
  g.setColorAt(0, QColor(60, 110, 200));
  // The brightest band sits left of the middle, at x = 8 + 0.4 * 16 = 14.4, which makes the flat
  // shape look round.
  g.setColorAt(0.4, QColor(170, 210, 255));
  g.setColorAt(1, QColor(40, 80, 160));
  p.setPen(QPen(QColor(20, 40, 90), 1));
  p.setBrush(g);
  p.drawRoundedRect(QRectF(9, 6, 14, 24), 6, 6);
  p.setBrush(QColor(90, 90, 100));
  p.drawRect(QRectF(13, 2, 6, 5));
  QFont f("DejaVu Sans", 6);
  f.setBold(true);
  p.setFont(f);
  p.setPen(Qt::white);
  p.drawText(QRectF(9, 12, 14, 12), Qt::AlignCenter, "O2");
}

void PowerIcon(QPainter& p) {
  QPainterPath bolt;
  bolt.moveTo(19, 1);
  bolt.lineTo(6, 18);
  bolt.lineTo(15, 18);
  bolt.lineTo(11, 31);
  bolt.lineTo(26, 12);
  bolt.lineTo(17, 12);
  bolt.closeSubpath();
  QLinearGradient g(0, 0, 0, 32);
  g.setColorAt(0, QColor(255, 250, 150));
  g.setColorAt(1, QColor(250, 170, 0));
  p.setPen(QPen(QColor(150, 90, 0), 1));
  p.setBrush(g);
  p.drawPath(bolt);
}

void OreIcon(QPainter& p) {
  // Lights each lump from its own upper left corner to its lower right. It leaves its pen and
  // brush set, so the glints drawn afterwards choose their own.
  auto lump = [&](QPolygonF poly, QColor c) {
    QLinearGradient g(poly.boundingRect().topLeft(), poly.boundingRect().bottomRight());
    g.setColorAt(0, c.lighter(150));
    g.setColorAt(1, c.darker(140));
    p.setPen(QPen(c.darker(220), 0.8));
    p.setBrush(g);
    p.drawPolygon(poly);
  };
  lump(QPolygonF({QPointF(3, 26), QPointF(6, 14), QPointF(15, 10), QPointF(19, 20), QPointF(15, 29)}),
       QColor(120, 125, 140));
  lump(QPolygonF({QPointF(14, 28), QPointF(17, 16), QPointF(26, 12), QPointF(30, 22), QPointF(25, 30)}),
       QColor(150, 110, 70));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 220, 90));
  for (QPointF s : {QPointF(9, 18), QPointF(22, 19), QPointF(25, 24), QPointF(11, 24)}) p.drawEllipse(s, 1.3, 1.3);
}

// Vessels, nose to the right.
void ProbeIcon(QPainter& p) {
  p.setPen(QPen(QColor(60, 60, 70), 1));
  p.setBrush(QColor(60, 90, 200));
  p.drawRect(QRectF(2, 12, 8, 8));
  p.drawRect(QRectF(22, 12, 8, 8));
  p.setPen(QPen(QColor(160, 160, 170), 1));
  p.drawLine(QPointF(10, 16), QPointF(22, 16));
  p.setPen(QPen(QColor(60, 60, 70), 0.8));
  p.setBrush(QColor(220, 200, 120));
  p.drawEllipse(QPointF(16, 16), 5, 5);
  p.setPen(QPen(QColor(200, 200, 210), 1));
  p.drawLine(QPointF(16, 11), QPointF(16, 4));
  p.setBrush(QColor(230, 230, 235));
  // Half a turn counter-clockwise from the left passes through the bottom, so this is the lower
  // half of the ellipse: a dish open upwards, its flat side at y = 4, where the mast ends.
  p.drawChord(QRectF(11, 1, 10, 6), 180 * 16, 180 * 16);
}

// The gradient is fitted to the height of the polygon passed in, so a fin or a tower gets its own
// light top and dark underside instead of a slice of the ship's.
void Hull(QPainter& p, const QPolygonF& poly, QColor c) {
  QLinearGradient g(0, poly.boundingRect().top(), 0, poly.boundingRect().bottom());
  g.setColorAt(0, c.lighter(160));
  g.setColorAt(0.5, c);
  g.setColorAt(1, c.darker(150));
  p.setPen(QPen(c.darker(250), 0.8));
  p.setBrush(g);
  p.drawPolygon(poly);
}

// x is the ship's tail and y the middle of the engine. The ellipse lies wholly left of x, so it
// can be drawn after the hull without covering it.
void Flame(QPainter& p, double x, double y) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 170, 40));
  p.drawEllipse(QRectF(x - 5, y - 2, 5, 4));
}

void TransportIcon(QPainter& p) {
  Hull(p, QPolygonF({QPointF(4, 10), QPointF(24, 10), QPointF(30, 16), QPointF(24, 22), QPointF(4, 22)}),
       QColor(170, 150, 110));
  p.setPen(QPen(QColor(90, 70, 40), 0.7));
  for (double x : {9.0, 14.0, 19.0}) p.drawLine(QPointF(x, 10), QPointF(x, 22));
  Flame(p, 4, 16);
}

void EscortIcon(QPainter& p) {
  Hull(p, QPolygonF({QPointF(5, 12), QPointF(22, 13), QPointF(30, 16), QPointF(22, 19), QPointF(5, 20)}),
       QColor(150, 160, 175));
  Hull(p, QPolygonF({QPointF(9, 13), QPointF(15, 13), QPointF(8, 4)}), QColor(180, 60, 50));
  // The fin above mirrored about the axis y = 16: 13 becomes 19 and 4 becomes 28.
  Hull(p, QPolygonF({QPointF(9, 19), QPointF(15, 19), QPointF(8, 28)}), QColor(180, 60, 50));
  Flame(p, 5, 16);
}

void StealthIcon(QPainter& p) {
  // The last point, (9, 16), lies inside the line between the wing tips and cuts the notch in the
  // tail.
  Hull(p, QPolygonF({QPointF(3, 5), QPointF(30, 16), QPointF(3, 27), QPointF(9, 16)}), QColor(105, 110, 130));
  p.setPen(QPen(QColor(120, 200, 255), 0.8));
  p.drawLine(QPointF(9, 16), QPointF(26, 16));
}

void CarrierIcon(QPainter& p) {
  Hull(p, QPolygonF({QPointF(2, 11), QPointF(26, 11), QPointF(31, 16), QPointF(26, 22), QPointF(2, 22)}),
       QColor(110, 130, 110));
  p.setPen(QPen(QColor(230, 230, 120), 0.8));
  p.drawLine(QPointF(5, 16), QPointF(24, 16));
  Hull(p, QPolygonF({QPointF(14, 11), QPointF(20, 11), QPointF(19, 6), QPointF(15, 6)}), QColor(140, 150, 140));
  Flame(p, 2, 16);
}

void DreadnoughtIcon(QPainter& p) {
  Hull(p, QPolygonF({QPointF(2, 8), QPointF(22, 9), QPointF(31, 16), QPointF(22, 23), QPointF(2, 24)}),
       QColor(120, 70, 70));
  p.setPen(QPen(QColor(40, 40, 40), 1.6));
  p.drawLine(QPointF(12, 9), QPointF(20, 5));
  p.drawLine(QPointF(12, 23), QPointF(20, 27));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 220, 120));
  for (double x : {7.0, 12.0, 17.0}) p.drawRect(QRectF(x, 15, 2.5, 2));
  Flame(p, 2, 12);
  Flame(p, 2, 20);
}

// ---- the watch -----------------------------------------------------------------

void WatchFace(QPainter& p, int w, int h, QColor top, QColor bottom) {
  QLinearGradient g(0, 0, 0, h);
  g.setColorAt(0, top);
  g.setColorAt(1, bottom);
  p.setPen(QPen(QColor(0, 255, 0), 1.2));
  p.setBrush(g);
  // Inset by 1 because the border is 1.2 wide and reaches 0.6 outwards; at the very edge it would
  // be cut off.
  p.drawRoundedRect(QRectF(1, 1, w - 2, h - 2), 6, 6);
}

// (x, y) is the middle of the arrow's flat back, not its centre; the tip lies 0.55 * s to the
// right.
void Arrow(QPainter& p, double x, double y, double s, QColor c) {
  QPainterPath a;
  a.moveTo(x, y - s * 0.45);
  a.lineTo(x + s * 0.55, y);
  a.lineTo(x, y + s * 0.45);
  a.closeSubpath();
  p.setPen(QPen(c.darker(200), 0.8));
  p.setBrush(c);
  p.drawPath(a);
}

void OneTurn(QPainter& p, int w, int h) {
  WatchFace(p, w, h, QColor(40, 80, 40), QColor(5, 25, 5));
  p.setPen(QPen(QColor(120, 255, 120), 3, Qt::SolidLine, Qt::FlatCap));
  // Runs to 18, one pixel past the arrow's back at 17, so no gap shows at the join.
  p.drawLine(QPointF(8, 17.5), QPointF(18, 17.5));
  Arrow(p, 17, 17.5, 18, QColor(120, 255, 120));
}

void AutoTurn(QPainter& p, int w, int h, bool running) {
  if (running) WatchFace(p, w, h, QColor(120, 100, 20), QColor(40, 30, 0));
  else WatchFace(p, w, h, QColor(40, 80, 40), QColor(5, 25, 5));
  const QColor c = running ? QColor(255, 230, 90) : QColor(120, 255, 120);
  // With s = 15 the tip is 8.25 ahead of the back, so this arrow ends at 15.25, just short of the
  // next one at 17.
  Arrow(p, 7, 17.5, 15, c);
  Arrow(p, 17, 17.5, 15, c);
  // The circling arrow of automatic turns.
  p.setPen(QPen(c, 1.4));
  p.setBrush(Qt::NoBrush);
  // From 30 to 150 degrees, an arch over the two arrows, on an ellipse centred on (17.5, 17.5),
  // the middle of the 35 pixel face.
  p.drawArc(QRectF(6, 4, 23, 27), 30 * 16, 120 * 16);
  if (running) {  // a pause sign: click again to stop
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255));
    p.drawRect(QRectF(26, 24, 2, 6));
    p.drawRect(QRectF(29.5, 24, 2, 6));
  }
}

// ---- cursors and backgrounds -------------------------------------------------

void EyeGlass(QPainter& p) {
  p.setPen(QPen(QColor(60, 40, 20), 4, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(19, 19), QPointF(29, 29));
  // The same line again, lighter and thinner, leaves 0.8 of the dark one showing on each side as
  // an outline.
  p.setPen(QPen(QColor(150, 110, 60), 2.4, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(19, 19), QPointF(28, 28));
  QRadialGradient lens(QPointF(10, 10), 10);
  lens.setColorAt(0, QColor(230, 250, 255, 200));
  lens.setColorAt(1, QColor(140, 190, 230, 150));
  p.setPen(QPen(QColor(30, 30, 30), 2.2));
  p.setBrush(lens);
  p.drawEllipse(QPointF(12, 12), 9, 9);
  p.setPen(QPen(QColor(255, 255, 255), 1.2));
  p.drawArc(QRectF(6, 6, 10, 10), 100 * 16, 70 * 16);
}

// The ground map's frame behind the tiles: dark rock and a faint grid.
void GroundBackground(QPainter& p, int w, int h) {
  QLinearGradient g(0, 0, 0, h);
  g.setColorAt(0, QColor(45, 28, 22));
  g.setColorAt(1, QColor(20, 12, 10));
  p.fillRect(0, 0, w, h, g);
  p.setPen(QPen(QColor(80, 50, 40), 1));
  // At 460 x 403 the last lines fall at 456 and 399, which gives 8 by 7 whole squares and leaves 4
  // pixels over at the right and the bottom.
  for (int x = 0; x <= w; x += 57) p.drawLine(x, 0, x, h);
  for (int y = 0; y <= h; y += 57) p.drawLine(0, y, w, y);
}

// ---- the survey reports (a picture with the text under it) -------------------

void Space(QPainter& p, int w, int h, quint32 seed) {
  p.fillRect(0, 0, w, h, Qt::black);
  quint32 s = seed;
  p.setPen(Qt::NoPen);
  // Each star takes two steps of the sequence, one for x and one for y; the brightness, 110 to
  // 249, reuses the second. Unsigned overflow wraps, as the sequence needs, and the shifts drop
  // the lowest bits, which repeat in short cycles. One more step in here would move the stars that
  // follow.
  for (int i = 0; i < 120; ++i) {
    s = s * 1664525u + 1013904223u;
    const double x = (s >> 8) % w;
    s = s * 1664525u + 1013904223u;
    const double y = (s >> 8) % h;
    const int b = 110 + static_cast<int>((s >> 4) % 140);
    p.setBrush(QColor(b, b, b));
    p.drawEllipse(QPointF(x, y), 0.7, 0.7);
  }
}

void Planet(QPainter& p, QPointF c, double r, QColor col) {
  // The light sits up and to the left of the centre. The far rim is about 1.57 * r away from it,
  // beyond the gradient's 1.5 * r, so the lower right edge goes fully black.
  QRadialGradient g(QPointF(c.x() - r * 0.4, c.y() - r * 0.4), r * 1.5);
  g.setColorAt(0, col.lighter(150));
  g.setColorAt(0.6, col);
  g.setColorAt(1, QColor(0, 0, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawEllipse(c, r, r);
}

void SmallProbe(QPainter& p, QPointF at, double s) {
  // ProbeIcon sets its own pens and brushes, and the move and scale must not reach later drawing,
  // so the painter's state is put back. The point given is the top left corner of the icon's 32
  // pixel box, not the probe's middle.
  p.save();
  p.translate(at);
  p.scale(s, s);
  ProbeIcon(p);
  p.restore();
}

void ScanPlanet(QPainter& p, int w, int h) {
  Space(p, w, h, 3);
  Planet(p, QPointF(w * 0.62, h * 0.55), 58, QColor(150, 90, 60));
  // The probe sweeping the whole body.
  p.setPen(QPen(QColor(120, 255, 140, 160), 1));
  p.setBrush(QColor(120, 255, 140, 40));
  QPainterPath beam;
  // Starts on the probe, whose body lands near (51, 45) and is drawn last to hide the tip, and
  // opens to the top and bottom of the planet.
  beam.moveTo(50, 40);
  beam.lineTo(w * 0.62, h * 0.55 - 58);
  beam.lineTo(w * 0.62, h * 0.55 + 58);
  beam.closeSubpath();
  p.drawPath(beam);
  p.setPen(QPen(QColor(120, 255, 140), 1, Qt::DashLine));
  p.setBrush(Qt::NoBrush);
  // Same width, growing height (14.5, 29 and 43.5), so the curves meet at the left and right rim
  // and read as lines on a ball.
  for (int k = 1; k < 4; ++k) p.drawEllipse(QPointF(w * 0.62, h * 0.55), 58, 58 * k / 4.0);
  SmallProbe(p, QPointF(30, 24), 1.3);
}

void ScanSector(QPainter& p, int w, int h) {
  Space(p, w, h, 4);
  Planet(p, QPointF(w * 0.6, h * 0.55), 60, QColor(120, 100, 80));
  // One sector lit up.
  p.setPen(QPen(QColor(120, 255, 140), 1.5));
  p.setBrush(QColor(120, 255, 140, 90));
  p.drawPie(QRectF(w * 0.6 - 60, h * 0.55 - 60, 120, 120), 20 * 16, 60 * 16);
  p.setPen(QPen(QColor(255, 255, 255, 120), 1));
  p.setBrush(Qt::NoBrush);
  for (int a = 0; a < 360; a += 60) {
    const double rad = a * M_PI / 180;
    // Minus for the sine because y grows downwards: this turns the spokes counter-clockwise, as
    // drawPie counts its angles.
    p.drawLine(QPointF(w * 0.6, h * 0.55), QPointF(w * 0.6 + 60 * std::cos(rad), h * 0.55 - 60 * std::sin(rad)));
  }
  SmallProbe(p, QPointF(40, 30), 1.3);
}

using Icon = void (*)(QPainter&);

}  // namespace

// Runs during static initialisation and only registers the painters; the drawing happens later,
// when the generator calls them.
KV_PICTURE_SET(colony_screen) {
  struct Entry {
    const char* name;
    Icon draw;
  };
  static const Entry kIcons[] = {
      {"IconColonists", Colonists},     {"IconMoney", Money},
      {"IconFood", Food},               {"IconAir", AirIcon},
      {"IconPower", PowerIcon},         {"IconOre", OreIcon},
      {"IconProbe", ProbeIcon},         {"IconTransport", TransportIcon},
      {"IconEscort", EscortIcon},       {"IconStealthFighter", StealthIcon},
      {"IconCarrier", CarrierIcon},     {"IconDreadnought", DreadnoughtIcon},
      {"EyeGlass", EyeGlass},
  };
  for (const Entry& e : kIcons) {
    // Copied so that the lambda holds the function pointer itself. The icons use fixed coordinates
    // and ignore the size they are given, so another size here would not scale them.
    const Icon draw = e.draw;
    kvgen::Add("Container", e.name, 32, 32, [draw](QPainter& p, int, int) { draw(p); });
  }
  kvgen::Add("Container", "WatchOneTurn", 35, 35, OneTurn);
  kvgen::Add("Container", "WatchAutoOff", 35, 35, [](QPainter& p, int w, int h) { AutoTurn(p, w, h, false); });
  kvgen::Add("Container", "WatchAutoOn", 35, 35, [](QPainter& p, int w, int h) { AutoTurn(p, w, h, true); });
  kvgen::Add("Container", "ColonyGround", 460, 403, GroundBackground);
  kvgen::Add("Container", "picScanPlan", 240, 160, ScanPlanet);
  kvgen::Add("Container", "picScanSector", 240, 160, ScanSector);
}
