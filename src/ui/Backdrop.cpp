/*
 * Paints two kinds of window background: horizontal lines that spread apart from the middle, and a
 * vertical colour fade. The QSize forms work on a bare painter; the QWidget forms take the size,
 * and for the fade the screen height, from the window. The line and fade routines save the
 * painter's state and restore it, so the caller's pen and hints survive.
 */
#include "ui/Backdrop.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <array>
#include <cmath>

namespace kv::ui {

QColor QBColor(int index) {
  static const std::array<QColor, 16> table = {
      QColor(0, 0, 0),       QColor(0, 0, 128),   QColor(0, 128, 0),   QColor(0, 128, 128),
      QColor(128, 0, 0),     QColor(128, 0, 128), QColor(128, 128, 0), QColor(192, 192, 192),
      QColor(128, 128, 128), QColor(0, 0, 255),   QColor(0, 255, 0),   QColor(0, 255, 255),
      QColor(255, 0, 0),     QColor(255, 0, 255), QColor(255, 255, 0), QColor(255, 255, 255)};
  // The mask keeps the index inside the table: 16 gives entry 0 and -1 gives entry 15.
  return table[static_cast<std::size_t>(index & 15)];
}

void DrawHorizonLines(QPainter& p, QSize size, int colourIndex, int step) {
  if (step <= 0) return;
  std::array<int, 101> triangle{};
  for (int i = 0; i <= 100; ++i) triangle[i] = i * (i - 1) / 2;
  // Every rounding here is to the nearest whole number, a half to the even
  // neighbour (a window 287 pixels high has its middle at 144).
  const int width = size.width();
  const int M = static_cast<int>(RoundEven(size.height() / 2.0));
  p.save();
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(QPen(QBColor(colourIndex), 1));
  const int Q = static_cast<int>(RoundEven(M / 2.0));
  int k = 0;
  // The gap widens by one pixel per line: height 288 and step 5 give M 144 and lines at 144, 138
  // and 131. Stopping at k 100 stays within the 101 entries of triangle.
  for (int y = M; y >= Q && k < 100; y -= step) {
    ++k;
    p.drawLine(0, y - triangle[k], width, y - triangle[k]);
  }
  const int R = static_cast<int>(RoundEven(1.5 * M));
  k = 0;
  for (int y = M; y <= R && k < 100; y += step) {
    ++k;
    p.drawLine(0, y + triangle[k], width, y + triangle[k]);
  }
  p.restore();
}

void PaintBackdrop(QPainter& p, QSize size, int colourIndex) {
  p.fillRect(QRect(QPoint(0, 0), size), Qt::black);
  DrawHorizonLines(p, size, colourIndex, 5);
}

void PaintBackdrop(QWidget& window, QPainter& p, const QPixmap&) {
  const QPalette::ColorRole role = window.backgroundRole();
  if (window.palette().color(role) != QColor(Qt::black)) {
    QPalette pal = window.palette();
    pal.setColor(role, Qt::black);
    window.setPalette(pal);
    // The new palette serves only later paints, so this one blackens the window itself.
    p.fillRect(window.rect(), Qt::black);
  }
  DrawHorizonLines(p, window.size(), 9, 5);
}

void PaintGradient(QPainter& p, QSize size, int screenHeight, Int16 redOn, Int16 greenOn, Int16 blueOn) {
  const int height = screenHeight;
  if (height <= 0) return;
  // The band height; at least one pixel, so the bands always advance.
  const int band = std::max(1, static_cast<int>(RoundEven(height / 128.0 + 0.5)));
  p.save();
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(Qt::NoPen);
  for (int d = 0; d <= height; d += band) {
    // On a screen 1080 high the band is 9, and e falls from 255 at d 0 through 133 at 540 to 10 at
    // 1080.
    const int e = 255 - (245 * d) / height;
    const QColor c(redOn ? e : 0, greenOn ? e : 0, blueOn ? e : 0);
    // Neighbouring bands overlap by 5 pixels and the later one wins, which leaves no gaps between
    // them.
    p.fillRect(QRect(-2, d - 2, size.width() + 4, band + 5), c);
  }
  p.restore();
}

void PaintGradient(QWidget& window, QPainter& p, Int16 redOn, Int16 greenOn, Int16 blueOn) {
  // The fade is measured on the screen, so a lower window shows just its brighter upper part;
  // without a screen the window's own height serves.
  QScreen* s = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
  const int height = s ? s->geometry().height() : window.height();
  PaintGradient(p, window.size(), height, redOn, greenOn, blueOn);
}

}  // namespace kv::ui
