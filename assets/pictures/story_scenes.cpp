// Scenes of the story: the celebration, the arrays of Thera firing at Samos,
// the nova of Theseus, the asteroid aimed at Plymouth, the alien star
// destroyer. All 320 x 200.
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

#include "PaintKit.h"
#include "PictureGen.h"

namespace {

// Paints ten story pictures and registers them under two store names. A scene builds its picture
// from back to front: Space covers the canvas, then shared helpers add planets, ground, domes,
// rocks, ships, beams and glows, so later calls hide earlier ones. The helpers leave their pen and
// brush behind on the painter, and code that draws after one has to set its own. Stars, rock
// outlines and the crowd come from seeded generators. Scene coordinates are fixed numbers for this
// size, so changing kW or kH would stretch the sky and ground but leave the figures where they
// are.
constexpr int kW = 320, kH = 200;

using kvgen::Lcg;

// The gradient fill covers whatever was on the canvas, so this has to be a scene's first call. The
// scenes pass different seeds to get different star fields.
void Space(QPainter& p, int w, int h, unsigned seed, QColor top = QColor(2, 2, 14), QColor bottom = QColor(10, 6, 30)) {
  QLinearGradient sky(0, 0, 0, h);
  sky.setColorAt(0, top);
  sky.setColorAt(1, bottom);
  p.fillRect(0, 0, w, h, sky);
  Lcg r = Lcg::Scenes(seed);
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 140; ++i) {
    // Three draws per star in a fixed order. An extra draw in the loop would move the stars that
    // follow.
    const double x = r.Next() * w, y = r.Next() * h, b = r.Next();
    // With b from 0 to 1 the colour runs from a dim (180, 180, 200) at alpha 90 to opaque white,
    // so no channel passes 255.
    p.setBrush(QColor(180 + int(75 * b), 180 + int(75 * b), 200 + int(55 * b), 90 + int(165 * b)));
    const double s = b > 0.93 ? 1.6 : 0.8;
    p.drawEllipse(QPointF(x, y), s, s);
  }
}

// The highlight sits up and left of the centre. The lower right limb lies about 1.57 r from it, or
// 0.98 of the gradient, and so ends almost black, while the upper left limb is at about 0.27 and
// stays bright.
void Planet(QPainter& p, QPointF c, double r, QColor light, QColor dark) {
  QRadialGradient g(c.x() - r * 0.4, c.y() - r * 0.4, r * 1.6);
  g.setColorAt(0, light);
  g.setColorAt(0.7, dark);
  g.setColorAt(1, QColor(0, 0, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawEllipse(c, r, r);
}

void Glow(QPainter& p, QPointF c, double r, QColor core, QColor edge) {
  QRadialGradient g(c, r);
  g.setColorAt(0, QColor(255, 255, 240));
  g.setColorAt(0.25, core);
  g.setColorAt(0.7, edge);
  // The last stop keeps the edge colour with alpha 0, so the disc fades out instead of ending in a
  // hard rim.
  g.setColorAt(1, QColor(edge.red(), edge.green(), edge.blue(), 0));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawEllipse(c, r, r);
}

// Three strokes over the same line, widest first: a faint halo, the colour, then a white core. A
// width of 3 gives strokes of 9, 3 and 1. In the opposite order the halo would tint the core.
void Beam(QPainter& p, QPointF a, QPointF b, QColor c, double width) {
  p.setPen(QPen(QColor(c.red(), c.green(), c.blue(), 70), width * 3, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(a, b);
  p.setPen(QPen(c, width, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(a, b);
  p.setPen(QPen(QColor(255, 255, 255, 220), width / 3, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(a, b);
}

// Ground along the bottom with a few colony domes.
void Ground(QPainter& p, int w, int h, int top, QColor soil, QColor shade) {
  QPainterPath land;
  land.moveTo(0, top);
  // The ridge swings 6 above and below top, in straight pieces of 20. It meets the right edge
  // because w is a multiple of 20; for a width of 330 the last ridge point would be at 320 and the
  // land would slope off from there.
  for (int x = 0; x <= w; x += 20) land.lineTo(x, top + 6 * std::sin(x * 0.05));
  land.lineTo(w, h);
  land.lineTo(0, h);
  land.closeSubpath();
  QLinearGradient g(0, top, 0, h);
  g.setColorAt(0, soil);
  g.setColorAt(1, shade);
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawPath(land);
}

// The point (x, y) is the middle of the dome's base line, not of its visible shape; the dome rises
// r above it.
void Dome(QPainter& p, double x, double y, double r, QColor glass, bool lit) {
  p.setPen(QPen(QColor(150, 160, 175), 1));
  p.setBrush(QColor(90, 95, 110));
  // The plinth is drawn first, so the glass covers its upper part.
  p.drawRect(QRectF(x - r - 2, y - 3, 2 * r + 4, 5));
  QRadialGradient g(x - r / 3, y - r / 2, r * 1.4);
  g.setColorAt(0, glass.lighter(160));
  g.setColorAt(1, glass);
  p.setBrush(g);
  // Qt counts angles in sixteenths of a degree, anticlockwise from three o'clock, so 0 to 180 * 16
  // is the upper half.
  p.drawChord(QRectF(x - r, y - r, 2 * r, 2 * r), 0, 180 * 16);
  if (lit) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 230, 140));
    for (int i = -1; i <= 1; ++i) p.drawRect(QRectF(x + i * r / 2.5 - 1.5, y - r / 3, 3, 3));
  }
}

// The horizontal places are fixed, filling roughly x 27 to 134, and callers choose just the
// height. The lit flag switches the windows and the lamp on the mast together.
void Colony(QPainter& p, double baseY, bool lit, QColor glass = QColor(70, 130, 170)) {
  Dome(p, 70, baseY, 18, glass, lit);
  Dome(p, 110, baseY + 4, 11, glass, lit);
  Dome(p, 38, baseY + 5, 9, glass, lit);
  p.setPen(QPen(QColor(160, 170, 185), 2));
  p.drawLine(QPointF(132, baseY + 4), QPointF(132, baseY - 22));
  p.setPen(Qt::NoPen);
  p.setBrush(lit ? QColor(255, 60, 60) : QColor(80, 30, 30));
  p.drawEllipse(QPointF(132, baseY - 23), 2, 2);
}

void Rock(QPainter& p, QPointF c, double r, unsigned seed, QColor tone = QColor(120, 100, 85)) {
  Lcg rnd = Lcg::Scenes(seed);
  QPolygonF poly;
  for (int i = 0; i < 11; ++i) {
    // Corners stand at equal angles, with a radius of 0.75 to 1.1 times r: a rock of 24 reaches
    // between 18 and 26.4. The same seed and radius give the same outline.
    const double a = i * 2 * M_PI / 11, rr = r * (0.75 + 0.35 * rnd.Next());
    poly << QPointF(c.x() + rr * std::cos(a), c.y() + rr * std::sin(a));
  }
  QRadialGradient g(c.x() - r / 2, c.y() - r / 2, r * 1.8);
  g.setColorAt(0, tone.lighter(150));
  g.setColorAt(1, tone.darker(250));
  p.setPen(QPen(tone.darker(300), 1));
  p.setBrush(g);
  p.drawPolygon(poly);
  p.setBrush(tone.darker(180));
  p.setPen(Qt::NoPen);
  // The dent reaches about 0.52 r from the centre, inside the smallest possible outline, so it
  // needs no clipping.
  p.drawEllipse(QPointF(c.x() + r / 4, c.y() - r / 5), r / 5, r / 6);
}

// The streak is clear at from and strongest at to, so the moving body belongs at to. Where a rock
// heads the streak, the rock is drawn afterwards to cover the round end.
void Trail(QPainter& p, QPointF from, QPointF to, QColor c) {
  QLinearGradient g(from, to);
  g.setColorAt(0, QColor(c.red(), c.green(), c.blue(), 0));
  g.setColorAt(1, QColor(c.red(), c.green(), c.blue(), 200));
  p.setPen(QPen(QBrush(g), 5, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(from, to);
}

// The alien star destroyer: a long, dark, thorned hull.
void StarDestroyer(QPainter& p, QPointF c, double s) {
  // The shift and scale below would otherwise carry over to whatever the scene draws next.
  p.save();
  p.translate(c);
  // From here on the numbers are in ship units, with the nose at x = 70 and the tail at x = -60.
  // Pen widths and the engine glow scale too. At s = 1.4 and a centre of x = 205 the nose lands at
  // 303.
  p.scale(s, s);
  QPolygonF hull({{-60, 0}, {-40, -10}, {30, -14}, {62, -4}, {70, 0}, {62, 4}, {30, 14}, {-40, 10}});
  QLinearGradient g(0, -14, 0, 14);
  g.setColorAt(0, QColor(110, 150, 90));
  g.setColorAt(0.5, QColor(40, 60, 35));
  g.setColorAt(1, QColor(15, 25, 15));
  p.setPen(QPen(QColor(150, 210, 120), 0.8));
  p.setBrush(g);
  p.drawPolygon(hull);
  p.setBrush(QColor(60, 85, 50));
  for (int i = -2; i <= 2; ++i) {
    const double x = i * 16;
    // Thorns come in mirrored pairs at x = -32, -16, 0, 16 and 32, their tips leaning 8 towards
    // the nose.
    p.drawPolygon(QPolygonF({{x - 4, -12}, {x + 4, -12}, {x + 8, -24}}));
    p.drawPolygon(QPolygonF({{x - 4, 12}, {x + 4, 12}, {x + 8, 24}}));
  }
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 6; ++i) {
    p.setBrush(QColor(200, 255, 120));
    p.drawEllipse(QPointF(-30 + i * 14, 0), 1.6, 1.6);
  }
  Glow(p, QPointF(-64, 0), 12, QColor(160, 255, 120), QColor(40, 120, 30));
  p.restore();
}


void Parade(QPainter& p, int w, int h) {
  Space(p, w, h, 11, QColor(8, 10, 40), QColor(40, 20, 70));
  // Fireworks.
  Lcg r = Lcg::Scenes(5);
  // The fireworks loop indexes this directly with f, so there may be no more bursts than colours.
  // Shirts and confetti wrap round with % 5.
  const QColor colours[] = {{255, 90, 90}, {255, 220, 80}, {120, 220, 255}, {200, 120, 255}, {120, 255, 140}};
  for (int f = 0; f < 5; ++f) {
    const QPointF c(30 + f * 62 + r.Next() * 20, 28 + r.Next() * 40);
    p.setPen(QPen(colours[f], 1.2));
    for (int k = 0; k < 16; ++k) {
      // Rays are 22.5 degrees apart and run from 3 to between 14 and 22 out from the centre. They
      // share one generator with the crowd and confetti below, so changing the number of rays also
      // rearranges the people.
      const double a = k * M_PI / 8, len = 14 + r.Next() * 8;
      p.drawLine(c + QPointF(3 * std::cos(a), 3 * std::sin(a)), c + QPointF(len * std::cos(a), len * std::sin(a)));
    }
    Glow(p, c, 5, colours[f], colours[f]);
  }
  Ground(p, w, h, 140, QColor(95, 80, 70), QColor(40, 32, 30));
  Colony(p, 128, true);
  // Banner between two poles.
  p.setPen(QPen(QColor(200, 200, 210), 2));
  p.drawLine(170, 150, 170, 100);
  p.drawLine(300, 150, 300, 100);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(180, 30, 40));
  p.drawRect(172, 102, 126, 18);
  p.setPen(QColor(255, 230, 120));
  QFont f("Liberation Sans");
  // A pixel size keeps the lettering in proportion to the 18 pixel banner whatever the resolution
  // of the paint device.
  f.setPixelSize(10);
  f.setBold(true);
  p.setFont(f);
  p.drawText(QRectF(172, 102, 126, 18), Qt::AlignCenter, "HAIL THE COMMANDER!");
  // The crowd.
  for (int i = 0; i < 46; ++i) {
    const double x = 8 + i * 6.8 + r.Next() * 3, y = 172 + r.Next() * 18;
    const QColor shirt = colours[i % 5].darker(140);
    // Reset for each person, because raised arms leave a skin-coloured pen that would outline the
    // next body.
    p.setPen(Qt::NoPen);
    p.setBrush(shirt);
    p.drawRoundedRect(QRectF(x - 3, y, 6, 12), 2, 2);
    p.setBrush(QColor(230, 190, 150));
    p.drawEllipse(QPointF(x, y - 3), 2.6, 2.6);
    if (i % 3 == 0) {  // arms up
      p.setPen(QPen(QColor(230, 190, 150), 1.2));
      p.drawLine(QPointF(x - 3, y + 2), QPointF(x - 5, y - 6));
      p.drawLine(QPointF(x + 3, y + 2), QPointF(x + 5, y - 6));
    }
  }
  // Confetti.
  for (int i = 0; i < 90; ++i) {
    p.setPen(Qt::NoPen);
    p.setBrush(colours[i % 5]);
    p.drawRect(QRectF(r.Next() * w, 60 + r.Next() * 110, 2, 2));
  }
}

// The arrays of Thera: two huge dishes on an icy horizon fire at Samos.
void ArrayDish(QPainter& p, QPointF base, double s) {
  p.setPen(QPen(QColor(60, 200, 160), 1));
  p.setBrush(QColor(30, 50, 60));
  // The mast narrows from 12 s at the base to 4 s at a height of 18 s.
  p.drawPolygon(QPolygonF({base + QPointF(-6 * s, 0), base + QPointF(6 * s, 0), base + QPointF(2 * s, -18 * s),
                           base + QPointF(-2 * s, -18 * s)}));
  p.setBrush(QColor(70, 110, 120));
  // Starting 20 degrees below the horizontal and sweeping 220 puts the flat cut about 17.9 s above
  // the base, where it meets the top of the mast.
  p.drawChord(QRectF(base.x() - 16 * s, base.y() - 34 * s, 32 * s, 24 * s), -20 * 16, 220 * 16);
  Glow(p, base + QPointF(4 * s, -26 * s), 7 * s, QColor(120, 255, 220), QColor(20, 160, 140));
}

void DieSEAM1(QPainter& p, int w, int h) {
  Space(p, w, h, 21);
  const QPointF samos(262, 52);
  Planet(p, samos, 30, QColor(220, 190, 140), QColor(120, 80, 50));
  Ground(p, w, h, 150, QColor(200, 215, 230), QColor(80, 95, 120));
  ArrayDish(p, QPointF(70, 160), 1.6);
  ArrayDish(p, QPointF(150, 166), 1.2);
  // The beam starts are worked out by hand from the glows in ArrayDish: 70 + 4 * 1.6 = 76.4 and
  // 160 - 26 * 1.6 = 118.4 for the first dish. Moving or resizing a dish means moving its beam as
  // well. The ends are offsets from samos and lie on its disc.
  Beam(p, QPointF(77, 118), samos + QPointF(-14, 10), QColor(80, 255, 210), 3);
  Beam(p, QPointF(155, 134), samos + QPointF(-8, 18), QColor(80, 255, 210), 2.4);
}

void DieSEAM2(QPainter& p, int w, int h) {
  Space(p, w, h, 22);
  // Close to Samos: the beams strike a colony and the domes go dark.
  Ground(p, w, h, 120, QColor(150, 120, 85), QColor(60, 45, 30));
  Colony(p, 134, false, QColor(60, 70, 70));
  Dome(p, 230, 140, 20, QColor(60, 70, 70), false);
  Dome(p, 276, 146, 12, QColor(60, 70, 70), false);
  // The beams end just below the tops of two domes: the dome at x = 70 peaks at 134 - 18 = 116,
  // the one at 230 at 120. The glows below use the same end points and hide the beam ends.
  Beam(p, QPointF(0, 10), QPointF(70, 118), QColor(80, 255, 210), 3.2);
  Beam(p, QPointF(40, 0), QPointF(230, 124), QColor(80, 255, 210), 2.6);
  Glow(p, QPointF(70, 118), 22, QColor(140, 255, 230), QColor(20, 160, 140));
  Glow(p, QPointF(230, 124), 18, QColor(140, 255, 230), QColor(20, 160, 140));
  // Wisps of life drawn up the beams.
  Lcg r = Lcg::Scenes(9);
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 40; ++i) {
    const double t = r.Next();
    p.setBrush(QColor(220, 255, 240, 160));
    // t runs along the first beam, from (0, 10) to (70, 118); t = 0.5 gives (35, 64), plus up to 6
    // to the right.
    p.drawEllipse(QPointF(70 * t + (1 - t) * 0 + r.Next() * 6, 118 * t + 10 * (1 - t)), 1.4, 1.4);
  }
}

void DieCrete1(QPainter& p, int w, int h) {
  Space(p, w, h, 31);
  // Theseus ignites under Eiffel's beam from Crete.
  const QPointF theseus(200, 86);
  // The glow goes under the ball and reaches far beyond it, 95 against 46, so a fiery ring stays
  // visible around the limb.
  Glow(p, theseus, 95, QColor(255, 200, 80), QColor(200, 60, 10));
  Planet(p, theseus, 46, QColor(255, 240, 170), QColor(240, 120, 30));
  p.setPen(QPen(QColor(255, 120, 40, 150), 2));
  // Seven flares of 22 degrees start 50 degrees apart, at a radius of 52, which is 6 outside the
  // ball.
  for (int k = 0; k < 7; ++k) p.drawArc(QRectF(theseus.x() - 52, theseus.y() - 52, 104, 104), k * 50 * 16, 22 * 16);
  const QPointF crete(40, 170);
  Planet(p, crete, 26, QColor(170, 170, 190), QColor(70, 70, 90));
  Beam(p, crete + QPointF(10, -14), theseus + QPointF(-30, 20), QColor(255, 80, 200), 2.5);
}

void DieCrete2(QPainter& p, int w, int h) {
  Space(p, w, h, 32, QColor(20, 4, 4), QColor(40, 10, 4));
  const QPointF c(160, 100);
  // The collapsing star and its shock wave.
  for (int ring = 0; ring < 4; ++ring) {
    // The radii are 40, 74, 108 and 142. Outer rings are thinner, redder and fainter, with alpha
    // falling from 220 to 85.
    const double r = 40 + ring * 34;
    p.setPen(QPen(QColor(255, 160 - ring * 30, 60, 220 - ring * 45), 6 - ring));
    // Space leaves a star-coloured brush set, which would fill the rings.
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, r, r * 0.72);
  }
  Glow(p, c, 34, QColor(255, 255, 200), QColor(255, 120, 20));
  // Inner planets breaking apart in the wave.
  Rock(p, QPointF(40, 40), 9, 3, QColor(140, 110, 90));
  Rock(p, QPointF(52, 50), 5, 4, QColor(140, 110, 90));
  Rock(p, QPointF(270, 160), 11, 5, QColor(100, 120, 150));
  Rock(p, QPointF(286, 150), 6, 6, QColor(100, 120, 150));
  Rock(p, QPointF(60, 170), 7, 7, QColor(160, 150, 120));
  Glow(p, QPointF(270, 160), 16, QColor(255, 200, 120), QColor(255, 80, 20));
}

void Asteroids1(QPainter& p, int w, int h) {
  Space(p, w, h, 41);
  Ground(p, w, h, 150, QColor(120, 100, 140), QColor(50, 40, 60));
  Colony(p, 162, true);
  // Streaks begin at or beyond the picture's edge, so the rocks seem to fly in from outside.
  Trail(p, QPointF(320, 0), QPointF(220, 60), QColor(255, 160, 80));
  Rock(p, QPointF(220, 60), 24, 1);
  Trail(p, QPointF(300, -20), QPointF(272, 36), QColor(255, 160, 80));
  Rock(p, QPointF(272, 36), 12, 2);
  Trail(p, QPointF(250, -10), QPointF(170, 24), QColor(255, 160, 80));
  Rock(p, QPointF(170, 24), 9, 3);
}

void Asteroids2(QPainter& p, int w, int h) {
  Space(p, w, h, 42);
  Ground(p, w, h, 150, QColor(120, 100, 140), QColor(50, 40, 60));
  Colony(p, 162, true);
  // The gun towers along the ridge.
  const double towers[] = {170, 200, 230, 260, 290};
  for (double x : towers) {
    p.setPen(QPen(QColor(160, 160, 175), 1));
    p.setBrush(QColor(90, 90, 105));
    p.drawRect(QRectF(x - 4, 140, 8, 14));
    p.drawEllipse(QPointF(x, 140), 5, 4);
  }
  const QColor pink(255, 90, 200);
  // Each beam starts at a tower's x, 1 below the top of its turret. Two towers share the first
  // rock, two the second, and one takes the third.
  Beam(p, QPointF(170, 137), QPointF(215, 55), pink, 1.8);
  Beam(p, QPointF(200, 137), QPointF(220, 58), pink, 1.8);
  Beam(p, QPointF(230, 137), QPointF(268, 36), pink, 1.8);
  Beam(p, QPointF(260, 137), QPointF(272, 38), pink, 1.8);
  Beam(p, QPointF(290, 137), QPointF(168, 26), pink, 1.8);
  // Bursting rocks.
  Glow(p, QPointF(220, 58), 26, QColor(255, 200, 120), QColor(255, 90, 40));
  Glow(p, QPointF(270, 36), 16, QColor(255, 200, 120), QColor(255, 90, 40));
  Glow(p, QPointF(168, 26), 12, QColor(255, 200, 120), QColor(255, 90, 40));
  Rock(p, QPointF(196, 40), 4, 8);
  Rock(p, QPointF(246, 70), 5, 9);
  Rock(p, QPointF(232, 30), 3, 10);
}

void DieAlien1(QPainter& p, int w, int h) {
  Space(p, w, h, 51);
  // Most of this ball lies below or left of the canvas; what shows is a curved horizon peaking at
  // y = 80.
  Planet(p, QPointF(80, 190), 110, QColor(230, 110, 70), QColor(120, 30, 20));  // Ares
  StarDestroyer(p, QPointF(205, 70), 1.4);
  Trail(p, QPointF(120, 130), QPointF(110, 75), QColor(160, 255, 120));
}

void DieAlien2(QPainter& p, int w, int h) {
  Space(p, w, h, 52);
  Glow(p, QPointF(280, 60), 70, QColor(255, 240, 160), QColor(255, 170, 40));  // Kalvoris
  // Drawn over the centre of the glow, which at radius 70 still shows round the ball of 22.
  Planet(p, QPointF(280, 60), 22, QColor(255, 255, 220), QColor(255, 200, 80));
  StarDestroyer(p, QPointF(110, 130), 0.9);
  p.setPen(QPen(QColor(160, 255, 120, 120), 1, Qt::DashLine));
  p.drawLine(QPointF(175, 115), QPointF(255, 72));
}

void DieAlien3(QPainter& p, int w, int h) {
  Space(p, w, h, 53, QColor(10, 0, 20), QColor(30, 0, 40));
  const QPointF star(160, 100);
  // The storm field around the Lyrath stars, torn open.
  for (int k = 0; k < 9; ++k) {
    const double r = 60 + k * 9;
    p.setPen(QPen(QColor(120 + k * 12, 80, 255, 150 - k * 12), 2));
    p.setBrush(Qt::NoBrush);
    // Each arc spans 250 degrees and starts 37 degrees after the one before, so the gaps of 110
    // degrees do not line up.
    p.drawArc(QRectF(star.x() - r, star.y() - r * 0.6, 2 * r, 1.2 * r), (k * 37 % 360) * 16, 250 * 16);
  }
  Glow(p, star, 48, QColor(255, 230, 150), QColor(255, 120, 30));
  Glow(p, QPointF(60, 40), 14, QColor(200, 220, 255), QColor(80, 100, 255));
  Glow(p, QPointF(270, 170), 12, QColor(200, 220, 255), QColor(80, 100, 255));
  StarDestroyer(p, QPointF(235, 60), 0.55);
  Beam(p, QPointF(200, 62), star + QPointF(20, -10), QColor(160, 255, 120), 2);
}

// The scene is a template argument, so the lambda needs no capture. It also turns on antialiasing
// in one place for every scene.
template <void (*F)(QPainter&, int, int)>
void Add(const char* store, const char* name) {
  kvgen::Add(store, name, kW, kH, [](QPainter& p, int w, int h) {
    p.setRenderHint(QPainter::Antialiasing, true);
    F(p, w, h);
  });
}

}  // namespace

// The scene functions are local to this source, so a new one has to be added here to be reachable
// at all.
KV_PICTURE_SET(story_scenes) {
  Add<Parade>("Container", "picParade");
  Add<DieAlien1>("Container", "picDieAlien1");
  Add<DieAlien2>("Container", "picDieAlien2");
  Add<DieAlien3>("Container", "picDieAlien3");
  Add<DieSEAM1>("Container2", "picDieSEAM1");
  Add<DieSEAM2>("Container2", "picDieSEAM2");
  Add<DieCrete1>("Container2", "picDieCrete1");
  Add<DieCrete2>("Container2", "picDieCrete2");
  Add<Asteroids1>("Container2", "picAsteroids1");
  Add<Asteroids2>("Container2", "picAsteroids2");
}
