// The ground map's 57 x 57 tiles: the bare ground of Salamis in four looks and
// cleared, the three construction frames, every building and the two
// bulldozers of the build and destroy cursors. Buildings are drawn as seen from
// above and a little in front, on their own patch of cleared ground.
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

#include "PaintKit.h"
#include "PictureGen.h"

namespace {

// Side of the square tile in pixels, passed as both width and height when the tiles are registered
// at the end. The painters write most coordinates as literals meant for a 0 to 57 square, so
// changing this number alone would resize the canvas but not the drawings on it.
constexpr int kT = 57;

using kvgen::Lcg;

// ---- ground ------------------------------------------------------------------

// The dusty rust-brown regolith of Salamis with specks; `tint` shifts the hue.
void Regolith(QPainter& p, quint32 seed, QColor base, int specks = 140) {
  // The fill covers the whole tile, so this call has to come before anything else a tile draws.
  p.fillRect(0, 0, kT, kT, base);
  // The fixed seed makes the specks come out the same on each run. One generator feeds position,
  // brightness and size in turn, so adding or reordering a call to it shifts every later speck.
  Lcg r = Lcg::Tiles(seed);
  p.setPen(Qt::NoPen);
  for (int i = 0; i < specks; ++i) {
    const double x = r.In(0, kT), y = r.In(0, kT);
    // One offset drives all three channels at falling strength, so a speck gets lighter or darker
    // without leaving the brown range: 20 adds 20 to red, 15 to green and 10 to blue.
    const int d = static_cast<int>(r.In(-28, 28));
    // The clamps keep the channels within 0 to 255, which QColor requires; a bright or dark base
    // plus the offset could leave that range.
    p.setBrush(QColor(std::clamp(base.red() + d, 0, 255), std::clamp(base.green() + d * 3 / 4, 0, 255),
                      std::clamp(base.blue() + d / 2, 0, 255)));
    const double s = r.In(0.6, 1.8);
    p.drawEllipse(QPointF(x, y), s, s);
  }
}

// Light falls from the upper left: the flattened shadow goes down first and to the lower right,
// then the stone over it with its highlight shifted the other way. For a rock at 17, 20 with radii
// 8 and 6, the shadow centres on 19.8, 22.7 and the highlight on 14.6, 17.6.
void Rock(QPainter& p, double x, double y, double rx, double ry, QColor c) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 70));
  p.drawEllipse(QPointF(x + rx * 0.35, y + ry * 0.45), rx, ry * 0.7);
  QRadialGradient g(QPointF(x - rx * 0.3, y - ry * 0.4), rx * 1.4);
  g.setColorAt(0, c.lighter(150));
  g.setColorAt(1, c.darker(130));
  p.setBrush(g);
  p.drawEllipse(QPointF(x, y), rx, ry);
}

// A light ellipse is laid first and a bowl smaller by 2 on each radius covers its middle, which
// leaves the rim as a ring. Radius 11 gives a rim of 13 by 10.8 around a bowl of 11 by 8.8. The
// bowl's lighter spot sits to the lower right, the side that faces light from the upper left.
void Crater(QPainter& p, double x, double y, double r, QColor base) {
  p.setPen(Qt::NoPen);
  p.setBrush(base.lighter(125));
  p.drawEllipse(QPointF(x, y), r + 2, r * 0.8 + 2);
  QRadialGradient g(QPointF(x + r * 0.25, y + r * 0.2), r);
  g.setColorAt(0, base.darker(115));
  g.setColorAt(1, base.darker(160));
  p.setBrush(g);
  p.drawEllipse(QPointF(x, y), r, r * 0.8);
}

// Used by the first ground only; the other grounds carry their own shade.
const QColor kDust(150, 88, 56);

// The pebbles use a second generator with its own seed, so changing the number of specks does not
// move them. Positions from 6 to 51 keep each pebble whole inside the tile.
void Ground1(QPainter& p) {  // plain dust with a few pebbles
  Regolith(p, 1, kDust);
  Lcg r = Lcg::Tiles(11);
  for (int i = 0; i < 5; ++i) Rock(p, r.In(6, 51), r.In(6, 51), r.In(1.5, 3), r.In(1.2, 2.2), QColor(110, 70, 50));
}

void Ground2(QPainter& p) {  // rocky
  Regolith(p, 2, QColor(140, 84, 58));
  Rock(p, 17, 20, 8, 6, QColor(105, 72, 60));
  Rock(p, 38, 37, 6, 4.5, QColor(120, 80, 62));
  Rock(p, 44, 14, 3.5, 2.8, QColor(100, 68, 55));
  Rock(p, 13, 44, 4, 3, QColor(112, 74, 58));
}

// Each dune is a light crest with a dark line of the same curve 2 pixels below it: crests start at
// y 9, 22, 35 and 48, shades at 11, 24, 37 and 50. The curves run from x -2 to 59 so that their
// ends are cut off by the tile's edges.
void Ground3(QPainter& p) {  // the commonest look: smooth dunes
  Regolith(p, 3, QColor(158, 94, 60), 110);
  p.setPen(QPen(QColor(178, 112, 74), 1.4));
  p.setBrush(Qt::NoBrush);
  for (int k = 0; k < 4; ++k) {
    QPainterPath d;
    const double y = 9 + k * 13;
    d.moveTo(-2, y);
    d.cubicTo(14, y - 5, 30, y + 5, 59, y - 2);
    p.drawPath(d);
  }
  p.setPen(QPen(QColor(128, 74, 48), 1));
  for (int k = 0; k < 4; ++k) {
    QPainterPath d;
    const double y = 11 + k * 13;
    d.moveTo(-2, y);
    d.cubicTo(14, y - 5, 30, y + 5, 59, y - 2);
    p.drawPath(d);
  }
}

// The craters take the same colour as the ground, because their rim and bowl are tints of it.
// Change the two together or the craters will look pasted on.
void Ground4(QPainter& p) {  // cratered
  Regolith(p, 4, QColor(146, 86, 58));
  Crater(p, 20, 22, 11, QColor(146, 86, 58));
  Crater(p, 43, 42, 6, QColor(146, 86, 58));
  Crater(p, 45, 13, 3.5, QColor(146, 86, 58));
}

// The base of the cleared, building, construction and explosion tiles, with the seed as the only
// difference between them. The two pairs of tracks run the full height at fixed x, so they meet
// those of a cleared tile directly above or below.
void Cleared(QPainter& p, quint32 seed = 5) {  // flattened, grey-brown, with tracks
  Regolith(p, seed, QColor(124, 100, 86), 90);
  p.setPen(QPen(QColor(104, 84, 72), 2.2));
  for (int x : {10, 16, 38, 44}) p.drawLine(x, 0, x, kT);
  p.setPen(QPen(QColor(92, 74, 64), 1, Qt::DotLine));
  for (int x : {10, 16, 38, 44}) p.drawLine(x + 1, 0, x + 1, kT);
}

// ---- building helpers ----------------------------------------------------------

// A block seen from the front and a little above: top face and front face.
void Block(QPainter& p, QRectF front, double depth, QColor c) {
  // The rectangle is only the front face. The body grows out of it by the depth upwards and by 0.6
  // of the depth to the right, so callers must leave room there: a front ending at x 45 with depth
  // 8 reaches 49.8.
  QPainterPath top;
  top.moveTo(front.left(), front.top());
  top.lineTo(front.left() + depth * 0.6, front.top() - depth);
  top.lineTo(front.right() + depth * 0.6, front.top() - depth);
  top.lineTo(front.right(), front.top());
  top.closeSubpath();
  QPainterPath side;
  side.moveTo(front.right(), front.top());
  side.lineTo(front.right() + depth * 0.6, front.top() - depth);
  side.lineTo(front.right() + depth * 0.6, front.bottom() - depth);
  side.lineTo(front.right(), front.bottom());
  side.closeSubpath();
  p.setPen(QPen(c.darker(220), 0.8));
  // The roof is lightened, the right side darkened and the front keeps the plain colour, which
  // matches light from the upper left. The pen and brush stay set on return, so callers choose
  // their own before drawing on.
  p.setBrush(c.lighter(125));
  p.drawPath(top);
  p.setBrush(c.darker(140));
  p.drawPath(side);
  p.setBrush(c);
  p.drawRect(front);
}

// Takes the bounding box of the ellipse, not its centre. It must be drawn after the ground and
// before the building, which then hides all but its outer part.
void Shadow(QPainter& p, QRectF r) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 80));
  p.drawEllipse(r);
}

// The point is the middle of the flat bottom edge, not the centre of the visible shape; the dome
// rises by the radius above it. Alpha applies to both ends of the shading but not to the outline.
void Dome(QPainter& p, QPointF base, double r, QColor c, int alpha = 255) {
  QRadialGradient g(QPointF(base.x() - r * 0.35, base.y() - r * 0.6), r * 1.3);
  QColor hi = c.lighter(170), lo = c.darker(150);
  hi.setAlpha(alpha);
  lo.setAlpha(alpha);
  g.setColorAt(0, hi);
  g.setColorAt(1, lo);
  p.setPen(QPen(c.darker(200), 0.8));
  p.setBrush(g);
  // Qt counts angles in sixteenths of a degree, anticlockwise from three o'clock, so 0 and 180 *
  // 16 give the upper half of the circle.
  p.drawChord(QRectF(base.x() - r, base.y() - r, 2 * r, 2 * r), 0, 180 * 16);
}

// Splits the rectangle into equal cells and puts a window in the middle of each, 56% of the cell
// wide and half as high. Three columns in a width of 18 give cells of 6 and windows of 3.36.
void Windows(QPainter& p, QRectF r, int cols, int rows, QColor lit = QColor(255, 222, 120)) {
  p.setPen(Qt::NoPen);
  const double cw = r.width() / cols, rh = r.height() / rows;
  for (int i = 0; i < cols; ++i)
    for (int j = 0; j < rows; ++j) {
      // A fixed pattern stands in for chance: a window is dark where the sum divides by 5. In a
      // single row of eight, columns 0 and 5 are dark; in a grid of two columns by three rows, the
      // first window and the middle one of the second column.
      p.setBrush(((i * 7 + j * 3) % 5) ? lit : lit.darker(250));
      p.drawRect(QRectF(r.left() + i * cw + cw * 0.22, r.top() + j * rh + rh * 0.25, cw * 0.56, rh * 0.5));
    }
}

// Lays a veil of about 12% black over the cleared ground, so a building's plot reads darker than
// empty cleared land. It covers the whole tile and so has to be the first call of a building.
void Pad(QPainter& p, quint32 seed) {  // the building's cleared plot
  Cleared(p, seed);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 30));
  p.drawRect(0, 0, kT, kT);
}

// ---- the buildings -----------------------------------------------------------

void Habitat(QPainter& p) {
  Pad(p, 21);
  Shadow(p, QRectF(5, 38, 48, 14));
  // The corridor goes under the domes, which cover its ends; only the gap between them, about x 28
  // to 30, stays in view.
  p.setPen(QPen(QColor(90, 90, 100), 3));
  p.drawLine(16, 40, 40, 40);  // corridor between the domes
  Dome(p, QPointF(16, 42), 12, QColor(200, 200, 210));
  Dome(p, QPointF(41, 42), 11, QColor(200, 200, 210));
  Dome(p, QPointF(29, 30), 10, QColor(215, 215, 225));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 220, 110));
  for (QPointF w : {QPointF(11, 38), QPointF(17, 36), QPointF(36, 38), QPointF(43, 37), QPointF(25, 26), QPointF(32, 25)})
    p.drawRect(QRectF(w.x(), w.y(), 3, 2.5));
  p.setBrush(QColor(60, 60, 70));
  p.drawRect(QRectF(14, 47, 5, 7));  // doors
  p.drawRect(QRectF(39, 47, 5, 7));
}

// Painted in layers from back to front: soil, crops, fruit, then half-clear glass and ribs. The
// crops show only because the glass is translucent, so the order matters.
void BioDome(QPainter& p) {  // plantation
  Pad(p, 22);
  Shadow(p, QRectF(3, 40, 51, 14));
  // Rows of crops under glass.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(60, 110, 40));
  // The box is 92 high but only its upper half is drawn, which gives a dome with its top at y 6
  // and its flat base at y 52. The glass uses the same box, so the two must be changed together.
  p.drawChord(QRectF(4, 6, 49, 92), 0, 180 * 16);
  for (int i = 0; i < 7; ++i) {
    const double x = 9 + i * 6.5;
    for (int j = 0; j < 4; ++j) {
      p.setBrush(j % 2 ? QColor(110, 190, 60) : QColor(80, 160, 50));
      p.drawEllipse(QPointF(x, 28 + j * 6), 2.6, 2.2);
    }
  }
  p.setBrush(QColor(230, 60, 50));  // fruit
  for (QPointF f : {QPointF(15, 31), QPointF(34, 37), QPointF(41, 29), QPointF(22, 43)}) p.drawEllipse(f, 1.1, 1.1);
  // The glass with its ribs.
  QLinearGradient glass(0, 6, 0, 52);
  glass.setColorAt(0, QColor(210, 240, 255, 120));
  glass.setColorAt(1, QColor(160, 210, 240, 40));
  p.setBrush(glass);
  p.setPen(QPen(QColor(220, 235, 245), 1));
  p.drawChord(QRectF(4, 6, 49, 92), 0, 180 * 16);
  p.setPen(QPen(QColor(220, 235, 245, 170), 0.8));
  for (double a : {30.0, 60.0, 90.0, 120.0, 150.0}) {
    const double rad = a * M_PI / 180;
    // The ribs fan out from the middle of the base and end on the rim, since 24.5 and 46 are the
    // half-axes of the dome's ellipse. The sine is subtracted because y grows downwards: 90
    // degrees ends at 28.5, 6.
    p.drawLine(QPointF(28.5, 52), QPointF(28.5 + 24.5 * std::cos(rad), 52 - 46 * std::sin(rad)));
  }
}

void Air(QPainter& p) {  // air generator
  Pad(p, 23);
  Shadow(p, QRectF(4, 42, 50, 12));
  // Two oxygen tanks.
  for (double x : {8.0, 20.0}) {
    // Gradient points are in tile coordinates, so each tank needs its own. Running it across the
    // width, with the bright stop at 0.4, makes the flat shape look round.
    QLinearGradient g(x, 0, x + 10, 0);
    g.setColorAt(0, QColor(70, 120, 200));
    g.setColorAt(0.4, QColor(160, 200, 255));
    g.setColorAt(1, QColor(40, 80, 150));
    p.setPen(QPen(QColor(20, 40, 80), 0.8));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(x, 16, 10, 34), 5, 5);
  }
  // The fan house with its big fan.
  Block(p, QRectF(31, 26, 21, 24), 6, QColor(170, 175, 185));
  p.setPen(QPen(QColor(40, 40, 50), 1));
  p.setBrush(QColor(50, 55, 65));
  p.drawEllipse(QPointF(41.5, 38), 8, 8);
  p.setBrush(QColor(200, 210, 225));
  for (int k = 0; k < 4; ++k) {
    // Each blade is drawn upwards from the origin, which is moved to the hub and turned. Save and
    // restore undo that before the next blade; otherwise the shifts would add up and the blades
    // would drift away. The four point to 20, 110, 200 and 290 degrees.
    p.save();
    p.translate(41.5, 38);
    p.rotate(k * 90 + 20);
    p.drawEllipse(QRectF(-1.8, -7.5, 3.6, 7.5));
    p.restore();
  }
  // Fresh air puffs.
  p.setPen(QPen(QColor(190, 230, 255, 200), 1.3));
  p.setBrush(Qt::NoBrush);
  p.drawArc(QRectF(8, 4, 8, 8), 0, 180 * 16);
  p.drawArc(QRectF(18, 1, 10, 10), 0, 180 * 16);
  p.setPen(QColor(255, 255, 255));
  // The size is in points, so the height in pixels depends on the resolution of the surface
  // painted on. If the font is not installed, Qt puts another in its place.
  QFont f("DejaVu Sans", 6);
  f.setBold(true);
  p.setFont(f);
  // The box spans both tanks, from x 8 to 30, so the text is centred across the pair.
  p.drawText(QRectF(8, 26, 22, 10), Qt::AlignCenter, "O2");
}

// A grid of three rows and two columns of panels with steps of 17 and 26. The last panel ends at
// 53, 52 and its shadow 2 pixels further on, which still fits the tile.
void PPSolar(QPainter& p) {
  Pad(p, 24);
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 2; ++c) {
      const QRectF panel(4 + c * 26, 5 + r * 17, 23, 13);
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(0, 0, 0, 90));
      p.drawRect(panel.translated(2, 2));
      // Light, dark, light along the diagonal makes the glass shine. The gradient is built from
      // the panel's corners, so each panel gets the full range.
      QLinearGradient g(panel.topLeft(), panel.bottomRight());
      g.setColorAt(0, QColor(70, 120, 220));
      g.setColorAt(0.5, QColor(25, 45, 120));
      g.setColorAt(1, QColor(50, 90, 190));
      p.setBrush(g);
      p.setPen(QPen(QColor(200, 200, 210), 1));
      p.drawRect(panel);
      p.setPen(QPen(QColor(150, 170, 220, 160), 0.6));
      // Three upright lines at quarters of the width, 5.75 apart, and the one across the middle
      // divide the panel into eight cells.
      for (int k = 1; k < 4; ++k) p.drawLine(QPointF(panel.left() + k * panel.width() / 4, panel.top()),
                                             QPointF(panel.left() + k * panel.width() / 4, panel.bottom()));
      p.drawLine(QPointF(panel.left(), panel.center().y()), QPointF(panel.right(), panel.center().y()));
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(255, 255, 255, 90));
      p.drawRect(QRectF(panel.left() + 2, panel.top() + 1.5, 5, 2));
    }
}

// Built from the outside in: yellow disc, three black blades, a yellow disc that cuts off their
// tips and a black hub. For a radius of 6 these measure 6, 5.1, 1.68 and 0.96.
void Trefoil(QPainter& p, QPointF c, double r) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(250, 215, 30));
  p.drawEllipse(c, r, r);
  p.setBrush(QColor(20, 20, 20));
  // Each blade is 60 degrees wide and starts 30 before its axis, with axes 120 apart. The first
  // runs from 60 to 120 and so points straight up.
  for (int k = 0; k < 3; ++k)
    p.drawPie(QRectF(c.x() - r * 0.85, c.y() - r * 0.85, r * 1.7, r * 1.7), (90 + k * 120 - 30) * 16, 60 * 16);
  p.setBrush(QColor(250, 215, 30));
  p.drawEllipse(c, r * 0.28, r * 0.28);
  p.setBrush(QColor(20, 20, 20));
  p.drawEllipse(c, r * 0.16, r * 0.16);
}

void PPNuclear(QPainter& p) {
  Pad(p, 25);
  Shadow(p, QRectF(2, 42, 54, 13));
  // The cooling tower's waisted shape.
  QPainterPath tower;
  tower.moveTo(6, 52);
  // The inner control points pull the sides in: the tower is 28 wide at the foot, about 18 at the
  // waist and 22 at the mouth.
  tower.cubicTo(12, 36, 12, 26, 9, 14);
  tower.lineTo(31, 14);
  tower.cubicTo(28, 26, 28, 36, 34, 52);
  tower.closeSubpath();
  QLinearGradient g(6, 0, 34, 0);
  g.setColorAt(0, QColor(150, 150, 150));
  g.setColorAt(0.4, QColor(225, 225, 220));
  g.setColorAt(1, QColor(120, 120, 120));
  p.setPen(QPen(QColor(70, 70, 70), 0.8));
  p.setBrush(g);
  p.drawPath(tower);
  p.setBrush(QColor(60, 60, 60));
  // The ellipse is centred on the tower's top edge at y 14 and has the same width, so it turns the
  // straight cut into an open mouth.
  p.drawEllipse(QRectF(9, 12, 22, 4));
  // Steam.
  p.setPen(Qt::NoPen);
  for (QPointF s : {QPointF(16, 9), QPointF(24, 7), QPointF(20, 3), QPointF(29, 3)}) {
    p.setBrush(QColor(245, 245, 245, 200));
    p.drawEllipse(s, 5, 3.5);
  }
  // The reactor block with the warning sign.
  Block(p, QRectF(35, 30, 18, 22), 5, QColor(180, 180, 170));
  Trefoil(p, QPointF(44, 41), 6);
}

void PPAntiMatter(QPainter& p) {
  Pad(p, 26);
  Shadow(p, QRectF(3, 38, 51, 16));
  // The containment ring around a glowing core.
  QRadialGradient glow(QPointF(28.5, 30), 22);
  // The last stop is fully clear at the same radius as the ellipse drawn below, so the glow fades
  // out with no visible edge.
  glow.setColorAt(0, QColor(255, 255, 255));
  glow.setColorAt(0.2, QColor(255, 120, 255));
  glow.setColorAt(0.55, QColor(150, 30, 200, 160));
  glow.setColorAt(1, QColor(60, 0, 90, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(glow);
  p.drawEllipse(QPointF(28.5, 30), 22, 22);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(90, 90, 110), 5));
  p.drawEllipse(QRectF(6, 20, 45, 22));
  // The ring is stroked twice along the same path, wide and dark, then thin and light, which makes
  // it look like a round tube.
  p.setPen(QPen(QColor(190, 190, 215), 1.5));
  p.drawEllipse(QRectF(6, 20, 45, 22));
  // Magnets on the ring.
  p.setPen(QPen(QColor(30, 30, 40), 0.8));
  p.setBrush(QColor(210, 60, 60));
  // The magnets sit at the four outermost points of the ring's box, so they have to move with it.
  for (QPointF m : {QPointF(6, 31), QPointF(51, 31), QPointF(28.5, 20), QPointF(28.5, 42)})
    p.drawRect(QRectF(m.x() - 3, m.y() - 3, 6, 6));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 240, 255));
  p.drawEllipse(QPointF(28.5, 31), 4, 4);
}

// The order builds the depth: the headframe stands over the pit, the wheel hides the point where
// the legs meet, and the cable hangs in front of both.
void Mine(QPainter& p) {
  Pad(p, 27);
  // The pit.
  p.setPen(Qt::NoPen);
  QRadialGradient pit(QPointF(20, 40), 16);
  pit.setColorAt(0, QColor(30, 20, 15));
  pit.setColorAt(0.7, QColor(80, 55, 40));
  pit.setColorAt(1, QColor(120, 90, 70));
  p.setBrush(pit);
  p.drawEllipse(QRectF(4, 30, 32, 20));
  // The headframe over the shaft.
  p.setPen(QPen(QColor(70, 70, 80), 2));
  p.drawLine(12, 42, 20, 8);
  p.drawLine(28, 42, 20, 8);
  p.drawLine(14, 32, 26, 32);
  p.drawLine(16, 22, 24, 22);
  p.setBrush(QColor(200, 60, 40));
  p.setPen(QPen(QColor(50, 20, 10), 0.8));
  p.drawEllipse(QPointF(20, 9), 4, 4);  // the wheel
  p.setPen(QPen(QColor(40, 40, 40), 0.8));
  p.drawLine(20, 9, 20, 40);
  // The ore heap and a cart.
  p.setPen(Qt::NoPen);
  // A fixed seed keeps the heap the same from run to run, apart from the ground's own generator.
  Lcg r = Lcg::Tiles(7);
  for (int i = 0; i < 22; ++i) {
    // Lumps whose number divides by 3 are the ochre ones, 8 of the 22. The remainder by 4 added to
    // y below spreads the heap a little further down.
    p.setBrush(i % 3 ? QColor(120, 125, 135) : QColor(180, 150, 80));
    p.drawEllipse(QPointF(r.In(38, 53), r.In(30, 40) + (i % 4)), 2.2, 1.8);
  }
  p.setPen(QPen(QColor(40, 40, 40), 0.8));
  p.setBrush(QColor(150, 110, 60));
  p.drawRect(QRectF(36, 44, 14, 7));
  p.setBrush(QColor(30, 30, 30));
  p.drawEllipse(QPointF(39, 52), 2, 2);
  p.drawEllipse(QPointF(47, 52), 2, 2);
  // The load is drawn after the cart, so it bulges over the cart's upper edge at y 44.
  p.setBrush(QColor(170, 170, 180));
  p.drawEllipse(QPointF(43, 43), 5, 2.5);
}

// The size is a scale, not a width: the flask reaches from one size above the point to 0.7 below
// it and is 1.6 wide at the bottom.
void Flask(QPainter& p, QPointF c, double s, QColor liquid) {
  QPainterPath f;
  f.moveTo(c.x() - s * 0.25, c.y() - s);
  f.lineTo(c.x() - s * 0.25, c.y() - s * 0.3);
  f.lineTo(c.x() - s * 0.8, c.y() + s * 0.7);
  f.lineTo(c.x() + s * 0.8, c.y() + s * 0.7);
  f.lineTo(c.x() + s * 0.25, c.y() - s * 0.3);
  f.lineTo(c.x() + s * 0.25, c.y() - s);
  f.closeSubpath();
  p.setPen(QPen(QColor(30, 30, 30), 0.9));
  p.setBrush(QColor(235, 245, 250));
  p.drawPath(f);
  // The liquid starts at 0.25 below the centre, where the sloping glass is about 0.55 from the
  // axis on each side. That is why its upper corners use 0.55; another level needs another width
  // to stay inside the glass.
  QPainterPath l;
  l.moveTo(c.x() - s * 0.55, c.y() + s * 0.25);
  l.lineTo(c.x() - s * 0.8, c.y() + s * 0.7);
  l.lineTo(c.x() + s * 0.8, c.y() + s * 0.7);
  l.lineTo(c.x() + s * 0.55, c.y() + s * 0.25);
  l.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(liquid);
  p.drawPath(l);
}

// The round sign goes down before the flask, which would otherwise be hidden. The antenna starts
// at y 18, on the roof face that lies between 16 and 24.
void Lab(QPainter& p) {
  Pad(p, 28);
  Shadow(p, QRectF(4, 44, 50, 10));
  Block(p, QRectF(5, 24, 40, 26), 8, QColor(225, 225, 230));
  Windows(p, QRectF(7, 28, 18, 10), 3, 1, QColor(170, 230, 255));
  p.setBrush(QColor(80, 90, 100));
  p.setPen(Qt::NoPen);
  p.drawRect(QRectF(10, 40, 6, 10));
  // A sign with a flask.
  p.setPen(QPen(QColor(40, 40, 60), 0.8));
  p.setBrush(QColor(40, 120, 170));
  p.drawEllipse(QPointF(35, 36), 8, 8);
  Flask(p, QPointF(35, 36.5), 5.5, QColor(110, 230, 90));
  // An antenna.
  p.setPen(QPen(QColor(80, 80, 90), 1.2));
  p.drawLine(14, 18, 14, 6);
  p.setBrush(QColor(230, 60, 60));
  p.drawEllipse(QPointF(14, 6), 1.5, 1.5);
}

void Research(QPainter& p) {  // research center: observatory and atom sign
  Pad(p, 29);
  Shadow(p, QRectF(2, 42, 54, 12));
  Block(p, QRectF(3, 28, 50, 22), 6, QColor(210, 215, 225));
  Windows(p, QRectF(5, 32, 44, 6), 8, 1, QColor(170, 230, 255));
  // The telescope dome with its slit.
  Dome(p, QPointF(16, 24), 10, QColor(190, 195, 210));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(30, 30, 40));
  // The slit is a dark bar over the finished dome and the telescope starts inside it, so dome,
  // slit and tube must keep this order.
  p.drawRect(QRectF(14.5, 14.5, 3, 9.5));
  p.setPen(QPen(QColor(60, 60, 70), 2));
  p.drawLine(QPointF(16, 18), QPointF(22, 8));
  // The atom.
  const QPointF a(40, 15);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(90, 200, 255), 1.2));
  for (int k = 0; k < 3; ++k) {
    p.save();
    p.translate(a);
    // An ellipse looks the same after half a turn, so three orbits 60 degrees apart are evenly
    // spaced. Restoring afterwards keeps each turn from adding to the last.
    p.rotate(k * 60);
    p.drawEllipse(QRectF(-10, -3.5, 20, 7));
    p.restore();
  }
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 90, 90));
  p.drawEllipse(a, 2.2, 2.2);
  p.setBrush(QColor(80, 90, 100));
  p.drawRect(QRectF(36, 41, 7, 9));
}

void Factory(QPainter& p) {
  Pad(p, 30);
  Shadow(p, QRectF(2, 44, 54, 11));
  // The hall with a saw-tooth roof.
  p.setPen(QPen(QColor(60, 40, 30), 0.8));
  p.setBrush(QColor(160, 80, 55));
  p.drawRect(QRectF(4, 30, 44, 21));
  // Each tooth climbs straight up 10 pixels and slopes down to the right over 11. Four teeth end
  // at x 48, exactly the right wall of the hall, and closing the path draws the lower edge.
  QPainterPath roof;
  roof.moveTo(4, 30);
  for (int k = 0; k < 4; ++k) {
    roof.lineTo(4 + k * 11, 20);
    roof.lineTo(4 + (k + 1) * 11, 30);
  }
  roof.closeSubpath();
  p.setBrush(QColor(120, 125, 135));
  p.drawPath(roof);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(170, 220, 255));
  for (int k = 0; k < 4; ++k) {
    // Each pane lies against the upright side of its tooth and repeats with the same step of 11,
    // so it must change along with the roof.
    QPainterPath glass;
    glass.moveTo(4 + k * 11, 20.5);
    glass.lineTo(4 + k * 11, 29.5);
    glass.lineTo(8 + k * 11, 29.5);
    glass.closeSubpath();
    p.drawPath(glass);
  }
  p.setBrush(QColor(70, 70, 75));
  p.drawRect(QRectF(20, 38, 12, 13));  // the gate
  p.setPen(QPen(QColor(110, 110, 115), 0.7));
  for (int k = 0; k < 4; ++k) p.drawLine(QPointF(20, 40 + k * 3), QPointF(32, 40 + k * 3));
  // Smokestacks and smoke.
  p.setPen(QPen(QColor(40, 30, 30), 0.8));
  p.setBrush(QColor(130, 60, 45));
  // The taller stack is drawn after the roof because it stands in front of the last tooth.
  p.drawRect(QRectF(42, 8, 6, 22));
  p.drawRect(QRectF(50, 14, 5, 16));
  p.setBrush(QColor(230, 230, 230));
  p.drawRect(QRectF(42, 11, 6, 2));
  p.setPen(Qt::NoPen);
  for (QPointF s : {QPointF(44, 5), QPointF(39, 3), QPointF(52, 10), QPointF(55, 6)}) {
    p.setBrush(QColor(90, 90, 95, 190));
    p.drawEllipse(s, 3.5, 2.6);
  }
}

// The parts meet at exact heights: the columns run from y 27, the underside of the beam, to y 45,
// the top of the upper step. The last of the six ends at x 48.6, inside the beam's right end at
// 51.
void University(QPainter& p) {
  Pad(p, 31);
  Shadow(p, QRectF(2, 44, 54, 11));
  // Steps, columns and a pediment.
  p.setPen(QPen(QColor(90, 85, 75), 0.8));
  p.setBrush(QColor(225, 215, 190));
  p.drawRect(QRectF(4, 48, 49, 4));
  p.drawRect(QRectF(6, 45, 45, 3));
  p.drawRect(QRectF(6, 24, 45, 3));
  QPainterPath ped;
  ped.moveTo(4, 24);
  ped.lineTo(28.5, 12);
  ped.lineTo(53, 24);
  ped.closeSubpath();
  p.drawPath(ped);
  p.setBrush(QColor(240, 232, 210));
  for (int k = 0; k < 6; ++k) p.drawRect(QRectF(8 + k * 7.4, 27, 3.6, 18));
  // The graduate's cap in the pediment.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(30, 30, 60));
  QPainterPath cap;
  cap.moveTo(20, 19);
  cap.lineTo(28.5, 15.5);
  cap.lineTo(37, 19);
  cap.lineTo(28.5, 22.5);
  cap.closeSubpath();
  p.drawPath(cap);
  // The tassel hangs from near the right corner of the cap, in front of the pediment.
  p.setPen(QPen(QColor(230, 190, 40), 0.9));
  p.drawLine(QPointF(35, 19), QPointF(35, 23));
}

// Uses the speckled ground with a green base as grass instead of the building plot, so there are
// no vehicle tracks. The footpath comes first and crosses the whole tile, and whatever stands near
// it is painted over it.
void RecCenter(QPainter& p) {  // recreation facility: a park with a pool
  Regolith(p, 32, QColor(70, 130, 60), 120);
  p.setPen(QPen(QColor(200, 190, 160), 3));
  p.drawLine(0, 40, 57, 30);
  // The pool.
  p.setPen(QPen(QColor(230, 230, 230), 1.5));
  QLinearGradient water(0, 8, 0, 26);
  water.setColorAt(0, QColor(90, 200, 240));
  water.setColorAt(1, QColor(30, 120, 200));
  p.setBrush(water);
  p.drawRoundedRect(QRectF(6, 6, 26, 20), 6, 6);
  p.setPen(QPen(QColor(255, 255, 255, 150), 1));
  p.drawLine(12, 14, 20, 12);
  // Trees.
  for (QPointF t : {QPointF(44, 12), QPointF(50, 47), QPointF(14, 48), QPointF(30, 49), QPointF(44, 26)}) {
    // Each tree brings its own shadow, then the crown, then a lighter spot to the upper left. A
    // tree later in the list would cover an earlier one where they overlap.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawEllipse(QPointF(t.x() + 2, t.y() + 3), 6, 3.5);
    p.setBrush(QColor(40, 110, 40));
    p.drawEllipse(t, 6, 6);
    p.setBrush(QColor(80, 160, 60));
    p.drawEllipse(QPointF(t.x() - 1.5, t.y() - 1.5), 3.5, 3.5);
  }
  // A beach ball.
  p.setPen(QPen(QColor(40, 40, 40), 0.5));
  p.setBrush(QColor(240, 70, 60));
  // Two half discs in the same box make the ball, the red one from 0 to 180 degrees above and the
  // white one below.
  p.drawPie(QRectF(34, 38, 7, 7), 0, 180 * 16);
  p.setBrush(QColor(255, 255, 255));
  p.drawPie(QRectF(34, 38, 7, 7), 180 * 16, 180 * 16);
}

void Docks(QPainter& p) {  // space port: a landing pad and a ship
  Pad(p, 33);
  p.setPen(QPen(QColor(230, 200, 40), 2));
  p.setBrush(QColor(80, 82, 90));
  p.drawEllipse(QRectF(4, 8, 49, 45));
  p.setPen(QPen(QColor(230, 230, 230), 1.2));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QRectF(10, 14, 37, 33));
  // Landing lights.
  p.setPen(Qt::NoPen);
  for (int k = 0; k < 8; ++k) {
    const double a = k * M_PI / 4;
    p.setBrush(k % 2 ? QColor(255, 80, 60) : QColor(120, 255, 120));
    // The lights follow the pad's outline, whose centre is 28.5, 30.5 and half-axes 24.5 and 22.5,
    // so they move only if these numbers follow the pad. Steps of 45 degrees alternate green and
    // red, with green at 53, 30.5.
    p.drawEllipse(QPointF(28.5 + 24.5 * std::cos(a), 30.5 + 22.5 * std::sin(a)), 1.5, 1.5);
  }
  // The ship on the pad.
  p.setBrush(QColor(0, 0, 0, 90));
  p.drawEllipse(QRectF(18, 38, 24, 8));
  QPainterPath ship;
  ship.moveTo(28.5, 12);
  ship.cubicTo(34, 20, 35, 32, 34, 40);
  ship.lineTo(23, 40);
  ship.cubicTo(22, 32, 23, 20, 28.5, 12);
  QLinearGradient hull(22, 0, 35, 0);
  hull.setColorAt(0, QColor(150, 155, 165));
  hull.setColorAt(0.45, QColor(240, 240, 245));
  hull.setColorAt(1, QColor(120, 125, 135));
  p.setPen(QPen(QColor(50, 50, 60), 0.8));
  p.setBrush(hull);
  p.drawPath(ship);
  p.setBrush(QColor(200, 50, 50));
  // The fins are left open on the side towards the hull: filling closes a path by itself, but the
  // outline omits that edge, so no line separates fin and ship.
  QPainterPath finL, finR;
  finL.moveTo(23.5, 32);
  finL.lineTo(17, 42);
  finL.lineTo(23, 40);
  finR.moveTo(33.5, 32);
  finR.lineTo(40, 42);
  finR.lineTo(34, 40);
  p.drawPath(finL);
  p.drawPath(finR);
  p.setBrush(QColor(110, 190, 255));
  p.drawEllipse(QPointF(28.5, 22), 2.5, 2.5);
}

void Warehouse(QPainter& p) {  // storage bay
  Pad(p, 34);
  Shadow(p, QRectF(2, 44, 54, 11));
  // The shed with its rolling door.
  Block(p, QRectF(3, 20, 32, 30), 7, QColor(150, 160, 120));
  p.setPen(QPen(QColor(60, 60, 50), 0.6));
  p.setBrush(QColor(110, 115, 95));
  p.drawRect(QRectF(9, 30, 20, 20));
  for (int k = 1; k < 7; ++k) p.drawLine(QPointF(9, 30 + k * 2.85), QPointF(29, 30 + k * 2.85));
  // Crates in front.
  auto crate = [&](double x, double y, QColor c) {
    // A crate is a small block with crossed boards on its front. The block leaves its own pen set,
    // so the pen for the boards has to be chosen after it.
    Block(p, QRectF(x, y, 9, 8), 3, c);
    p.setPen(QPen(c.darker(180), 0.7));
    p.drawLine(QPointF(x, y), QPointF(x + 9, y + 8));
    p.drawLine(QPointF(x + 9, y), QPointF(x, y + 8));
  };
  // The lower crates come first, so the one above can stand on them: its front ends at y 42,
  // within their top faces, which span y 41 to 44.
  crate(38, 44, QColor(190, 140, 70));
  crate(47, 44, QColor(190, 140, 70));
  crate(42, 34, QColor(200, 150, 80));
  crate(40, 22, QColor(70, 110, 170));
}

void EMS(QPainter& p) {  // medical center
  Pad(p, 35);
  Shadow(p, QRectF(2, 44, 54, 11));
  Block(p, QRectF(4, 20, 44, 30), 7, QColor(240, 240, 245));
  Windows(p, QRectF(6, 24, 14, 20), 2, 3, QColor(170, 220, 255));
  Windows(p, QRectF(36, 24, 10, 20), 1, 3, QColor(170, 220, 255));
  // The red cross.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(220, 30, 30));
  // Both bars are 18 long and 6 wide and share the centre 27.5, 33. The left arm starts at 18.5,
  // just clear of the windows, so widening either would make them touch.
  p.drawRect(QRectF(24.5, 24, 6, 18));
  p.drawRect(QRectF(18.5, 30, 18, 6));
  p.setBrush(QColor(80, 90, 100));
  p.drawRect(QRectF(24, 44, 7, 6));
}

// One drawing serves both shields. The improved one gets its own ground seed, a second shell
// inside the first, a stronger rim and the mark at the end.
void ShieldDome(QPainter& p, QColor tint, bool improved) {
  Pad(p, improved ? 37 : 36);
  Shadow(p, QRectF(2, 42, 53, 13));
  // The emitter.
  Block(p, QRectF(22, 34, 13, 14), 4, QColor(150, 155, 170));
  p.setPen(QPen(QColor(40, 40, 60), 0.8));
  p.setBrush(tint.lighter(150));
  p.drawEllipse(QPointF(28.5, 31), 4.5, 4.5);
  // The field.
  const int layers = improved ? 2 : 1;
  for (int k = 0; k < layers; ++k) {
    // Outer radius 26, inner 19. Both shells share the base point 28.5, 48, so they sit one inside
    // the other and the outer one spans x 2.5 to 54.5.
    const double r = 26 - k * 7;
    QRadialGradient g(QPointF(28.5, 48), r);
    QColor in = tint, out = tint.lighter(140);
    in.setAlpha(30);
    out.setAlpha(improved ? 150 : 120);
    // The field stays nearly clear up to 85% of the radius and thickens only towards the rim,
    // which for the outer shell means the last 4 pixels. The emitter, painted earlier, shows
    // through.
    g.setColorAt(0, in);
    g.setColorAt(0.85, in);
    g.setColorAt(1, out);
    p.setBrush(g);
    p.setPen(QPen(tint.lighter(170), improved ? 1.6 : 1.2));
    p.drawChord(QRectF(28.5 - r, 48 - r, 2 * r, 2 * r), 0, 180 * 16);
  }
  // Hexagon sparkle on the field.
  p.setPen(QPen(QColor(255, 255, 255, 140), 0.7));
  p.setBrush(Qt::NoBrush);
  for (QPointF h : {QPointF(16, 32), QPointF(40, 30), QPointF(28.5, 26)}) {
    QPolygonF hex;
    // Six corners 60 degrees apart at a distance of 3 around each point.
    for (int k = 0; k < 6; ++k) hex << QPointF(h.x() + 3 * std::cos(k * M_PI / 3), h.y() + 3 * std::sin(k * M_PI / 3));
    p.drawPolygon(hex);
  }
  if (improved) {
    p.setPen(QColor(255, 255, 255));
    QFont f("DejaVu Sans", 6);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRectF(40, 44, 16, 10), Qt::AlignCenter, "II");
  }
}

void LaserDefences(QPainter& p) {  // gun tower
  Pad(p, 38);
  Shadow(p, QRectF(8, 44, 42, 10));
  // The tower.
  QPainterPath tower;
  tower.moveTo(16, 52);
  tower.lineTo(20, 26);
  tower.lineTo(37, 26);
  tower.lineTo(41, 52);
  tower.closeSubpath();
  QLinearGradient g(16, 0, 41, 0);
  g.setColorAt(0, QColor(90, 95, 100));
  g.setColorAt(0.5, QColor(160, 165, 170));
  g.setColorAt(1, QColor(70, 75, 80));
  p.setPen(QPen(QColor(40, 40, 45), 0.8));
  p.setBrush(g);
  p.drawPath(tower);
  // The turret with two barrels and a beam.
  p.setBrush(QColor(110, 120, 90));
  // The outline comes from the pen set for the tower, which is still active here.
  p.drawRoundedRect(QRectF(17, 17, 23, 11), 4, 4);
  p.setPen(QPen(QColor(50, 50, 50), 2.4));
  p.drawLine(QPointF(36, 20), QPointF(52, 9));
  p.drawLine(QPointF(36, 24), QPointF(53, 13));
  p.setPen(QPen(QColor(255, 60, 60, 220), 1.5));
  // The beam carries on from the muzzle of the upper barrel and stops at the tile's right edge.
  p.drawLine(QPointF(53, 9), QPointF(57, 6));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 200, 200, 200));
  p.drawEllipse(QPointF(53, 9.5), 2, 2);
  p.setBrush(QColor(255, 60, 60));
  p.drawEllipse(QPointF(24, 22), 1.6, 1.6);
}

void MarketPlace(QPainter& p) {  // commerce center: stalls with striped awnings
  Pad(p, 39);
  // Draws one stall from its upper left corner, with the awning in the top 8 pixels and the
  // counter below. It uses the painter by reference and is called only within this function.
  auto stall = [&](double x, double y, QColor a, QColor b) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawRect(QRectF(x + 2, y + 14, 22, 4));
    p.setBrush(QColor(140, 100, 60));
    p.drawRect(QRectF(x + 1, y + 8, 20, 9));
    // Five slanted strips, each 4.4 wide with its upper edge moved 2 to the right, make an awning
    // 22 wide. Even strips take the second colour, so it begins and ends the row on both sides.
    for (int k = 0; k < 5; ++k) {
      p.setBrush(k % 2 ? a : b);
      QPainterPath s;
      s.moveTo(x + k * 4.4, y + 8);
      s.lineTo(x + 2 + k * 4.4, y);
      s.lineTo(x + 6.4 + k * 4.4, y);
      s.lineTo(x + 4.4 + k * 4.4, y + 8);
      s.closeSubpath();
      p.drawPath(s);
    }
    // Goods on the counter.
    p.setBrush(QColor(240, 200, 60));
    p.drawEllipse(QPointF(x + 6, y + 10), 1.8, 1.5);
    p.setBrush(QColor(90, 200, 80));
    p.drawEllipse(QPointF(x + 11, y + 10), 1.8, 1.5);
    p.setBrush(QColor(230, 80, 60));
    p.drawEllipse(QPointF(x + 16, y + 10), 1.8, 1.5);
  };
  stall(4, 6, QColor(230, 50, 50), QColor(250, 250, 250));
  stall(31, 6, QColor(40, 100, 220), QColor(250, 250, 250));
  stall(4, 33, QColor(40, 170, 80), QColor(250, 240, 200));
  stall(31, 33, QColor(240, 170, 30), QColor(250, 250, 250));
}

// Has its own window grid instead of the shared helper, so that the bright panes form diagonals: a
// pane is yellow where column plus row divides by 3. The 4 by 11 grid ends at 34.5, 49.4, within
// the front that ends at 36, 52.
void Buisness(QPainter& p) {  // an office tower of glass
  Pad(p, 40);
  Shadow(p, QRectF(10, 46, 44, 9));
  Block(p, QRectF(14, 6, 22, 46), 8, QColor(60, 100, 140));
  p.setPen(Qt::NoPen);
  for (int j = 0; j < 11; ++j)
    for (int i = 0; i < 4; ++i) {
      p.setBrush(((i + j) % 3) ? QColor(140, 200, 240) : QColor(250, 230, 140));
      p.drawRect(QRectF(16 + i * 5, 9 + j * 3.8, 3.5, 2.4));
    }
  // A briefcase sign.
  p.setPen(QPen(QColor(30, 20, 10), 0.8));
  p.setBrush(QColor(140, 90, 40));
  p.drawRoundedRect(QRectF(40, 40, 14, 10), 1.5, 1.5);
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(QRectF(44, 37, 6, 4), 1, 1);
  p.drawLine(QPointF(40, 44), QPointF(54, 44));
}

// Columns fill the space between the beam's underside at y 26 and the plinth at y 47. Coin and
// bars follow, since they lie in front of the pediment and the columns.
void Bank(QPainter& p) {
  Pad(p, 41);
  Shadow(p, QRectF(2, 44, 54, 11));
  p.setPen(QPen(QColor(80, 70, 50), 0.8));
  p.setBrush(QColor(200, 195, 180));
  p.drawRect(QRectF(4, 47, 49, 5));
  p.drawRect(QRectF(6, 22, 45, 4));
  QPainterPath ped;
  ped.moveTo(4, 22);
  ped.lineTo(28.5, 10);
  ped.lineTo(53, 22);
  ped.closeSubpath();
  p.drawPath(ped);
  p.setBrush(QColor(220, 215, 200));
  for (int k = 0; k < 4; ++k) p.drawRect(QRectF(9 + k * 11.5, 26, 4.5, 21));
  // The gold coin with its sign.
  p.setPen(QPen(QColor(140, 100, 10), 1));
  // The bright centre is 2 pixels up and left of the coin's own centre, which makes the disc look
  // raised.
  QRadialGradient gold(QPointF(26.5, 14.5), 7);
  gold.setColorAt(0, QColor(255, 240, 140));
  gold.setColorAt(1, QColor(210, 160, 30));
  p.setBrush(gold);
  p.drawEllipse(QPointF(28.5, 16.5), 5, 5);
  QFont f("DejaVu Sans", 6);
  f.setBold(true);
  p.setFont(f);
  p.setPen(QColor(120, 80, 0));
  // Text takes its colour from the pen, not the brush, so the pen is changed after the coin's
  // outline. The box of 10 by 10 is centred on the coin.
  p.drawText(QRectF(23.5, 11.5, 10, 10), Qt::AlignCenter, "$");
  // Gold bars between the columns.
  p.setPen(QPen(QColor(140, 100, 10), 0.6));
  p.setBrush(QColor(240, 200, 60));
  for (double x : {16.0, 38.5}) {
    // The lower bar comes first and the upper one rests on it, moved 1.5 to the right. The pairs
    // stand at the two outer gaps, leaving the middle one free.
    p.drawRect(QRectF(x - 1, 41, 6, 3));
    p.drawRect(QRectF(x + 0.5, 38, 6, 3));
  }
}

void ControlCenter(QPainter& p) {
  Pad(p, 42);
  Shadow(p, QRectF(2, 42, 54, 13));
  Block(p, QRectF(4, 30, 48, 20), 6, QColor(190, 195, 205));
  Windows(p, QRectF(6, 34, 42, 6), 7, 1, QColor(150, 255, 170));
  // The command tower.
  Block(p, QRectF(20, 12, 14, 18), 5, QColor(170, 175, 190));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(120, 220, 255));
  p.drawRect(QRectF(21, 14, 12, 4));
  // The dish.
  p.setPen(QPen(QColor(80, 80, 90), 1.2));
  // The mast goes up behind the dish, which is drawn next and hides its tip.
  p.drawLine(QPointF(45, 24), QPointF(45, 14));
  p.setBrush(QColor(230, 230, 235));
  // Half an ellipse starting at 200 degrees instead of 180: the bowl hangs below and its open side
  // is tilted, facing up and slightly left.
  p.drawChord(QRectF(37, 4, 16, 14), 200 * 16, 180 * 16);
  p.setPen(QPen(QColor(255, 60, 60), 1));
  p.drawLine(QPointF(27, 7), QPointF(27, 2));
  // The ULSA flag.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(30, 60, 160));
  p.drawRect(QRectF(6, 20, 10, 7));
  p.setBrush(QColor(255, 255, 255));
  p.drawRect(QRectF(6, 22.5, 10, 2));
  p.setPen(QPen(QColor(60, 60, 60), 0.8));
  p.drawLine(QPointF(6, 20), QPointF(6, 30));
}

void AlienControl(QPainter& p) {  // the aliens' control centre: organic spires
  // A violet base instead of the building plot keeps human vehicle tracks off the aliens' ground.
  Regolith(p, 43, QColor(90, 60, 100), 120);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 90));
  p.drawEllipse(QRectF(4, 42, 50, 12));
  // Takes the axis, the height of the foot line, the spire's height and half its width. Two
  // mirrored curves meet at the tip; a foot at 50 and a height of 44 put it at y 6.
  auto spire = [&](double x, double base, double h, double w) {
    QPainterPath s;
    s.moveTo(x - w, base);
    s.cubicTo(x - w * 0.6, base - h * 0.5, x - w * 0.1, base - h * 0.8, x, base - h);
    s.cubicTo(x + w * 0.1, base - h * 0.8, x + w * 0.6, base - h * 0.5, x + w, base);
    s.closeSubpath();
    QLinearGradient g(x - w, 0, x + w, 0);
    g.setColorAt(0, QColor(60, 140, 90));
    g.setColorAt(0.5, QColor(150, 240, 170));
    g.setColorAt(1, QColor(30, 90, 60));
    p.setPen(QPen(QColor(20, 50, 30), 0.8));
    p.setBrush(g);
    p.drawPath(s);
  };
  spire(14, 50, 30, 7);
  spire(42, 50, 26, 6);
  // The tallest spire comes last, so it stands in front of the two at its sides.
  spire(28.5, 50, 44, 9);
  p.setPen(Qt::NoPen);
  for (QPointF e : {QPointF(28.5, 22), QPointF(14, 32), QPointF(42, 34)}) {
    QRadialGradient eye(e, 4);
    eye.setColorAt(0, QColor(255, 255, 200));
    eye.setColorAt(0.4, QColor(255, 80, 220));
    // The glow is clear at radius 4, the size of the ellipse, so the eyes melt into the spires
    // without an edge.
    eye.setColorAt(1, QColor(120, 0, 120, 0));
    p.setBrush(eye);
    p.drawEllipse(e, 4, 4);
  }
}

// ---- construction ------------------------------------------------------------

void Crane(QPainter& p, double x, double top, double arm) {
  // The arm length is signed: both callers pass a negative one, which makes the crane reach left
  // from a mast near the right edge. The mast always stands at y 54.
  p.setPen(QPen(QColor(230, 170, 20), 1.6));
  p.drawLine(QPointF(x, 54), QPointF(x, top));
  p.drawLine(QPointF(x - 6, top + 2), QPointF(x + arm, top + 2));
  p.setPen(QPen(QColor(230, 170, 20), 0.7));
  // Short slanted strokes in steps of 4 suggest lattice work. With the top at 6 they run from y 10
  // to 54.
  for (double y = top + 4; y < 54; y += 4) p.drawLine(QPointF(x - 1.5, y), QPointF(x + 1.5, y + 4));
  p.setPen(QPen(QColor(40, 40, 40), 0.7));
  p.drawLine(QPointF(x + arm - 3, top + 2), QPointF(x + arm - 3, top + 16));
  p.setBrush(QColor(90, 90, 90));
  p.drawRect(QRectF(x + arm - 5, top + 16, 4, 3));
}

void Stripes(QPainter& p, QRectF r) {
  // The clip cuts the slanted lines off at the edge of the band. Save and restore matter: a clip
  // left in place would cut away whatever the caller draws next, and the caller gets its pen back
  // as well.
  p.save();
  p.setClipRect(r);
  p.fillRect(r, QColor(240, 200, 30));
  p.setPen(QPen(QColor(30, 30, 30), 2));
  // The lines rise at 45 degrees, so the first starts one band height left of the edge to fill the
  // upper left corner too. A band at x 4, 20 wide and 4 high, gets five lines, starting at 0, 5,
  // 10, 15 and 20.
  for (double x = r.left() - r.height(); x < r.right(); x += 5) p.drawLine(QPointF(x, r.bottom()), QPointF(x + r.height(), r.top()));
  p.restore();
}

void Construction1(QPainter& p) {  // the site is marked out and dug
  Cleared(p, 50);
  p.setPen(QPen(QColor(240, 240, 240), 1, Qt::DashLine));
  p.setBrush(QColor(90, 70, 55));
  p.drawRect(QRectF(8, 22, 40, 28));
  p.setPen(QPen(QColor(200, 60, 40), 1.4));
  // A stake rises 5 pixels from each corner of the pit, so the points must match the rectangle
  // above.
  for (QPointF s : {QPointF(8, 22), QPointF(48, 22), QPointF(8, 50), QPointF(48, 50)}) p.drawLine(s, s + QPointF(0, -5));
  // A pile of earth and a barrier.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(120, 85, 60));
  p.drawChord(QRectF(30, 8, 22, 16), 0, 180 * 16);
  Stripes(p, QRectF(4, 6, 20, 4));
  p.setPen(QPen(QColor(30, 30, 30), 1));
  p.drawLine(QPointF(6, 10), QPointF(6, 15));
  p.drawLine(QPointF(22, 10), QPointF(22, 15));
}

void Construction2(QPainter& p) {  // foundations and scaffolding
  Cleared(p, 51);
  p.setPen(QPen(QColor(70, 70, 75), 0.8));
  p.setBrush(QColor(150, 150, 150));
  p.drawRect(QRectF(8, 38, 38, 12));
  p.setPen(QPen(QColor(160, 160, 170), 1.2));
  // Five posts from 9 to 45 stand on the slab. The diagonals below stop one short, because each
  // spans the bay to the next post and there are four bays.
  for (double x = 9; x <= 45; x += 9) p.drawLine(QPointF(x, 38), QPointF(x, 22));
  p.drawLine(QPointF(9, 22), QPointF(45, 22));
  p.drawLine(QPointF(9, 30), QPointF(45, 30));
  p.setPen(QPen(QColor(160, 160, 170), 0.7));
  for (double x = 9; x < 45; x += 9) p.drawLine(QPointF(x, 38), QPointF(x + 9, 22));
  Crane(p, 50, 6, -26);
  // Comes last so that the barrier, y 52 to 55, covers the foot of the crane.
  Stripes(p, QRectF(4, 52, 48, 3));
}

// The scaffold is drawn over the finished wall: seven poles, 6 apart, from x 8 to 44, the exact
// width of the front, standing 2 pixels above its upper edge.
void Construction3(QPainter& p) {  // walls up, the crane lifting the roof
  Cleared(p, 52);
  Block(p, QRectF(8, 24, 36, 26), 6, QColor(170, 170, 165));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(90, 90, 95));
  for (int k = 0; k < 3; ++k) p.drawRect(QRectF(12 + k * 11, 30, 6, 6));
  p.setPen(QPen(QColor(200, 200, 210), 0.9));
  for (double x = 8; x <= 44; x += 6) p.drawLine(QPointF(x, 50), QPointF(x, 22));
  p.drawLine(QPointF(8, 36), QPointF(44, 36));
  Crane(p, 50, 4, -28);
  Stripes(p, QRectF(4, 52, 48, 3));
}

// ---- the cursors' bulldozers -----------------------------------------------

void Bulldozer(QPainter& p, bool destroy) {
  p.fillRect(0, 0, kT, kT, Qt::transparent);
  // Tracks.
  p.setPen(QPen(QColor(20, 20, 20), 1));
  p.setBrush(QColor(50, 50, 50));
  p.drawRoundedRect(QRectF(12, 36, 40, 13), 6, 6);
  p.setBrush(QColor(120, 120, 120));
  // Five wheels, 7 apart, fit in the track from x 18 to 46.
  for (int k = 0; k < 5; ++k) p.drawEllipse(QPointF(18 + k * 7, 42.5), 3, 3);
  // Body and cab.
  const QColor body = destroy ? QColor(220, 60, 40) : QColor(245, 190, 20);
  // The outline is derived from the body colour, so it suits both the red and the yellow machine.
  p.setPen(QPen(body.darker(200), 1));
  p.setBrush(body);
  p.drawRect(QRectF(16, 24, 30, 12));
  p.drawRect(QRectF(30, 10, 14, 14));
  p.setBrush(QColor(150, 210, 240));
  p.drawRect(QRectF(33, 13, 8, 7));
  p.setPen(QPen(QColor(40, 40, 40), 2));
  p.drawLine(QPointF(22, 24), QPointF(22, 16));  // exhaust
  // The blade.
  p.setPen(QPen(QColor(40, 40, 40), 1));
  p.setBrush(QColor(150, 150, 160));
  QPainterPath blade;
  // Both edges of the blade curve the same way, about 5 pixels apart, giving a hollow plate at the
  // left, the side the machine faces.
  blade.moveTo(3, 24);
  blade.quadTo(9, 36, 4, 50);
  blade.lineTo(9, 50);
  blade.quadTo(13, 36, 8, 24);
  blade.closeSubpath();
  p.drawPath(blade);
  p.drawLine(QPointF(8, 38), QPointF(16, 32));
  // Colour alone is not the only cue: each cursor also carries a sign in the lower right corner, a
  // red cross or a green plus, centred near x 47.
  if (destroy) {  // rubble flying off the blade
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(140, 130, 120));
    for (QPointF r : {QPointF(2, 18), QPointF(8, 14), QPointF(4, 10), QPointF(12, 19)}) p.drawRect(QRectF(r, QSizeF(3.5, 3)));
    p.setPen(QPen(QColor(255, 40, 40), 3));
    p.drawLine(QPointF(40, 48), QPointF(54, 56));
    p.drawLine(QPointF(54, 48), QPointF(40, 56));
  } else {  // a plus: something will be built
    p.setPen(QPen(QColor(40, 200, 60), 3));
    p.drawLine(QPointF(47, 47), QPointF(47, 56));
    p.drawLine(QPointF(42.5, 51.5), QPointF(51.5, 51.5));
  }
}

// ---- the demolition's explosion ----------------------------------------------

void Explosion(QPainter& p, int frame) {
  // Paints a full tile of cleared ground first, so each frame replaces the one before it instead
  // of needing it underneath. The frame number runs from 0 to 2.
  Cleared(p, 60 + frame);
  // The blast grows from 10 to 18 to 26 pixels, and the gradient, the star and the flying debris
  // are all scaled by this radius.
  const double r = 10 + frame * 8;
  QRadialGradient g(QPointF(28.5, 30), r);
  g.setColorAt(0, QColor(255, 255, 220));
  g.setColorAt(0.3, QColor(255, 210, 60));
  g.setColorAt(0.7, QColor(230, 80, 20, 220));
  // The first two frames fade to nothing at the tips; the last keeps a faint dark edge.
  g.setColorAt(1, QColor(90, 30, 10, frame == 2 ? 60 : 0));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  QPolygonF burst;
  // Sixteen corners alternate between the full radius and 0.62 of it, which makes a star with
  // eight points. In the middle frame that is 18 and 11.16.
  for (int k = 0; k < 16; ++k) {
    const double a = k * M_PI / 8, rr = (k % 2 ? 0.62 : 1.0) * r;
    burst << QPointF(28.5 + rr * std::cos(a), 30 + rr * std::sin(a));
  }
  p.drawPolygon(burst);
  Lcg rnd = Lcg::Tiles(90 + frame);
  p.setBrush(QColor(80, 70, 60));
  // 6, 10 and then 14 pieces, each between 0.6 and 1.2 of the radius from the centre, so some lie
  // beyond the star. In the last frame they reach as far as 31.2, where the tile's edge can cut
  // them off.
  for (int i = 0; i < 6 + frame * 4; ++i) {
    const double a = rnd.In(0, 2 * M_PI), d = rnd.In(r * 0.6, r * 1.2);
    p.drawRect(QRectF(28.5 + d * std::cos(a), 30 + d * std::sin(a), 2.5, 2.5));
  }
  if (frame == 2) {  // smoke
    p.setBrush(QColor(60, 60, 60, 150));
    for (QPointF s : {QPointF(20, 14), QPointF(34, 10), QPointF(27, 6)}) p.drawEllipse(s, 7, 5);
  }
}

using Draw = void (*)(QPainter&);

}  // namespace

// Registers each tile under its name with a function that paints it; nothing is drawn by the loop
// itself. To add a tile, write its painter and add a row to the table.
KV_PICTURE_SET(colony_tiles) {
  struct Entry {
    const char* name;
    Draw draw;
  };
  // The names are handed on exactly as spelt, so altering one registers the picture under another
  // name. Painters that need extra arguments are wrapped in lambdas without captures, which
  // convert to plain function pointers; the cleared ground is wrapped too, because a default
  // argument is lost in such a pointer.
  static const Entry kTiles[] = {
      {"Ground1", Ground1},
      {"Ground2", Ground2},
      {"Ground3", Ground3},
      {"Ground4", Ground4},
      {"Ground5", [](QPainter& p) { Cleared(p); }},
      {"Construction", Construction1},
      {"Construction2er", Construction2},
      {"Construction3", Construction3},
      {"BullDozer", [](QPainter& p) { Bulldozer(p, false); }},
      {"BullDozer2", [](QPainter& p) { Bulldozer(p, true); }},
      {"Habitat", Habitat},
      {"BioDome", BioDome},
      {"Air", Air},
      {"PPSolar", PPSolar},
      {"PPNuclear", PPNuclear},
      {"PPAntiMatter", PPAntiMatter},
      {"Mine", Mine},
      {"Lab", Lab},
      {"Research", Research},
      {"Factory", Factory},
      {"University", University},
      {"RecCenter", RecCenter},
      {"Docks", Docks},
      {"Warehouse", Warehouse},
      {"EMS", EMS},
      {"ForceField", [](QPainter& p) { ShieldDome(p, QColor(60, 140, 255), false); }},
      {"ForceField2", [](QPainter& p) { ShieldDome(p, QColor(190, 80, 255), true); }},
      {"LaserDefences", LaserDefences},
      {"MarketPlace", MarketPlace},
      {"Buisness", Buisness},
      {"Bank", Bank},
      {"Control", ControlCenter},
      {"AControl", AlienControl},
      {"Explosion1", [](QPainter& p) { Explosion(p, 0); }},
      {"Explosion2", [](QPainter& p) { Explosion(p, 1); }},
      {"Explosion3", [](QPainter& p) { Explosion(p, 2); }},
  };
  for (const Entry& e : kTiles) {
    // Copied so that the stored function holds the pointer itself and not a reference to the
    // loop's entry.
    const Draw draw = e.draw;
    kvgen::Add("Container", e.name, kT, kT, [draw](QPainter& p, int, int) {
      // Set here once for all tiles, so the painters can rely on smooth edges and fractional
      // coordinates. The size arguments are ignored because the drawings are made for one size.
      p.setRenderHint(QPainter::Antialiasing, true);
      draw(p);
    });
  }
}
