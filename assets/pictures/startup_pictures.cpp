// The start-up slides (the publisher's logos, the maker's logo, the title
// picture) and the eleven pictures of the intro story.
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <random>

#include "PictureGen.h"

namespace {


// Paints the start-up slides and the story pages from one kit of helpers. A picture begins with an
// opaque sky, usually Night, then adds Stars or Storm, then bodies built from Glow, Sphere and
// Surface in that order, then the ship or probe, and last its Caption, where it has one. The
// helpers draw in the caller's coordinates, and HeavyTransport and Probe are drawn around the
// origin, so pages place them with translate, rotate and scale. Seeds passed by the pages fix the
// random details.
QFont Font(const char* family, int px, bool bold = false, bool italic = false) {
  QFont f(family);
  // The list is tried in order, so a machine without the asked family falls back to Liberation
  // Sans and then DejaVu Sans.
  f.setFamilies({family, "Liberation Sans", "DejaVu Sans"});
  f.setPixelSize(px);
  f.setBold(bold);
  f.setItalic(italic);
  return f;
}

// Stars that would fall in `clear` (a caption's band) are left out.
void Stars(QPainter& p, int w, int h, unsigned seed, int count, int brightMax = 255, QRectF clear = {}) {
  // Four numbers are drawn per star, in a fixed order. Adding or removing a draw would move the
  // stars that follow.
  std::mt19937 rng(seed);
  std::uniform_real_distribution<double> ux(0, w), uy(0, h), u(0, 1);
  p.save();
  p.setPen(Qt::NoPen);
  for (int i = 0; i < count; ++i) {
    const double x = ux(rng), y = uy(rng), r = u(rng);
    // r sets both brightness and size. Brightness runs from 90 up to brightMax; with 200 and r 0.5
    // it is 145.
    const int b = static_cast<int>(90 + r * (brightMax - 90));
    // About 3 stars in 100 get the large size and 12 the middle one; the rest are small.
    const double size = r > 0.97 ? 1.8 : (r > 0.85 ? 1.2 : 0.7);
    const int tint = static_cast<int>(u(rng) * 40);
    // The band is grown by the star's size, so that no edge pokes into it. The skip comes after
    // all four draws, so clearing a band leaves the other stars where they were. With the default
    // empty rectangle the test covers no more than a speck at the top left corner.
    if (clear.adjusted(-size, -size, size, size).contains(QPointF(x, y))) continue;
    // Red loses the most and blue nothing, which gives a bluish tint: at the highest tint, 39, red
    // drops by 19 and green by 13.
    p.setBrush(QColor(std::min(255, b - tint / 2), std::min(255, b - tint / 3), std::min(255, b)));
    p.drawEllipse(QPointF(x, y), size, size);
  }
  p.restore();
}

// A lit sphere: base colour, light from the upper left, soft terminator.
void Sphere(QPainter& p, QPointF c, double r, QColor lit, QColor dark, QPointF light = {-0.45, -0.45}) {
  // light is an offset in radii from the centre to the bright spot. With the default, the far rim
  // lies about 1.64 r from that spot, just past the gradient's 1.6 r, so it ends in black.
  QRadialGradient g(c + QPointF(light.x() * r, light.y() * r), r * 1.6);
  g.setColorAt(0, lit.lighter(125));
  g.setColorAt(0.45, lit);
  g.setColorAt(0.85, dark);
  g.setColorAt(1, QColor(0, 0, 0));
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawEllipse(c, r, r);
  p.restore();
}

// Continents and clouds on a sphere (clipped to it), then the shade again.
void Surface(QPainter& p, QPointF c, double r, unsigned seed, QColor land, QColor cloud, int patches) {
  std::mt19937 rng(seed);
  std::uniform_real_distribution<double> u(-1, 1), s(0.08, 0.28);
  QPainterPath clip;
  clip.addEllipse(c, r, r);
  p.save();
  // Patches may stick out past the rim, and the clip cuts them off there. The restore at the end
  // removes the clip again.
  p.setClipPath(clip);
  p.setPen(Qt::NoPen);
  for (int i = 0; i < patches; ++i) {
    const QPointF at = c + QPointF(u(rng) * r, u(rng) * r * 0.8);
    // Patches are 0.08 to 0.28 r in half width and on average flatter than wide; for r 74 that is
    // about 6 to 21 pixels.
    const double a = s(rng) * r, b = s(rng) * r * 0.7;
    // Every third patch is cloud: of 40 patches, 13 are cloud and 27 land. They are painted in
    // turn, so later land can cover earlier cloud.
    p.setBrush(i % 3 == 2 ? cloud : land);
    p.drawEllipse(at, a, b);
  }
  // Night side.
  QRadialGradient shade(c + QPointF(-0.5 * r, -0.5 * r), r * 1.9);
  shade.setColorAt(0, QColor(0, 0, 0, 0));
  shade.setColorAt(0.55, QColor(0, 0, 0, 30));
  shade.setColorAt(0.9, QColor(0, 0, 0, 200));
  shade.setColorAt(1, QColor(0, 0, 0, 240));
  p.setBrush(shade);
  p.drawEllipse(c, r, r);
  p.restore();
}

// An atmosphere rim.
void Glow(QPainter& p, QPointF c, double r, QColor colour, double width) {
  QRadialGradient g(c, r + width);
  // The planet's rim as a fraction of the gradient radius, which is where the glow peaks. For r 74
  // and width 8 it is 74 / 82, about 0.90. Callers paint the planet afterwards, hiding the inner
  // side of the glow.
  const double inner = r / (r + width);
  QColor a = colour;
  a.setAlpha(0);
  g.setColorAt(0, a);
  // The max keeps the stop from going below zero when the glow is very wide compared with the
  // planet.
  g.setColorAt(std::max(0.0, inner - 0.03), a);
  QColor m = colour;
  m.setAlpha(170);
  g.setColorAt(inner, m);
  g.setColorAt(1, a);
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawEllipse(c, r + width, r + width);
  p.restore();
}

// A star with its corona.
void Sun(QPainter& p, QPointF c, double r, QColor core = QColor(255, 244, 200), QColor halo = QColor(255, 170, 60)) {
  // r is the radius of the bright body, while the corona reaches 4 r. The stop at 0.25 therefore
  // marks the edge of the body: a sun of 20 glows out to 80, so leave room for it.
  QRadialGradient g(c, r * 4);
  g.setColorAt(0, Qt::white);
  g.setColorAt(0.12, core);
  g.setColorAt(0.25, halo);
  QColor h2 = halo;
  h2.setAlpha(70);
  g.setColorAt(0.5, h2);
  g.setColorAt(1, QColor(0, 0, 0, 0));
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawEllipse(c, r * 4, r * 4);
  p.restore();
}

// Gas giant bands.
void Bands(QPainter& p, QPointF c, double r, const std::vector<QColor>& colours, double tilt) {
  QPainterPath clip;
  clip.addEllipse(c, r, r);
  p.save();
  // Set before the transform, so the clip stays on the disc while the bands turn inside it.
  p.setClipPath(clip);
  p.translate(c);
  p.rotate(tilt);
  p.setPen(Qt::NoPen);
  const int n = static_cast<int>(colours.size());
  for (int i = 0; i < n; ++i) {
    p.setBrush(colours[static_cast<std::size_t>(i)]);
    // Band tops run from -r downwards in equal steps: with r 92 and 8 colours a band is 23 high
    // and the fourth starts at -23. An empty list skips the loop, so there is no division by zero.
    const double y0 = -r + 2 * r * i / n;
    // The extra unit makes neighbouring bands overlap, which hides seams when they are tilted.
    p.drawRect(QRectF(-r * 1.2, y0, r * 2.4, 2 * r / n + 1));
  }
  // Ends the tilt before the shading, so the light stays at the upper left however the bands lean.
  // It also drops the clip, which is why the clip is set again below.
  p.restore();
  QRadialGradient shade(c + QPointF(-0.4 * r, -0.4 * r), r * 1.8);
  shade.setColorAt(0, QColor(255, 255, 255, 40));
  shade.setColorAt(0.5, QColor(0, 0, 0, 20));
  shade.setColorAt(0.9, QColor(0, 0, 0, 210));
  shade.setColorAt(1, QColor(0, 0, 0, 250));
  p.save();
  p.setClipPath(clip);
  p.setPen(Qt::NoPen);
  p.setBrush(shade);
  p.drawEllipse(c, r, r);
  p.restore();
}

// The storm field: glowing clouds of violet dust and forks of lightning.
void Storm(QPainter& p, int w, int h, unsigned seed, int clouds, int bolts, double alpha = 1.0) {
  std::mt19937 rng(seed);
  std::uniform_real_distribution<double> ux(0, w), uy(0, h), u(0, 1);
  p.save();
  p.setPen(Qt::NoPen);
  for (int i = 0; i < clouds; ++i) {
    const QPointF c(ux(rng), uy(rng));
    // Cloud radii are 0.08 to 0.30 of the longer side, about 21 to 80 pixels on a page 266 wide.
    // Clouds overlap and their colours build up.
    const double r = (0.08 + u(rng) * 0.22) * std::max(w, h);
    QRadialGradient g(c, r);
    // The hue runs from 250 to 319, from blue-violet to pink.
    const int hue = 250 + static_cast<int>(u(rng) * 70);
    QColor col = QColor::fromHsv(hue % 360, 200, 200);
    // alpha scales the clouds and bolts alike; at 0.45 a cloud's centre has an opacity of 18 to 40
    // out of 255.
    col.setAlpha(static_cast<int>((40 + u(rng) * 50) * alpha));
    g.setColorAt(0, col);
    col.setAlpha(0);
    g.setColorAt(1, col);
    p.setBrush(g);
    p.drawEllipse(c, r, r);
  }
  for (int b = 0; b < bolts; ++b) {
    // Bolts start in the top 40 percent, leaving them room to run down.
    QPointF at(ux(rng), uy(rng) * 0.4);
    QPainterPath path(at);
    const double dir = u(rng) * 2 - 1;
    for (int s = 0; s < 9; ++s) {
      // dir gives the whole bolt one sideways lean, and the random part adds the jagged steps. A
      // step goes 7 to 16 down, so nine of them cover 63 to 144 pixels.
      at += QPointF(dir * 6 + (u(rng) - 0.5) * 16, 7 + u(rng) * 9);
      path.lineTo(at);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(170, 140, 255, static_cast<int>(110 * alpha)), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.setPen(QPen(QColor(240, 235, 255, static_cast<int>(230 * alpha)), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
  }
  p.restore();
}

// The Heavy Transport, seen from the side, nose to the right, about 200 units
// long around the origin (scale and place it with the painter).
struct ShipParts {
  // Callers fill this struct by position, as in ShipParts{true, true, true, false}. Changing the
  // order of the fields would silently change the pictures.
  bool engines = true;
  bool tank = true;
  // Has an effect only together with engines, since the flames are painted inside that branch.
  bool flame = false;
  // Adds burn marks at fixed spots, one of them on the tank, so the pages that set it keep the
  // tank as well.
  bool damaged = false;
};

// Builds the ship from tail to nose: engine block from x -88 to -62, tank to -6, spine to 56, then
// the head with its tip at 95. The parts meet at these numbers, so a change of length in one has
// to be carried through the next.
void HeavyTransport(QPainter& p, const ShipParts& parts) {
  p.save();
  p.setPen(QPen(QColor(20, 24, 30), 0.8));
  // Shades a box from top to bottom and leaves its gradient as the current brush, so whatever
  // follows has to set its own.
  auto hull = [&](QRectF r, QColor top, QColor bottom) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(0.5, top.darker(115));
    g.setColorAt(1, bottom);
    p.setBrush(g);
    p.drawRoundedRect(r, 3, 3);
  };
  // Ion engines at the back.
  if (parts.engines) {
    if (parts.flame) {
      // The gradient is fully clear at -160 while the flames end at -165, so their points fade out
      // softly.
      QLinearGradient f(-100, 0, -160, 0);
      f.setColorAt(0, QColor(200, 240, 255, 255));
      f.setColorAt(0.3, QColor(80, 160, 255, 200));
      f.setColorAt(1, QColor(40, 80, 255, 0));
      p.save();
      p.setPen(Qt::NoPen);
      p.setBrush(f);
      for (double y : {-13.0, 0.0, 13.0}) {
        QPainterPath fl;
        fl.moveTo(-100, y - 5);
        fl.lineTo(-165, y);
        fl.lineTo(-100, y + 5);
        fl.closeSubpath();
        p.drawPath(fl);
      }
      // Brings the outline pen back for the nozzles, which the flames had switched off.
      p.restore();
    }
    // The nozzles use the same three heights as the flames. They are painted before the engine
    // block, which covers their front ends.
    for (double y : {-13.0, 0.0, 13.0}) {
      QPainterPath bell;
      bell.moveTo(-86, y - 4);
      bell.lineTo(-100, y - 7);
      bell.lineTo(-100, y + 7);
      bell.lineTo(-86, y + 4);
      bell.closeSubpath();
      p.setBrush(QColor(110, 116, 128));
      p.drawPath(bell);
    }
    hull(QRectF(-88, -20, 26, 40), QColor(150, 156, 168), QColor(60, 64, 74));
  }
  // The fuel tank.
  if (parts.tank) hull(QRectF(-64, -17, 58, 34), QColor(212, 150, 86), QColor(110, 70, 36));
  // The spine with the sleeping decks.
  hull(QRectF(-6, -10, 62, 20), QColor(190, 196, 206), QColor(86, 92, 104));
  p.setBrush(QColor(120, 190, 230));
  // Six windows start at 0 and are 9.5 apart. The ring painted next covers x 24 to 34 and with it
  // the fourth window, at 28.5 to 33.5.
  for (int i = 0; i < 6; ++i) p.drawRect(QRectF(0 + i * 9.5, -4, 5, 3));
  // Cryo ring.
  hull(QRectF(24, -16, 10, 32), QColor(170, 176, 190), QColor(70, 74, 86));
  // The head: command module that lands.
  QPainterPath head;
  head.moveTo(56, -15);
  head.lineTo(86, -12);
  // The control point at 104 pulls the nose out to x 95, halfway between 86 and 104.
  head.quadTo(104, 0, 86, 12);
  head.lineTo(56, 15);
  head.closeSubpath();
  QLinearGradient hg(0, -15, 0, 15);
  hg.setColorAt(0, QColor(230, 232, 238));
  hg.setColorAt(1, QColor(96, 100, 112));
  p.setBrush(hg);
  p.drawPath(head);
  p.setBrush(QColor(255, 220, 120));
  p.drawRect(QRectF(78, -6, 6, 4));
  p.setBrush(QColor(36, 40, 48));
  p.drawRect(QRectF(62, -2, 14, 3));
  // ULSA stripe.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(40, 90, 200));
  p.drawRect(QRectF(58, 6, 22, 3));
  if (parts.damaged) {
    p.setBrush(QColor(20, 20, 20, 200));
    p.drawEllipse(QPointF(20, -6), 5, 3);
    p.drawEllipse(QPointF(-30, 8), 7, 4);
    p.setBrush(QColor(255, 140, 40, 200));
    p.drawEllipse(QPointF(20, -6), 2, 1.5);
  }
  p.restore();
}

// Drawn around the origin at about 60 units wide, for the caller to place and scale.
void Probe(QPainter& p) {
  p.save();
  p.setPen(QPen(QColor(30, 30, 30), 0.6));
  p.setBrush(QColor(200, 170, 80));
  p.drawRect(QRectF(-8, -6, 16, 12));
  p.setBrush(QColor(60, 80, 160));
  p.drawRect(QRectF(-30, -3, 20, 6));
  p.drawRect(QRectF(10, -3, 20, 6));
  p.setPen(QPen(QColor(90, 110, 200), 0.5));
  for (int i = 1; i < 4; ++i) {
    // Three lines at steps of 5 divide each 20-unit panel into four cells.
    p.drawLine(QPointF(-30 + i * 5, -3), QPointF(-30 + i * 5, 3));
    p.drawLine(QPointF(10 + i * 5, -3), QPointF(10 + i * 5, 3));
  }
  p.setPen(QPen(QColor(220, 220, 220), 0.8));
  p.setBrush(QColor(230, 230, 230));
  // The negative span sweeps clockwise, which keeps the lower half of the ellipse: a dish open at
  // the top.
  p.drawChord(QRectF(-7, -18, 14, 10), 0, -180 * 16);
  p.drawLine(QPointF(0, -12), QPointF(0, -22));
  p.restore();
}

void Caption(QPainter& p, QRectF r, const QString& text, const QFont& f, QColor c, int flags = Qt::AlignCenter) {
  p.save();
  p.setFont(f);
  // The first pass is a dark copy shifted by 1.5 pixels, which keeps the text readable over stars
  // and clouds.
  p.setPen(QColor(0, 0, 0, 160));
  p.drawText(r.translated(1.5, 1.5), flags, text);
  p.setPen(c);
  p.drawText(r, flags, text);
  p.restore();
}

void Night(QPainter& p, int w, int h, QColor top = QColor(2, 2, 10), QColor bottom = QColor(6, 4, 22)) {
  QLinearGradient g(0, 0, 0, h);
  g.setColorAt(0, top);
  g.setColorAt(1, bottom);
  // Opaque over the whole picture, so it must come before anything else.
  p.fillRect(0, 0, w, h, g);
}

// --- the slides -------------------------------------------------------------------------

// The project's emblem: a star with a tilted orbit and a planet on it.
void Emblem(QPainter& p, QPointF c, double r) {
  Sun(p, c, r * 0.22, QColor(255, 250, 220), QColor(255, 190, 80));
  p.save();
  p.translate(c);
  p.rotate(-18);
  for (int i = 0; i < 3; ++i) {
    // The inner ring is the thickest and strongest; the outer two fall from opacity 220 to 160 and
    // 100.
    p.setPen(QPen(QColor(120, 170, 255, 220 - i * 60), 2.2 - i * 0.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(0, 0), r * (1.0 + i * 0.16), r * (0.36 + i * 0.06));
  }
  p.restore();
  // The tilt has been undone by now, so the place is worked out in plain picture coordinates.
  // Negative angles go up: with r 120 the planet sits about 97 right of the centre and 37 above
  // it.
  const QPointF planet = c + QPointF(std::cos(-0.6) * r * 0.98, std::sin(-0.6) * r * 0.55);
  Sphere(p, planet, r * 0.12, QColor(80, 150, 220), QColor(10, 30, 70));
}

KV_PICTURE_SET(startup_slides) {
  kvgen::Add("Container", "startupPublisher", 407, 407, [](QPainter& p, int w, int h) {
    Night(p, w, h, QColor(0, 0, 0), QColor(0, 0, 8));
    Stars(p, w, h, 11, 140, 200);
    Emblem(p, QPointF(w / 2.0, 170), 120);
    Caption(p, QRectF(0, 292, w, 44), "KALVORIS PROJECT", Font("Liberation Sans", 34, true), QColor(235, 240, 255));
    p.setPen(QPen(QColor(120, 170, 255), 1.5));
    // The rule at y 340 fits between the two captions, whose boxes end at 336 and start at 346.
    p.drawLine(QPointF(70, 340), QPointF(w - 70, 340));
    Caption(p, QRectF(0, 346, w, 30), "presents", Font("Liberation Serif", 20, false, true), QColor(170, 190, 230));
  });

  kvgen::Add("Container", "startupPublisher2", 640, 400, [](QPainter& p, int w, int h) {
    Night(p, w, h, QColor(0, 0, 0), QColor(4, 8, 26));
    Stars(p, w, h, 12, 220, 230);
    // A planet's limb rising at the bottom, with its dawn.
    const QPointF c(w / 2.0, h + 520);
    Glow(p, c, 600, QColor(90, 170, 255), 26);
    Sphere(p, c, 600, QColor(40, 90, 160), QColor(4, 12, 30), QPointF(0, -0.9));
    // Patch centres reach no higher than 0.8 of the radius, here y 440, so only the tops of the
    // larger patches come into view.
    Surface(p, c, 600, 5, QColor(50, 110, 60, 140), QColor(230, 240, 255, 90), 40);
    // At y 318 this sits right on the limb, and it is painted after the planet so that its light
    // spills over the edge.
    Sun(p, QPointF(w / 2.0, h - 82), 9, QColor(255, 255, 240), QColor(160, 210, 255));
    Caption(p, QRectF(0, 70, w, 30), "in association with", Font("Liberation Serif", 22, false, true), QColor(180, 200, 235));
    Caption(p, QRectF(0, 112, w, 64), "THE KALVORIS COMMUNITY", Font("Liberation Sans", 44, true), QColor(240, 244, 255));
    Caption(p, QRectF(0, 178, w, 30), "players, writers and tinkerers of the Kalvoris Project",
            Font("Liberation Sans", 17), QColor(150, 180, 230));
  });

  kvgen::Add("Container", "startupMaker", 500, 375, [](QPainter& p, int w, int h) {
    p.fillRect(0, 0, w, h, Qt::black);
    // A large "K" drawn from orbit lines.
    p.save();
    p.translate(w / 2.0, 150);
    QPainterPath k;
    // The letter is made of three separate open strokes, so one path can be drawn again with
    // different pens.
    k.moveTo(-60, -90);
    k.lineTo(-60, 90);
    k.moveTo(-52, 6);
    k.lineTo(58, -90);
    k.moveTo(-20, -22);
    k.lineTo(62, 90);
    // Runs from the widest, faintest pen to the narrowest, strongest one: 24 wide at opacity 60
    // down to 4 wide at 240. In the other order the wide strokes would veil the narrow ones.
    for (int i = 4; i >= 0; --i) {
      p.setPen(QPen(QColor(40 + i * 30, 110 + i * 25, 255, 60 + (4 - i) * 45), 4 + i * 5, Qt::SolidLine, Qt::RoundCap));
      p.drawPath(k);
    }
    p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(k);
    p.setPen(QPen(QColor(255, 200, 90, 200), 2));
    p.setBrush(Qt::NoBrush);
    // Turned only after the letter is done, so just the orbit is tilted.
    p.rotate(-15);
    p.drawEllipse(QPointF(0, 0), 150, 42);
    p.restore();
    // Placed in picture coordinates, near the right end of the tilted orbit at about (395, 111).
    Sun(p, QPointF(w / 2.0 + 138, 112), 4, QColor(255, 250, 230), QColor(255, 200, 90));
    Caption(p, QRectF(0, 262, w, 46), "KALVORIS TEAM", Font("Liberation Sans", 38, true), QColor(240, 244, 255));
    Caption(p, QRectF(0, 312, w, 28), "a game made by the Kalvoris Project", Font("Liberation Sans", 18), QColor(150, 180, 230));
  });

  kvgen::Add("Container", "startupTitle", 640, 480, [](QPainter& p, int w, int h) {
    Night(p, w, h, QColor(0, 0, 4), QColor(10, 4, 26));
    // No bolts and less than half strength, as a faint haze. The stars come afterwards and shine
    // through it.
    Storm(p, w, h, 31, 10, 0, 0.45);
    Stars(p, w, h, 13, 420);
    Sun(p, QPointF(46, 34), 11);
    // Salamis below, with its thin blue air.
    const QPointF c(430, 700);
    Glow(p, c, 330, QColor(110, 180, 255), 18);
    Sphere(p, c, 330, QColor(70, 130, 190), QColor(6, 16, 40), QPointF(-0.5, -0.8));
    Surface(p, c, 330, 21, QColor(90, 140, 70, 200), QColor(240, 245, 255, 120), 60);
    // A moon.
    Sphere(p, QPointF(580, 262), 24, QColor(170, 160, 150), QColor(30, 26, 24));
    // The Heavy Transport arriving.
    p.save();
    p.translate(300, 300);
    p.rotate(-12);
    p.scale(1.05, 1.05);
    HeavyTransport(p, ShipParts{true, true, true, false});
    p.restore();
    // The title.
    QFont tf = Font("Liberation Sans", 96, true);
    // The spacing has to be set before addText, which fixes the letter shapes into the path.
    tf.setLetterSpacing(QFont::AbsoluteSpacing, 6);
    QPainterPath title;
    // Text turned into a path can have an outline and a gradient fill, which the title needs.
    title.addText(0, 0, tf, "KALVORIS");
    const QRectF b = title.boundingRect();
    // Centres the inked shape and puts the baseline at y 168. Subtracting b.left() removes the gap
    // before the first letter: with a width of 560 and a left of 7, the shift is 40 - 7 = 33 and
    // the ink starts at 40.
    title.translate((w - b.width()) / 2 - b.left(), 168);
    QLinearGradient mg(0, 168 - b.height(), 0, 168);
    mg.setColorAt(0, QColor(255, 255, 255));
    // The quick change from light to dark between 0.45 and 0.55 gives the letters a metallic
    // horizon.
    mg.setColorAt(0.45, QColor(170, 196, 230));
    mg.setColorAt(0.55, QColor(70, 96, 140));
    mg.setColorAt(1, QColor(200, 220, 250));
    p.save();
    p.setPen(QPen(QColor(0, 0, 0, 180), 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(title.translated(3, 4));
    p.setPen(QPen(QColor(30, 60, 140), 2.5));
    p.setBrush(mg);
    p.drawPath(title);
    p.restore();
    Caption(p, QRectF(0, 180, w, 30), "COLONIES OF A DISTANT STAR", Font("Liberation Sans", 20, true), QColor(255, 210, 120));
  });
}

// --- the intro story ---------------------------------------------------------------------

KV_PICTURE_SET(startup_story) {
  // Many positions in the pages below are plain numbers made for this size, so a change here would
  // not rescale them.
  constexpr int W = 266, H = 200;

  // 1: Terra, grey and brown under smog, beside a failing Mars.
  kvgen::Add("Container", "storyPage1", W, H, [](QPainter& p, int w, int h) {
    Night(p, w, h);
    Stars(p, w, h, 101, 90);
    const QPointF c(120, 112);
    Glow(p, c, 74, QColor(150, 130, 90), 8);
    Sphere(p, c, 74, QColor(120, 112, 90), QColor(20, 18, 12));
    Surface(p, c, 74, 7, QColor(90, 70, 40, 220), QColor(170, 160, 120, 150), 40);
    // Smog veils.
    QPainterPath clip;
    // Surface has already dropped its own clip, so the veils need a new one; they are wider than
    // the planet and would run out into space.
    clip.addEllipse(c, 74, 74);
    p.save();
    p.setClipPath(clip);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 6; ++i) {
      p.setBrush(QColor(140, 130, 100, 60));
      p.drawRect(QRectF(30, 60 + i * 18, 200, 7));
    }
    p.restore();
    Sphere(p, QPointF(222, 44), 17, QColor(170, 80, 50), QColor(30, 10, 6));
    p.setPen(QPen(QColor(80, 30, 20, 200), 1.2));
    p.drawLine(QPointF(214, 38), QPointF(228, 50));
    p.drawLine(QPointF(218, 52), QPointF(231, 40));
  });

  // 2: the AASA probe before the storm field and the stars behind it.
  kvgen::Add("Container", "storyPage2", W, H, [](QPainter& p, int w, int h) {
    Night(p, w, h);
    Stars(p, w, h, 102, 120);
    // Painted over the stars, which it veils. The three suns come later and stay bright.
    Storm(p, w, h, 7, 16, 3, 1.0);
    Sun(p, QPointF(200, 70), 3, QColor(255, 250, 220), QColor(255, 220, 150));
    Sun(p, QPointF(226, 118), 2, QColor(220, 230, 255), QColor(140, 170, 255));
    Sun(p, QPointF(168, 130), 2, QColor(255, 220, 200), QColor(255, 140, 100));
    p.save();
    p.translate(62, 150);
    p.rotate(-20);
    p.scale(1.4, 1.4);
    Probe(p);
    p.restore();
    p.setPen(QPen(QColor(255, 255, 255, 120), 1, Qt::DashLine));
    // The dashed line leads from beside the probe to the edge of the first sun at (200, 70).
    p.drawLine(QPointF(80, 140), QPointF(196, 74));
  });

  // 3: Kalvoris, a sun like ours, inside the field.
  kvgen::Add("Container", "storyPage3", W, H, [](QPainter& p, int w, int h) {
    Night(p, w, h);
    Storm(p, w, h, 9, 14, 2, 0.8);
    // One rectangle serves both Stars and Caption, so no star ends up behind the name.
    const QRectF caption(0, h - 26, w, 20);
    Stars(p, w, h, 103, 70, 255, caption);
    Sun(p, QPointF(w / 2.0, h / 2.0), 20);
    Caption(p, caption, "Kalvoris", Font("Liberation Sans", 13, true), QColor(255, 220, 150));
  });

  // 4: Salamis, a planet like Terra.
  kvgen::Add("Container", "storyPage4", W, H, [](QPainter& p, int w, int h) {
    Night(p, w, h);
    Stars(p, w, h, 104, 110);
    Sun(p, QPointF(24, 22), 6);
    const QPointF c(150, 112);
    Glow(p, c, 72, QColor(110, 180, 255), 9);
    Sphere(p, c, 72, QColor(50, 110, 190), QColor(4, 14, 40));
    Surface(p, c, 72, 44, QColor(70, 140, 60, 230), QColor(245, 248, 255, 170), 36);
  });

  // 5: three ships built side by side in orbit: the space race.
  kvgen::Add("Container", "storyPage5", W, H, [](QPainter& p, int w, int h) {
    Night(p, w, h);
    Stars(p, w, h, 105, 90);
    const QPointF c(133, 330);
    Glow(p, c, 200, QColor(120, 170, 220), 10);
    Sphere(p, c, 200, QColor(90, 110, 120), QColor(10, 14, 16), QPointF(0, -0.9));
    // Indexed by the same i as the ships, so the order of the colours follows the rows from top to
    // bottom.
    const QColor flags[3] = {QColor(200, 40, 40), QColor(230, 200, 40), QColor(40, 90, 200)};
    for (int i = 0; i < 3; ++i) {
      p.save();
      // Rows are 44 apart. At scale 0.62 a scaffold is about 32 high, which leaves a gap of 12
      // between them.
      p.translate(133, 44 + i * 44);
      p.scale(0.62, 0.62);
      // Scaffolding around each hull.
      p.setPen(QPen(QColor(120, 120, 130), 1));
      for (int x = -100; x <= 100; x += 20) p.drawLine(QPointF(x, -26), QPointF(x, 26));
      p.drawLine(QPointF(-100, -26), QPointF(100, -26));
      p.drawLine(QPointF(-100, 26), QPointF(100, 26));
      // The first ship lacks its engines, the second its tank, and the third is complete. The hull
      // goes over the scaffolding drawn before it.
      HeavyTransport(p, ShipParts{i != 0, i != 1, false, false});
      p.setPen(Qt::NoPen);
      p.setBrush(flags[i]);
      p.drawRect(QRectF(-118, -12, 10, 24));
      p.restore();
    }
  });

  // 6: the ULSA Heavy Transport in its dock, the best of the three.
  kvgen::Add("Container", "storyPage6", W, H, [](QPainter& p, int w, int h) {
    Night(p, w, h, QColor(6, 8, 16), QColor(14, 16, 30));
    const QRectF caption(0, 168, w, 24);
    Stars(p, w, h, 106, 60, 255, caption);
    // The dock's frame.
    p.setPen(QPen(QColor(90, 96, 110), 3));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(12, 40, 242, 120));
    p.setPen(QPen(QColor(70, 76, 90), 1.5));
    // Steps of 22 from 12 land exactly on 254, the right side of the frame.
    for (int x = 12; x <= 254; x += 22) p.drawLine(QPointF(x, 40), QPointF(x, 160));
    for (int i = 0; i < 6; ++i) {
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(255, 230, 150, 200));
      p.drawEllipse(QPointF(22 + i * 44, 44), 2.5, 2.5);
      p.drawEllipse(QPointF(22 + i * 44, 156), 2.5, 2.5);
    }
    p.save();
    p.translate(140, 100);
    // At this scale the ship covers about x 35 to 240, within the frame from 12 to 254.
    p.scale(1.05, 1.05);
    HeavyTransport(p, ShipParts{true, true, false, false});
    p.restore();
    Caption(p, caption, "ULSA Heavy Transport", Font("Liberation Sans", 13, true), QColor(140, 180, 255));
  });

  // 7: the ion engines fire; the ship leaves Terra.
  kvgen::Add("Container", "storyPage7", W, H, [](QPainter& p, int w, int h) {
    Night(p, w, h);
    Stars(p, w, h, 107, 110);
    // The same colours as Terra on the first page, so keep the two alike. The light comes from the
    // upper right here, the side where the ship is.
    Sphere(p, QPointF(20, 200), 90, QColor(120, 112, 90), QColor(20, 18, 12), QPointF(0.5, -0.7));
    p.save();
    p.translate(158, 92);
    p.rotate(-14);
    p.scale(0.9, 0.9);
    // Painted after the planet because the exhaust reaches back across its disc.
    HeavyTransport(p, ShipParts{true, true, true, false});
    p.restore();
  });

  // 8: the storm field strikes the ship.
  kvgen::Add("Container", "storyPage8", W, H, [](QPainter& p, int w, int h) {
    Night(p, w, h, QColor(10, 0, 20), QColor(26, 6, 40));
    Storm(p, w, h, 81, 18, 6, 1.0);
    Stars(p, w, h, 108, 30);
    p.save();
    p.translate(136, 112);
    p.rotate(8);
    p.scale(0.95, 0.95);
    HeavyTransport(p, ShipParts{true, true, false, true});
    p.restore();
    // A strike on the hull.
    p.setPen(QPen(QColor(240, 235, 255), 1.6));
    // The bolt ends at (155, 104), just above the burn mark that the turned and scaled ship shows
    // near (156, 109). Moving the ship means moving this point.
    p.drawPolyline(QPolygonF({QPointF(150, 0), QPointF(142, 30), QPointF(156, 52), QPointF(146, 80), QPointF(155, 104)}));
  });

  // 9: Kalvoris reached; the gas giant Theseus.
  kvgen::Add("Container", "storyPage9", W, H, [](QPainter& p, int w, int h) {
    Night(p, w, h);
    Stars(p, w, h, 109, 100);
    Sun(p, QPointF(240, 26), 7);
    const QPointF c(78, 120);
    Bands(p, c, 92,
          {QColor(210, 180, 130), QColor(180, 130, 90), QColor(225, 200, 160), QColor(160, 110, 70),
           QColor(215, 185, 140), QColor(190, 150, 100), QColor(230, 210, 170), QColor(170, 120, 80)},
          -14);
    p.save();
    p.translate(200, 130);
    p.rotate(-4);
    p.scale(0.5, 0.5);
    // The engines burn again, and the damage from the page before is still there.
    HeavyTransport(p, ShipParts{true, true, true, true});
    p.restore();
  });

  // 10: in orbit around Salamis; the engines and the tank cast off.
  kvgen::Add("Container", "storyPage10", W, H, [](QPainter& p, int w, int h) {
    Night(p, w, h);
    Stars(p, w, h, 110, 80);
    const QPointF c(133, 360);
    Glow(p, c, 230, QColor(110, 180, 255), 12);
    Sphere(p, c, 230, QColor(50, 110, 190), QColor(4, 14, 40), QPointF(0, -0.9));
    Surface(p, c, 230, 45, QColor(70, 140, 60, 230), QColor(245, 248, 255, 170), 50);
    // The front of the ship goes on...
    p.save();
    p.translate(140, 74);
    p.rotate(4);
    p.scale(0.8, 0.8);
    // Without engines and tank, the spine, ring and head remain.
    HeavyTransport(p, ShipParts{false, false, false, false});
    p.restore();
    // ...the tank and the engines drift away, tumbling.
    p.save();
    p.translate(56, 58);
    p.rotate(-28);
    p.scale(0.7, 0.7);
    p.setPen(QPen(QColor(20, 24, 30), 0.8));
    QLinearGradient tg(0, -17, 0, 17);
    tg.setColorAt(0, QColor(212, 150, 86));
    tg.setColorAt(1, QColor(110, 70, 36));
    p.setBrush(tg);
    // The tank again, with the size and colours it has in HeavyTransport (58 x 34) but centred on
    // the origin so that it turns about its middle. A change there needs one here.
    p.drawRoundedRect(QRectF(-29, -17, 58, 34), 3, 3);
    p.restore();
    p.save();
    p.translate(30, 104);
    p.rotate(40);
    p.scale(0.7, 0.7);
    QLinearGradient eg(0, -20, 0, 20);
    eg.setColorAt(0, QColor(150, 156, 168));
    eg.setColorAt(1, QColor(60, 64, 74));
    p.setPen(QPen(QColor(20, 24, 30), 0.8));
    p.setBrush(eg);
    // The engine block in the same way, 26 x 40 as on the ship, with the nozzles simplified to
    // boxes at the same three heights.
    p.drawRoundedRect(QRectF(-13, -20, 26, 40), 3, 3);
    p.setBrush(QColor(110, 116, 128));
    for (double y : {-13.0, 0.0, 13.0}) p.drawRect(QRectF(-22, y - 5, 9, 10));
    p.restore();
  });

  // 11: the head has landed: the command center of Plymouth on Salamis.
  kvgen::Add("Container", "storyPage11", W, H, [](QPainter& p, int w, int h) {
    QLinearGradient sky(0, 0, 0, 130);
    sky.setColorAt(0, QColor(30, 60, 130));
    sky.setColorAt(1, QColor(150, 180, 220));
    p.fillRect(0, 0, w, 130, sky);
    Sun(p, QPointF(210, 38), 8, QColor(255, 255, 240), QColor(255, 230, 170));
    // Far hills.
    QPainterPath hills;
    hills.moveTo(0, 120);
    // Two waves of different length make the ridge uneven. It stays between y 99 and 125, above
    // the ground's edge at 130, so no sky shows in between. Steps of 19 end exactly at the width
    // of 266.
    for (int x = 0; x <= w; x += 19) hills.lineTo(x, 112 + 8 * std::sin(x * 0.05) + 5 * std::sin(x * 0.17));
    hills.lineTo(w, 200);
    hills.lineTo(0, 200);
    hills.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 110, 90));
    p.drawPath(hills);
    // The ground.
    QLinearGradient gr(0, 128, 0, h);
    gr.setColorAt(0, QColor(120, 130, 80));
    gr.setColorAt(1, QColor(70, 80, 44));
    p.setBrush(gr);
    p.drawRect(QRectF(0, 130, w, h - 130));
    // The landed head, upright on its legs: the command center.
    p.save();
    // The origin is the base of the landed head, and the flag is placed from it too, so the whole
    // group moves together.
    p.translate(120, 150);
    p.setPen(QPen(QColor(40, 40, 48), 1));
    p.setBrush(QColor(80, 84, 96));
    // The legs come before the head, which covers their upper ends.
    p.drawPolygon(QPolygonF({QPointF(-34, 16), QPointF(-26, -4), QPointF(-22, -4), QPointF(-28, 16)}));
    p.drawPolygon(QPolygonF({QPointF(34, 16), QPointF(26, -4), QPointF(22, -4), QPointF(28, 16)}));
    QPainterPath head;
    head.moveTo(-26, 4);
    head.lineTo(-22, -40);
    head.quadTo(0, -70, 22, -40);
    head.lineTo(26, 4);
    head.closeSubpath();
    // The shading runs from side to side here, brightest left of the middle, which makes the
    // standing hull look round.
    QLinearGradient hg(-26, 0, 26, 0);
    hg.setColorAt(0, QColor(110, 114, 126));
    hg.setColorAt(0.4, QColor(235, 236, 242));
    hg.setColorAt(1, QColor(120, 124, 136));
    p.setBrush(hg);
    p.drawPath(head);
    p.setBrush(QColor(255, 220, 120));
    // The windows start at -14, -3 and 8 and are 6 wide, so the row is centred between -14 and 14.
    for (int i = 0; i < 3; ++i) p.drawRect(QRectF(-14 + i * 11, -30, 6, 5));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 90, 200));
    p.drawRect(QRectF(-22, -14, 44, 4));
    // The flag of the colony.
    p.setPen(QPen(QColor(60, 60, 60), 1.2));
    p.drawLine(QPointF(48, 18), QPointF(48, -32));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 90, 200));
    p.drawRect(QRectF(48, -32, 20, 12));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(58, -26), 3, 3);
    p.restore();
    Caption(p, QRectF(0, 176, w, 20), "Plymouth", Font("Liberation Sans", 13, true), QColor(255, 255, 230));
  });
}

}  // namespace
