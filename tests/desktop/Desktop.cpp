#include "desktop/Desktop.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>
#include <QWidget>
#include <QWindow>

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

QWidget* TopAt(QPoint global) { return QApplication::topLevelAt(global); }

QWidget* TopAtCentre(const QWidget* w) { return TopAt(w->frameGeometry().center()); }

bool HasKeys(const QWidget* w) {
  return w && w->windowHandle() && QGuiApplication::focusWindow() == w->windowHandle();
}

std::string FocusedTitle() { return RunProgram("xdotool", {"getwindowfocus", "getwindowname"}); }

}  // namespace kv::desktop
