/*
 * Maps a requested family to free substitutes; names other than Times New Roman become sans-serif.
 */
#include "help/HelpFont.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

namespace kv::help {

QFont HelpFont(const QString& family, double points, bool bold) {
  QFont f;
  if (family == "Times New Roman") f.setFamilies(QStringList() << "Liberation Serif" << "DejaVu Serif");
  else f.setFamilies(QStringList() << "Liberation Sans" << "Arimo" << "DejaVu Sans");
  // 8.25 points give 11 pixels; the floor of 1 keeps the pixel size valid.
  f.setPixelSize(std::max(1, static_cast<int>(std::lround(points * 96.0 / 72.0))));
  f.setBold(bold);
  f.setStyleStrategy(QFont::PreferAntialias);
  return f;
}

}  // namespace kv::help
