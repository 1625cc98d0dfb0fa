// Shared helpers of the desktop tests (a real X server, see DesktopMain.cpp).
// Keys and clicks go through the X server itself (XTEST, by xdotool), so they
// reach whatever window the server gives the input focus, as a player's do;
// what is on top is asked of the server too (QApplication::topLevelAt).
#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>
#include <functional>
#include <string>

class QWidget;

namespace kv::desktop {
// "bare" or "wm": which X server this run uses.
std::string Mode();
// True when a window manager runs on this test's X server.
bool HasWindowManager();

// Lets the event loop run for `ms` milliseconds.
void Settle(int ms = 100);
// Runs the event loop until `done` holds or `ms` milliseconds pass; returns
// whether it holds.
bool WaitUntil(const std::function<bool()>& done, int ms = 4000);

// Runs a program to its end and returns what it printed.
std::string RunProgram(const QString& program, const QStringList& args);
// Types keys through the X server ("alt+o", "Return"): they go to the window
// that has the input focus.
void TypeKeys(const std::string& keys);
// A left click at a screen position through the X server; Press and Release
// alone for a held button.
void ClickAt(QPoint global);
void PressAt(QPoint global);
void Release();

// Asks a window to close as a window manager does (Alt+F4, wmctrl -c): the X
// server hands its window a WM_PROTOCOLS client message, WM_DELETE_WINDOW.
void RequestClose(const QWidget* w);
// Gives a window the focus through the X server: with a window manager by
// asking it (_NET_ACTIVE_WINDOW, as a task bar or a pager does), bare by
// setting the input focus as another program may.
void ActivateThroughServer(const QWidget* w);

// The game's top-level window the X server shows at the centre of `w`.
QWidget* TopAtCentre(const QWidget* w);
// The top-level window the X server shows at a screen position.
QWidget* TopAt(QPoint global);
// True when `w` is the window that has the keyboard focus.
bool HasKeys(const QWidget* w);
// The title of the X window that has the input focus (any program's).
std::string FocusedTitle();
}  // namespace kv::desktop
