/*
 * Drives the desktop with command-line tools on an X server and with client messages over Qt's own
 * xcb connection, then reads back what the screen and Qt report. Mode decides the route: on
 * Wayland, game points are scaled and shifted into weston's window on its host X server, and
 * requests that only X can carry return false. Input helpers let the event loop run, start the
 * tool, then let it run again, so the game has had time to handle the input before the caller
 * looks. MoveArgs builds each pointer move and records the point in a process-wide static, which
 * PointerAt and ChangedArea read later.
 */
#include "desktop/Desktop.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QThread>
#include <QWidget>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "common/Grab.h"
#include "ui/BGScene.h"
#include "ui/WindowStack.h"

namespace kv::desktop {

Server TheServer() {
  const std::string m = Mode();
  return m == "wayland" ? Server::Wayland : m == "wm" ? Server::WindowManager : Server::Bare;
}
bool OnWayland() { return TheServer() == Server::Wayland; }
bool HasXWindowManager() { return !OnWayland() && HasWindowManager(); }

// processEvents returns as soon as nothing is pending, so the short sleep keeps this loop from
// spinning. Time is checked once per round, so a call may overrun `ms` a little.
void Settle(int ms) {
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < ms) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(5);
  }
}

// The condition is tested before the clock. One that already holds returns true without running
// any events, and one that comes true in the last round still counts.
bool WaitUntil(const std::function<bool()>& done, int ms) {
  QElapsedTimer t;
  t.start();
  while (!done()) {
    if (t.elapsed() > ms) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(5);
  }
  return true;
}

namespace {
// The X server the tools speak to: this run's, or the one weston runs in.
QString ToolDisplay() {
  const char* d = std::getenv(OnWayland() ? "KV_WAYLAND_XDISPLAY" : "DISPLAY");
  return d ? d : "";
}

// Blocks for up to ten seconds without running this program's event loop; events meanwhile wait
// for the next Settle. A program that cannot start gives an empty result, the same as one that
// prints nothing.
QByteArray Run(const QString& program, const QStringList& args) {
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("DISPLAY", ToolDisplay());
  p.setProcessEnvironment(env);
  p.start(program, args);
  p.waitForFinished(10000);
  return p.readAllStandardOutput();
}

// Where weston's output lies on its X server (its x11 backend's window).
QRect WestonOutput() {
  // Looked up once and kept for the whole process, the empty rectangle of a failed match included,
  // so weston's window must be up before the first call and stay where it is. The tool prints size
  // before position: a line ending in `) 1024x640+10+20` becomes QRect(10, 20, 1024, 640).
  static const QRect output = [] {
    const QString tree = QString::fromLocal8Bit(Run("xwininfo", {"-root", "-children"}));
    const QRegularExpression line("\"Weston Compositor[^\\n]*\\)\\s+(\\d+)x(\\d+)\\+(-?\\d+)\\+(-?\\d+)");
    const QRegularExpressionMatch m = line.match(tree);
    if (!m.hasMatch()) return QRect();
    return QRect(m.captured(3).toInt(), m.captured(4).toInt(), m.captured(1).toInt(), m.captured(2).toInt());
  }();
  return output;
}

double Ratio() { return qApp->devicePixelRatio(); }

// A point of the game's coordinates on the X server the tools speak to.
QPoint ServerPoint(QPoint global) {
  // Scaling comes before the shift, because weston's corner is already in the server's pixels.
  // With a ratio of 2 and that corner at (10, 20), the game's (100, 50) becomes (200, 100) and
  // then (210, 120).
  const QPoint device = (QPointF(global) * Ratio()).toPoint();
  return OnWayland() ? WestonOutput().topLeft() + device : device;
}

QPoint& LastPointer() {
  static QPoint p;
  return p;
}

// The pointer put at a point. weston moves its pointer by the X pointer's
// steps since it last came into its window, so on Wayland the X pointer leaves
// that window (through the strip of the X screen below it) and comes back in
// at the point, where weston takes its place as it is.
QStringList MoveArgs(QPoint global) {
  // Records where the pointer is sent, before the tool runs; the server is not asked afterwards
  // where it ended up.
  LastPointer() = global;
  const QPoint at = ServerPoint(global);
  QStringList args;
  if (OnWayland()) {
    const QRect out = WestonOutput();
    // bottom() is the last row inside the window. For a window at y 20 that is 640 high it is 659,
    // so the pointer first goes to row 667, outside it.
    args << "mousemove" << QString::number(at.x()) << QString::number(out.bottom() + 8);
  }
  args << "mousemove" << QString::number(at.x()) << QString::number(at.y());
  return args;
}

// Null when Qt does not run on its X11 platform; SendClientMessage then returns false.
xcb_connection_t* XConnection() {
  auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 ? x11->connection() : nullptr;
}

xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
  // The 0 asks the server to create the atom if it does not exist yet. The reply is allocated for
  // the caller, who must free it; on failure it is null, which free accepts.
  xcb_intern_atom_reply_t* r =
      xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
  const xcb_atom_t a = r ? r->atom : xcb_atom_t{XCB_ATOM_NONE};
  std::free(r);
  return a;
}

// A client message about `window` as another program sends it: to the window
// itself, or to the root window for the window manager.
bool SendClientMessage(unsigned long window, const char* type, std::initializer_list<const char*> atoms,
                       bool toRoot) {
  xcb_connection_t* c = XConnection();
  if (!c || !window) return false;
  xcb_client_message_event_t ev;
  std::memset(&ev, 0, sizeof ev);
  ev.response_type = XCB_CLIENT_MESSAGE;
  ev.format = 32;
  ev.window = static_cast<xcb_window_t>(window);
  ev.type = Atom(c, type);
  int i = 0;
  // "1" goes in as the plain number, any other string as its atom: {"1", VERT, HORZ} fills words 0
  // to 2 with 1 and two atoms. The message has five words, so a list may hold no more than five
  // entries.
  for (const char* a : atoms) ev.data.data32[i++] = std::strcmp(a, "1") == 0 ? 1 : Atom(c, a);
  // A WM_PROTOCOLS message carries a timestamp in its second word. This overwrites whatever the
  // list put there, so a message to the window itself can pass one atom only.
  if (!toRoot) ev.data.data32[1] = XCB_CURRENT_TIME;
  const xcb_window_t to = toRoot ? xcb_setup_roots_iterator(xcb_get_setup(c)).data->root : ev.window;
  xcb_send_event(c, 0, to,
                 toRoot ? XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT
                        : XCB_EVENT_MASK_NO_EVENT,
                 reinterpret_cast<const char*>(&ev));
  // xcb buffers requests, so without the flush the event could stay in this process. The true that
  // follows means the message was sent, not that anybody acted on it.
  xcb_flush(c);
  return true;
}

// Zero stands for no window, and both SendClientMessage and DestroyFromOutside refuse it.
unsigned long XWindowOf(const QWidget* w) { return w ? static_cast<unsigned long>(w->window()->winId()) : 0; }
QString WindowId(const QWidget* w) { return QString::number(XWindowOf(w)); }
}  // namespace

std::string RunProgram(const QString& program, const QStringList& args) {
  return Run(program, args).trimmed().toStdString();
}

QProcessEnvironment ProgramEnvironment() {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", QGuiApplication::platformName());
  env.insert("SDL_AUDIODRIVER", "dummy");
  // Without DISPLAY the started program cannot fall back to the X server that weston itself runs
  // on.
  if (OnWayland()) env.remove("DISPLAY");
  return env;
}

void TypeKeys(const std::string& keys) {
  Settle(30);  // what the program asked of the server reaches it first
  Run("xdotool", {"key", "--clearmodifiers", QString::fromStdString(keys)});
  Settle(60);
}

void MoveTo(QPoint global) {
  Settle(30);
  Run("xdotool", MoveArgs(global));
  Settle(60);
}

void PressAt(QPoint global) {
  Settle(30);
  // Move and press go in one xdotool call, so the button goes down with the pointer already in
  // place. The button stays down until Release, and a MoveTo in between makes a drag.
  Run("xdotool", MoveArgs(global) << "mousedown" << "1");
  Settle(60);
}

void Release() {
  Run("xdotool", {"mouseup", "1"});
  Settle(60);
}

void ClickAt(QPoint global) {
  Settle(30);
  Run("xdotool", MoveArgs(global) << "click" << "1");
  Settle(60);
}

QPoint PointerAt() { return LastPointer(); }

QImage ScreenPixels(const QRect& area) {
  // Needed for the Wayland branch only: grabWindow takes the game's coordinates, while the picture
  // from `import` is in raw server pixels. Both branches end in Format_RGB32, which ChangedArea
  // relies on when it reads lines as QRgb.
  const QRect device((QPointF(area.topLeft()) * Ratio()).toPoint(), (QSizeF(area.size()) * Ratio()).toSize());
  if (!OnWayland()) {
    QScreen* s = QGuiApplication::primaryScreen();
    return s->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage().convertToFormat(
        QImage::Format_RGB32);
  }
  const QImage all = QImage::fromData(Run("import", {"-window", "root", "png:-"}), "PNG");
  return all.copy(device.translated(WestonOutput().topLeft())).convertToFormat(QImage::Format_RGB32);
}

QImage ScreenPixels() { return ScreenPixels(QGuiApplication::primaryScreen()->geometry()); }

QRect ChangedArea(const QImage& before, const QImage& now, const std::vector<QPoint>& pointerPlaces) {
  // Pictures of different sizes cannot be compared pixel by pixel, so the whole new one counts as
  // changed.
  if (before.size() != now.size()) return QRect(QPoint(0, 0), now.size());
  // The pointer's picture lies right of and below its hot spot.
  std::vector<QRect> pointer;
  // At ratio 1 a pointer at (100, 100) masks x and y from 96 to 135.
  for (const QPoint p : pointerPlaces.empty() ? std::vector<QPoint>{PointerAt()} : pointerPlaces)
    pointer.emplace_back((QPointF(p) * Ratio()).toPoint() - QPoint(4, 4), QSize(40, 40));
  auto underPointer = [&](int x, int y) {
    return OnWayland() && std::any_of(pointer.begin(), pointer.end(), [&](const QRect& r) { return r.contains(x, y); });
  };
  // Starts empty and grows by union: changed pixels at (3, 5) and (10, 2) give the rectangle from
  // (3, 2) to (10, 5).
  QRect changed;
  for (int y = 0; y < now.height(); ++y) {
    const auto* a = reinterpret_cast<const QRgb*>(before.constScanLine(y));
    const auto* b = reinterpret_cast<const QRgb*>(now.constScanLine(y));
    for (int x = 0; x < now.width(); ++x)
      if (a[x] != b[x] && !underPointer(x, y)) changed |= QRect(x, y, 1, 1);
  }
  return changed;
}

std::string KeepGrab(const QImage& image, const std::string& name) {
  const QString path = test::GrabFile(QString::fromStdString(name + "_" + Mode()));
  image.save(path);
  return path.toStdString();
}

bool RequestClose(unsigned long xWindow) {
  if (OnWayland()) return false;
  Settle(30);
  const bool sent = SendClientMessage(xWindow, "WM_PROTOCOLS", {"WM_DELETE_WINDOW"}, false);
  Settle(60);
  return sent;
}
// Wayland is ruled out before XWindowOf runs, since winId() is not an X window id there.
bool RequestClose(const QWidget* w) { return !OnWayland() && RequestClose(XWindowOf(w)); }

bool DestroyFromOutside(unsigned long xWindow) {
  if (OnWayland() || !xWindow) return false;
  Settle(30);
  Run("xdotool", {"windowclose", QString::number(xWindow)});
  Settle(60);
  return true;
}
bool DestroyFromOutside(const QWidget* w) { return !OnWayland() && DestroyFromOutside(XWindowOf(w)); }

std::vector<unsigned long> MappedWindowsOf(qint64 pid) {
  std::vector<unsigned long> windows;
  if (OnWayland()) return windows;
  // The output ends in a newline, so the split yields an empty last piece; it converts to 0 and is
  // dropped.
  for (const QByteArray& id : Run("xdotool", {"search", "--onlyvisible", "--pid", QString::number(pid)}).split('\n'))
    if (const unsigned long w = id.trimmed().toULong()) windows.push_back(w);
  return windows;
}

bool ActivateThroughServer(const QWidget* w) {
  if (OnWayland() || !w) return false;
  Settle(30);
  Run("xdotool", {HasWindowManager() ? "windowactivate" : "windowfocus", WindowId(w)});
  Settle(60);
  return true;
}

bool SwitchWindows() {
  if (!HasWindowManager()) return false;
  TypeKeys(OnWayland() ? "super+Tab" : "alt+Tab");
  Settle(200);
  return true;
}

bool MinimiseAndRestore(const QWidget* w, const std::function<void()>& whileMinimised) {
  if (!HasXWindowManager() || !w) return false;
  Settle(30);
  Run("xdotool", {"windowminimize", "--sync", WindowId(w)});
  Settle(200);
  // A failed ASSERT inside the callback leaves the callback only, so the window is still restored
  // and the result is still true.
  if (whileMinimised) whileMinimised();
  Run("xdotool", {"windowactivate", "--sync", WindowId(w)});
  Settle(200);
  return true;
}

// On X the leading 1 sets both states rather than toggling them, so a repeated request leaves the
// window maximised. On weston the keys go to the focused window, so `w` must have the focus first.
bool RequestMaximise(const QWidget* w) {
  Settle(30);
  if (OnWayland()) {
    // Once: weston 10 answers a second one (its un-maximise) of a full-screen
    // window with a configure of 0 x 0 that it then holds against the
    // window's size, ending the client for a protocol error.
    const QWindow* window = w ? w->window()->windowHandle() : nullptr;
    if (!window || (window->windowStates() & Qt::WindowMaximized)) return false;
    TypeKeys("super+shift+m");
  } else if (!SendClientMessage(XWindowOf(w), "_NET_WM_STATE", {"1", "_NET_WM_STATE_MAXIMIZED_VERT",
                                                     "_NET_WM_STATE_MAXIMIZED_HORZ"},
                                true)) {
    return false;
  }
  Settle(300);
  return true;
}

std::vector<std::string> MappedWindows() {
  std::vector<std::string> names;
  std::vector<unsigned long> ours;
  for (QWindow* w : QGuiApplication::topLevelWindows())
    if (w->isVisible() && w->windowState() != Qt::WindowMinimized) {
      // A QWindow that belongs to no widget has no match here and is listed under its own object
      // name.
      const QWidget* widget = QWidget::find(w->winId());
      names.push_back(widget ? widget->objectName().toStdString() : w->objectName().toStdString());
      if (!OnWayland()) ours.push_back(static_cast<unsigned long>(w->winId()));
    }
  for (unsigned long x : MappedWindowsOf(QCoreApplication::applicationPid()))
    if (std::find(ours.begin(), ours.end(), x) == ours.end()) names.push_back("X:" + std::to_string(x));
  return names;
}

QWidget* TopAt(QPoint global) {
  QWidget* top = QApplication::topLevelAt(global);
  // In the game's screen: the game window the screen shows there (the screen
  // itself where it shows none, or the backdrop between two windows).
  if (top && top == ui::TheBGScene())
    if (QWidget* w = ui::GameWindowOf(top->childAt(top->mapFromGlobal(global)))) return w;
  return top;
}

QWidget* TopAtCentre(const QWidget* w) { return TopAt(w->mapToGlobal(w->rect().center())); }

bool HasKeys(const QWidget* w) {
  // The null test on the handle matters: with no focused window, a widget that has no native
  // window yet would otherwise compare equal, null to null.
  if (!w || !w->window()->windowHandle() || QGuiApplication::focusWindow() != w->window()->windowHandle())
    return false;
  if (w->isWindow()) return true;
  // Windows inside the game's screen share one native window, so the test above cannot tell them
  // apart; the focus widget decides.
  const QWidget* f = QApplication::focusWidget();
  return f && (f == w || w->isAncestorOf(f));
}

std::string FocusedTitle() {
  // xdotool chains the two commands: the first finds the focused window, the second prints that
  // window's name.
  if (!OnWayland()) return RunProgram("xdotool", {"getwindowfocus", "getwindowname"});
  const QWindow* f = QGuiApplication::focusWindow();
  const QWidget* k = QApplication::focusWidget();
  return (f ? f->title().toStdString() : std::string("no window of the game")) +
         (k ? " (" + k->objectName().toStdString() + " in " + k->window()->objectName().toStdString() + ")" : "");
}

}  // namespace kv::desktop
