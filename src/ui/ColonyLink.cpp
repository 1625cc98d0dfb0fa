/*
 * Looks the colony screen up afresh at each call and pauses or resumes it around other windows;
 * where it is absent, holding and releasing do nothing.
 */
#include "ui/ColonyLink.h"

namespace kv::ui {

namespace {
ColonyScreenLink* LinkOf(QWidget* colony) { return dynamic_cast<ColonyScreenLink*>(colony); }
}  // namespace

ColonyScreenLink* ColonyScreenLinkOf() { return LinkOf(ColonyScreen()); }

void StopAutoTurns() {
  if (ColonyScreenLink* a = ColonyScreenLinkOf()) a->StopAutoTurns();
}

void HoldColonyScreen() {
  QWidget* c = ColonyScreen();
  if (!c) return;
  c->setEnabled(false);
  if (ColonyScreenLink* a = LinkOf(c)) a->StopAutoTurns();
}

// Holds are not counted: a single release enables the screen again, however many holds came
// before.
void ReleaseColonyScreen(const Game& g, bool bringToFront) {
  QWidget* c = ColonyScreen();
  if (!c) return;
  c->setEnabled(true);
  if (ColonyScreenLink* a = LinkOf(c); a && IsTrue(g.AutoTurn)) a->ResumeAutoTurns();
  if (bringToFront) BringToTop(c);
}

void ShowOverColonyScreen(QWidget* window, const Game& g, Cover cover) {
  QWidget* c = ColonyScreen();
  if (c && OpenerOf(window) != c) HoldColonyScreen();
  // The callback keeps a reference to g, so the Game must still exist when it runs.
  ShowOver(window, c, cover, Hold::Keep, [&g] {
    if (!g.Ending) ReleaseColonyScreen(g);
  });
}

}  // namespace kv::ui
