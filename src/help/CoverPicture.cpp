/*
 * Paints the cover and the window icon with vector drawing, gradients and a repeatable number
 * sequence. CoverPicture layers the scene from back to front: sky, orbits, sun, planet, moon and
 * last the title, so this call order decides what hides what. The helpers share one QPainter and
 * set the pen and brush they need, because the previous helper leaves its own behind. HelpIcon
 * reuses the sun alone.
 */
#include "help/CoverPicture.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "help/HelpFont.h"

namespace kv::help {
namespace {

// A fixed little generator, so that the star field is the same every time.
class StarSeed {
 public:
  explicit StarSeed(std::uint32_t seed) : state_(seed) {}
  // A linear congruential step that wraps at 32 bits by unsigned arithmetic. The shift keeps the
  // upper 24 bits, and dividing by 2 to the 24th gives a value from 0 up to, but not including, 1.
  double Next() {
    state_ = state_ * 1664525u + 1013904223u;
    return static_cast<double>(state_ >> 8) / static_cast<double>(1u << 24);
  }

 private:
  std::uint32_t state_;
};

void PaintSky(QPainter& p, int w, int h) {
  QLinearGradient sky(0, 0, w * 0.3, h);
  sky.setColorAt(0.0, QColor(8, 10, 34));
  sky.setColorAt(0.55, QColor(3, 4, 16));
  sky.setColorAt(1.0, QColor(14, 6, 30));
  p.fillRect(0, 0, w, h, sky);

  // A faint band of the galaxy across the sky.
  QRadialGradient haze(w * 0.62, h * 0.30, w * 0.55);
  haze.setColorAt(0.0, QColor(70, 60, 120, 70));
  haze.setColorAt(1.0, QColor(0, 0, 0, 0));
  p.fillRect(0, 0, w, h, haze);

  // A star takes four draws in the order x, y, brightness, tint. One more or one fewer draw in the
  // loop would move the stars after it.
  StarSeed seed(0x4b616c76u);  // "Kalv"
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 230; ++i) {
    const double x = seed.Next() * w;
    const double y = seed.Next() * h;
    const double bright = seed.Next();
    // Brightness stays below 1, so the alpha runs from 90 to 254 and fits a colour channel.
    const int a = 90 + static_cast<int>(bright * 165);
    const double tint = seed.Next();
    QColor c = tint < 0.15 ? QColor(255, 220, 190, a) : tint < 0.3 ? QColor(190, 210, 255, a)
                                                                   : QColor(255, 255, 255, a);
    p.setBrush(c);
    const double r = bright > 0.93 ? 1.3 : bright > 0.6 ? 0.9 : 0.6;
    p.drawEllipse(QPointF(x, y), r, r);
    // On the 343-high cover the glints stop at y 268. The pen is switched off again afterwards, or
    // later stars would get outlines.
    if (bright > 0.975 && y < h - 75) {  // a few bright stars with glints, none behind the title
      p.setPen(QPen(QColor(255, 255, 255, 120), 0.8));
      p.drawLine(QPointF(x - 4, y), QPointF(x + 4, y));
      p.drawLine(QPointF(x, y - 4), QPointF(x, y + 4));
      p.setPen(Qt::NoPen);
    }
  }
}

void PaintSun(QPainter& p, QPointF c, double r) {
  // The glow reaches 3.2 times the radius: 96 pixels for the cover's sun of 30. It fades to alpha
  // 0 at that edge, so no rim shows.
  QRadialGradient corona(c, r * 3.2);
  corona.setColorAt(0.0, QColor(255, 240, 170, 200));
  corona.setColorAt(0.3, QColor(255, 190, 60, 90));
  corona.setColorAt(1.0, QColor(255, 120, 0, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(corona);
  p.drawEllipse(c, r * 3.2, r * 3.2);

  QRadialGradient disc(c - QPointF(r * 0.25, r * 0.25), r * 1.1);
  disc.setColorAt(0.0, QColor(255, 255, 235));
  disc.setColorAt(0.45, QColor(255, 236, 120));
  disc.setColorAt(1.0, QColor(250, 160, 30));
  p.setBrush(disc);
  p.drawEllipse(c, r, r);
}

void PaintOrbits(QPainter& p, QPointF sun) {
  p.setBrush(Qt::NoBrush);
  const double radii[] = {70, 120, 185, 265, 360};
  for (double rx : radii) {
    p.setPen(QPen(QColor(120, 150, 220, 55), 1.0));
    // The height is 0.42 of the width, which makes the circles look tilted: 360 across gives 151.2
    // down.
    p.drawEllipse(sun, rx, rx * 0.42);
  }
}

void PaintSalamis(QPainter& p, QPointF c, double r) {
  // The dead home planet: grey-brown and cratered, lit from the sun at the
  // upper left.
  QRadialGradient body(c - QPointF(r * 0.45, r * 0.45), r * 1.6);
  body.setColorAt(0.0, QColor(214, 190, 158));
  body.setColorAt(0.45, QColor(150, 118, 92));
  body.setColorAt(0.8, QColor(60, 44, 40));
  body.setColorAt(1.0, QColor(18, 12, 16));
  p.setPen(Qt::NoPen);
  p.setBrush(body);
  p.drawEllipse(c, r, r);

  QPainterPath disc;
  disc.addEllipse(c, r, r);
  p.save();
  // A crater centre lies up to 0.85 r out and its radius can reach 2 + 0.12 r. For r 62 that is
  // 52.7 + 9.44, just past the edge, so the clip trims it; restore lifts the clip before the rim
  // is drawn.
  p.setClipPath(disc);
  StarSeed seed(0x53616c61u);  // "Sala"
  for (int i = 0; i < 16; ++i) {
    const double a = seed.Next() * 2.0 * std::numbers::pi;
    // The square root spreads the craters evenly over the disc's area; a plain draw would crowd
    // them at the centre.
    const double d = std::sqrt(seed.Next()) * r * 0.85;
    const QPointF at = c + QPointF(std::cos(a) * d, std::sin(a) * d);
    const double cr = 2.0 + seed.Next() * r * 0.12;
    // A crater: a shadowed bowl with its far rim catching the light.
    const QRectF bowl(at.x() - cr, at.y() - cr * 0.8, 2 * cr, 1.6 * cr);
    QRadialGradient inside(at - QPointF(cr * 0.3, cr * 0.3), cr * 1.2);
    inside.setColorAt(0.0, QColor(60, 44, 38, 150));
    inside.setColorAt(1.0, QColor(120, 95, 75, 40));
    p.setPen(Qt::NoPen);
    p.setBrush(inside);
    p.drawEllipse(bowl);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(240, 220, 190, 110), 1.0));
    // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock: this
    // one runs from 200 to 360 degrees, along the lower side.
    p.drawArc(bowl, 200 * 16, 160 * 16);
    p.setPen(Qt::NoPen);
  }
  // The night side.
  QLinearGradient night(c - QPointF(r, r), c + QPointF(r, r));
  night.setColorAt(0.0, QColor(0, 0, 0, 0));
  night.setColorAt(0.6, QColor(0, 0, 0, 40));
  night.setColorAt(1.0, QColor(0, 0, 10, 200));
  p.setBrush(night);
  p.drawEllipse(c, r, r);
  p.restore();

  // A thin rim of light.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(255, 220, 170, 70), 1.5));
  p.drawArc(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 100 * 16, 110 * 16);
}

void PaintMoon(QPainter& p, QPointF c, double r) {
  QRadialGradient g(c - QPointF(r * 0.4, r * 0.4), r * 1.5);
  g.setColorAt(0.0, QColor(200, 205, 215));
  g.setColorAt(0.7, QColor(80, 86, 100));
  g.setColorAt(1.0, QColor(15, 15, 25));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawEllipse(c, r, r);
}

void PaintTitle(QPainter& p, int w, int h) {
  QFont title = HelpFont("Arial", 33, true);
  title.setLetterSpacing(QFont::AbsoluteSpacing, 5);
  QPainterPath path;
  path.addText(0, 0, title, "KALVORIS");
  const QRectF box = path.boundingRect();
  // Glyph outlines need not start at 0, so the box's own left and bottom are subtracted. The
  // letters end up centred, with their lowest point at h - 62.
  path.translate((w - box.width()) / 2.0 - box.left(), h - 62 - box.bottom());

  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 150));
  p.drawPath(path.translated(2, 3));
  QLinearGradient gold(0, path.boundingRect().top(), 0, path.boundingRect().bottom());
  gold.setColorAt(0.0, QColor(255, 246, 200));
  gold.setColorAt(0.5, QColor(250, 200, 80));
  gold.setColorAt(1.0, QColor(190, 110, 30));
  p.setBrush(gold);
  p.setPen(QPen(QColor(90, 40, 10), 1.0));
  p.drawPath(path);

  p.setPen(QColor(190, 210, 255));
  p.setFont(HelpFont("Arial", 12, false));
  // This band spans h - 52 to h - 30, where the next line's band begins, so the two texts do not
  // overlap.
  p.drawText(QRectF(0, h - 52, w, 22), Qt::AlignHCenter | Qt::AlignVCenter, "The Player's Manual");
  p.setPen(QColor(130, 150, 200));
  p.setFont(HelpFont("Arial", 8.25, false));
  p.drawText(QRectF(0, h - 30, w, 18), Qt::AlignHCenter | Qt::AlignVCenter,
             "Colonies \u2022 Research \u2022 Exploration \u2022 Diplomacy \u2022 War");
}

}  // namespace

QPixmap CoverPicture() {
  const int w = kCoverSize.width();
  const int h = kCoverSize.height();
  // Drawn for the screen's device pixel ratio: as sharp on a 2x screen.
  const auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
  const qreal dpr = app ? app->devicePixelRatio() : 1.0;
  // At a ratio of 2 the pixmap holds 830 by 686 pixels, while the painter still works in 415 by
  // 343 units.
  QPixmap pm(QSize(w, h) * dpr);
  pm.setDevicePixelRatio(dpr);
  pm.fill(Qt::black);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  PaintSky(p, w, h);
  const QPointF sun(62, 58);
  PaintOrbits(p, sun);
  PaintSun(p, sun, 30);
  PaintSalamis(p, QPointF(305, 150), 62);
  PaintMoon(p, QPointF(208, 92), 9);
  PaintTitle(p, w, h);
  p.end();
  return pm;
}

QPixmap HelpIcon(int size) {
  QPixmap pm(size, size);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  // For size 32 the disc has radius 9.6 and the glow 30.7, so the pixmap's edges cut the glow off.
  PaintSun(p, QPointF(size / 2.0, size / 2.0), size * 0.3);
  p.end();
  return pm;
}

}  // namespace kv::help
