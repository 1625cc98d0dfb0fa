// A program that is one window of its own beside the game (Help, Credits):
// shown over whatever is on the screen with the keys, and ending with its
// window, however the window goes: its own close, the window manager's or the
// compositor's close, or another program destroying it (on X any client may:
// xdotool windowclose, a session's clean-up), after which the program would
// otherwise run on without a window, out of the player's reach.
#pragma once

#include <QApplication>
#include <QWidget>
#include <functional>
#include <memory>

namespace kv::outside {

// Hears of a window of the program destroyed by another program (the X
// server's DestroyNotify; no other platform lets a client destroy another's
// window, and Qt's xcb platform goes on treating such a window as shown).
// `ours` tells the program's own shown windows by their native id; `end` runs
// once, for the first of them destroyed, on the event loop.
class DestroyedWindowWatch {
 public:
  DestroyedWindowWatch(std::function<bool(quintptr)> ours, std::function<void()> end);
  ~DestroyedWindowWatch();
  DestroyedWindowWatch(const DestroyedWindowWatch&) = delete;
  DestroyedWindowWatch& operator=(const DestroyedWindowWatch&) = delete;

 private:
  struct Filter;
  std::unique_ptr<Filter> filter_;
};

enum class Shown { Normal, FullScreen };

// Shows the window, raised with the keys (also where no window manager gives
// them), and runs the program until the window goes; returns the exit code.
int RunWindow(QApplication& app, QWidget& window, Shown how);

}  // namespace kv::outside
