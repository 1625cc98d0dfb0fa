// The black backdrop window BGScene: maximised, disabled, behind every dialog
// from the end of the start-up slides until the program ends. Its timer ticks
// the music every 1.5 seconds.
#pragma once

#include <QTimer>
#include <QWidget>

#include "state/Game.h"

namespace kv::ui {

class BGScene : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kMusicTickMs = 1500;
  explicit BGScene(Game& g);
  QTimer* musicTimer_ = nullptr;  // Timer1
  // Number of music ticks so far (for the curious and the tests).
  int ticks() const { return ticks_; }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  void Tick();
  Game& g_;
  int ticks_ = 0;
};

// Loads BGScene once (it shows itself maximised as it loads); later calls
// return the same window.
BGScene* LoadBGScene(Game& g);
// The loaded backdrop window, or nullptr.
BGScene* TheBGScene();
// Brings BGScene to the front (nothing when it is not loaded).
void BringBGSceneToFront();
// Removes it (the end of the program, and tests).
void UnloadBGScene();

}  // namespace kv::ui
