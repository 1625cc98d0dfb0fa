#include "desktop/Desktop.h"

#include <QApplication>
#include <QtGui/qguiapplication_platform.h>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>
#include <QWidget>
#include <QWindow>
#include <xcb/xcb.h>

#include "ui/BGScene.h"
#include "ui/WindowStack.h"

#include <cstdlib>
#include <cstring>

namespace kv::desktop {

void Settle(int ms) {
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < ms) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(5);
  }
}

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

std::string RunProgram(const QString& program, const QStringList& args) {
  QProcess p;
  p.start(program, args);
  p.waitForFinished(10000);
  return p.readAllStandardOutput().trimmed().toStdString();
}

void TypeKeys(const std::string& keys) {
  Settle(30);  // what the program asked of the server reaches it first
  RunProgram("xdotool", {"key", "--clearmodifiers", QString::fromStdString(keys)});
  Settle(60);
}

void PressAt(QPoint global) {
  Settle(30);
  RunProgram("xdotool", {"mousemove", QString::number(global.x()), QString::number(global.y()), "mousedown", "1"});
  Settle(60);
}

void Release() {
  RunProgram("xdotool", {"mouseup", "1"});
  Settle(60);
}

void ClickAt(QPoint global) {
  Settle(30);
  RunProgram("xdotool", {"mousemove", QString::number(global.x()), QString::number(global.y()), "click", "1"});
  Settle(60);
}

namespace {
xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
  xcb_intern_atom_reply_t* r =
      xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
  const xcb_atom_t a = r ? r->atom : xcb_atom_t{XCB_ATOM_NONE};
  std::free(r);
  return a;
}
}  // namespace

void RequestClose(const QWidget* w) {
  Settle(30);
  auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
  if (!x11 || !w) return;
  xcb_connection_t* c = x11->connection();
  xcb_client_message_event_t ev;
  std::memset(&ev, 0, sizeof ev);
  ev.response_type = XCB_CLIENT_MESSAGE;
  ev.format = 32;
  ev.window = static_cast<xcb_window_t>(w->window()->winId());
  ev.type = Atom(c, "WM_PROTOCOLS");
  ev.data.data32[0] = Atom(c, "WM_DELETE_WINDOW");
  ev.data.data32[1] = XCB_CURRENT_TIME;
  xcb_send_event(c, 0, ev.window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&ev));
  xcb_flush(c);
  Settle(60);
}

void ActivateThroughServer(const QWidget* w) {
  Settle(30);
  RunProgram("xdotool", {HasWindowManager() ? "windowactivate" : "windowfocus", QString::number(w->window()->winId())});
  Settle(60);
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
  if (!w || !w->window()->windowHandle() || QGuiApplication::focusWindow() != w->window()->windowHandle()) return false;
  if (w->isWindow()) return true;
  const QWidget* f = QApplication::focusWidget();
  return f && (f == w || w->isAncestorOf(f));
}

std::string FocusedTitle() { return RunProgram("xdotool", {"getwindowfocus", "getwindowname"}); }

}  // namespace kv::desktop
