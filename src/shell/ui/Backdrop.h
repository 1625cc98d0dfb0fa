// Window backdrops: the black background with light horizon lines receding
// from the middle towards the top and the bottom.
#pragma once

#include <QColor>
#include <QPainter>
#include <QSize>

namespace kv::ui {

// The standard 16-colour table (0 black, 9 light blue, 10 light green, ...).
QColor QBColor(int index);

// DrawHorizonLines(Window, ColourIndex, Step) on a painter of a window whose
// inner size is `size`.
void DrawHorizonLines(QPainter& p, QSize size, int colourIndex, int step);
// PaintBackdrop: black background and the lines in colour 9 (10 for the colony
// screen), step 5.
void PaintBackdrop(QPainter& p, QSize size, int colourIndex = 9);

}  // namespace kv::ui
