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
  if (bringToFront) BringToTop(c);
}

void ShowOverColonyScreen(QWidget* window, const Game& g, Cover cover) {
  QWidget* c = ColonyScreen();
  if (c && OpenerOf(window) != c) HoldColonyScreen();
  ShowOver(window, c, cover, Hold::Keep, [&g] {
    if (!g.Ending) ReleaseColonyScreen(g);
  });
}

}  // namespace kv::ui
