/*
 * Asks the player two things in turn on two panels that share one place in the window: what
 * becomes of the beaten colony, then where the vessel goes. Load sets the window up with the first
 * panel on top; Destroy or Spare hands the answer to the combat code, and ShowSecond then swaps
 * the panels. Launch passes on the chosen name and closes the window. The enabled state of
 * picFirst_ gates the first answer, launched_ gates the launch and the close.
 */
#include "combat/ui/DefeatedColonyWindow.h"

#include <QCloseEvent>
#include <QLabel>

#include "combat/BattleSetUp.h"
#include "combat/DefeatedColony.h"
#include "ui/ColonyLink.h"
#include "ui/Fonts.h"
#include "ui/Latin1.h"
#include "ui/Registry.h"

namespace kv::ui {

namespace {

// Both panels get the same rectangle, so the stacking order alone decides which is seen. A plain
// child widget paints no background, so without the filled black the lower panel would show
// through.
QWidget* Panel(QWidget* parent, const char* name) {
  auto* p = new QWidget(parent);
  p->setObjectName(name);
  p->setGeometry(3, 3, 241, 205);
  p->setAutoFillBackground(true);
  QPalette pal = p->palette();
  pal.setColor(QPalette::Window, Qt::black);
  p->setPalette(pal);
  return p;
}

QLabel* WhiteLabel(QWidget* parent, const char* text, QRect r) {
  auto* l = new QLabel(text, parent);
  l->setGeometry(r);
  l->setWordWrap(true);
  l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  l->setFont(GameFont("Arial", 11.25));
  l->setStyleSheet("QLabel { color: white; background: transparent; }");
  return l;
}

}  // namespace

DefeatedColonyWindow::DefeatedColonyWindow(Game& g, QWidget* parent) : GameDialog(g, 254, 221, parent) {
  setObjectName(FormName(WindowId::DefeatedColony));
  setWindowTitle("You Have Destroyed An Enemy Colony ! ! !");
  setAttribute(Qt::WA_DeleteOnClose);

  picFirst_ = Panel(this, "picFirst");
  WhiteLabel(picFirst_, "You have destroyed all enemy forces.  You may either destroy the colony or spare it.",
             QRect(21, 21, 211, 79));
  btnDestroy_ = new AniButton(g, "&Destroy It", picFirst_);
  btnDestroy_->setObjectName("btnDestroy");
  btnDestroy_->setGeometry(69, 102, 92, 25);
  btnSpare_ = new AniButton(g, "&Spare It", picFirst_);
  btnSpare_->setObjectName("btnSpare");
  btnSpare_->setGeometry(69, 138, 92, 25);

  picSecond_ = Panel(this, "picSecond");
  WhiteLabel(picSecond_, "Please select the colony that you wish to go to:", QRect(30, 9, 184, 52));
  lstCols_ = new QListWidget(picSecond_);
  lstCols_->setObjectName("lstCols");
  lstCols_->setGeometry(27, 63, 184, 95);
  lstCols_->setFont(GameFont("MS Sans Serif", 8.25));
  btnLaunch_ = new AniButton(g, "&Launch", picSecond_);
  btnLaunch_->setObjectName("btnLaunch");
  btnLaunch_->setGeometry(27, 165, 92, 25);
  for (AniButton* b : {btnDestroy_, btnSpare_, btnLaunch_}) b->SetStyleFile(g.ButtonStyleFile);

  connect(btnDestroy_, &QPushButton::clicked, this, &DefeatedColonyWindow::Destroy);
  connect(btnSpare_, &QPushButton::clicked, this, &DefeatedColonyWindow::Spare);
  connect(btnLaunch_, &QPushButton::clicked, this, &DefeatedColonyWindow::Launch);
}

void DefeatedColonyWindow::Load() {
  Game& g = game();
  CentreOnScreen();
  DefeatedColonyLoad(g);
  picFirst_->setEnabled(true);
  picSecond_->setEnabled(true);
  ShowOver(this, nullptr, Cover::Backdrop);
  // Launch hands the row's text back as the colony's name. The first row is preselected; with an
  // empty list there is no current item and Launch passes an empty string.
  for (const std::string& name : OwnColonyNames(g)) lstCols_->addItem(Q(name));
  if (lstCols_->count() > 0) lstCols_->setCurrentRow(0);
  picFirst_->raise();
}

// Disabling picFirst_ is also the mark that Destroy and Spare test, so neither can act after this.
void DefeatedColonyWindow::ShowSecond() {
  picFirst_->setEnabled(false);
  picSecond_->raise();
}

void DefeatedColonyWindow::Destroy() {
  if (!picFirst_->isEnabled()) return;
  // When the choice ends the game, the second panel is not shown.
  try {
    DestroyEnemyColony(game());
  } catch (const GameEnded&) {
    return;
  }
  ShowSecond();
}

void DefeatedColonyWindow::Spare() {
  if (!picFirst_->isEnabled()) return;
  try {
    SpareEnemyColony(game());
  } catch (const GameEnded&) {
    return;
  }
  ShowSecond();
}

void DefeatedColonyWindow::Launch() {
  if (launched_) return;
  // Set before the call, so that a second click meanwhile does nothing and close() gets past
  // closeEvent, even after GameEnded.
  launched_ = true;
  const QListWidgetItem* item = lstCols_->currentItem();
  try {
    LaunchAttackingVessel(game(), item ? S(item->text()) : std::string());
  } catch (const GameEnded&) {
  }
  close();
}

void DefeatedColonyWindow::closeEvent(QCloseEvent* e) {
  // Launch is the one way out: the vessel must be sent somewhere first.
  if (!launched_ && !game().Ending) {
    e->ignore();
    return;
  }
  // A repeated close event must not release and unload twice.
  if (!closed_) {
    closed_ = true;
    ReleaseColonyScreen(game(), true);
    DefeatedColonyUnload(game());
  }
  e->accept();
}

void OpenDefeatedColonyWindow(Game& g, bool second) {
  auto* w = new DefeatedColonyWindow(g);
  // Load enables and raises the first panel, so ShowSecond has to come after it.
  w->Load();
  if (second) w->ShowSecond();
}

}  // namespace kv::ui
