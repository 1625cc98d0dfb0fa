/*
 * Holds and releases the colony screen around other windows, pairing the widget's enabled state
 * with its auto-turns. If the screen does not exist, holding and releasing do nothing.
 */
#include "shell/ui/ColonyLink.h"

namespace kv::ui {

namespace {
AutoTurns* AutoTurnsOf(QWidget* colony) { return dynamic_cast<AutoTurns*>(colony); }
}  // namespace

void StopAutoTurns() {
  if (AutoTurns* a = AutoTurnsOf(ColonyScreen())) a->StopAutoTurns();
}

void HoldColonyScreen() {
  QWidget* c = ColonyScreen();
  if (!c) return;
  c->setEnabled(false);
  if (AutoTurns* a = AutoTurnsOf(c)) a->StopAutoTurns();
}

void ReleaseColonyScreen(const Game& g, bool bringToFront) {
  QWidget* c = ColonyScreen();
  if (!c) return;
  c->setEnabled(true);
  if (AutoTurns* a = AutoTurnsOf(c); a && IsTrue(g.AutoTurn)) a->ResumeAutoTurns();
  if (bringToFront) BringToTop(c);
}

void ShowOverColonyScreen(QWidget* window, const Game& g, Cover cover) {
  QWidget* c = ColonyScreen();
  if (c && OpenerOf(window) != c) HoldColonyScreen();
  // The callback keeps a reference to g, so the game must outlive the window. While the game is
  // ending, the colony screen is not released.
  ShowOver(window, c, cover, Hold::Keep, [&g] {
    if (!g.Ending) ReleaseColonyScreen(g);
  });
}

}  // namespace kv::ui
