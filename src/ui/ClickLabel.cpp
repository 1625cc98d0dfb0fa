/*
 * Turns a label's mouse events into signals, handling press, release and double click itself
 * instead of passing them on to QLabel or the parent.
 */
#include "ui/ClickLabel.h"

#include <QMouseEvent>

namespace kv::ui {

ClickLabel::ClickLabel(QWidget* parent) : QLabel(parent) { setMouseTracking(false); }
ClickLabel::ClickLabel(const QString& text, QWidget* parent) : QLabel(text, parent) { setMouseTracking(false); }

void ClickLabel::mousePressEvent(QMouseEvent* e) {
  emit pressed(e->button());
  if (e->button() == Qt::LeftButton) emit leftPressed();
  e->accept();
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* e) {
  // The release still arrives here after the pointer was dragged off the label, so its position
  // decides.
  if (rect().contains(e->position().toPoint())) emit clicked();
  e->accept();
}

void ClickLabel::mouseDoubleClickEvent(QMouseEvent* e) {
  // The second press of a quick pair is a press like the first.
  emit pressed(e->button());
  if (e->button() == Qt::LeftButton) emit leftPressed();
  // A full left double click gives pressed, leftPressed, clicked, pressed, leftPressed,
  // doubleClicked, clicked.
  emit doubleClicked();
  e->accept();
}

void ClickLabel::enterEvent(QEnterEvent* e) {
  emit hovered();
  QLabel::enterEvent(e);
}

}  // namespace kv::ui
