// The advisors' and leaders' portraits (130 x 150) that stand beside the text
// of the advisor box, and the scene pictures shown with a caption below.
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <cmath>

#include "PictureGen.h"

namespace {

// All that Bust needs to draw one person. MakeFace fills the six basic colours and the other
// members keep the defaults given here, so a portrait sets only what differs: another hair style,
// an accessory, the insignia's colour or a badge.
struct Face {
  QColor backTop, backBottom;  // backdrop
  QColor uniform, trim;        // clothes
  QColor skin, hair;
  enum Hair { Short, Long, Bald, Grey, Cap } hair_style = Short;
  bool glasses = false, beard = false, headset = false, eyePatch = false, labCoat = false;
  QColor insignia{230, 200, 80};
  QString badge;  // a short mark on the chest
};

// All six arguments have the same type, so two of them swapped still compile and only show in the
// picture. The order is backdrop top and bottom, uniform, trim, skin, hair.
Face MakeFace(QColor backTop, QColor backBottom, QColor uniform, QColor trim, QColor skin, QColor hair) {
  Face f;
  f.backTop = backTop;
  f.backBottom = backBottom;
  f.uniform = uniform;
  f.trim = trim;
  f.skin = skin;
  f.hair = hair;
  return f;
}

// Paints from back to front, later shapes covering earlier ones, so the order of the blocks is
// part of the drawing. Across, positions are offsets from the middle or the edges; down, nearly
// all are fixed pixels made for a height of 150, so another height would need new numbers.
void Bust(QPainter& p, int w, int h, const Face& f) {
  QLinearGradient back(0, 0, 0, h);
  back.setColorAt(0, f.backTop);
  back.setColorAt(1, f.backBottom);
  p.fillRect(0, 0, w, h, back);
  // A faint console grid behind the head.
  p.setPen(QPen(QColor(255, 255, 255, 18), 1));
  for (int y = 8; y < h; y += 12) p.drawLine(0, y, w, y);

  const double cx = w / 2.0;
  // Shoulders and uniform.
  QPainterPath body;
  // The outline climbs from the bottom left corner to the neckline at y 104 and comes down
  // mirrored on the right. At width 130 the neckline runs from x 49 to 81.
  body.moveTo(4, h);
  body.cubicTo(6, 118, 30, 108, cx - 16, 104);
  body.lineTo(cx + 16, 104);
  body.cubicTo(w - 30, 108, w - 6, 118, w - 4, h);
  body.closeSubpath();
  QLinearGradient cloth(0, 100, 0, h);
  // A lab coat takes over the whole body in white, which leaves the uniform's colour to the shirt
  // drawn in the opening below.
  cloth.setColorAt(0, f.labCoat ? QColor(235, 235, 240) : f.uniform.lighter(125));
  cloth.setColorAt(1, f.labCoat ? QColor(170, 175, 185) : f.uniform.darker(140));
  p.setPen(QPen(QColor(0, 0, 0, 160), 1.2));
  p.setBrush(cloth);
  p.drawPath(body);
  if (f.labCoat) {
    // Lapels over a uniform shirt.
    QPainterPath shirt;
    shirt.moveTo(cx - 14, 104);
    shirt.lineTo(cx, 140);
    shirt.lineTo(cx + 14, 104);
    shirt.closeSubpath();
    p.setBrush(f.uniform);
    p.drawPath(shirt);
    p.setPen(QPen(QColor(120, 120, 130), 1.2));
    p.drawLine(QPointF(cx - 16, 104), QPointF(cx - 4, h));
    p.drawLine(QPointF(cx + 16, 104), QPointF(cx + 4, h));
  }
  // Collar and trim.
  p.setPen(QPen(f.trim, 3));
  p.drawLine(QPointF(cx - 15, 106), QPointF(cx, 118));
  p.drawLine(QPointF(cx + 15, 106), QPointF(cx, 118));
  p.setPen(QPen(f.trim, 2));
  p.drawLine(QPointF(14, 128), QPointF(38, 118));
  p.drawLine(QPointF(w - 14, 128), QPointF(w - 38, 118));
  // Insignia on the chest.
  p.setPen(QPen(QColor(0, 0, 0, 150), 1));
  p.setBrush(f.insignia);
  // The badge's text box is 16 x 9 and starts at cx + 22, so its middle falls at cx + 30, on this
  // disc. The text has to follow the disc or it would be covered.
  p.drawEllipse(QPointF(cx + 30, 132), 6, 6);
  if (!f.badge.isEmpty()) {
    QFont bf("Liberation Sans");
    bf.setPixelSize(7);
    bf.setBold(true);
    p.setFont(bf);
    p.setPen(Qt::black);
    p.drawText(QRectF(cx + 22, 128, 16, 9), Qt::AlignCenter, f.badge);
  }

  // Neck.
  p.setPen(Qt::NoPen);
  p.setBrush(f.skin.darker(115));
  // The neck overlaps at both ends, reaching up behind the chin (y 96) and down past the neckline
  // (y 104), so no gap opens between head and body.
  p.drawRect(QRectF(cx - 10, 86, 20, 22));

  // Hair behind the head (long hair).
  if (f.hair_style == Face::Long) {
    p.setBrush(f.hair);
    QPainterPath back_hair;
    back_hair.moveTo(cx - 30, 50);
    back_hair.cubicTo(cx - 40, 90, cx - 34, 110, cx - 20, 112);
    back_hair.lineTo(cx + 20, 112);
    back_hair.cubicTo(cx + 34, 110, cx + 40, 90, cx + 30, 50);
    back_hair.closeSubpath();
    p.drawPath(back_hair);
  }

  // Ears and head.
  QRadialGradient skin(QPointF(cx - 8, 52), 40);
  skin.setColorAt(0, f.skin.lighter(112));
  skin.setColorAt(1, f.skin.darker(118));
  p.setBrush(f.skin.darker(108));
  // The ears are centred about on the edge of the head, so the head drawn next hides their inner
  // halves.
  p.drawEllipse(QPointF(cx - 27, 60), 5, 8);
  p.drawEllipse(QPointF(cx + 27, 60), 5, 8);
  p.setPen(QPen(QColor(0, 0, 0, 120), 1));
  p.setBrush(skin);
  QPainterPath head;
  // Four curves run from the crown down the right side to the chin and back up the left. The left
  // side repeats the right one's offsets with the sign changed, so a change to one side needs the
  // same change on the other.
  head.moveTo(cx, 22);
  head.cubicTo(cx + 30, 22, cx + 29, 58, cx + 26, 70);
  head.cubicTo(cx + 22, 88, cx + 10, 96, cx, 96);
  head.cubicTo(cx - 10, 96, cx - 22, 88, cx - 26, 70);
  head.cubicTo(cx - 29, 58, cx - 30, 22, cx, 22);
  p.drawPath(head);

  // Beard.
  if (f.beard) {
    p.setPen(Qt::NoPen);
    p.setBrush(f.hair);
    QPainterPath b;
    b.moveTo(cx - 25, 66);
    b.cubicTo(cx - 22, 92, cx - 10, 100, cx, 100);
    b.cubicTo(cx + 10, 100, cx + 22, 92, cx + 25, 66);
    // This curve is the beard's upper edge. It sags to y 76.5 in the middle, above the mouth at
    // 79, so the mouth is drawn later, on top of the beard. The lower edge at y 100 covers the
    // chin.
    b.cubicTo(cx + 16, 80, cx - 16, 80, cx - 25, 66);
    p.drawPath(b);
  }

  // Hair on top.
  p.setPen(Qt::NoPen);
  switch (f.hair_style) {
    case Face::Short:
    case Face::Long:
    case Face::Grey: {
      // Grey uses a fixed colour instead of the face's own hair colour, and the brows below follow
      // the same rule.
      p.setBrush(f.hair_style == Face::Grey ? QColor(190, 190, 195) : f.hair);
      QPainterPath top;
      top.moveTo(cx - 28, 56);
      top.cubicTo(cx - 34, 16, cx + 34, 10, cx + 28, 56);
      // Returns across the forehead as the hairline, which rises to about y 39 in the middle and
      // leaves the face free below it.
      top.cubicTo(cx + 22, 36, cx - 4, 30, cx - 28, 56);
      p.drawPath(top);
      break;
    }
    case Face::Bald:
      // Only two strips at the temples remain. The hair colour still matters for a bald face,
      // since the beard and the brows use it.
      p.setBrush(f.hair);
      p.drawRect(QRectF(cx - 29, 52, 5, 12));
      p.drawRect(QRectF(cx + 24, 52, 5, 12));
      break;
    case Face::Cap: {
      p.setBrush(f.uniform.darker(130));
      QPainterPath cap;
      cap.moveTo(cx - 30, 42);
      cap.cubicTo(cx - 30, 14, cx + 30, 14, cx + 30, 42);
      cap.closeSubpath();
      p.drawPath(cap);
      p.setBrush(QColor(20, 20, 20));
      // The peak spans y 40 to 45 and so covers the flat lower edge of the cap at y 42.
      p.drawRect(QRectF(cx - 32, 40, 64, 5));
      p.setBrush(f.insignia);
      p.drawEllipse(QPointF(cx, 31), 4, 4);
      break;
    }
  }

  // Eyes, brows, nose, mouth.
  const QColor line(40, 25, 20);
  // -1 is the eye on the picture's left, 1 the one on its right. Only the right one can be
  // patched.
  for (int s : {-1, 1}) {
    const double ex = cx + s * 11;
    if (f.eyePatch && s == 1) {
      p.setBrush(QColor(15, 15, 15));
      p.setPen(Qt::NoPen);
      p.drawEllipse(QPointF(ex, 57), 7, 6);
      p.setPen(QPen(QColor(15, 15, 15), 1.5));
      // The strap crosses the whole face and passes behind nothing: the left eye is already drawn
      // when the loop gets here. The jump that follows skips the eye and the brow on this side.
      p.drawLine(QPointF(cx - 27, 48), QPointF(cx + 27, 64));
      continue;
    }
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(ex, 57), 5, 3);
    p.setBrush(QColor(60, 90, 120));
    p.drawEllipse(QPointF(ex, 57), 2.4, 2.4);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(ex, 57), 1.1, 1.1);
    p.setPen(QPen(f.hair_style == Face::Grey ? QColor(150, 150, 150) : f.hair.darker(110), 2));
    p.drawLine(QPointF(ex - 6, 50 + (s < 0 ? 1 : 0)), QPointF(ex + 5, 49 + (s > 0 ? 1 : 0)));
  }
  p.setPen(QPen(f.skin.darker(150), 1.4));
  p.drawLine(QPointF(cx, 58), QPointF(cx - 3, 70));
  p.drawLine(QPointF(cx - 3, 70), QPointF(cx + 2, 71));
  p.setPen(QPen(line, 1.6));
  QPainterPath mouth;
  mouth.moveTo(cx - 8, 79);
  mouth.quadTo(cx, 82, cx + 8, 79);
  // An open path is filled too when a brush is set, so without this the mouth would be filled with
  // the dark colour left over from the eyes. The glasses below also rely on it to keep their
  // lenses clear.
  p.setBrush(Qt::NoBrush);
  p.drawPath(mouth);

  if (f.glasses) {
    p.setPen(QPen(QColor(30, 30, 30), 1.5));
    p.drawRoundedRect(QRectF(cx - 19, 52, 15, 10), 3, 3);
    p.drawRoundedRect(QRectF(cx + 4, 52, 15, 10), 3, 3);
    p.drawLine(QPointF(cx - 4, 56), QPointF(cx + 4, 56));
  }
  if (f.headset) {
    p.setPen(QPen(QColor(40, 40, 45), 3));
    p.setBrush(Qt::NoBrush);
    // Qt counts arcs in sixteenths of a degree, counter-clockwise from the right. The band starts
    // at 20 degrees and spans 140, passing over the top of the head to 160.
    p.drawArc(QRectF(cx - 31, 20, 62, 60), 20 * 16, 140 * 16);
    p.setBrush(QColor(50, 50, 55));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(cx - 33, 52, 8, 14), 3, 3);
    p.setPen(QPen(QColor(50, 50, 55), 2));
    // The microphone arm runs from the single earpiece on the left to just beside the corner of
    // the mouth.
    p.drawLine(QPointF(cx - 29, 64), QPointF(cx - 12, 80));
    p.setBrush(QColor(200, 40, 40));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(cx - 11, 80), 2, 2);
  }
  // Frame line.
  p.setPen(QPen(QColor(0, 0, 0), 1));
  p.setBrush(Qt::NoBrush);
  // The half-pixel offset puts a one-pixel line exactly on the outermost pixels. The brush must be
  // off here, or the rectangle would paint over the finished portrait.
  p.drawRect(QRectF(0.5, 0.5, w - 1, h - 1));
}

// The seed fixes the pattern, so a scene has the same stars at both of its sizes. Greys run from
// 110 to 255, and the area starts at the top left corner, so a smaller h keeps stars off the
// ground.
void StarField(QPainter& p, int w, int h, quint32 seed, int count) {
  QRandomGenerator rng(seed);
  p.setPen(Qt::NoPen);
  for (int i = 0; i < count; ++i) {
    const int b = 110 + rng.bounded(146);
    p.setBrush(QColor(b, b, b));
    p.drawEllipse(QPointF(rng.bounded(w), rng.bounded(h)), 0.6, 0.6);
  }
}

// `base` is the middle of the flat lower edge, not the middle of the dome. The rectangle holds the
// full circle, and the chord from 0 to 180 degrees draws just its upper half.
void Dome(QPainter& p, QPointF base, double r, QColor glass) {
  QRadialGradient g(base + QPointF(-r * 0.3, -r * 0.6), r * 1.2);
  g.setColorAt(0, glass.lighter(160));
  g.setColorAt(1, glass.darker(150));
  p.setPen(QPen(QColor(200, 200, 210), 1));
  p.setBrush(g);
  p.drawChord(QRectF(base.x() - r, base.y() - r, 2 * r, 2 * r), 0, 180 * 16);
  p.setPen(QPen(QColor(255, 255, 255, 60), 1));
  p.drawLine(base + QPointF(-r, 0), base + QPointF(r, 0));
}

// A colony on the ground: domes, a tower and lights.
void Colony(QPainter& p, int w, int h, double groundY, QColor ground) {
  QLinearGradient g(0, groundY, 0, h);
  g.setColorAt(0, ground);
  g.setColorAt(1, ground.darker(260));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  QPainterPath land;
  // The ground's edge rolls a few pixels around groundY instead of being level. The domes
  // therefore get bases 6 to 9 pixels lower, which sets them into the land rather than above it.
  land.moveTo(0, groundY + 6);
  land.cubicTo(w * 0.3, groundY - 6, w * 0.6, groundY + 10, w, groundY);
  land.lineTo(w, h);
  land.lineTo(0, h);
  land.closeSubpath();
  p.drawPath(land);
  Dome(p, QPointF(w * 0.28, groundY + 8), 18, QColor(70, 140, 190));
  Dome(p, QPointF(w * 0.48, groundY + 6), 26, QColor(80, 160, 200));
  Dome(p, QPointF(w * 0.66, groundY + 9), 14, QColor(70, 140, 190));
  p.setPen(QPen(QColor(170, 170, 180), 2));
  p.drawLine(QPointF(w * 0.80, groundY + 8), QPointF(w * 0.80, groundY - 26));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 60, 60));
  p.drawEllipse(QPointF(w * 0.80, groundY - 27), 2, 2);
}

// The hull is drawn around the origin with its nose at x 14, so angle 0 points right and larger
// angles turn clockwise. An angle of 120 heads down and to the left. Scaling also widens the
// outline: 0.8 becomes 1.12 at scale 1.4.
void Ship(QPainter& p, QPointF at, double scale, double angle, QColor hull, bool alien) {
  p.save();
  p.translate(at);
  p.rotate(angle);
  p.scale(scale, scale);
  p.setPen(QPen(hull.lighter(150), 0.8));
  if (alien) {
    QRadialGradient g(QPointF(0, 0), 12);
    g.setColorAt(0, hull.lighter(170));
    g.setColorAt(1, hull.darker(160));
    p.setBrush(g);
    QPainterPath body;
    body.moveTo(14, 0);
    body.cubicTo(6, -10, -8, -12, -12, -4);
    // The stern curves inward, to x -7.5 in the middle, which gives the alien hull its crescent
    // shape.
    body.cubicTo(-6, 0, -6, 0, -12, 4);
    body.cubicTo(-8, 12, 6, 10, 14, 0);
    p.drawPath(body);
    p.setBrush(QColor(255, 240, 120));
    p.drawEllipse(QPointF(5, 0), 2.5, 2.5);
  } else {
    p.setBrush(hull);
    QPainterPath body;
    body.moveTo(14, 0);
    body.lineTo(-8, -6);
    body.lineTo(-12, -2);
    body.lineTo(-12, 2);
    body.lineTo(-8, 6);
    body.closeSubpath();
    p.drawPath(body);
    p.drawRect(QRectF(-6, -10, 8, 3));
    p.drawRect(QRectF(-6, 7, 8, 3));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 180, 80));
    p.drawEllipse(QPointF(-13, 0), 2.5, 1.6);
  }
  p.restore();
}

void Beam(QPainter& p, QPointF a, QPointF b, QColor c) {
  // A wide translucent stroke makes the glow and the thin bright one after it the core. The
  // colour's own alpha is replaced by 90 here.
  p.setPen(QPen(QColor(c.red(), c.green(), c.blue(), 90), 4, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(a, b);
  p.setPen(QPen(c.lighter(150), 1.4, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(a, b);
}

void Blast(QPainter& p, QPointF at, double r) {
  QRadialGradient g(at, r);
  g.setColorAt(0, QColor(255, 255, 220));
  g.setColorAt(0.3, QColor(255, 200, 60));
  g.setColorAt(0.7, QColor(230, 80, 20, 180));
  // The last stop is fully transparent at the radius, so the blast fades out without a visible
  // rim.
  g.setColorAt(1, QColor(120, 20, 0, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawEllipse(at, r, r);
}

// An enemy raid on one of the player's colonies, in the attacker's colours.
void Raid(QPainter& p, int w, int h, QColor hull, QColor beam, bool alien, quint32 seed) {
  // The layers go from far to near: sky, stars, colony, ships, beams and blasts. The four raids
  // share this layout and differ in colours, hull shape and star pattern.
  QLinearGradient sky(0, 0, 0, h);
  sky.setColorAt(0, QColor(5, 5, 20));
  sky.setColorAt(1, QColor(40, 20, 40));
  p.fillRect(0, 0, w, h, sky);
  // At height 160 the stars stop at y 106, above the ground at about 115.
  StarField(p, w, h * 2 / 3, seed, 90);
  Colony(p, w, h, h * 0.72, QColor(150, 110, 80));
  const QPointF ships[] = {{w * 0.22, h * 0.20}, {w * 0.40, h * 0.12}, {w * 0.63, h * 0.22}, {w * 0.83, h * 0.14}};
  for (const QPointF& s : ships) Ship(p, s, 1.4, 120, hull, alien);
  // Only the first and third ships fire. Their beams start at the front half of the hull and end
  // slightly above the centres of the first two blasts, which are drawn afterwards and cover the
  // beam ends. The third blast has no beam.
  Beam(p, ships[0] + QPointF(-2, 10), QPointF(w * 0.30, h * 0.70), beam);
  Beam(p, ships[2] + QPointF(-4, 10), QPointF(w * 0.50, h * 0.66), beam);
  Blast(p, QPointF(w * 0.30, h * 0.72), 14);
  Blast(p, QPointF(w * 0.50, h * 0.68), 20);
  Blast(p, QPointF(w * 0.70, h * 0.74), 9);
}

const int kSceneW = 240, kSceneH = 160;

}  // namespace

// This block only registers the painters, before main runs. The generator calls each of them
// twice, for normal and double size, so a painter must draw the same picture on every call.
KV_PICTURE_SET(ui_portraits) {
  // The first officer: ULSA blue, headset, short dark hair.
  kvgen::Add("Container", "picAdvisor", 130, 150, [](QPainter& p, int w, int h) {
    Face f = MakeFace(QColor(40, 60, 100), QColor(10, 15, 35), QColor(40, 70, 150), QColor(220, 190, 90),
           QColor(225, 185, 150), QColor(60, 40, 25));
    // The hair style is not set, so the default, short, applies.
    f.headset = true;
    f.badge = "U";
    Bust(p, w, h, f);
  });
  // The science advisor: grey hair, glasses, a lab coat over the uniform.
  kvgen::Add("Container", "picAdvisor1", 130, 150, [](QPainter& p, int w, int h) {
    Face f = MakeFace(QColor(30, 80, 70), QColor(5, 25, 25), QColor(40, 70, 150), QColor(200, 200, 210),
           QColor(200, 160, 125), QColor(190, 190, 195));
    f.hair_style = Face::Grey;
    f.glasses = true;
    f.labCoat = true;
    f.insignia = QColor(120, 200, 255);
    f.badge = "S";
    Bust(p, w, h, f);
  });
  // The AASA leader: a cap and a red-brown uniform with gold trim.
  kvgen::Add("Container", "picAASAAdvisor", 130, 150, [](QPainter& p, int w, int h) {
    Face f = MakeFace(QColor(110, 40, 30), QColor(30, 8, 5), QColor(150, 45, 35), QColor(235, 200, 90),
           QColor(215, 175, 140), QColor(40, 30, 20));
    f.hair_style = Face::Cap;
    f.badge = "A";
    Bust(p, w, h, f);
  });
  // The SEAM leader: long dark hair, a green uniform.
  kvgen::Add("Container", "picSEAMAdvisor", 130, 150, [](QPainter& p, int w, int h) {
    Face f = MakeFace(QColor(40, 90, 40), QColor(8, 25, 8), QColor(40, 110, 60), QColor(220, 220, 230),
           QColor(180, 130, 95), QColor(25, 15, 10));
    f.hair_style = Face::Long;
    f.insignia = QColor(200, 230, 200);
    f.badge = "S";
    Bust(p, w, h, f);
  });
  // The URF's rebel leader: bald, bearded, an eye patch and a worn brown jacket.
  kvgen::Add("Container", "picRebelAdvisor", 130, 150, [](QPainter& p, int w, int h) {
    Face f = MakeFace(QColor(90, 70, 40), QColor(25, 15, 5), QColor(95, 70, 45), QColor(60, 45, 30),
           QColor(205, 160, 120), QColor(70, 50, 30));
    // Hair and beard are separate settings, so a bald head can still have a full beard in the hair
    // colour given above.
    f.hair_style = Face::Bald;
    f.beard = true;
    f.eyePatch = true;
    f.insignia = QColor(200, 60, 40);
    f.badge = "R";
    Bust(p, w, h, f);
  });

  // A new colony: fresh domes on a new world, the lander still beside them.
  kvgen::Add("Container", "picNewCol", kSceneW, kSceneH, [](QPainter& p, int w, int h) {
    QLinearGradient sky(0, 0, 0, h);
    // The last stop lies at 0.7, the height where the ground begins, so the whole change of colour
    // happens in the visible sky.
    sky.setColorAt(0, QColor(10, 20, 50));
    sky.setColorAt(0.7, QColor(90, 70, 110));
    p.fillRect(0, 0, w, h, sky);
    StarField(p, w, h / 2, 11, 70);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(230, 220, 200));
    p.drawEllipse(QPointF(w * 0.82, h * 0.22), 14, 14);  // a moon
    Colony(p, w, h, h * 0.70, QColor(120, 140, 90));
    // The lander on its legs.
    p.save();
    // The lander is drawn around its own origin at ground height. Its feet are at y 8, about as
    // deep as the dome bases, so it stands on the land.
    p.translate(w * 0.14, h * 0.70);
    p.setPen(QPen(QColor(200, 200, 210), 1.5));
    p.drawLine(QPointF(-10, 8), QPointF(-6, -4));
    p.drawLine(QPointF(10, 8), QPointF(6, -4));
    p.setBrush(QColor(170, 170, 180));
    p.drawPolygon(QPolygonF({QPointF(-8, -4), QPointF(8, -4), QPointF(5, -18), QPointF(-5, -18)}));
    p.restore();
    // The ULSA flag.
    p.setPen(QPen(QColor(220, 220, 220), 1.5));
    p.drawLine(QPointF(w * 0.58, h * 0.74), QPointF(w * 0.58, h * 0.50));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 70, 170));
    p.drawRect(QRectF(w * 0.58, h * 0.50, 18, 11));
    p.setBrush(QColor(235, 200, 80));
    // The offsets are half of the flag's 18 x 11, which centres the emblem.
    p.drawEllipse(QPointF(w * 0.58 + 9, h * 0.50 + 5.5), 3, 3);
  });

  // The player's warships going in: three ULSA ships firing at an enemy base.
  kvgen::Add("Container", "picYouAttack", kSceneW, kSceneH, [](QPainter& p, int w, int h) {
    p.fillRect(0, 0, w, h, QColor(3, 3, 12));
    StarField(p, w, h, 23, 130);
    // The enemy's world on the right.
    QRadialGradient planet(QPointF(w * 0.95, h * 0.75), 110);
    planet.setColorAt(0, QColor(170, 100, 70));
    planet.setColorAt(1, QColor(40, 20, 15));
    p.setPen(Qt::NoPen);
    p.setBrush(planet);
    // The centre lies beyond the right edge, at (252, 152) in a 240 x 160 scene, so only the upper
    // left part of the disc shows.
    p.drawEllipse(QPointF(w * 1.05, h * 0.95), 110, 110);
    // The base on its limb.
    Dome(p, QPointF(w * 0.78, h * 0.62), 14, QColor(160, 80, 60));
    Dome(p, QPointF(w * 0.88, h * 0.52), 10, QColor(160, 80, 60));
    const QPointF ships[] = {{w * 0.18, h * 0.30}, {w * 0.30, h * 0.48}, {w * 0.14, h * 0.62}};
    for (const QPointF& s : ships) Ship(p, s, 1.6, 18, QColor(70, 100, 180), false);
    // The offset matches the ship's nose: 14 units at scale 1.6 are 22.4 pixels, which at 18
    // degrees is about (21, 7). A new scale or angle for the ships needs new offsets here.
    Beam(p, ships[0] + QPointF(20, 6), QPointF(w * 0.78, h * 0.58), QColor(120, 200, 255));
    Beam(p, ships[1] + QPointF(20, 6), QPointF(w * 0.88, h * 0.50), QColor(120, 200, 255));
    Blast(p, QPointF(w * 0.78, h * 0.60), 12);
    // A torpedo trail.
    p.setPen(QPen(QColor(255, 120, 200), 1.5, Qt::DotLine));
    p.drawLine(ships[2] + QPointF(20, 2), QPointF(w * 0.70, h * 0.70));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 160, 230));
    p.drawEllipse(QPointF(w * 0.70, h * 0.70), 3, 3);
  });

  // The rivals' raids on the player's colonies.
  kvgen::Add("Container", "picAASA_A", kSceneW, kSceneH, [](QPainter& p, int w, int h) {
    Raid(p, w, h, QColor(170, 50, 40), QColor(255, 90, 60), false, 31);
  });
  kvgen::Add("Container", "picSEAM_A", kSceneW, kSceneH, [](QPainter& p, int w, int h) {
    Raid(p, w, h, QColor(50, 140, 70), QColor(120, 255, 120), false, 37);
  });
  kvgen::Add("Container", "picREBEL_A", kSceneW, kSceneH, [](QPainter& p, int w, int h) {
    Raid(p, w, h, QColor(130, 100, 60), QColor(255, 220, 80), false, 41);
  });
  kvgen::Add("Container", "picALIEN_A", kSceneW, kSceneH, [](QPainter& p, int w, int h) {
    // `true` selects the curved alien hull; the three raids above use the straight one.
    Raid(p, w, h, QColor(120, 40, 150), QColor(220, 120, 255), true, 43);
  });
}
