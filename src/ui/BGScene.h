// The screen BGScene: the game's one window on the desktop, full screen and
// black. Every other game window is a child inside it (see WindowStack.h).
// From the end of the start-up slides its timer ticks the music every 1.5
// seconds. The desktop's close of it is the game's own end.
#pragma once

#include <QTimer>
#include <QWidget>

#include "state/Game.h"

namespace kv::ui {

class BGScene : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kMusicTickMs = 1500;
  // How long the screen's window may be off the desktop, not minimised,
  // before it counts as taken away by another program.
  static constexpr int kLostAfterMs = 600;
  BGScene();
  ~BGScene() override;
  QTimer* musicTimer_ = nullptr;  // Timer1
  // Number of music ticks so far (for the curious and the tests).
  int ticks() const { return ticks_; }
  // The game whose music it ticks and whose end its close is.
  void SetGame(Game& g) { g_ = &g; }
  Game* game() const { return g_; }
  // Shown, not minimised, and on the desktop: what is in it is seen.
  bool Seen() const;
  // The window system shows the screen's window, or no longer does.
  void ExposureChanged();

 signals:
  // The screen was minimised or hidden (false), or is seen again (true).
  void seenChanged(bool seen);

 protected:
  void paintEvent(QPaintEvent*) override;
  void closeEvent(QCloseEvent* e) override;
  void changeEvent(QEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;

 private:
  void Tick();
  void SeenMayHaveChanged();
  void LostMayHaveBeen();
  Game* g_ = nullptr;
  int ticks_ = 0;
  bool seen_ = false;
};

// The screen, made and shown full screen on the first call.
BGScene* TheScreen();
// The screen with the music ticking for `g` (the end of the start-up slides).
BGScene* LoadBGScene(Game& g);
// The screen when it is there, or nullptr.
BGScene* TheBGScene();
// True when the screen is there and seen (not minimised nor hidden).
bool ScreenSeen();
// Removes it (the end of the program, and tests); the game windows still in it
// are taken out first, hidden.
void UnloadBGScene();

}  // namespace kv::ui
