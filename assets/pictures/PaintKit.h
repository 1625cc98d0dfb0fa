// Small drawing helpers the painters share: outlines, shaded metal bodies and a
// repeatable pseudo-random sequence (the same picture at every build).
#pragma once

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <initializer_list>

namespace kvgen {

// A closed outline through the points, in order.
inline QPainterPath Outline(std::initializer_list<QPointF> pts) {
  QPainterPath path;
  auto it = pts.begin();
  path.moveTo(*it++);
  for (; it != pts.end(); ++it) path.lineTo(*it);
  path.closeSubpath();
  return path;
}

// How a body is shaded: the gradient runs across it (left to right) or down
// it (top to bottom), from `lighter` through the base colour to `darker`, and
// the edge is drawn `edge` times darker than the base.
struct Shading {
  bool across;
  int lighter;
  int darker;
  int edge;
  double edgeWidth;
};
inline constexpr Shading kLitFromLeft{true, 150, 200, 260, 0.8};  // the battle's hulls
inline constexpr Shading kLitFromAbove{false, 160, 220, 300, 1};  // the vessels' metal

inline void Shade(QPainter& p, const QPainterPath& path, QColor base, const Shading& s) {
  const QRectF r = path.boundingRect();
  QLinearGradient g(r.topLeft(), s.across ? r.topRight() : r.bottomLeft());
  g.setColorAt(0, base.lighter(s.lighter));
  g.setColorAt(0.5, base);
  g.setColorAt(1, base.darker(s.darker));
  p.setPen(QPen(base.darker(s.edge), s.edgeWidth));
  p.setBrush(g);
  p.drawPath(path);
}

// A linear congruential sequence of reals in [0, 1). Two sets of constants are
// in use, each keeping the pictures drawn with it as they are.
class Lcg {
 public:
  // Star fields and crowds of the story scenes: 16 bits of each step.
  static Lcg Scenes(unsigned seed) { return Lcg(seed, 1103515245u, 12345u, 16); }
  // The colony tiles: the seed scrambled first, 24 bits of each step.
  static Lcg Tiles(quint32 seed) { return Lcg(seed * 2654435761u + 12345u, 1664525u, 1013904223u, 24); }

  double Next() {
    s_ = s_ * mul_ + add_;
    return bits_ == 16 ? ((s_ >> 8) & 0xFFFF) / 65536.0 : (s_ >> 8) / double(1 << 24);
  }
  double In(double a, double b) { return a + (b - a) * Next(); }

 private:
  Lcg(quint32 s, quint32 mul, quint32 add, int bits) : s_(s), mul_(mul), add_(add), bits_(bits) {}
  quint32 s_, mul_, add_;
  int bits_;
};

}  // namespace kvgen
