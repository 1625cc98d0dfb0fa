/*
 * Builds the fixed-size black window that dialogs derive from and paints its ground and frame. The
 * constructor sets size and palette, then centres; each paint lays the ground first and the frame
 * over it. A subclass that changes its size has to call CentreOnScreen again, since the position
 * comes from the current size.
 */
#include "ui/GameDialog.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include "ui/Backdrop.h"

namespace kv::ui {

void FillBlack(QWidget* w, bool whiteText) {
  QPalette pal = w->palette();
  pal.setColor(QPalette::Window, Qt::black);
  if (whiteText) pal.setColor(QPalette::WindowText, Qt::white);
  w->setPalette(pal);
  w->setAutoFillBackground(true);
}

GameDialog::GameDialog(Game& g, int width, int height, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), g_(g) {
  setFixedSize(width, height);
  setAutoFillBackground(false);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Qt::black);
  pal.setColor(QPalette::WindowText, Qt::white);
  setPalette(pal);
  CentreOnScreen();
}

void GameDialog::CentreOnScreen() {
  if (!isWindow()) {
    CentreInScreen(this);  // in the screen already: centred there
    return;
  }
  // With no screen at all the window stays where it is.
  QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
  if (!s) return;
  const QRect a = s->geometry();
  move(a.left() + (a.width() - width()) / 2, a.top() + (a.height() - height()) / 2);
}

void DrawDialogFrame(QPainter& p, QSize inner) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(0xC0, 0xC0, 0xC0), 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  p.drawRect(QRect(1, 1, inner.width() - 2, inner.height() - 2));
  p.setPen(QPen(QColor(0x80, 0x80, 0x80), 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  // The dark outline must come second, because it overlaps the light one at the right and bottom:
  // at width 380 the light line covers columns 378-379, the dark one 377-378.
  p.drawRect(QRect(3, 3, inner.width() - 3 - 2, inner.height() - 3 - 2));
  p.restore();
}

void GameDialog::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // The game's setting is read at each paint, so a change shows at the next repaint.
  if (backdrop_ && IsTrue(g_.BackdropsOn)) PaintBackdrop(p, size(), backdropColour_);
  else p.fillRect(rect(), Qt::black);
  if (frame_) DrawDialogFrame(p, size());
}

}  // namespace kv::ui

