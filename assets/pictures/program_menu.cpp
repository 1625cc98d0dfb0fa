// The main menu's title artwork (285 x 313): the Kalvoris star rising over the
// rim of Salamis, the game's name above, room for the nine buttons below.
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>

#include "PictureGen.h"

namespace {
void Stars(QPainter& p, int w, int h, int count, quint32 seed) {
  QRandomGenerator rng(seed);
  p.setPen(Qt::NoPen);
  for (int i = 0; i < count; ++i) {
    const double x = rng.bounded(w), y = rng.bounded(h);
    const int b = 120 + rng.bounded(136);
    const double r = rng.bounded(10) == 0 ? 1.1 : 0.55;
    p.setBrush(QColor(b, b, std::min(255, b + 20)));
    p.drawEllipse(QPointF(x, y), r, r);
  }
}
}  // namespace

KV_PICTURE_SET(program_menu) {
  kvgen::Add("Container2", "picMainMenu", 285, 313, [](QPainter& p, int w, int h) {
    p.fillRect(0, 0, w, h, Qt::black);
    Stars(p, w, 205, 160, 7);

    // The star, low on the horizon, with its glow.
    const QPointF sun(200, 150);
    QRadialGradient glow(sun, 90);
    glow.setColorAt(0, QColor(255, 240, 200, 230));
    glow.setColorAt(0.12, QColor(255, 200, 110, 160));
    glow.setColorAt(0.45, QColor(200, 90, 30, 50));
    glow.setColorAt(1, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(sun, 90, 90);
    p.setBrush(QColor(255, 250, 230));
    p.drawEllipse(sun, 9, 9);

    // Salamis: a great curved limb across the lower half, lit from the star.
    const QPointF centre(110, 520);
    const double radius = 360;
    QRadialGradient ground(QPointF(170, 200), 420);
    ground.setColorAt(0, QColor(70, 130, 160));
    ground.setColorAt(0.25, QColor(30, 70, 100));
    ground.setColorAt(0.6, QColor(10, 25, 45));
    ground.setColorAt(1, QColor(2, 6, 12));
    p.setBrush(ground);
    p.drawEllipse(centre, radius, radius);
    // Atmosphere rim.
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 6; ++i) {
      p.setPen(QPen(QColor(120, 200, 255, 70 - i * 11), 2.0));
      p.drawEllipse(centre, radius + i * 1.6, radius + i * 1.6);
    }
    // Cloud bands on the lit side.
    p.save();
    QPainterPath disc;
    disc.addEllipse(centre, radius, radius);
    p.setClipPath(disc);
    p.setPen(QPen(QColor(200, 230, 255, 40), 3));
    for (int i = 0; i < 7; ++i) p.drawEllipse(centre + QPointF(20 + i * 6, 10), radius - 18 - i * 14, radius - 30 - i * 16);
    p.restore();

    // A heavy transport in orbit: a small silhouette against the glow.
    p.save();
    p.translate(92, 120);
    p.rotate(-12);
    p.setPen(QPen(QColor(200, 210, 220), 1));
    p.setBrush(QColor(90, 100, 115));
    p.drawRect(QRectF(-16, -3, 32, 6));
    p.drawRect(QRectF(-22, -5, 7, 10));
    p.setBrush(QColor(255, 170, 60));
    p.drawEllipse(QPointF(-25, 0), 2.2, 1.6);
    p.setBrush(QColor(140, 150, 170));
    p.drawRect(QRectF(4, -9, 3, 18));
    p.restore();

    // The name of the game.
    QFont f("Liberation Serif");
    f.setPixelSize(44);
    f.setBold(true);
    f.setLetterSpacing(QFont::AbsoluteSpacing, 3);
    p.setFont(f);
    QPainterPath title;
    const QString name = "KALVORIS";
    const QFontMetricsF fm(f);
    title.addText((w - fm.horizontalAdvance(name)) / 2.0, 62, f, name);
    QLinearGradient gold(0, 25, 0, 65);
    gold.setColorAt(0, QColor(255, 245, 200));
    gold.setColorAt(0.5, QColor(240, 190, 80));
    gold.setColorAt(1, QColor(160, 90, 30));
    p.setPen(QPen(QColor(60, 20, 0), 1.5));
    p.setBrush(gold);
    p.drawPath(title);
    QFont sub("Liberation Sans");
    sub.setPixelSize(11);
    sub.setLetterSpacing(QFont::AbsoluteSpacing, 2);
    p.setFont(sub);
    p.setPen(QColor(170, 200, 230));
    p.drawText(QRectF(0, 68, w, 16), Qt::AlignHCenter, "A NEW HOME AMONG THE STARS");

    // A dark panel behind the buttons.
    QLinearGradient panel(0, 200, 0, h);
    panel.setColorAt(0, QColor(0, 0, 0, 0));
    panel.setColorAt(0.15, QColor(0, 0, 0, 190));
    panel.setColorAt(1, QColor(0, 0, 0, 230));
    p.setPen(Qt::NoPen);
    p.setBrush(panel);
    p.drawRect(0, 180, w, h - 180);
  });
}
