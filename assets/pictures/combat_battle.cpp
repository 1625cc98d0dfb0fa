// The combat screen's pictures (store "Form11"): the player's four hulls and the
// six enemy types at the eight headings, the explosion frames, the weapon icons,
// torpedo, drone, enemy torpedo and mine frames and the two looks of the Change
// button. Every hull is drawn pointing up and turned to its heading.
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

#include "PaintKit.h"
#include "PictureGen.h"

namespace {

using Draw = void (*)(QPainter&);

using kvgen::Outline;

void Fill(QPainter& p, const QPainterPath& path, QColor base) { kvgen::Shade(p, path, base, kvgen::kLitFromLeft); }

// The colour runs from white at the centre through c at 40% of the radius to nothing at the rim. c
// is a copy, and its alpha is zeroed only after the middle stop has taken the solid colour;
// setting it earlier would erase the halo. The painter is left without a pen and with this
// gradient as brush, so whatever is drawn next must set its own.
void Glow(QPainter& p, QPointF at, double r, QColor c) {
  QRadialGradient g(at, r);
  g.setColorAt(0, QColor(255, 255, 255));
  g.setColorAt(0.4, c);
  c.setAlpha(0);
  g.setColorAt(1, c);
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawEllipse(at, r, r);
}

// w and h are radii, not full sizes: the Escort's 2 and 3.5 give a canopy 4 wide and 7 high.
void Cockpit(QPainter& p, QPointF at, double w, double h, QColor c = QColor(120, 220, 255)) {
  p.setPen(Qt::NoPen);
  p.setBrush(c);
  p.drawEllipse(at, w, h);
}

// ---- the player's hulls (centre 16,16, nose up) ----
void Escort(QPainter& p) {
  // Engine glows come before the hull so that the hull covers their upper part and the flame seems
  // to leave the stern. At x 12 the hull ends at y 24, while the glow runs from 23.5 to 30.5.
  Glow(p, {12, 27}, 3.5, QColor(80, 160, 255));
  Glow(p, {20, 27}, 3.5, QColor(80, 160, 255));
  Fill(p, Outline({{16, 3}, {21, 14}, {27, 22}, {27, 26}, {20, 24}, {16, 27}, {12, 24}, {5, 26}, {5, 22}, {11, 14}}),
       QColor(150, 165, 190));
  Cockpit(p, {16, 12}, 2, 3.5);
}
void Stealth(QPainter& p) {
  Glow(p, {16, 28}, 3, QColor(200, 80, 255));
  Fill(p, Outline({{16, 2}, {30, 26}, {22, 23}, {16, 27}, {10, 23}, {2, 26}}), QColor(60, 55, 85));
  p.setPen(QPen(QColor(150, 120, 220), 0.8));
  p.drawLine(QPointF(16, 5), QPointF(16, 24));
  Cockpit(p, {16, 13}, 1.5, 3, QColor(200, 120, 255));
}
void Carrier(QPainter& p) {
  Glow(p, {10, 29}, 3, QColor(255, 180, 80));
  Glow(p, {22, 29}, 3, QColor(255, 180, 80));
  Fill(p, Outline({{12, 3}, {20, 3}, {25, 8}, {25, 28}, {7, 28}, {7, 8}}), QColor(140, 140, 130));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(60, 60, 55));
  p.drawRect(QRectF(11, 8, 10, 17));
  p.setPen(QPen(QColor(255, 230, 120), 1, Qt::DashLine));
  p.drawLine(QPointF(16, 9), QPointF(16, 24));
  Cockpit(p, {22, 6}, 1.5, 1.5, QColor(120, 220, 255));
}
void Dreadnought(QPainter& p) {
  for (int x : {9, 16, 23}) Glow(p, QPointF(x, 30), 3, QColor(120, 255, 160));
  Fill(p, Outline({{16, 1}, {21, 7}, {22, 14}, {29, 19}, {29, 28}, {3, 28}, {3, 19}, {10, 14}, {11, 7}}),
       QColor(100, 125, 105));
  p.setPen(QPen(QColor(30, 40, 30), 1));
  p.setBrush(QColor(170, 190, 170));
  for (QPointF c : {QPointF(16, 9), QPointF(9, 22), QPointF(23, 22), QPointF(16, 18)}) p.drawEllipse(c, 2.2, 2.2);
  // Barrels start at a turret's centre and are drawn over it: from y 22 to 17 with a turret radius
  // of 2.2, about 2.8 units stick out. The turret at (16,18) gets none.
  p.setPen(QPen(QColor(220, 230, 220), 1.2));
  p.drawLine(QPointF(9, 22), QPointF(9, 17));
  p.drawLine(QPointF(23, 22), QPointF(23, 17));
  p.drawLine(QPointF(16, 9), QPointF(16, 4));
}

// ---- the enemy types ----
void Alien1(QPainter& p) {
  // The stern is notched up to y 22 between two prongs ending at y 26, and this glow, spanning y
  // 23 to 31, shows through the gap.
  Glow(p, {16, 27}, 4, QColor(120, 255, 60));
  Fill(p, Outline({{16, 4}, {25, 10}, {27, 20}, {21, 26}, {16, 22}, {11, 26}, {5, 20}, {7, 10}}), QColor(60, 150, 60));
  Cockpit(p, {16, 13}, 3.5, 3.5, QColor(220, 255, 80));
}
void Alien2(QPainter& p) {
  Glow(p, {16, 28}, 4, QColor(255, 80, 255));
  QPainterPath path;
  path.addEllipse(QPointF(16, 16), 10, 11);
  path.addEllipse(QPointF(6, 22), 4, 5);
  path.addEllipse(QPointF(26, 22), 4, 5);
  path.addEllipse(QPointF(16, 5), 3, 4);
  // The ellipses overlap; (9,20), for one, lies in both the body and the left pod. Under the
  // default odd-even rule such places would become holes. The rule must be set before
  // simplified(), which uses it to merge the four shapes into one outline without inner edges.
  path.setFillRule(Qt::WindingFill);
  Fill(p, path.simplified(), QColor(140, 60, 170));
  Cockpit(p, {16, 14}, 4, 3, QColor(255, 200, 255));
}
void Alien3(QPainter& p) {
  Glow(p, {16, 29}, 4, QColor(255, 120, 40));
  Fill(p, Outline({{16, 1}, {20, 8}, {30, 6}, {25, 15}, {31, 25}, {20, 23}, {16, 30}, {12, 23}, {1, 25}, {7, 15},
                {2, 6}, {12, 8}}),
       QColor(170, 40, 30));
  Cockpit(p, {16, 15}, 4, 4, QColor(255, 220, 60));
  // The small dark ellipse shares the centre of the yellow one and has to follow it, or it would
  // be hidden.
  Cockpit(p, {16, 15}, 1.5, 1.5, QColor(60, 0, 0));
}
void SEAM1(QPainter& p) {
  Glow(p, {11, 28}, 3, QColor(255, 160, 40));
  Glow(p, {21, 28}, 3, QColor(255, 160, 40));
  Fill(p, Outline({{16, 3}, {20, 9}, {28, 13}, {28, 20}, {22, 20}, {22, 27}, {10, 27}, {10, 20}, {4, 20}, {4, 13}, {12, 9}}),
       QColor(215, 160, 40));
  Cockpit(p, {16, 12}, 2.5, 3, QColor(60, 40, 10));
}
void AASA1(QPainter& p) {
  Glow(p, {16, 27}, 3.5, QColor(120, 180, 255));
  Fill(p, Outline({{16, 5}, {19, 14}, {26, 22}, {19, 21}, {16, 25}, {13, 21}, {6, 22}, {13, 14}}), QColor(220, 225, 235));
  p.setPen(QPen(QColor(40, 80, 200), 1.5));
  p.drawLine(QPointF(8, 21), QPointF(13, 17));
  p.drawLine(QPointF(24, 21), QPointF(19, 17));
  Cockpit(p, {16, 13}, 1.5, 3, QColor(40, 80, 200));
}
void AASA2(QPainter& p) {
  Glow(p, {11, 29}, 3, QColor(120, 180, 255));
  Glow(p, {21, 29}, 3, QColor(120, 180, 255));
  Fill(p, Outline({{16, 2}, {21, 8}, {21, 15}, {29, 20}, {29, 27}, {3, 27}, {3, 20}, {11, 15}, {11, 8}}),
       QColor(205, 210, 225));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(40, 80, 200));
  p.drawRect(QRectF(4, 22, 24, 2.5));
  Cockpit(p, {16, 10}, 2, 3.5, QColor(40, 80, 200));
}

// Registers eight pictures per hull, named by heading from "Escort(0)" to "Escort(315)". The draw
// function knows nothing of the heading, since the painter is turned before it runs. A point more
// than 16 units from (16,16) can leave the 32 by 32 cell at some headings.
void Hulls(const char* name, Draw draw) {
  for (int h = 0; h < 360; h += 45) {
    kvgen::Add("Form11", QString("%1(%2)").arg(name).arg(h), 32, 32, [draw, h](QPainter& p, int w, int hh) {
      // Painter transforms act on points in reverse order of the calls: the hull's centre goes to
      // the origin, is turned there, then moves to the middle of the picture. With h = 90 a nose
      // at (16,3) becomes (0,-13), then (13,0), then (29,16), so headings run clockwise from up.
      p.translate(w / 2.0, hh / 2.0);
      p.rotate(h);
      p.translate(-16, -16);
      draw(p);
    });
  }
}

// ---- explosions ----
void Explosion(QPainter& p, int frame) {
  // Frames 0 to 3 give radii 6, 9.2, 12.4 and 15.6, the last nearly filling the half cell of 16.
  const double r = 6 + 3.2 * frame;
  QRadialGradient g(QPointF(16, 16), r);
  // Opacity falls 255, 210, 165, 120 over the four frames. A seventh frame would make it negative,
  // which is no valid alpha, so more frames need a smaller step.
  const int fade = 255 - 45 * frame;
  g.setColorAt(0, QColor(255, 255, 220, fade));
  g.setColorAt(0.35, QColor(255, 210, 60, fade));
  g.setColorAt(0.7, QColor(240, 90, 20, fade));
  g.setColorAt(1, QColor(120, 20, 0, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawEllipse(QPointF(16, 16), r, r);
  p.setPen(QPen(QColor(255, 240, 160, fade), 1.2));
  for (int i = 0; i < 8; ++i) {
    // Eight rays 45 degrees apart, turned 17 degrees further each frame so that they do not line
    // up from one frame to the next.
    const double a = (i * 45 + frame * 17) * M_PI / 180;
    // The cap keeps the ray tips inside the cell: frame 2 reaches 14.9, but frame 3 would reach
    // 18.1 and is held at 15.5.
    const double r0 = r * 0.6, r1 = std::min(15.5, r + 2.5);
    p.drawLine(QPointF(16 + r0 * std::cos(a), 16 + r0 * std::sin(a)),
               QPointF(16 + r1 * std::cos(a), 16 + r1 * std::sin(a)));
  }
  if (frame >= 2) {  // debris
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(110, 100, 90));
    for (int i = 0; i < 6; ++i) {
      const double a = (i * 60 + 20) * M_PI / 180;
      // The chips fly just ahead of the fireball: 14 units out against a radius of 12.4 in frame
      // 2, and 17 against 15.6 in frame 3.
      const double d = 8 + 3 * frame;
      p.drawRect(QRectF(16 + d * std::cos(a) - 1, 16 + d * std::sin(a) - 1, 2, 2));
    }
  }
}

// ---- weapon icons ----
void Frame(QPainter& p, QColor c) {
  p.setPen(QPen(c, 1));
  p.setBrush(QColor(12, 14, 24));
  // The half-unit offset puts the one-wide outline on whole pixels, covering 1 to 2 on the left
  // and 30 to 31 on the right.
  p.drawRoundedRect(QRectF(1.5, 1.5, 29, 29), 4, 4);
}
void Digit(QPainter& p, const QString& s, QColor c) {
  QFont f("Liberation Sans");
  f.setPixelSize(9);
  f.setBold(true);
  p.setFont(f);
  p.setPen(c);
  // The box ends at (30,30), just inside the frame line. Callers draw the digit last so that the
  // weapon does not cover it.
  p.drawText(QRectF(18, 19, 12, 11), Qt::AlignRight | Qt::AlignBottom, s);
}
void BeamIcon(QPainter& p, QColor c, int width, const QString& n, bool pulse) {
  Frame(p, c);
  p.setPen(QPen(c, width, Qt::SolidLine, Qt::RoundCap));
  if (pulse) {
    // The three dashes lie on one diagonal: (6,24) to (10,20), (13,17) to (17,13), (20,10) to
    // (24,6). The gaps are about 4.2 units long and the round caps eat one pen width of that, so a
    // pen wider than 4 would join the dashes into a solid beam.
    for (int i = 0; i < 3; ++i) p.drawLine(QPointF(6 + 7 * i, 24 - 7 * i), QPointF(10 + 7 * i, 20 - 7 * i));
  } else {
    p.drawLine(QPointF(6, 25), QPointF(25, 6));
  }
  Glow(p, {6, 25}, 3, c);
  Digit(p, n, QColor(255, 255, 255));
}
void TorpedoBall(QPainter& p, QPointF at, double r, QColor c) { Glow(p, at, r, c); }
void Mine(QPainter& p, QColor core);
void DroneBody(QPainter& p, double scale);

// Codes 1 to 3 are steady beams and 4 and 5 pulsed ones, told apart by pen width as well as by
// digit; the digit starts again at 1 for each kind of weapon. Any other code draws nothing.
void WeaponIcon(QPainter& p, int code) {
  switch (code) {
    case 1: BeamIcon(p, QColor(255, 70, 70), 1, "1", false); break;
    case 2: BeamIcon(p, QColor(255, 70, 70), 2, "2", false); break;
    case 3: BeamIcon(p, QColor(255, 70, 70), 3, "3", false); break;
    case 4: BeamIcon(p, QColor(90, 120, 255), 2, "1", true); break;
    case 5: BeamIcon(p, QColor(90, 120, 255), 3, "2", true); break;
    case 6:
      Frame(p, QColor(255, 170, 60));
      TorpedoBall(p, {14, 16}, 8, QColor(255, 150, 30));
      Digit(p, "1", QColor(255, 255, 255));
      break;
    case 7:
      Frame(p, QColor(220, 110, 255));
      TorpedoBall(p, {14, 16}, 9, QColor(200, 80, 255));
      Digit(p, "2", QColor(255, 255, 255));
      break;
    case 8:
      Frame(p, QColor(120, 255, 120));
      p.save();
      // Scales about the cell's centre; scaling alone would pull the centre from (16,16) to
      // (12.8,12.8). The spokes then reach 8.8 units instead of 11 and stay clear of the frame.
      p.translate(16, 16);
      p.scale(0.8, 0.8);
      p.translate(-16, -16);
      Mine(p, QColor(90, 255, 90));
      p.restore();
      break;
    case 9:
      Frame(p, QColor(255, 230, 60));
      p.save();
      p.translate(16, 16);
      // Turns the upright drone clockwise about the centre, so its nose moves from (16,5) to about
      // (23.8,8.2), the upper right.
      p.rotate(45);
      p.translate(-16, -16);
      DroneBody(p, 1.0);
      p.restore();
      break;
    default: break;
  }
}

// ---- projectiles ----
void Mine(QPainter& p, QColor core) {
  p.setPen(QPen(QColor(150, 150, 160), 2));
  // Spokes run from 6 to 11 units out. The disc drawn next has a radius of 7.5 and hides their
  // inner ends.
  for (int i = 0; i < 8; ++i) {
    const double a = i * M_PI / 4;
    p.drawLine(QPointF(16 + 6 * std::cos(a), 16 + 6 * std::sin(a)), QPointF(16 + 11 * std::cos(a), 16 + 11 * std::sin(a)));
  }
  p.setPen(QPen(QColor(40, 40, 50), 1));
  p.setBrush(QColor(90, 90, 105));
  p.drawEllipse(QPointF(16, 16), 7.5, 7.5);
  Glow(p, {16, 16}, 4.5, core);
}
void DroneBody(QPainter& p, double) {
  Glow(p, {16, 27}, 3.5, QColor(255, 180, 60));
  Fill(p, Outline({{16, 5}, {19, 10}, {19, 22}, {22, 26}, {10, 26}, {13, 22}, {13, 10}}), QColor(200, 200, 190));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 220, 0));
  p.drawEllipse(QPointF(16, 15), 2.6, 2.6);
  p.setBrush(QColor(20, 20, 20));
  for (int i = 0; i < 3; ++i) {
    QPainterPath blade;
    blade.moveTo(16, 15);
    // Each blade is a wedge of the yellow disc: the box has the disc's radius of 2.6, and the arc
    // starts at 60, 180 or 300 degrees and sweeps 60. Starting the path at the centre and closing
    // it adds the two straight sides.
    blade.arcTo(QRectF(13.4, 12.4, 5.2, 5.2), 90 + i * 120 - 30, 60);
    blade.closeSubpath();
    p.drawPath(blade);
  }
}

void TorpedoFrame(QPainter& p, int index) {
  // The index packs kind and animation frame: 0 to 2 orange, 3 to 5 purple, 6 to 8 the drone.
  // Index 7 gives kind 2, frame 1, a drone whose flame has radius 3.
  const int kind = index / 3, f = index % 3;
  if (kind == 2) {  // the nuclear drone
    DroneBody(p, 1.0);
    Glow(p, {16, 28.5}, 2 + f, QColor(255, 120, 30));
    return;
  }
  const QColor c = kind == 0 ? QColor(255, 150, 30) : QColor(200, 80, 255);
  const double r = (kind == 0 ? 6 : 7.5) + f * 1.3;
  TorpedoBall(p, {16, 16}, r, c);
  p.setPen(QPen(c.lighter(140), 1));
  for (int i = 0; i < 4; ++i) {
    // The four rays turn 30 degrees per frame. A fourth step would make 90, which looks the same
    // as 0, so the ray angles repeat smoothly when the three frames loop.
    const double a = (i * 90 + f * 30) * M_PI / 180;
    p.drawLine(QPointF(16 + r * 0.5 * std::cos(a), 16 + r * 0.5 * std::sin(a)),
               QPointF(16 + (r + 2) * std::cos(a), 16 + (r + 2) * std::sin(a)));
  }
}

void EnemyTorpedoFrame(QPainter& p, int set, int f) {
  const QColor c = set == 1 ? QColor(255, 60, 40) : QColor(90, 255, 80);
  const double r = 5.5 + f * 1.2;
  TorpedoBall(p, {16, 16}, r, c);
  p.setPen(QPen(c, 1));
  // Glow leaves its gradient as the brush; without this the ring below would be filled with it.
  p.setBrush(Qt::NoBrush);
  // The ring hardly moves, with radii 8, 8.2 and 8.4, while the ball swells from 5.5 to 7.9 and
  // fills it.
  p.drawEllipse(QPointF(16, 16), r + 2.5 - f, r + 2.5 - f);
}

void ChangeButton(QPainter& p, int w, int h, bool threeD) {
  QLinearGradient g(0, 0, 0, h);
  if (threeD) {
    g.setColorAt(0, QColor(110, 126, 150));
    g.setColorAt(1, QColor(35, 44, 58));
  } else {
    g.setColorAt(0, QColor(70, 70, 70));
    g.setColorAt(1, QColor(40, 40, 40));
  }
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawRect(0, 0, w, h);
  // Light top and left edges against dark bottom and right ones make the button look raised. The
  // dark lines come second and so own the two corners they share with the light ones.
  p.setPen(QColor(200, 200, 200));
  p.drawLine(0, 0, w - 1, 0);
  p.drawLine(0, 0, 0, h - 1);
  p.setPen(QColor(20, 20, 20));
  p.drawLine(0, h - 1, w - 1, h - 1);
  p.drawLine(w - 1, 0, w - 1, h - 1);
  QFont f("Liberation Sans");
  f.setPixelSize(12);
  f.setBold(threeD);
  p.setFont(f);
  p.setPen(QColor(255, 255, 255));
  p.drawText(QRect(0, 0, w, h), Qt::AlignCenter, "Change");
}

}  // namespace

// The index in each name is also the number handed to the draw function, so the loop bounds here
// and the cases above have to change together. The lambdas capture the loop variables by value and
// keep their own number after the loop has moved on.
KV_PICTURE_SET(combat_battle) {
  Hulls("Escort", Escort);
  Hulls("Stealth", Stealth);
  Hulls("Carrier", Carrier);
  Hulls("Dreadnought", Dreadnought);
  Hulls("Alien1", Alien1);
  Hulls("Alien2", Alien2);
  Hulls("Alien3", Alien3);
  Hulls("SEAM1", SEAM1);
  Hulls("AASA1", AASA1);
  Hulls("AASA2", AASA2);
  for (int i = 0; i < 4; ++i)
    kvgen::Add("Form11", QString("Exploder(%1)").arg(i), 32, 32, [i](QPainter& p, int, int) { Explosion(p, i); });
  // Weapon icons count from 1, unlike the explosion and torpedo frames, which count from 0.
  for (int c = 1; c <= 9; ++c)
    kvgen::Add("Form11", QString("imgWeaponsSource(%1)").arg(c), 32, 32,
               [c](QPainter& p, int, int) { WeaponIcon(p, c); });
  for (int i = 0; i < 9; ++i)
    kvgen::Add("Form11", QString("imgTorpedoSource(%1)").arg(i), 32, 32,
               [i](QPainter& p, int, int) { TorpedoFrame(p, i); });
  for (int s = 1; s <= 2; ++s)
    for (int f = 0; f < 3; ++f)
      kvgen::Add("Form11", QString("imgEnemyPT%1(%2)").arg(s).arg(f), 32, 32,
                 [s, f](QPainter& p, int, int) { EnemyTorpedoFrame(p, s, f); });
  kvgen::Add("Form11", "AntiMatterMineSource", 32, 32, [](QPainter& p, int, int) { Mine(p, QColor(255, 60, 60)); });
  kvgen::Add("Form11", "AntiMatterMineSource2", 32, 32, [](QPainter& p, int, int) { Mine(p, QColor(255, 230, 80)); });
  kvgen::Add("Form11", "imgChange1Source", 92, 25, [](QPainter& p, int w, int h) { ChangeButton(p, w, h, true); });
  kvgen::Add("Form11", "imgChange2Source", 92, 25, [](QPainter& p, int w, int h) { ChangeButton(p, w, h, false); });
}
