// Pictures of the battle windows (the lobbies show the combat screen's own
// hulls): the X over a lost ship, the alien and array buildings of the
// battleground, and the find in the ruins of an alien colony.
#include <QPainterPath>
#include <QRadialGradient>

#include "PictureGen.h"

namespace {

// The round caps add half the pen width, so the cross spans 2 to 30 of the 32 units. No background
// is filled, which leaves the area around the strokes untouched.
void LostMark(QPainter& p) {
  p.setPen(QPen(QColor(255, 30, 30), 4, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(4, 4), QPointF(28, 28));
  p.drawLine(QPointF(28, 4), QPointF(4, 28));
}

// Battleground cells, 57 x 57 like the colony tiles (scaled to 29 x 29).
void AlienGround(QPainter& p, int w, int h) {
  p.fillRect(0, 0, w, h, QColor(52, 40, 58));
  p.setPen(QPen(QColor(90, 70, 100), 1));
  // Scatters five specks without a random source. The remainder keeps y between 9 and 48: the x
  // values 7, 18, 29, 40, 51 pair with y 9, 26, 43, 20, 37.
  for (int i = 0; i < 5; ++i) p.drawPoint(7 + 11 * i, 9 + (i * 17) % 40);
}
void ADock(QPainter& p, int w, int h) {
  // The ground fills the whole cell and must come first, or it would wipe out the building.
  AlienGround(p, w, h);
  p.setPen(QPen(QColor(160, 255, 170), 2));
  p.setBrush(QColor(40, 110, 70));
  p.drawEllipse(QRectF(6, 14, 45, 30));
  p.setBrush(QColor(20, 40, 30));
  // Both ellipses are centred on (28.5,29), so the darker one leaves a ring, from which the two
  // pylons extend at y 14 and y 44.
  p.drawEllipse(QRectF(16, 21, 25, 16));
  p.setPen(QPen(QColor(200, 255, 120), 2));
  p.drawLine(QPointF(28, 4), QPointF(28, 14));
  p.drawLine(QPointF(28, 44), QPointF(28, 53));
}
void ACivilian(QPainter& p, int w, int h) {
  AlienGround(p, w, h);
  p.setPen(QPen(QColor(150, 230, 160), 1.5));
  p.setBrush(QColor(70, 150, 100));
  p.drawEllipse(QRectF(5, 22, 22, 22));
  p.drawEllipse(QRectF(29, 10, 22, 22));
  p.drawEllipse(QRectF(26, 34, 16, 16));
  p.setBrush(QColor(230, 255, 150));
  // The lights sit at the centres of the three domes; the first dome, at (5,22) and 22 across, has
  // its centre at (16,33).
  for (QPointF c : {QPointF(16, 33), QPointF(40, 21), QPointF(34, 42)}) p.drawEllipse(c, 2.5, 2.5);
}
void ADefense(QPainter& p, int w, int h) {
  AlienGround(p, w, h);
  p.setPen(QPen(QColor(170, 255, 170), 1.5));
  p.setBrush(QColor(50, 120, 60));
  p.drawPolygon(QPolygonF({{28, 6}, {46, 24}, {40, 50}, {16, 50}, {10, 24}}));
  p.setPen(QPen(QColor(255, 80, 60), 3));
  p.drawLine(QPointF(28, 28), QPointF(28, 2));
  p.drawLine(QPointF(28, 28), QPointF(50, 10));
  p.drawLine(QPointF(28, 28), QPointF(6, 10));
  p.setBrush(QColor(255, 200, 80));
  p.setPen(Qt::NoPen);
  // The hub goes on last to cover the point where the three barrels meet.
  p.drawEllipse(QPointF(28, 28), 5, 5);
}
void AArrays(QPainter& p, int w, int h) {
  AlienGround(p, w, h);
  p.setPen(QPen(QColor(180, 180, 200), 1.5));
  p.setBrush(QColor(90, 90, 120));
  p.drawRect(QRectF(22, 30, 13, 22));
  QPainterPath dish;
  dish.moveTo(6, 16);
  // A quadratic curve reaches only halfway to its control point here: from y 16 towards 44 it
  // bottoms out at 30, exactly where the mast begins. Moving either one means moving the other.
  dish.quadTo(28, 44, 50, 16);
  dish.closeSubpath();
  p.setBrush(QColor(170, 170, 200));
  p.drawPath(dish);
  p.setPen(QPen(QColor(120, 255, 255), 2));
  p.drawLine(QPointF(28, 24), QPointF(28, 3));
  p.setBrush(QColor(200, 255, 255));
  p.drawEllipse(QPointF(28, 4), 3, 3);
}

// The find in the ruins of an alien colony: a glowing device among rubble.
void YouKillAliens(QPainter& p, int w, int h) {
  QLinearGradient sky(0, 0, 0, h);
  sky.setColorAt(0, QColor(10, 5, 25));
  sky.setColorAt(1, QColor(60, 30, 50));
  p.fillRect(0, 0, w, h, sky);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(70, 55, 60));
  p.drawRect(0, h * 2 / 3, w, h / 3);
  p.setBrush(QColor(40, 35, 45));
  for (int i = 0; i < 9; ++i) {
    // Fixed steps and remainders give the same rubble on each run. At 320 by 200 the horizon is y
    // 133, so the tops lie between 127 and 146; block 3 lands at x 111, y 146.
    const double x = (i * 37) % w, y = h * 2 / 3 - 6 + (i * 13) % 20;
    p.drawPolygon(QPolygonF({{x, y + 18}, {x + 10, y}, {x + 26, y + 6}, {x + 30, y + 18}}));
  }
  QRadialGradient glow(w / 2.0, h * 0.62, h * 0.3);
  glow.setColorAt(0, QColor(200, 255, 200, 230));
  glow.setColorAt(0.3, QColor(80, 255, 160, 120));
  glow.setColorAt(1, QColor(0, 0, 0, 0));
  // The pen is still off from the ground above, so the halo gets no rim. It is painted after the
  // rubble, and its partial opacity tints the blocks behind it.
  p.setBrush(glow);
  p.drawEllipse(QPointF(w / 2.0, h * 0.62), h * 0.3, h * 0.3);
  p.setPen(QPen(QColor(220, 255, 220), 2));
  p.setBrush(QColor(40, 140, 90));
  // The diamond is widest at 62% of the height, the centre of the halo: y 124 in a 200-high
  // picture. Its half width of 18 is fixed and does not scale with w.
  p.drawPolygon(QPolygonF({{w / 2.0, h * 0.45}, {w / 2.0 + 18, h * 0.62}, {w / 2.0, h * 0.74}, {w / 2.0 - 18, h * 0.62}}));
}

}  // namespace

KV_PICTURE_SET(combat_lobbies) {
  // Both helpers switch antialiasing on before drawing, because the draw functions do not do it
  // themselves.
  auto ship = [](const QString& name, void (*draw)(QPainter&)) {
    kvgen::Add("Container", name, 32, 32, [draw](QPainter& p, int, int) {
      p.setRenderHint(QPainter::Antialiasing, true);
      draw(p);
    });
  };
  ship("picLobbyX", LostMark);
  // The buildings use fixed coordinates for a 57 by 57 cell, and w and h only reach the ground
  // fill. Registering another size would stretch the ground but not the building.
  auto cell = [](const QString& name, void (*draw)(QPainter&, int, int)) {
    kvgen::Add("Container", name, 57, 57, [draw](QPainter& p, int w, int h) {
      p.setRenderHint(QPainter::Antialiasing, true);
      draw(p, w, h);
    });
  };
  cell("ADock", ADock);
  cell("ACivilian", ACivilian);
  cell("ADefense", ADefense);
  cell("AArrays", AArrays);
  kvgen::Add("Container2", "picYouKillAliens", 320, 200, [](QPainter& p, int w, int h) {
    p.setRenderHint(QPainter::Antialiasing, true);
    YouKillAliens(p, w, h);
  });
}
