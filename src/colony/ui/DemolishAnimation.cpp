#include "colony/ui/ColonyForm.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>

#include "colony/Building.h"
#include "colony/ResourcePanel.h"
#include "player/Interaction.h"
#include "ui/Pictures.h"

// Pulling a building down in destroy mode: the explosion on its tile, then the
// rule's demolition and the screen drawn again.

namespace kv::ui {

namespace {

// Waits for `ms` of elapsed time while the event loop runs.
void WaitElapsed(int ms) {
  QElapsedTimer clock;  // monotonic
  clock.start();
  while (clock.elapsed() < ms) {
    QEventLoop loop;
    QTimer::singleShot(std::max<qint64>(1, ms - clock.elapsed()), &loop, &QEventLoop::quit);
    loop.exec();
  }
}

}  // namespace

void ColonyForm::DemolishTile(int colony, int tile) {
  try {
    if (g_.Colonies[colony].Tiles[tile] == Tile::ControlCenter) {
      Demolish(g_, colony, tile);  // refused with its message; the mode stays
      return;
    }
    if (IsTrue(g_.AutoTurn)) autoTurnTimer_->start();
    ClearBorders();
    PlaySoundEffect(g_, "QEX.Wav");
    // The explosion: the waits let turns and paints run, so the colony is
    // held by its index.
    QPointer<ClickLabel> t = groundMapPic_[tile];
    for (const char* frame : {"Explosion1", "Explosion2"}) {
      if (t) t->setPixmap(ContainerPicture(frame));
      WaitElapsed(150);
      if (g_.Ending) return;
    }
    if (t) t->setPixmap(ContainerPicture("Explosion3"));
    if (t) t->setPixmap(ContainerPicture("Ground5"));
    if (colony < static_cast<int>(g_.Colonies.size())) Demolish(g_, colony, tile);
    DrawColonyMap(colony);
    RefreshResourcePanel(g_);
    RefreshPanel();
  } catch (const GameEnded&) {
    return;
  }
  if (mode_ == Mode::Destroy) LeaveMode();
}

}  // namespace kv::ui
