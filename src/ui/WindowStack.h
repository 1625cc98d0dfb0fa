// Which window is on top, which one has the keys, and which one comes back
// when a window goes: one owner for all three.
//
// The black backdrop BGScene covers the screen behind every game window. A
// window is shown over the window that opened it, either with the backdrop
// raised between the two (the opener is hidden behind it: the colony screen
// under Vehicles) or straight over it (the opener stays in sight, disabled: the
// main menu under Options). However the window goes - its buttons, its access
// keys, Esc, the window manager's close button, or being deleted - its opener
// is given back enabled, on top and active, unless another window still stands
// over it.
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>

class QCloseEvent;
class QDialog;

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

// Shows `window` over `opener` (which may be nullptr: the backdrop alone),
// raised, enabled and active, and gives the opener back when it goes: by
// `giveBack` when given (an opener with more to restore than its enabled
// state), else enabled (when it was disabled here), on top and active.
void ShowOver(QWidget* window, QWidget* opener, Cover cover, Hold hold = Hold::Disable,
              std::function<void()> giveBack = {});

// The window a window was shown over (nullptr when none, or it is gone).
QWidget* OpenerOf(const QWidget* window);

// Brings an open window back to the top with the keys: the backdrop under it
// (and, for a window shown straight over its opener, the opener between).
void BringToTop(QWidget* window);

// Gives a window back: enabled, on top and active.
void GiveBack(QWidget* window);

// The game window that should have the keys: the active one, else the one
// most lately brought to the top that is still up and enabled.
QWidget* KeyWindow();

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

// Shows the window application-modal, on top and active, and returns when it
// has been closed (a nested event loop; other timers and paints go on
// meanwhile); the window that had the keys gets them back. With
// Cover::Backdrop the backdrop is raised under it first.
void ExecModal(QWidget* w, Cover cover = Cover::Opener);

// Runs a modal dialog (a message box, a question, a line of input) on top
// and active; the window that had the keys gets them back. Returns its result.
int ExecDialog(QDialog& dialog);

// True for a close that comes from outside the game: the window manager's
// (Alt+F4, its close button, wmctrl) or another program destroying the window.
// A window may refuse that while the player's decision is needed, or answer it
// with its own way out.
bool ClosedFromOutside(const QCloseEvent* e);

// Shows a window over the whole screen: the screen's geometry is set
// explicitly, so it also covers the screen where no window manager maximises.
void ShowFullScreen(QWidget* w);

}  // namespace kv::ui
