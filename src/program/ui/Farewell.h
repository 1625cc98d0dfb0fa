// The farewell box Form22: a red-framed black box with two red lines, shown at
// the end of the program until the player clicks it.
#pragma once

#include <QWidget>

#include "state/Game.h"

class QLabel;

namespace kv::ui {

class FarewellBox : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kWidth = 328;
  static constexpr int kHeight = 200;
  explicit FarewellBox(Game& g, QWidget* parent = nullptr);
  QLabel* thanksLabel_ = nullptr;  // Label1
  QLabel* waitingLabel_ = nullptr;  // Label2
  // Shape1: at (1, 1), 1 pixel less than the inner width and height.
  QRect Shape1() const { return QRect(1, 1, width() - 1, height() - 1); }

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent*) override;
};

// Shows Form22 modally; returns once the player has clicked it away.
void ShowFarewellBox(Game& g);

}  // namespace kv::ui
