// Window backdrops: the black background with light horizon lines receding
// from the middle towards the top and the bottom.
#pragma once

#include <QColor>
#include <QPainter>
#include <QPixmap>
#include <QSize>

class QWidget;

#include "state/Types.h"

namespace kv::ui {

// The standard 16-colour table (0 black, 9 light blue, 10 light green, ...).
QColor QBColor(int index);

// DrawHorizonLines(Window, ColourIndex, Step) on a painter of a window whose
// inner size is `size`.
void DrawHorizonLines(QPainter& p, QSize size, int colourIndex, int step);
// PaintBackdrop: black background and the lines in colour 9 (10 for the colony
// screen), step 5.
void PaintBackdrop(QPainter& p, QSize size, int colourIndex = 9);
// PaintBackdrop(Window, TilePicture) as the windows call it from their paint:
// a window whose background colour is not black is made black (and cleared);
// on a black window the lines go over what is already drawn. The tile picture
// is accepted and not drawn.
void PaintBackdrop(QWidget& window, QPainter& p, const QPixmap& tilePicture = QPixmap());

// PaintGradient(Window, RedOn, GreenOn, BlueOn): bands from brightness 255 at
// the top to 10 at the bottom of a screen `screenHeight` pixels high, in the
// colour components switched on (-1 on, 0 off).
void PaintGradient(QPainter& p, QSize size, int screenHeight, Int16 redOn, Int16 greenOn, Int16 blueOn);
// The same on the screen the window stands on.
void PaintGradient(QWidget& window, QPainter& p, Int16 redOn, Int16 greenOn, Int16 blueOn);

}  // namespace kv::ui
