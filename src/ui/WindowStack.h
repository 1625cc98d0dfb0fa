// Which window is on top, which one takes the mouse and the keys, what a modal
// window holds, and which window comes back when a window goes: one owner for
// all of it, inside the game's one window on the desktop.
//
// The desktop sees one window: the screen, BGScene, full screen and black.
// Every game window is a child inside it, placed as the game places it on the
// screen (centred, most of them), and stays so placed, unstretched, whatever
// size the desktop gives the screen. A window is shown over the window that
// opened it, either with the backdrop raised between the two (a curtain as
// black as the screen, just under the window: the opener is hidden behind it,
// the colony screen under Vehicles) or straight over it (the opener stays in
// sight, disabled: the main menu under Options). The window on top alone takes
// the mouse and the keys, access keys included; a click beside it or on a
// window under it changes nothing. However a window goes - its buttons, its
// access keys, Esc, or being deleted - its opener is given back enabled and on
// top with the keys, unless another window still stands over it.
#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>
#include <functional>

namespace kv::ui {

// How a window stands over the window that opened it.
enum class Cover {
  Backdrop,  // the backdrop between them: the opener is hidden behind it
  Opener,    // straight over the opener, which stays in sight
};

// What the opener does while the window is up.
enum class Hold {
  Disable,  // disabled; enabled when the window goes (whatever it was before)
  Keep,     // left as it is (it was held already, or needs no holding)
};

// A window whose battle waits for the player's decision while it is up: the
// desktop's close of the game's window is refused meanwhile.
class WaitsForThePlayer {
 public:
  virtual ~WaitsForThePlayer() = default;
  virtual bool Waits() const = 0;
};

// Shows `window` over `opener` (which may be nullptr: over the screen alone),
// on top with the keys, and gives the opener back when it goes: by `giveBack`
// when given (an opener with more to restore than its enabled state), else
// enabled (when it was disabled here) and on top with the keys.
void ShowOver(QWidget* window, QWidget* opener, Cover cover, Hold hold = Hold::Disable,
              std::function<void()> giveBack = {});

// The window a window was shown over (nullptr when none, or it is gone).
QWidget* OpenerOf(const QWidget* window);

// Brings an open window back to the top with the keys: the backdrop under it
// (and, for a window shown straight over its opener, the opener between). An
// open modal window stays over every window that does not stand over it.
void BringToTop(QWidget* window);

// Gives a window back: enabled, on top and with the keys.
void GiveBack(QWidget* window);

// The window on top, which takes the mouse and the keys (nullptr when no game
// window is up).
QWidget* TopWindow();
// The same: the game window that has the keys.
QWidget* KeyWindow();

// The game windows in the screen, the lowest first (shown or hidden).
QList<QWidget*> GameWindows();
// The game window a widget belongs to (itself when it is one), or nullptr.
QWidget* GameWindowOf(const QWidget* widget);

// For the span of its life: whatever takes the keys meanwhile (a modal box, a
// question, another program), the window that had them gets them back at the
// end.
class KeepKeys {
 public:
  KeepKeys();
  ~KeepKeys();
  KeepKeys(const KeepKeys&) = delete;
  KeepKeys& operator=(const KeepKeys&) = delete;

 private:
  QPointer<QWidget> window_;
};

// Shows the window modal, on top with the keys, and returns when it has been
// closed (a nested event loop; other timers and paints go on meanwhile); the
// window that had the keys gets them back. With Cover::Backdrop the backdrop
// is raised under it first.
void ExecModal(QWidget* w, Cover cover = Cover::Opener);

// The innermost modal window open (ExecModal), or nullptr.
QWidget* ModalWindow();

// Shows a game window over the whole screen (and keeps it so as the screen
// changes its size).
void ShowFullScreen(QWidget* w);

// Centres a game window in the screen (and keeps it centred).
void CentreInScreen(QWidget* w);

// True while a shown window's battle waits for the player's decision.
bool BattleWaits();

}  // namespace kv::ui
