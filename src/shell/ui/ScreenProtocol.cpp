/*
 * Finds windows by object name and hands the screen over: taking it disables Form1 and stops the
 * timer through a shared hook, giving it back reverses both.
 */
#include "shell/ui/ScreenProtocol.h"

#include <QApplication>
#include <QWidget>

namespace kv::ui {

QWidget* TopLevelWindow(const char* objectName) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == objectName) return w;
  return nullptr;
}

std::function<void(bool)>& ColonyTimerHook() {
  static std::function<void(bool)> hook;
  return hook;
}

void TakeColonyScreen(Game&) {
  if (QWidget* f = TopLevelWindow("Form1")) f->setEnabled(false);
  if (ColonyTimerHook()) ColonyTimerHook()(false);
}

void GiveBackColonyScreen(Game& g, bool toFront) {
  QWidget* f = TopLevelWindow("Form1");
  if (f) f->setEnabled(true);
  // The hook is empty until set, and calling an empty std::function throws, so it is tested first.
  if (ColonyTimerHook()) ColonyTimerHook()(g.AutoTurn == kTrue);
  if (f && toFront) {
    f->raise();
    f->activateWindow();
  }
}

void RaiseOverBackdrop(QWidget* w) {
  // The backdrop goes up first; raised after w it would cover it.
  if (QWidget* bg = TopLevelWindow("BGScene")) bg->raise();
  if (w) w->raise();
}

}  // namespace kv::ui
