// The Vehicles window's pictures: the six vessels, the 22 sector icons, the
// cargo icons and the panel arrows.
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <cmath>

#include "PaintKit.h"
#include "PictureGen.h"

namespace {

// Paints the whole backdrop, so each vessel calls it first. A fixed seed repeats the same random
// sequence, which keeps a picture's stars the same from run to run, and a different seed per
// vessel gives each its own sky.
void Starfield(QPainter& p, int w, int h, quint32 seed) {
  QLinearGradient sky(0, 0, 0, h);
  sky.setColorAt(0, QColor(4, 6, 22));
  sky.setColorAt(1, QColor(10, 14, 40));
  p.fillRect(0, 0, w, h, sky);
  QRandomGenerator rng(seed);
  // The number of stars follows the area: 130 by 100 gives 144.
  for (int i = 0; i < w * h / 90; ++i) {
    const int b = 120 + rng.bounded(135);
    // Brightness runs from 120 to 254. Blue gets 30 more for a cold tint and is capped, since 254
    // + 30 would be outside the range a colour channel accepts.
    p.setPen(QColor(b, b, std::min(255, b + 30)));
    p.drawPoint(rng.bounded(w), rng.bounded(h));
  }
}

using kvgen::Outline;

void Metal(QPainter& p, const QPainterPath& path, QColor base) { kvgen::Shade(p, path, base, kvgen::kLitFromAbove); }

// Unlike the hull shading, this is a glow that fades to full transparency at radius r, so it
// blends with both the hull and the sky. It leaves the pen off and its gradient as the brush.
void Engine(QPainter& p, QPointF at, double r) {
  QRadialGradient glow(at, r);
  glow.setColorAt(0, QColor(255, 255, 255));
  glow.setColorAt(0.35, QColor(120, 200, 255));
  glow.setColorAt(1, QColor(0, 60, 255, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(glow);
  p.drawEllipse(at, r, r);
}

void Caption(QPainter& p, int w, int h, const char* text) {
  QFont f("Liberation Sans");
  f.setPixelSize(10);
  f.setBold(true);
  p.setFont(f);
  p.setPen(QColor(170, 200, 255));
  // The box is anchored to the bottom right: in a 130 by 100 picture it covers y 86 to 98 and ends
  // at x 126, so names of different lengths share their right edge.
  p.drawText(QRect(0, h - 14, w - 4, 12), Qt::AlignRight | Qt::AlignVCenter, text);
}

void DrawProbe(QPainter& p, int w, int h) {
  Starfield(p, w, h, 11);
  p.setPen(QPen(QColor(200, 200, 210), 2));
  // The boom is drawn first and in one piece; panels and body then cover it, leaving it visible
  // only from x 42 to 51 and from 79 to 88.
  p.drawLine(30, 50, 100, 50);
  Metal(p, Outline({{20, 38}, {42, 38}, {42, 62}, {20, 62}}), QColor(40, 70, 150));  // solar panels
  Metal(p, Outline({{88, 38}, {110, 38}, {110, 62}, {88, 62}}), QColor(40, 70, 150));
  p.setPen(QPen(QColor(140, 170, 230), 1));
  // Cell seams fall at x 24, 29, 34 and 39 and stop one unit short of the panel's top and bottom
  // edges.
  for (int x = 24; x < 42; x += 5) p.drawLine(x, 39, x, 61);
  for (int x = 92; x < 110; x += 5) p.drawLine(x, 39, x, 61);
  QPainterPath body;
  body.addEllipse(QPointF(65, 50), 14, 14);
  Metal(p, body, QColor(190, 160, 70));
  p.setPen(QPen(QColor(220, 220, 220), 1));
  p.drawLine(65, 36, 65, 18);
  p.setBrush(QColor(220, 220, 230));
  p.drawEllipse(QPointF(65, 17), 6, 3);
  Caption(p, w, h, "PROBE");
}

void DrawTransport(QPainter& p, int w, int h) {
  Starfield(p, w, h, 22);
  Metal(p, Outline({{12, 40}, {92, 36}, {118, 50}, {92, 64}, {12, 60}}), QColor(150, 150, 160));
  // Four containers 14 wide at a pitch of 17, so 3 units of hull show between them; the last spans
  // x 73 to 87. The .0 makes each sum a double, as braces refuse to narrow an int variable to a
  // floating-point coordinate.
  for (int i = 0; i < 4; ++i) Metal(p, Outline({{22.0 + 17 * i, 32}, {36.0 + 17 * i, 32}, {36.0 + 17 * i, 68}, {22.0 + 17 * i, 68}}), QColor(170, 120, 60));
  p.setBrush(QColor(120, 220, 255));
  p.setPen(Qt::NoPen);
  p.drawRect(100, 46, 8, 3);
  // Vessels point right, so the engine belongs at the left end. It is drawn after the hull, which
  // starts at x 12, so that the glow spills over the stern.
  Engine(p, QPointF(10, 50), 8);
  Caption(p, w, h, "TRANSPORT");
}

void DrawCarrier(QPainter& p, int w, int h) {
  Starfield(p, w, h, 33);
  Metal(p, Outline({{8, 44}, {100, 38}, {124, 50}, {100, 62}, {8, 56}}), QColor(110, 120, 130));
  Metal(p, Outline({{30, 26}, {80, 30}, {84, 38}, {30, 40}}), QColor(90, 100, 110));
  // Mirrors the upper deck about the centre line y 50: 26 becomes 74, and 38 becomes 62. A change
  // to one side has to be repeated on the other.
  Metal(p, Outline({{30, 60}, {84, 62}, {80, 70}, {30, 74}}), QColor(90, 100, 110));
  p.setPen(QPen(QColor(255, 200, 60), 1));
  for (int x = 20; x < 96; x += 8) p.drawPoint(x, 50);
  Engine(p, QPointF(7, 50), 7);
  Caption(p, w, h, "CARRIER");
}

void DrawFighter(QPainter& p, int w, int h) {
  Starfield(p, w, h, 44);
  Metal(p, Outline({{20, 30}, {110, 50}, {20, 70}, {36, 50}}), QColor(45, 45, 55));
  p.setPen(QPen(QColor(120, 0, 160), 1));
  p.drawLine(36, 50, 104, 50);
  // The glow sits in the notch of the tail, whose inner corner is at (36,50).
  Engine(p, QPointF(34, 50), 6);
  Caption(p, w, h, "STEALTH FIGHTER");
}

void DrawDreadnought(QPainter& p, int w, int h) {
  Starfield(p, w, h, 55);
  Metal(p, Outline({{6, 36}, {96, 30}, {126, 50}, {96, 70}, {6, 64}}), QColor(120, 60, 50));
  Metal(p, Outline({{40, 20}, {76, 24}, {80, 32}, {40, 34}}), QColor(100, 50, 45));
  Metal(p, Outline({{40, 66}, {80, 68}, {76, 76}, {40, 80}}), QColor(100, 50, 45));
  p.setPen(QPen(QColor(255, 230, 150), 1));
  for (int x = 20; x < 100; x += 10) p.drawLine(x, 44, x + 4, 44);
  // Two engines lie 6 units above and below the centre line with a radius of 6, so their glows
  // just touch at y 50.
  Engine(p, QPointF(6, 44), 6);
  Engine(p, QPointF(6, 56), 6);
  Caption(p, w, h, "DREADNOUGHT");
}

void DrawEscort(QPainter& p, int w, int h) {
  Starfield(p, w, h, 66);
  Metal(p, Outline({{24, 40}, {90, 44}, {112, 50}, {90, 56}, {24, 60}}), QColor(60, 110, 150));
  // The wings come after the body and overlap its edges, which hides where they join. They mirror
  // each other about y 50.
  Metal(p, Outline({{40, 42}, {62, 24}, {70, 26}, {60, 44}}), QColor(50, 90, 130));
  Metal(p, Outline({{40, 58}, {62, 76}, {70, 74}, {60, 56}}), QColor(50, 90, 130));
  Engine(p, QPointF(22, 50), 7);
  Caption(p, w, h, "ESCORT");
}

// ---- sector icons --------------------------------------------------------------------------
void Dome(QPainter& p, QColor c, bool large) {
  p.setPen(QPen(c.darker(250), 1));
  p.setBrush(c);
  if (large) {
    p.drawChord(QRectF(3, 12, 16, 16), 0, 180 * 16);
    p.drawChord(QRectF(13, 8, 16, 20), 0, 180 * 16);
    p.drawRect(QRectF(2, 20, 28, 4));
  } else {
    // Qt counts chord angles in sixteenths of a degree, so 180 * 16 is a half turn and gives the
    // upper half of the ellipse. This box is 18 high from y 10, which puts the flat edge at 19,
    // right on the top of the base plate.
    p.drawChord(QRectF(8, 10, 16, 18), 0, 180 * 16);
    p.drawRect(QRectF(6, 19, 20, 3));
  }
}

// Covers the full 32 by 32 icon with opaque colour, so it has to run before any detail.
void Ground(QPainter& p, QColor top, QColor bottom) {
  QLinearGradient g(0, 0, 0, 32);
  g.setColorAt(0, top);
  g.setColorAt(1, bottom);
  p.fillRect(0, 0, 32, 32, g);
}

void Peaks(QPainter& p, QColor rock, bool snow) {
  p.setPen(QPen(rock.darker(200), 1));
  p.setBrush(rock);
  p.drawPolygon(QPolygonF({{0, 28}, {9, 8}, {16, 20}, {22, 6}, {32, 28}}));
  if (snow) {
    p.setBrush(Qt::white);
    // The snow caps reuse the apexes of the rock outline, (9,8) and (22,6), and reach 6 units down
    // the slopes. If a peak moves, its cap must move too.
    p.drawPolygon(QPolygonF({{6, 14}, {9, 8}, {12, 14}}));
    p.drawPolygon(QPolygonF({{19, 12}, {22, 6}, {25, 12}}));
  }
}

void SectorIcon(QPainter& p, int index) {
  p.setRenderHint(QPainter::Antialiasing, true);
  // Settlements come in pairs per owner: the even index from 2 to 8 is the small dome, the next
  // odd one the large. They paint no background, like the destroyed site and the base, so the rest
  // of those icons stays as it was; terrain icons fill the whole square.
  switch (index) {
    case 0: break;  // nothing there: transparent
    case 1:  // unexplored
      p.fillRect(0, 0, 32, 32, QColor(30, 30, 30));
      p.setPen(QColor(200, 200, 200));
      p.setFont(QFont("Liberation Sans", 16, QFont::Bold));
      p.drawText(QRect(0, 0, 32, 32), Qt::AlignCenter, "?");
      break;
    case 2: Dome(p, QColor(220, 60, 60), false); break;   // AASA
    case 3: Dome(p, QColor(220, 60, 60), true); break;
    case 4: Dome(p, QColor(150, 60, 200), false); break;  // aliens
    case 5: Dome(p, QColor(150, 60, 200), true); break;
    case 6: Dome(p, QColor(240, 200, 40), false); break;  // SEAM
    case 7: Dome(p, QColor(240, 200, 40), true); break;
    case 8: Dome(p, QColor(60, 140, 255), false); break;  // own
    case 9: Dome(p, QColor(60, 140, 255), true); break;
    case 10:  // destroyed
      p.setPen(QPen(QColor(60, 40, 30), 2));
      p.drawLine(6, 26, 12, 14);
      p.drawLine(12, 14, 16, 22);
      p.drawLine(16, 22, 22, 12);
      p.drawLine(22, 12, 27, 26);
      p.setPen(Qt::NoPen);
      // An alpha of 160 lets the broken walls show through the fire.
      p.setBrush(QColor(255, 120, 0, 160));
      p.drawEllipse(QPointF(16, 24), 6, 3);
      break;
    case 11:  // the alien arrays: also the terrain under them
      Ground(p, QColor(60, 40, 80), QColor(20, 10, 30));
      p.setPen(QPen(QColor(0, 255, 200), 1));
      // Three masts at x 6, 16 and 26. Each ends at y 10, inside the ring centred on y 8 with
      // radius 3, so no gap shows.
      for (int x = 6; x <= 26; x += 10) {
        p.drawLine(x, 28, x, 10);
        p.drawEllipse(QPointF(x, 8), 3, 3);
      }
      break;
    case 12: Ground(p, QColor(110, 90, 70), QColor(60, 50, 40)); Peaks(p, QColor(130, 110, 90), false); break;
    case 13: Ground(p, QColor(170, 190, 210), QColor(90, 100, 120)); Peaks(p, QColor(150, 160, 180), true); break;
    case 14:  // lava pool
      Ground(p, QColor(60, 30, 20), QColor(30, 10, 5));
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(255, 90, 0));
      p.drawEllipse(QRectF(5, 14, 22, 12));
      p.setBrush(QColor(255, 220, 0));
      p.drawEllipse(QRectF(11, 18, 8, 4));
      break;
    case 15: Ground(p, QColor(150, 130, 90), QColor(110, 95, 60)); break;  // plain
    case 16: Ground(p, QColor(230, 240, 250), QColor(170, 190, 210)); break;  // icy plain
    case 17:  // the URF base
      p.setPen(QPen(QColor(30, 30, 30), 1));
      p.setBrush(QColor(90, 150, 60));
      p.drawRect(QRectF(6, 14, 20, 12));
      p.drawLine(16, 14, 16, 4);
      p.setBrush(QColor(200, 30, 30));
      p.drawPolygon(QPolygonF({{16, 4}, {25, 7}, {16, 10}}));
      break;
    case 18:  // no sector data
      p.fillRect(0, 0, 32, 32, QColor(20, 20, 40));
      p.setPen(QPen(QColor(200, 60, 60), 3));
      p.drawLine(8, 8, 24, 24);
      p.drawLine(24, 8, 8, 24);
      break;
    case 19:  // rocky
      Ground(p, QColor(120, 110, 100), QColor(70, 65, 60));
      p.setPen(QPen(QColor(50, 45, 40), 1));
      p.setBrush(QColor(140, 130, 120));
      p.drawEllipse(QRectF(4, 18, 9, 7));
      p.drawEllipse(QRectF(16, 12, 11, 8));
      p.drawEllipse(QRectF(18, 23, 7, 5));
      break;
    case 20:  // sandy
      Ground(p, QColor(230, 200, 120), QColor(200, 160, 80));
      p.setPen(QPen(QColor(180, 140, 60), 1));
      // Half-turn arcs draw only the upper curve of each ellipse, which reads as the crest of a
      // dune.
      p.drawArc(QRectF(2, 10, 16, 8), 0, 180 * 16);
      p.drawArc(QRectF(14, 20, 16, 8), 0, 180 * 16);
      break;
    case 21:  // asteroids
      p.fillRect(0, 0, 32, 32, QColor(5, 5, 20));
      p.setPen(QPen(QColor(60, 55, 50), 1));
      p.setBrush(QColor(130, 120, 110));
      p.drawEllipse(QRectF(3, 5, 12, 9));
      p.drawEllipse(QRectF(18, 14, 10, 8));
      p.drawEllipse(QRectF(7, 21, 7, 6));
      break;
    default: break;
  }
}

// ---- cargo icons ----------------------------------------------------------------------------
void CargoIcon(QPainter& p, int which) {
  // The dark tile is opaque and fills the full 36 by 36 picture, so cargo icons have no
  // transparent area.
  p.fillRect(0, 0, 36, 36, QColor(20, 24, 40));
  p.setRenderHint(QPainter::Antialiasing, true);
  switch (which) {
    case 0:  // food: a green sprout
      p.setPen(QPen(QColor(40, 160, 40), 2));
      p.drawLine(18, 30, 18, 14);
      p.setBrush(QColor(80, 200, 60));
      p.drawEllipse(QRectF(8, 10, 10, 6));
      p.drawEllipse(QRectF(18, 8, 10, 6));
      break;
    case 1:  // air: a blue tank with bubbles
      p.setPen(QPen(QColor(120, 180, 255), 1));
      p.setBrush(QColor(40, 90, 200));
      p.drawRoundedRect(QRectF(11, 8, 14, 22), 5, 5);
      p.setBrush(QColor(180, 220, 255));
      p.drawEllipse(QRectF(15, 12, 4, 4));
      p.drawEllipse(QRectF(17, 19, 3, 3));
      break;
    case 2:  // power: a bolt
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(255, 220, 0));
      p.drawPolygon(QPolygonF({{20, 4}, {9, 20}, {17, 20}, {14, 32}, {27, 14}, {19, 14}}));
      break;
    case 3:  // ore: rocks
      p.setPen(QPen(QColor(60, 50, 40), 1));
      p.setBrush(QColor(150, 110, 70));
      p.drawEllipse(QRectF(6, 16, 14, 12));
      p.setBrush(QColor(170, 140, 100));
      p.drawEllipse(QRectF(16, 12, 14, 14));
      break;
    case 4:  // people
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(230, 190, 150));
      p.drawEllipse(QRectF(13, 6, 10, 10));
      p.setBrush(QColor(60, 120, 200));
      p.drawRoundedRect(QRectF(9, 17, 18, 14), 4, 4);
      break;
    default:  // the total: a crate
      p.setPen(QPen(QColor(90, 60, 20), 1));
      p.setBrush(QColor(180, 130, 60));
      p.drawRect(QRectF(7, 9, 22, 20));
      p.drawLine(7, 9, 29, 29);
      p.drawLine(29, 9, 7, 29);
      break;
  }
}

void Arrow(QPainter& p, int w, int h, bool right) {
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(QPen(QColor(40, 40, 40), 1));
  p.setBrush(QColor(230, 230, 230));
  // The one-unit margin leaves room for the outline. At 13 by 16 the right arrow has its tip at
  // (12,8) and its back edge at x 1; the left arrow swaps the x values 1 and w - 1.
  if (right) p.drawPolygon(QPolygonF({{1.0, 1.0}, {w - 1.0, h / 2.0}, {1.0, h - 1.0}}));
  else p.drawPolygon(QPolygonF({{w - 1.0, 1.0}, {1.0, h / 2.0}, {w - 1.0, h - 1.0}}));
}

}  // namespace

// Vessel numbers start at 1 and sector icons at 0. Each name is tied to its drawing only here, so
// reordering these lines or their numbers changes which picture a name yields.
KV_PICTURE_SET(fleet_vehicles) {
  using kvgen::Add;
  Add("Container2", "picVehicles(1)", 130, 100, [](QPainter& p, int w, int h) { DrawProbe(p, w, h); });
  Add("Container2", "picVehicles(2)", 130, 100, [](QPainter& p, int w, int h) { DrawTransport(p, w, h); });
  Add("Container2", "picVehicles(3)", 130, 100, [](QPainter& p, int w, int h) { DrawCarrier(p, w, h); });
  Add("Container2", "picVehicles(4)", 130, 100, [](QPainter& p, int w, int h) { DrawFighter(p, w, h); });
  Add("Container2", "picVehicles(5)", 130, 100, [](QPainter& p, int w, int h) { DrawDreadnought(p, w, h); });
  Add("Container2", "picVehicles(6)", 130, 100, [](QPainter& p, int w, int h) { DrawEscort(p, w, h); });
  // The upper bound matches the last case in SectorIcon; an index beyond it would register a
  // picture on which nothing is drawn.
  for (int i = 0; i <= 21; ++i)
    Add("Container2", QString("picIcons(%1)").arg(i), 32, 32, [i](QPainter& p, int, int) { SectorIcon(p, i); });
  // The order must follow the cases of CargoIcon, because the array position is passed on as the
  // icon number: entry 3, the ore, draws the rocks. The last entry, 5, has no case of its own and
  // reaches the default, the crate. A new name needs a new case, and the loop's limit of 6 has to
  // grow with the array.
  const char* cargo[] = {"picCargoFood", "picCargoAir", "picCargoPower", "picCargoOre", "picCargoPeople", "picCargoTotal"};
  for (int i = 0; i < 6; ++i) Add("Container2", cargo[i], 36, 36, [i](QPainter& p, int, int) { CargoIcon(p, i); });
  Add("Container2", "picArrowLeft", 13, 16, [](QPainter& p, int w, int h) { Arrow(p, w, h, false); });
  Add("Container2", "picArrowRight", 13, 16, [](QPainter& p, int w, int h) { Arrow(p, w, h, true); });
}
