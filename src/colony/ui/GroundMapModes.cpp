#include "colony/ui/ColonyForm.h"

#include <QComboBox>
#include <QMouseEvent>
#include <QTimer>

#include "colony/Building.h"
#include "colony/ui/BuildDialog.h"
#include "player/Interaction.h"
#include "ui/AniButton.h"
#include "ui/Pictures.h"

// The ground map's three modes: looking (a tile opens its window), building
// (a bare tile opens the Build dialog) and destroying (a building is pulled
// down). While building or destroying the other controls are locked and a
// right click leaves the mode.

namespace kv::ui {

namespace {

QCursor IconCursor(const char* picture, int hotX, int hotY) {
  QPixmap pm = ContainerPicture(picture);
  if (PictureSize(pm).width() > 32) {
    const qreal dpr = pm.devicePixelRatio();
    pm = pm.scaled(QSize(32, 32) * dpr, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    pm.setDevicePixelRatio(dpr);
  }
  return QCursor(pm, hotX, hotY);
}

}  // namespace

void ColonyForm::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::RightButton && mode_ != Mode::Look) LeaveMode();
  QWidget::mousePressEvent(e);
}

void ColonyForm::SetTileCursors(Mode m) {
  const int c = g_.SelectedColonyLast();
  const Colony* col = c < static_cast<int>(g_.Colonies.size()) ? &g_.Colonies[c] : nullptr;
  const QCursor look = IconCursor("EyeGlass", 12, 12);
  const QCursor build = IconCursor("BullDozer", 3, 20);
  const QCursor destroy = IconCursor("BullDozer2", 3, 20);
  for (int i = 0; i < kTileCount; ++i) {
    const bool ground = col && IsBareGround(col->Tiles[i]);
    switch (m) {
      case Mode::Look: groundMapPic_[i]->setCursor(look); break;
      case Mode::Build: groundMapPic_[i]->setCursor(ground ? build : QCursor(Qt::ForbiddenCursor)); break;
      case Mode::Destroy: groundMapPic_[i]->setCursor(ground ? QCursor(Qt::ForbiddenCursor) : destroy); break;
    }
  }
}

void ColonyForm::LockControls(bool locked) {
  for (const SideButton& b : SideButtons()) (this->*b.button)->setEnabled(!locked);
  oneTurnButton_->setEnabled(!locked);
  autoTurnButton_->setEnabled(!locked);
  colonyCombo_->setEnabled(!locked);
}

void ColonyForm::ClearBorders() {
  for (ClickLabel* t : groundMapPic_) t->setStyleSheet(QString());
}

void ColonyForm::EnterMode(Mode m) {
  mode_ = m;
  SetTileCursors(m);
  LockControls(true);
  g_.BuildMode = ToBool16(m == Mode::Build);
  g_.DestroyMode = ToBool16(m == Mode::Destroy);
  autoTurnTimer_->stop();
}

void ColonyForm::LeaveMode() {
  mode_ = Mode::Look;
  g_.BuildMode = kFalse;
  g_.DestroyMode = kFalse;
  if (IsTrue(g_.AutoTurn)) autoTurnTimer_->start();
  SetTileCursors(Mode::Look);
  LockControls(false);
  ClearBorders();
}

// Judged from the tile as it is now on the colony shown now: turns, disasters
// and bombardments may have changed it since the mode began.
bool ColonyForm::ValidTarget(int tile) const {
  const int c = g_.SelectedColonyLast();
  if (c >= static_cast<int>(g_.Colonies.size())) return false;
  if (mode_ == Mode::Build) return CanBuildOn(g_.Colonies[c], tile);
  if (mode_ == Mode::Destroy) return CanDemolish(g_.Colonies[c], tile);
  return false;
}

void ColonyForm::TileHovered(int tile) {
  ClearBorders();
  if (mode_ != Mode::Look && ValidTarget(tile))
    groundMapPic_[tile]->setStyleSheet("QLabel { border: 1px solid white; }");
}

void ColonyForm::TilePressed(int tile, Qt::MouseButton button) {
  if (g_.Ending) return;
  if (button == Qt::RightButton && mode_ != Mode::Look) LeaveMode();
  if (mode_ != Mode::Look || Busy()) return;
  const int c = g_.SelectedColonyLast();
  if (c >= static_cast<int>(g_.Colonies.size())) return;
  const auto opens = LookModeOpens(g_.Colonies[c], tile, TileTouch::Press);
  if (!opens) return;
  g_.SelectedTile = static_cast<Int16>(tile);
  OpenShown(*opens);
  PlaySoundEffect(g_, "mscclck1.wav");
}

void ColonyForm::TileClicked(int tile) {
  if (Busy()) return;
  const int c = g_.SelectedColonyLast();
  if (c >= static_cast<int>(g_.Colonies.size())) return;
  if (mode_ == Mode::Build) {
    if (!ValidTarget(tile)) return;
    g_.SelectedTile = static_cast<Int16>(tile);
    RunBuildDialog(g_);
    // Build and Cancel end build mode; a dialog closed because another program
    // took the focus leaves it on.
    if (!g_.Ending && !IsTrue(g_.BuildMode)) LeaveMode();
    return;
  }
  if (mode_ == Mode::Look) {
    if (const auto opens = LookModeOpens(g_.Colonies[c], tile, TileTouch::Click)) {
      g_.SelectedTile = static_cast<Int16>(tile);
      OpenShown(*opens);
    }
    return;
  }
  if (mode_ == Mode::Destroy && ValidTarget(tile)) DemolishTile(c, tile);
}

}  // namespace kv::ui
