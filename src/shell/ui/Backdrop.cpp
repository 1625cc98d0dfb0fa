/*
 * Paints a black window background with horizontal lines that spread from the middle towards both
 * edges. PaintBackdrop fills first, because the fill would cover lines already drawn, and then
 * draws the lines in a colour taken from the fixed table.
 */
#include "shell/ui/Backdrop.h"

#include <array>
#include <cmath>

namespace kv::ui {

// The mask keeps the index within the 16 entries: 16 gives entry 0 and -1 gives entry 15.
QColor QBColor(int index) {
  static const std::array<QColor, 16> table = {
      QColor(0, 0, 0),       QColor(0, 0, 128),   QColor(0, 128, 0),   QColor(0, 128, 128),
      QColor(128, 0, 0),     QColor(128, 0, 128), QColor(128, 128, 0), QColor(192, 192, 192),
      QColor(128, 128, 128), QColor(0, 0, 255),   QColor(0, 255, 0),   QColor(0, 255, 255),
      QColor(255, 0, 0),     QColor(255, 0, 255), QColor(255, 255, 0), QColor(255, 255, 255)};
  return table[static_cast<std::size_t>(index & 15)];
}

void DrawHorizonLines(QPainter& p, QSize size, int colourIndex, int step) {
  if (step <= 0) return;
  std::array<int, 101> T{};
  // T[k] is added to the even step, so the gaps grow by one pixel each time. At height 480 and
  // step 5, M is 240 and the upper lines fall at 240, 234, 227 and 219.
  for (int i = 0; i <= 100; ++i) T[i] = i * (i - 1) / 2;
  const int W = size.width();
  const int M = static_cast<int>(std::nearbyint(size.height() / 2.0));
  p.save();
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(QPen(QBColor(colourIndex), 1));
  const int Q = static_cast<int>(std::nearbyint(M / 2.0));
  int k = 0;
  // k is raised before it is used, so it reaches 100 at most, the last index of T. Lines may land
  // beyond the window's edge.
  for (int y = M; y >= Q && k < 100; y -= step) {
    ++k;
    p.drawLine(0, y - T[k], W, y - T[k]);
  }
  const int R = static_cast<int>(std::nearbyint(1.5 * M));
  k = 0;
  for (int y = M; y <= R && k < 100; y += step) {
    ++k;
    p.drawLine(0, y + T[k], W, y + T[k]);
  }
  p.restore();
}

void PaintBackdrop(QPainter& p, QSize size, int colourIndex) {
  p.fillRect(QRect(QPoint(0, 0), size), Qt::black);
  DrawHorizonLines(p, size, colourIndex, 5);
}

}  // namespace kv::ui
