#include "shell/ui/ColonyLink.h"

#include <QApplication>
#include <QTimer>

namespace kv::ui {

QWidget* FindTopLevel(const char* objectName) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == QLatin1String(objectName)) return w;
  return nullptr;
}

namespace {
QTimer* AutoTurnTimer(QWidget* colony) { return colony ? colony->findChild<QTimer*>("Timer1") : nullptr; }
}  // namespace

void HoldColonyScreen() {
  QWidget* c = ColonyScreen();
  if (!c) return;
  c->setEnabled(false);
  if (QTimer* t = AutoTurnTimer(c)) t->stop();
}

void ReleaseColonyScreen(const Game& g, bool bringToFront) {
  QWidget* c = ColonyScreen();
  if (!c) return;
  c->setEnabled(true);
  if (QTimer* t = AutoTurnTimer(c); t && IsTrue(g.AutoTurn)) t->start();
  if (bringToFront && c->isVisible()) {
    c->raise();
    c->activateWindow();
  }
}

void RaiseOverBackdrop(QWidget* dialog) {
  if (QWidget* bg = FindTopLevel("BGScene"); bg && bg->isVisible()) bg->raise();
  if (dialog) {
    dialog->raise();
    dialog->activateWindow();
  }
}

}  // namespace kv::ui
