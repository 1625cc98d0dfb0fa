// A label that reports the mouse: presses (any button, and the left one on its
// own), clicks (a left release inside it), double clicks and the pointer coming
// over it. The colony screen's tiles and icons, the combat screen's Change
// button and weapon bays are such labels.
#pragma once

#include <QLabel>

namespace kv::ui {

class ClickLabel : public QLabel {
  Q_OBJECT
 public:
  explicit ClickLabel(QWidget* parent = nullptr);
  explicit ClickLabel(const QString& text, QWidget* parent = nullptr);
 signals:
  void pressed(Qt::MouseButton button);
  void leftPressed();
  void clicked();
  void doubleClicked();
  void hovered();

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void enterEvent(QEnterEvent* e) override;
};

}  // namespace kv::ui
