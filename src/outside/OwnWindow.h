// A program that is one window of its own beside the game (Help, Credits):
// shown over whatever is on the screen with the keys, and ending with its
// window, however the window goes: its own close, the window manager's or the
// compositor's close, or another program destroying it (on X any client may:
// xdotool windowclose, a session's clean-up), after which the program would
// otherwise run on without a window, out of the player's reach.
#pragma once

#include <QApplication>
#include <QWidget>

namespace kv::outside {

enum class Shown { Normal, FullScreen };

// Shows the window, raised with the keys (also where no window manager gives
// them), and runs the program until the window goes; returns the exit code.
int RunWindow(QApplication& app, QWidget& window, Shown how);

}  // namespace kv::outside
