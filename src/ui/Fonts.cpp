/*
 * Gives the game's texts their look: fonts of fixed pixel height, a style rule for disabled
 * controls, and labels that widen with their text.
 */
#include "ui/Fonts.h"

#include <QLabel>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace kv::ui {

QFont GameFont(const QString& family, double points, bool bold) {
  QFont f;
  if (family == "Times New Roman") f.setFamilies(QStringList() << "Liberation Serif" << "DejaVu Serif");
  else f.setFamilies(QStringList() << "Liberation Sans" << "DejaVu Sans");
  // 8 points become 10.67 and round to 11 pixels; the floor of 1 is there because Qt rejects a
  // pixel size of 0.
  f.setPixelSize(std::max(1, static_cast<int>(std::lround(points * 96.0 / 72.0))));
  f.setBold(bold);
  f.setStyleStrategy(QFont::PreferAntialias);
  return f;
}

QString DisabledLook(const QString& selector, const char* background) {
  QString rule = selector + ":disabled { color: #808080;";
  if (background) rule += QStringLiteral(" background: %1;").arg(background);
  return rule + " }";
}

void SizeLabelToText(QLabel* label, int frame) {
  if (!label) return;
  QVariant designed = label->property("kvDesignedGeometry");
  // The first call stores the geometry and later calls start from it, so a label shrinks back
  // after a long text.
  if (!designed.isValid()) {
    designed = label->geometry();
    label->setProperty("kvDesignedGeometry", designed);
  }
  QRect r = designed.toRect();
  const int chrome = label->width() - label->contentsRect().width() + 2 * label->margin() + 4;
  const int need = label->fontMetrics().horizontalAdvance(label->text()) + chrome;
  if (need > r.width()) r.setWidth(need);
  if (QWidget* parent = label->parentWidget()) {
    const int limit = parent->width() - frame;
    // In a parent 200 wide with frame 4, a label spanning 150 to 209 moves to 136 to 195.
    if (r.right() >= limit) r.moveRight(limit - 1);
    // Tested last, so a label too wide for the space keeps its start visible.
    if (r.left() < frame) r.moveLeft(frame);
  }
  label->setGeometry(r);
}

}  // namespace kv::ui
