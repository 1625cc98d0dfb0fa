// Base of the game's dialogs: a borderless black window of fixed pixel size,
// centred on the screen when it loads, framed by two 2-pixel outlines (light
// grey at 0,0, dark grey at 2,2), with the backdrop painted when asked.
#pragma once

#include <QWidget>

#include "state/Game.h"
#include "ui/WindowStack.h"

namespace kv::ui {

class GameDialog : public QWidget {
  Q_OBJECT
 public:
  GameDialog(Game& g, int width, int height, QWidget* parent = nullptr);
  Game& game() { return g_; }
  const Game& game() const { return g_; }
  void SetBackdrop(bool on, int colourIndex = 9) {
    backdrop_ = on;
    backdropColour_ = colourIndex;
  }
  void SetFrame(bool on) { frame_ = on; }
  void CentreOnScreen();

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  Game& g_;
  bool backdrop_ = false;
  int backdropColour_ = 9;
  bool frame_ = true;
};

// Fills the widget's background black (its text white where asked), as the
// game's black windows and strips are.
void FillBlack(QWidget* w, bool whiteText = false);

// Draws the two frame outlines of a dialog of that inner size.
void DrawDialogFrame(QPainter& p, QSize inner);

}  // namespace kv::ui

