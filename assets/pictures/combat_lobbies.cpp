// Pictures of the battle windows: the ship icons of the two lobbies, the X over
// a lost ship, the alien and array buildings of the battleground, and the find
// in the ruins of an alien colony.
#include <QPainterPath>
#include <QRadialGradient>

#include "PictureGen.h"

namespace {

void Hull(QPainter& p, const QPolygonF& shape, QColor body, QColor trim) {
  p.setPen(QPen(trim, 1.2));
  p.setBrush(body);
  p.drawPolygon(shape);
}

void Engine(QPainter& p, double x, double y, double r, QColor c) {
  QRadialGradient gr(x, y, r);
  gr.setColorAt(0, QColor(255, 255, 230));
  gr.setColorAt(0.5, c);
  gr.setColorAt(1, QColor(c.red(), c.green(), c.blue(), 0));
  p.setPen(Qt::NoPen);
  p.setBrush(gr);
  p.drawEllipse(QPointF(x, y), r, r);
}

// The player's four classes, nose up, 32 x 32.
void Escort(QPainter& p) {
  Engine(p, 16, 28, 4, QColor(80, 160, 255));
  Hull(p, QPolygonF({{16, 3}, {22, 20}, {20, 27}, {12, 27}, {10, 20}}), QColor(170, 180, 195), QColor(60, 70, 90));
  Hull(p, QPolygonF({{10, 17}, {4, 25}, {11, 24}}), QColor(120, 130, 150), QColor(60, 70, 90));
  Hull(p, QPolygonF({{22, 17}, {28, 25}, {21, 24}}), QColor(120, 130, 150), QColor(60, 70, 90));
  p.setBrush(QColor(80, 200, 255));
  p.setPen(Qt::NoPen);
  p.drawEllipse(QPointF(16, 11), 2, 3);
}
void Stealth(QPainter& p) {
  Engine(p, 16, 27, 3, QColor(150, 80, 255));
  Hull(p, QPolygonF({{16, 2}, {30, 27}, {16, 22}, {2, 27}}), QColor(45, 45, 60), QColor(140, 120, 200));
  p.setPen(QPen(QColor(140, 120, 200), 1));
  p.drawLine(QPointF(16, 5), QPointF(16, 21));
}
void Carrier(QPainter& p) {
  Engine(p, 11, 29, 3, QColor(80, 160, 255));
  Engine(p, 21, 29, 3, QColor(80, 160, 255));
  Hull(p, QPolygonF({{12, 3}, {20, 3}, {25, 9}, {25, 27}, {7, 27}, {7, 9}}), QColor(150, 150, 140), QColor(70, 70, 60));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(60, 60, 55));
  p.drawRect(QRectF(11, 10, 10, 12));
  p.setBrush(QColor(255, 210, 80));
  for (int i = 0; i < 3; ++i) p.drawRect(QRectF(15, 11 + 4 * i, 2, 2));
}
void Dreadnought(QPainter& p) {
  Engine(p, 10, 29, 3, QColor(255, 140, 60));
  Engine(p, 16, 30, 3, QColor(255, 140, 60));
  Engine(p, 22, 29, 3, QColor(255, 140, 60));
  Hull(p, QPolygonF({{16, 1}, {21, 8}, {27, 14}, {27, 27}, {5, 27}, {5, 14}, {11, 8}}), QColor(120, 125, 135),
       QColor(40, 40, 50));
  p.setPen(QPen(QColor(40, 40, 50), 1));
  p.setBrush(QColor(90, 95, 105));
  p.drawRect(QRectF(12, 12, 8, 9));
  p.setPen(QPen(QColor(220, 60, 40), 2));
  p.drawLine(QPointF(8, 16), QPointF(8, 24));
  p.drawLine(QPointF(24, 16), QPointF(24, 24));
}

// The enemy types 5..10, nose down (they face the player).
void AlienShip(QPainter& p, int kind) {
  const QColor body = kind == 0 ? QColor(70, 170, 90) : kind == 1 ? QColor(120, 190, 60) : QColor(40, 130, 110);
  Engine(p, 16, 4, 4, QColor(120, 255, 140));
  p.setPen(QPen(QColor(200, 255, 200), 1.2));
  p.setBrush(body);
  const double w = 9 + 3 * kind;
  p.drawEllipse(QPointF(16, 16), w, 8 + kind);
  p.setBrush(QColor(230, 255, 120));
  p.drawEllipse(QPointF(16, 16), 3, 3);
  p.setPen(QPen(body.darker(150), 2));
  for (int i = 0; i <= kind; ++i) p.drawLine(QPointF(16 - w + 2, 16 + 2 * i), QPointF(16 + w - 2, 16 + 2 * i));
  p.drawLine(QPointF(16, 24 + kind), QPointF(16, 30));
}
void SeamShip(QPainter& p) {
  Engine(p, 16, 3, 4, QColor(255, 90, 60));
  Hull(p, QPolygonF({{9, 3}, {23, 3}, {23, 18}, {16, 30}, {9, 18}}), QColor(190, 60, 50), QColor(90, 20, 20));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 220, 120));
  p.drawRect(QRectF(14, 8, 4, 8));
}
void AasaShip(QPainter& p, bool heavy) {
  Engine(p, 12, 3, 3, QColor(255, 230, 90));
  Engine(p, 20, 3, 3, QColor(255, 230, 90));
  const QColor body = heavy ? QColor(210, 180, 60) : QColor(230, 215, 140);
  Hull(p, QPolygonF({{11, 3}, {21, 3}, {21, 20}, {16, 30}, {11, 20}}), body, QColor(100, 80, 20));
  if (heavy) {
    Hull(p, QPolygonF({{11, 8}, {3, 20}, {11, 18}}), body.darker(120), QColor(100, 80, 20));
    Hull(p, QPolygonF({{21, 8}, {29, 20}, {21, 18}}), body.darker(120), QColor(100, 80, 20));
  } else {
    Hull(p, QPolygonF({{11, 12}, {6, 17}, {11, 17}}), body.darker(120), QColor(100, 80, 20));
    Hull(p, QPolygonF({{21, 12}, {26, 17}, {21, 17}}), body.darker(120), QColor(100, 80, 20));
  }
}

void LostMark(QPainter& p) {
  p.setPen(QPen(QColor(255, 30, 30), 4, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(4, 4), QPointF(28, 28));
  p.drawLine(QPointF(28, 4), QPointF(4, 28));
}

// Battleground cells, 57 x 57 like the colony tiles (scaled to 29 x 29).
void AlienGround(QPainter& p, int w, int h) {
  p.fillRect(0, 0, w, h, QColor(52, 40, 58));
  p.setPen(QPen(QColor(90, 70, 100), 1));
  for (int i = 0; i < 5; ++i) p.drawPoint(7 + 11 * i, 9 + (i * 17) % 40);
}
void ADock(QPainter& p, int w, int h) {
  AlienGround(p, w, h);
  p.setPen(QPen(QColor(160, 255, 170), 2));
  p.setBrush(QColor(40, 110, 70));
  p.drawEllipse(QRectF(6, 14, 45, 30));
  p.setBrush(QColor(20, 40, 30));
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
  p.drawEllipse(QPointF(28, 28), 5, 5);
}
void AArrays(QPainter& p, int w, int h) {
  AlienGround(p, w, h);
  p.setPen(QPen(QColor(180, 180, 200), 1.5));
  p.setBrush(QColor(90, 90, 120));
  p.drawRect(QRectF(22, 30, 13, 22));
  QPainterPath dish;
  dish.moveTo(6, 16);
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
    const double x = (i * 37) % w, y = h * 2 / 3 - 6 + (i * 13) % 20;
    p.drawPolygon(QPolygonF({{x, y + 18}, {x + 10, y}, {x + 26, y + 6}, {x + 30, y + 18}}));
  }
  QRadialGradient glow(w / 2.0, h * 0.62, h * 0.3);
  glow.setColorAt(0, QColor(200, 255, 200, 230));
  glow.setColorAt(0.3, QColor(80, 255, 160, 120));
  glow.setColorAt(1, QColor(0, 0, 0, 0));
  p.setBrush(glow);
  p.drawEllipse(QPointF(w / 2.0, h * 0.62), h * 0.3, h * 0.3);
  p.setPen(QPen(QColor(220, 255, 220), 2));
  p.setBrush(QColor(40, 140, 90));
  p.drawPolygon(QPolygonF({{w / 2.0, h * 0.45}, {w / 2.0 + 18, h * 0.62}, {w / 2.0, h * 0.74}, {w / 2.0 - 18, h * 0.62}}));
}

}  // namespace

KV_PICTURE_SET(combat_lobbies) {
  auto ship = [](const QString& name, void (*draw)(QPainter&)) {
    kvgen::Add("Container", name, 32, 32, [draw](QPainter& p, int, int) {
      p.setRenderHint(QPainter::Antialiasing, true);
      draw(p);
    });
  };
  ship("picLobbyShip(1)", Escort);
  ship("picLobbyShip(2)", Stealth);
  ship("picLobbyShip(3)", Carrier);
  ship("picLobbyShip(4)", Dreadnought);
  ship("picLobbyShip(5)", [](QPainter& p) { AlienShip(p, 0); });
  ship("picLobbyShip(6)", [](QPainter& p) { AlienShip(p, 1); });
  ship("picLobbyShip(7)", [](QPainter& p) { AlienShip(p, 2); });
  ship("picLobbyShip(8)", SeamShip);
  ship("picLobbyShip(9)", [](QPainter& p) { AasaShip(p, false); });
  ship("picLobbyShip(10)", [](QPainter& p) { AasaShip(p, true); });
  ship("picLobbyX", LostMark);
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
