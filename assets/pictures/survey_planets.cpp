// The Solar Chart's pictures: the star, its eleven bodies in chart order and
// Salamis after terraforming (Container2.picPlanets 1..13, each filling the
// chart's framed picture box), and the small red planet the chart's sector
// icons show before a body is chosen.
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <cmath>

#include "PictureGen.h"

namespace {

// Paints the thirteen numbered chart pictures and one small icon. A typical planet is built in
// layers: Space, then Ball, then surface marks clipped to the disc, then Shade, and finally air
// glows and moons. Shade has to follow the marks, which are flat colours and would otherwise hide
// the ball's lighting. Random shapes come from generators seeded with constants, so seeds and
// counts are part of the artwork. The table at the end ties each painter to its chart number.
constexpr int kW = 184;
constexpr int kH = 145;
constexpr double kPi = 3.14159265358979323846;

void Space(QPainter& p, int w, int h, quint32 seed) {
  p.fillRect(0, 0, w, h, QColor(0, 0, 8));
  QRandomGenerator rng(seed);
  // One star per 70 pixels: 184 * 145 / 70 gives 381.
  for (int i = 0; i < w * h / 70; ++i) {
    const int b = 90 + rng.bounded(165);
    // b reaches 254, so the bluish boost has to be capped at 255 to stay a valid colour.
    p.setPen(QColor(b, b, std::min(255, b + 25)));
    p.drawPoint(rng.bounded(w), rng.bounded(h));
  }
}

// A lit ball: light from the upper left, a dark limb at the lower right.
void Ball(QPainter& p, QPointF c, double r, QColor base) {
  // The gradient reaches 1.5 r from the highlight, while the lower right limb is about 1.57 r
  // away, so that limb takes the darkest stop, a fifth of the base brightness.
  QRadialGradient g(c + QPointF(-r * 0.4, -r * 0.4), r * 1.5);
  g.setColorAt(0, base.lighter(150));
  g.setColorAt(0.55, base);
  g.setColorAt(1, base.darker(500));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawEllipse(c, r, r);
}

// The shadow laid over a ball after its surface has been drawn.
void Shade(QPainter& p, QPointF c, double r) {
  // A slight white sheen at the highlight, clear at 0.72 r from it, then darkening to nearly
  // opaque black at the far limb. Being translucent, it keeps the surface marks visible.
  QRadialGradient g(c + QPointF(-r * 0.45, -r * 0.45), r * 1.6);
  g.setColorAt(0, QColor(255, 255, 255, 40));
  g.setColorAt(0.45, QColor(0, 0, 0, 0));
  g.setColorAt(1, QColor(0, 0, 0, 230));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawEllipse(c, r, r);
}

// Used as a clip path, so that marks spilling over the limb are cut off at the ball's outline.
QPainterPath Disc(QPointF c, double r) {
  QPainterPath path;
  path.addEllipse(c, r, r);
  return path;
}

// Blotches of a colour on the ball (continents, seas, lava fields, spots).
void Blotches(QPainter& p, QPointF c, double r, QColor colour, int count, double size, quint32 seed) {
  // Each blotch takes twelve numbers: angle, distance, size and nine corners. Blotches with the
  // same seed and radius therefore get the same centres, even when count, size or colour differ.
  QRandomGenerator rng(seed);
  p.save();
  p.setClipPath(Disc(c, r));
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  for (int i = 0; i < count; ++i) {
    const double a = rng.generateDouble() * 2 * kPi;
    // The square root spreads centres evenly over the area. A draw of 0.25 gives half the radius,
    // and that inner circle holds a quarter of the disc; without the root the blotches would crowd
    // the middle.
    const double d = std::sqrt(rng.generateDouble()) * r;
    const QPointF at = c + QPointF(std::cos(a) * d, std::sin(a) * d);
    const double s = size * (0.5 + rng.generateDouble());
    QPainterPath blob;
    const int corners = 9;
    for (int k = 0; k < corners; ++k) {
      const double t = 2 * kPi * k / corners;
      // Corners lie at 0.6 to 1 times s, and the height is squashed to 0.8, giving ragged,
      // slightly flat patches.
      const double rr = s * (0.6 + 0.4 * rng.generateDouble());
      const QPointF q = at + QPointF(std::cos(t) * rr, std::sin(t) * rr * 0.8);
      if (k == 0)
        blob.moveTo(q);
      else
        blob.lineTo(q);
    }
    blob.closeSubpath();
    p.drawPath(blob);
  }
  p.restore();
}

void Craters(QPainter& p, QPointF c, double r, QColor rim, int count, double size, quint32 seed) {
  QRandomGenerator rng(seed);
  p.save();
  // Clip and centres both stop short of the limb, at 0.95 r and 0.9 r, so no crater breaks the
  // ball's edge.
  p.setClipPath(Disc(c, r * 0.95));
  for (int i = 0; i < count; ++i) {
    const double a = rng.generateDouble() * 2 * kPi;
    const double d = std::sqrt(rng.generateDouble()) * r * 0.9;
    const QPointF at = c + QPointF(std::cos(a) * d, std::sin(a) * d);
    // The factor runs from 0.4 to 1.4, so a size of 4 gives craters of 1.6 to 5.6.
    const double s = size * (0.4 + rng.generateDouble());
    p.setPen(QPen(rim.lighter(130), 1));
    p.setBrush(rim.darker(140));
    p.drawEllipse(at, s, s * 0.85);
  }
  p.restore();
}

// Horizontal bands across a ball (the gas giants), from top to bottom.
void Bands(QPainter& p, QPointF c, double r, std::initializer_list<QColor> colours) {
  p.save();
  p.setClipPath(Disc(c, r));
  const int n = static_cast<int>(colours.size());
  int i = 0;
  for (const QColor& col : colours) {
    // Equal strips from the top of the ball to the bottom. With nine colours and r = 64 each is
    // about 14.2 high. An empty list skips the loop, so n is never a zero divisor.
    const double y0 = c.y() - r + 2 * r * i / n;
    // Alternate edges bend opposite ways, which keeps the bands from looking ruled.
    const double wave = r * 0.04 * ((i % 2) ? 1 : -1);
    QPainterPath band;
    band.moveTo(c.x() - r, y0);
    band.cubicTo(c.x() - r / 3, y0 + wave, c.x() + r / 3, y0 - wave, c.x() + r, y0);
    // The extra 1 runs under the next band. At r = 64 the wavy edge strays about 0.74 from y0, so
    // this overlap leaves no gap between bands.
    band.lineTo(c.x() + r, y0 + 2 * r / n + 1);
    band.lineTo(c.x() - r, y0 + 2 * r / n + 1);
    band.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(col);
    p.drawPath(band);
    ++i;
  }
  p.restore();
}

void Caps(QPainter& p, QPointF c, double r, double size, QColor ice) {
  p.save();
  p.setClipPath(Disc(c, r));
  p.setPen(Qt::NoPen);
  p.setBrush(ice);
  // The ellipses are centred on the poles, so the clip leaves just their inner halves. With r = 58
  // and size 0.38 the northern cap reaches 22 down the ball; the southern one is smaller.
  p.drawEllipse(QPointF(c.x(), c.y() - r), r * size * 1.6, r * size);
  p.drawEllipse(QPointF(c.x(), c.y() + r), r * size * 1.3, r * size * 0.8);
  p.restore();
}

void Moon(QPainter& p, QPointF c, double r, QColor col) {
  Ball(p, c, r, col);
  Shade(p, c, r);
}

// 1: Kalvoris, a bright yellow star with its corona.
void Star(QPainter& p, int w, int h) {
  Space(p, w, h, 101);
  const QPointF c(w / 2.0, h / 2.0);
  QRadialGradient corona(c, 70);
  corona.setColorAt(0, QColor(255, 255, 200, 255));
  corona.setColorAt(0.45, QColor(255, 220, 60, 200));
  corona.setColorAt(0.75, QColor(255, 140, 0, 70));
  corona.setColorAt(1, QColor(255, 90, 0, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(corona);
  // The centre is 72.5 from the top and bottom, so a corona of 70 and rays of up to 72 just fit
  // the picture's height.
  p.drawEllipse(c, 70, 70);
  p.setPen(QPen(QColor(255, 230, 120, 110), 1.5));
  for (int i = 0; i < 16; ++i) {
    // The 0.1 radian turn keeps the rays off the exact horizontal and vertical. They start at 36,
    // the edge of the disc drawn afterwards.
    const double a = 2 * kPi * i / 16 + 0.1;
    const double len = (i % 2) ? 62 : 72;
    p.drawLine(c + QPointF(std::cos(a) * 36, std::sin(a) * 36), c + QPointF(std::cos(a) * len, std::sin(a) * len));
  }
  QRadialGradient disc(c, 36);
  disc.setColorAt(0, QColor(255, 255, 235));
  disc.setColorAt(0.7, QColor(255, 240, 120));
  disc.setColorAt(1, QColor(255, 200, 40));
  p.setPen(Qt::NoPen);
  p.setBrush(disc);
  p.drawEllipse(c, 36, 36);
  // Faint patches without a Shade on top, since a star has no night side.
  Blotches(p, c, 36, QColor(255, 200, 60, 90), 14, 4, 102);
}

// 2: Tempus, a small scorched planet with lava and craters.
void Tempus(QPainter& p, int w, int h) {
  Space(p, w, h, 201);
  const QPointF c(w / 2.0, h / 2.0);
  const double r = 44;
  QRadialGradient heat(c + QPointF(-60, -50), 120);  // the sun's glare from close by
  heat.setColorAt(0, QColor(255, 200, 80, 70));
  heat.setColorAt(1, QColor(255, 120, 0, 0));
  // Filled before the ball, so the glare tints the sky around the planet but not its surface.
  p.fillRect(0, 0, w, h, heat);
  Ball(p, c, r, QColor(150, 100, 80));
  Blotches(p, c, r, QColor(110, 70, 55), 10, 12, 202);
  Craters(p, c, r, QColor(135, 92, 75), 14, 4, 203);
  p.save();
  p.setClipPath(Disc(c, r));
  p.setPen(Qt::NoPen);
  QRadialGradient lava(c + QPointF(8, 24), 12);  // the Ascagon lava pool, in the south
  lava.setColorAt(0, QColor(255, 240, 120));
  lava.setColorAt(0.5, QColor(255, 110, 20));
  lava.setColorAt(1, QColor(160, 30, 0, 0));
  p.setBrush(lava);
  // The gradient fades out at 12 but the ellipse is only 8 high, so the pool is soft at its left
  // and right tips and firmer above and below.
  p.drawEllipse(c + QPointF(8, 24), 12, 8);
  p.setBrush(QColor(90, 60, 50));
  p.drawEllipse(c + QPointF(-16, -10), 13, 11);  // the Filicus crater
  p.restore();
  Shade(p, c, r);
}

// 3: Delos, brownish, with a hazy atmosphere.
void Delos(QPainter& p, int w, int h) {
  Space(p, w, h, 301);
  const QPointF c(w / 2.0, h / 2.0);
  const double r = 56;
  Ball(p, c, r, QColor(150, 110, 60));
  Blotches(p, c, r, QColor(120, 82, 42), 9, 16, 302);
  Blotches(p, c, r, QColor(180, 140, 90), 7, 10, 303);
  Shade(p, c, r);
  QRadialGradient haze(c, r + 6);
  // Measured on a radius of 62, the haze begins at 54.6, just inside the limb at 56, and peaks at
  // 58.9. Inside the first stop it is clear, so the surface is untouched.
  haze.setColorAt(0.88, QColor(230, 190, 130, 0));
  haze.setColorAt(0.95, QColor(230, 190, 130, 110));
  haze.setColorAt(1, QColor(230, 190, 130, 0));
  // No pen is set here: this relies on Shade having left the painter without one. The same holds
  // for the air glows of Ares and SalamisGreen.
  p.setBrush(haze);
  p.drawEllipse(c, r + 6, r + 6);
}

// 4: the Corinthian Asteroids, a belt of rocks.
void Asteroids(QPainter& p, int w, int h) {
  Space(p, w, h, 401);
  QRandomGenerator rng(402);
  for (int i = 0; i < 70; ++i) {
    const double t = rng.generateDouble();
    const double x = -10 + t * (w + 20);
    // The belt climbs from about y = 104 at the left to 39 at the right, with a scatter of 23
    // either way.
    const double y = h * 0.72 - t * h * 0.45 + (rng.generateDouble() - 0.5) * 46;
    // Multiplying two draws favours small rocks: two halves give 1.5 + 3.25 = 4.75, and sizes near
    // 14.5 are rare.
    const double s = 1.5 + rng.generateDouble() * rng.generateDouble() * 13;
    QPainterPath rock;
    const int corners = 7;
    for (int k = 0; k < corners; ++k) {
      const double a = 2 * kPi * k / corners;
      const double rr = s * (0.6 + 0.5 * rng.generateDouble());
      const QPointF q(x + std::cos(a) * rr, y + std::sin(a) * rr * 0.8);
      if (k == 0)
        rock.moveTo(q);
      else
        rock.lineTo(q);
    }
    rock.closeSubpath();
    const int g = 90 + rng.bounded(60);
    // Lit from the upper left, like the balls in the other pictures.
    QLinearGradient lit(QPointF(x - s, y - s), QPointF(x + s, y + s));
    lit.setColorAt(0, QColor(g + 60, g + 45, g + 25));
    lit.setColorAt(1, QColor(g / 3, g / 3, g / 4));
    p.setPen(Qt::NoPen);
    p.setBrush(lit);
    p.drawPath(rock);
  }
}

// 5: Salamis as it is found, grayish blue with large snow caps.
void Salamis(QPainter& p, int w, int h) {
  Space(p, w, h, 501);
  const QPointF c(w / 2.0, h / 2.0);
  const double r = 58;
  Ball(p, c, r, QColor(110, 125, 150));
  Blotches(p, c, r, QColor(90, 100, 120), 10, 15, 502);
  Blotches(p, c, r, QColor(140, 150, 165), 8, 9, 503);
  // The ice goes over the blotches and under Shade, so the caps darken towards the far limb with
  // the rest.
  Caps(p, c, r, 0.38, QColor(235, 240, 250));
  Shade(p, c, r);
  Moon(p, c + QPointF(74, -46), 6, QColor(160, 160, 160));
  Moon(p, c + QPointF(-76, 40), 4, QColor(140, 130, 120));
}

// 6: Samos, grayish blue with small snow caps and electrical storms.
void Samos(QPainter& p, int w, int h) {
  Space(p, w, h, 601);
  const QPointF c(w / 2.0, h / 2.0);
  const double r = 54;
  Ball(p, c, r, QColor(100, 120, 140));
  Blotches(p, c, r, QColor(80, 95, 110), 8, 14, 602);
  Blotches(p, c, r, QColor(170, 175, 185, 150), 6, 12, 603);  // storm clouds
  Caps(p, c, r, 0.2, QColor(235, 240, 250));
  p.save();
  p.setClipPath(Disc(c, r));
  p.setPen(QPen(QColor(255, 255, 160), 1.5));
  // Points are offsets from the planet's centre. Four points make three strokes, so the inner loop
  // stops at 3.
  const QPointF bolts[][4] = {{{-20, -8}, {-15, 0}, {-19, 2}, {-13, 12}}, {{18, 10}, {22, 17}, {18, 19}, {24, 28}}};
  for (const auto& b : bolts)
    for (int i = 0; i < 3; ++i) p.drawLine(c + b[i], c + b[i + 1]);
  p.restore();
  Shade(p, c, r);
  Moon(p, c + QPointF(70, -40), 6, QColor(150, 140, 130));
  Moon(p, c + QPointF(-72, -34), 4, QColor(170, 170, 170));
}

// 7: Theseus, the banded gas giant, with Crete beside it.
void Theseus(QPainter& p, int w, int h) {
  Space(p, w, h, 701);
  // Moved left and down to make room: the ball ends at x = 150 and the small moon begins at 163.
  const QPointF c(w / 2.0 - 6, h / 2.0 + 2);
  const double r = 64;
  Ball(p, c, r, QColor(200, 150, 100));
  Bands(p, c, r,
        {QColor(170, 120, 80), QColor(220, 180, 130), QColor(185, 120, 70), QColor(235, 205, 160),
         QColor(175, 110, 65), QColor(215, 170, 120), QColor(160, 115, 80), QColor(205, 165, 120),
         QColor(170, 125, 90)});
  // The clip here is a small disc of 12 around the offset point rather than the planet, which
  // gathers three patches into a single storm spot.
  Blotches(p, c + QPointF(18, 14), 12, QColor(190, 90, 50, 160), 3, 6, 702);
  Shade(p, c, r);
  Moon(p, QPointF(w - 14, 24), 7, QColor(200, 175, 120));
}

// 8: Crete, a sandy moon.
void Crete(QPainter& p, int w, int h) {
  Space(p, w, h, 801);
  const QPointF c(w / 2.0, h / 2.0);
  const double r = 46;
  Ball(p, c, r, QColor(205, 180, 125));
  Blotches(p, c, r, QColor(180, 155, 100), 10, 11, 802);
  Craters(p, c, r, QColor(190, 165, 110), 10, 3.5, 803);
  Shade(p, c, r);
  // Theseus looming at the edge of the picture.
  Ball(p, QPointF(-40, h + 10), 80, QColor(190, 140, 95));
}

// 9: Thera, gray, icy and rocky, with its arrays glinting.
void Thera(QPainter& p, int w, int h) {
  Space(p, w, h, 901);
  const QPointF c(w / 2.0, h / 2.0);
  const double r = 56;
  Ball(p, c, r, QColor(140, 140, 140));
  Blotches(p, c, r, QColor(200, 205, 210), 9, 12, 902);
  Blotches(p, c, r, QColor(100, 100, 105), 7, 10, 903);
  p.save();
  p.setClipPath(Disc(c, r));
  p.setPen(QPen(QColor(120, 255, 200), 1));
  for (QPointF at : {QPointF(20, -16), QPointF(0, 4), QPointF(-24, 18)}) {
    // Two strokes make a small cross. The crosses are drawn before Shade, so they dim with the
    // ground around them.
    p.drawLine(c + at + QPointF(-4, 0), c + at + QPointF(4, 0));
    p.drawLine(c + at + QPointF(0, -4), c + at + QPointF(0, 4));
  }
  p.restore();
  Shade(p, c, r);
  Moon(p, c + QPointF(72, -42), 5, QColor(150, 150, 150));
  Moon(p, c + QPointF(-74, -40), 4, QColor(130, 125, 120));
  Moon(p, c + QPointF(-70, 46), 3, QColor(170, 170, 170));
}

// 10: Pylos, a gas giant with large rings.
void Pylos(QPainter& p, int w, int h) {
  Space(p, w, h, 1001);
  const QPointF c(w / 2.0, h / 2.0);
  const double r = 44;
  const double tilt = -14;
  // Draws half of the ring system. The back half goes in before the ball and the front half after
  // it, which makes the rings pass around the planet.
  auto ring = [&](bool back) {
    p.save();
    p.translate(c);
    p.rotate(tilt);
    QPainterPath half;
    // The clip is set after the rotation, so the split follows the tilt. The largest ring is 84 by
    // 21 and fits inside the 100 by 40 half.
    half.addRect(back ? QRectF(-100, -40, 200, 40) : QRectF(-100, 0, 200, 40));
    p.setClipPath(half);
    for (int i = 0; i < 5; ++i) {
      // Radii run from 60 to 84 in steps of 6 with a pen of 3, which leaves dark gaps at the
      // sides.
      const double rx = 60 + i * 6;
      p.setPen(QPen(QColor(190 - i * 12, 200 - i * 10, 210 - i * 8, 200), 3));
      p.setBrush(Qt::NoBrush);
      p.drawEllipse(QPointF(0, 0), rx, rx * 0.25);
    }
    p.restore();
  };
  ring(true);
  Ball(p, c, r, QColor(120, 170, 190));
  Bands(p, c, r,
        {QColor(110, 160, 185), QColor(150, 195, 210), QColor(100, 150, 175), QColor(160, 200, 215),
         QColor(115, 165, 185), QColor(140, 185, 205), QColor(105, 150, 170)});
  p.save();
  p.setClipPath(Disc(c, r));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(70, 110, 160));
  p.drawEllipse(c + QPointF(14, 12), 9, 5);  // Tefkin's Spot
  p.restore();
  Shade(p, c, r);
  // After Shade, so the front of the rings is not darkened by the planet's shadow layer.
  ring(false);
  Moon(p, QPointF(w - 18, h - 20), 6, QColor(170, 100, 70));
}

// 11: Ares, the iron-rich moon of Pylos.
void Ares(QPainter& p, int w, int h) {
  Space(p, w, h, 1101);
  // Shifted right to leave room for the large ball at the left edge, which reaches x = 20.
  const QPointF c(w / 2.0 + 10, h / 2.0);
  const double r = 46;
  Ball(p, c, r, QColor(165, 85, 55));
  Blotches(p, c, r, QColor(130, 60, 40), 10, 12, 1102);
  Blotches(p, c, r, QColor(200, 200, 210), 5, 3, 1103);  // silver specks
  Craters(p, c, r, QColor(150, 80, 55), 8, 3, 1104);
  Shade(p, c, r);
  QRadialGradient glow(c, r + 5);  // its thin atmosphere
  glow.setColorAt(0.9, QColor(200, 150, 130, 0));
  glow.setColorAt(0.96, QColor(200, 150, 130, 80));
  glow.setColorAt(1, QColor(200, 150, 130, 0));
  p.setBrush(glow);
  p.drawEllipse(c, r + 5, r + 5);
  Ball(p, QPointF(-30, 20), 50, QColor(120, 170, 190));  // Pylos at the edge
}

// 12: Argos, white all over with ice.
void Argos(QPainter& p, int w, int h) {
  Space(p, w, h, 1201);
  const QPointF c(w / 2.0, h / 2.0);
  const double r = 60;
  Ball(p, c, r, QColor(225, 230, 240));
  // Two tones close to the base colour, one darker and one lighter, give texture while the planet
  // stays white.
  Blotches(p, c, r, QColor(205, 215, 232), 10, 14, 1202);
  Blotches(p, c, r, QColor(245, 248, 255), 8, 10, 1203);
  Shade(p, c, r);
  Moon(p, c + QPointF(76, -48), 4, QColor(160, 160, 170));
  Moon(p, c + QPointF(-78, -30), 3, QColor(170, 160, 150));
  Moon(p, c + QPointF(-72, 50), 5, QColor(150, 150, 160));
}

// 13: Salamis terraformed: blue oceans, green land, clouds.
void SalamisGreen(QPainter& p, int w, int h) {
  // Star seed, centre, radius and moons match Salamis, so the two pictures differ in the planet
  // alone. Change them in both places.
  Space(p, w, h, 501);
  const QPointF c(w / 2.0, h / 2.0);
  const double r = 58;
  Ball(p, c, r, QColor(30, 90, 190));
  // Seed 502 is also the one for the first blotches in Salamis, so these eight continents sit
  // where eight of its ten patches were.
  Blotches(p, c, r, QColor(60, 140, 60), 8, 17, 502);
  Blotches(p, c, r, QColor(120, 150, 70), 4, 8, 504);
  Caps(p, c, r, 0.16, QColor(240, 245, 255));
  // Translucent clouds come after land and ice so that they drift over both.
  Blotches(p, c, r, QColor(255, 255, 255, 150), 9, 8, 505);
  Shade(p, c, r);
  QRadialGradient air(c, r + 5);
  air.setColorAt(0.9, QColor(120, 180, 255, 0));
  air.setColorAt(0.96, QColor(120, 180, 255, 130));
  air.setColorAt(1, QColor(120, 180, 255, 0));
  p.setBrush(air);
  p.drawEllipse(c, r + 5, r + 5);
  Moon(p, c + QPointF(74, -46), 6, QColor(160, 160, 160));
  Moon(p, c + QPointF(-76, 40), 4, QColor(140, 130, 120));
}

void RedPlanet(QPainter& p, int w, int h) {
  p.fillRect(0, 0, w, h, Qt::black);
  const QPointF c(w / 2.0, h / 2.0);
  // On the 32 by 32 icon this leaves a black margin of 7 on every side.
  Ball(p, c, 9, QColor(200, 40, 30));
  Shade(p, c, 9);
}

}  // namespace

KV_PICTURE_SET(survey_planets) {
  using Paint = void (*)(QPainter&, int, int);
  // The position decides the picture's number: index 5, Samos, becomes picPlanets(6). Reordering
  // the table would show the wrong body for a chart entry.
  const Paint kPlanets[13] = {Star,  Tempus,  Delos, Asteroids, Salamis, Samos,       Theseus,
                              Crete, Thera,   Pylos, Ares,      Argos,   SalamisGreen};
  for (int i = 0; i < 13; ++i) {
    // Copied so that the lambda holds its own function pointer and does not refer to the local
    // table or the loop counter.
    const Paint paint = kPlanets[i];
    kvgen::Add("Container2", QString("picPlanets(%1)").arg(i + 1), kW, kH, [paint](QPainter& p, int w, int h) {
      p.setRenderHint(QPainter::Antialiasing, true);
      paint(p, w, h);
    });
  }
  kvgen::Add("Container2", "picRedPlanet", 32, 32, [](QPainter& p, int w, int h) {
    p.setRenderHint(QPainter::Antialiasing, true);
    RedPlanet(p, w, h);
  });
}
