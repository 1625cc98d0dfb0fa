// Shared helpers of the desktop tests, the same on each of the three servers
// (see DesktopMain.cpp): a bare X server, an X server with a window manager,
// and the Wayland compositor weston. Keys and clicks go through the server
// itself, as a player's do (XTEST by xdotool; on Wayland into weston's own
// window on the X server it runs in, where weston reads them as its input
// devices), so they reach whatever the server gives the input focus; what the
// screen shows is asked of the server too (the X server's pixels, or weston's
// picture on its X server), never of the game's own rendering.
#pragma once

#include <QImage>
#include <QPoint>
#include <QProcessEnvironment>
#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>
#include <string>
#include <vector>

class QWidget;

namespace kv::desktop {
// Which server this run uses: "bare", "wm" or "wayland".
std::string Mode();
enum class Server { Bare, WindowManager, Wayland };
Server TheServer();
// True when something manages the windows: a window manager runs on the X
// server, or the Wayland compositor does it.
bool HasWindowManager();
// A window manager runs on this test's X server (not Wayland).
bool HasXWindowManager();
bool OnWayland();

// Lets the event loop run for `ms` milliseconds.
void Settle(int ms = 100);
// Runs the event loop until `done` holds or `ms` milliseconds pass; returns
// whether it holds.
bool WaitUntil(const std::function<bool()>& done, int ms = 4000);

// Runs a program to its end and returns what it printed. The tools that speak
// to the X server (xdotool, xprop, import) run on the X server of this run:
// on Wayland the one weston runs in.
std::string RunProgram(const QString& program, const QStringList& args);
// The environment a program of the game started by a test runs with: on this
// run's server, with the dummy audio driver.
QProcessEnvironment ProgramEnvironment();

// Types keys through the server ("alt+o", "Return"): they go to the window
// that has the input focus. On weston the window manager's modifier is
// "super" (its own key bindings: super+Tab switches, super+shift+m maximises).
void TypeKeys(const std::string& keys);
// A left click at a screen position (the game's coordinates) through the
// server; Press and Release alone for a held button; MoveTo only moves.
void ClickAt(QPoint global);
void PressAt(QPoint global);
void Release();
void MoveTo(QPoint global);
// Where the pointer was last put, in the game's coordinates.
QPoint PointerAt();

// What the server shows on its screen, in the game's coordinates (at the
// screen's device pixels): the X server's own pixels, or on Wayland weston's
// picture grabbed from its X server.
QImage ScreenPixels(const QRect& area);
QImage ScreenPixels();
// Where the screen `now` differs from `before` (two whole-screen pictures),
// as the rectangle around every changed pixel, the pointer's places left out
// (weston draws its pointer into its picture); empty when nothing changed.
// `pointerPlaces` (game coordinates) names where the pointer has been; by
// default where it is.
QRect ChangedArea(const QImage& before, const QImage& now, const std::vector<QPoint>& pointerPlaces = {});
// Keeps a picture under build/grabs/ as NAME_MODE.png; returns its path.
std::string KeepGrab(const QImage& image, const std::string& name);

// The desktop's close of a top-level window: with a window manager its close
// (Alt+F4 through openbox), without one a WM_DELETE_WINDOW client message as
// another program sends it (xdotool, wmctrl). weston closes no window of a
// client (its one binding, super+K, kills the client): false there, nothing
// done.
bool RequestClose(const QWidget* w);
// Another program destroys the top-level window (xdotool windowclose). Only an
// X server lets one client destroy another's window: false on Wayland.
bool DestroyFromOutside(const QWidget* w);
// The same for another program's window, by its X window id.
bool RequestClose(unsigned long xWindow);
bool DestroyFromOutside(unsigned long xWindow);
// The X windows a process has mapped (its _NET_WM_PID); none on Wayland,
// where one client cannot ask after another's windows.
std::vector<unsigned long> MappedWindowsOf(qint64 pid);
// Gives a window the focus through the server: with a window manager by
// asking it (_NET_ACTIVE_WINDOW, as a task bar or a pager does), bare by
// setting the input focus as another program may. No Wayland client can give
// a window the focus: false there, nothing done (a click does it).
bool ActivateThroughServer(const QWidget* w);
// The desktop's switch to the next window (Alt+Tab under openbox, super+Tab
// on weston); false where nothing switches (bare X).
bool SwitchWindows();
// Minimises the top-level window through the window manager and restores it
// (as a task bar does); false where the desktop cannot (bare X; weston, whose
// shell minimises a window only at the client's own request).
// `whileMinimised` runs between the two.
bool MinimiseAndRestore(const QWidget* w, const std::function<void()>& whileMinimised = {});
// The desktop's maximise of the top-level window (a _NET_WM_STATE request on
// X, as a pager sends it; weston's super+shift+m on the window with the keys,
// once: its second press un-maximises, which weston 10 gets wrong for a
// full-screen window and ends the client).
bool RequestMaximise(const QWidget* w);

// The top-level windows this program has mapped on the server: every shown
// window of Qt's (each is a window of its own there, an X window or a Wayland
// surface of its own), by their object names; on X the server is asked too,
// and a window it shows that Qt does not count is listed as "X:<id>".
std::vector<std::string> MappedWindows();
// The game window on top at a screen position: the server's top-level window
// there, and inside the one window of the game the window of its stack that
// is at the front at that point.
QWidget* TopAt(QPoint global);
// The game window on top at the centre of `w`.
QWidget* TopAtCentre(const QWidget* w);
// True when `w` is the window that has the keyboard: its top-level window has
// the server's focus and, inside the one window, the key widget is in it.
bool HasKeys(const QWidget* w);
// What has the input focus: the X window's title (any program's), or on
// Wayland the game's focused window and widget.
std::string FocusedTitle();
}  // namespace kv::desktop
