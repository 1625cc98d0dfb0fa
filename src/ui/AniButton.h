// The animated push button behind nearly every command button: its look comes
// from a button-style file of the program folder; it plays the two click sounds
// when pressed and released.
#pragma once

#include <QColor>
#include <QPushButton>
#include <QString>

#include "state/Game.h"

namespace kv::ui {

struct ButtonStyle {
  QColor faceTop{90, 106, 126}, faceBottom{39, 48, 60};
  QColor pressedTop{28, 35, 44}, pressedBottom{58, 70, 86};
  QColor text{255, 255, 255}, textDisabled{122, 122, 122};
  QColor light{192, 192, 192}, shadow{64, 64, 64};
  int bevel = 2;
};

// Reads a style file; a missing or damaged file gives the default look.
ButtonStyle LoadButtonStyle(const QString& path);

class AniButton : public QPushButton {
  Q_OBJECT
 public:
  AniButton(Game& g, const QString& caption, QWidget* parent = nullptr);
  // The style file: program folder followed by the name ("\anibtn3D1.ccb").
  void SetStyleFile(const std::string& styleName);
  // Whether pressing and releasing play the click sounds (the Vehicles window's
  // tabs and launch buttons are silent).
  void SetClickSounds(bool on) { sounds_ = on; }

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  Game& g_;
  ButtonStyle style_;
  bool sounds_ = true;
};

}  // namespace kv::ui
