/*
 * Runs the two windows that stand between the waves of a battle, one for a raid on the player and
 * one for the player's own attack. A constructor lays out the widgets and records the window in a
 * file-level pointer; Load then draws the battleground, loads the hidden combat screen, runs the
 * rules' load step and calls Activate. Activate redraws everything from CombatVessels and
 * EnemyRoster in Game, so the widgets hold no battle state of their own. The buttons hand over to
 * the battle rules, and a finished wave returns through the file-level pointer. Closing clears
 * that pointer.
 */
#include "combat/ui/LobbyWindows.h"

#include <algorithm>

#include <QApplication>
#include <QCloseEvent>
#include <QTimer>

#include "combat/Battle.h"
#include "combat/BattleSetUp.h"
#include "combat/Combat.h"
#include "combat/Lobbies.h"
#include "combat/ui/BattlegroundPicture.h"
#include "combat/ui/CombatScreen.h"
#include "fleet/Equipment.h"
#include "fleet/ui/EquipVessels.h"
#include "player/Interaction.h"
#include "ui/ColonyLink.h"
#include "ui/Fonts.h"
#include "ui/Latin1.h"
#include "ui/Pictures.h"
#include "ui/Registry.h"

namespace kv::ui {

namespace {

// Set in each constructor and cleared in closeEvent, with the destructor as a second chance. Each
// clearing first compares with this, so an old window that is deleted late cannot wipe the pointer
// of a newer one.
DefenceLobby* gDefence = nullptr;
AttackLobby* gAttack = nullptr;


// 480-twip images 585 twips apart, in pixels.
constexpr int kShipPx = 32;
// At 15 twips to the pixel, 480 gives 32 and 585 gives 39. Ten ships from x = 22 put the last one
// at 22 + 39 * 9 = 373, ending at 405 inside the 433-pixel dialog.
constexpr int kShipStep = 39;

// The combat screen is loaded, hidden, with the battleground under its field;
// it waits behind the backdrop between the waves.
void PrepareCombatScreen(Game& g) {
  // DrawBattleground has to run before this, as both Load methods do, because the picture is
  // fetched from CurrentBattleground here.
  CombatScreen* s = LoadCombatScreen(g);
  s->hide();
  s->SetBattleground(CurrentBattleground());
}

}  // namespace

DefenceLobby* TheDefenceLobby() { return gDefence; }
AttackLobby* TheAttackLobby() { return gAttack; }

// ---- the common part -------------------------------------------------------------------------

BattleLobby::BattleLobby(Game& g, QWidget* parent) : GameDialog(g, 433, 344, parent) {
  // Qt frees the window after it closes, so OpenLobby can create it with new and keep no owner.
  setAttribute(Qt::WA_DeleteOnClose);
  SetBackdrop(IsTrue(g.BackdropsOn));
}

// Equip disables the lobby, so being enabled again is the sign that the player is back. The
// visibility test keeps a hidden or half-built lobby from redrawing.
void BattleLobby::changeEvent(QEvent* e) {
  // Enabled again after the Equip Vessels window: the rows are drawn afresh.
  if (e->type() == QEvent::EnabledChange && isEnabled() && isVisible()) Activate();
  GameDialog::changeEvent(e);
}

QLabel* BattleLobby::RedLabel(const QString& text, double points, QRect r) {
  auto* l = new QLabel(text, this);
  l->setGeometry(r);
  l->setFont(GameFont("MS Sans Serif", points));
  l->setStyleSheet("QLabel { color: rgb(255, 0, 0); background: transparent; }");
  return l;
}

// The image starts hidden and without a picture; a refresh fills and shows it when its slot is
// taken. Index 3 of a row is named like "aimgYourShips(3)".
ShipImage* BattleLobby::Ship(QRect r, const char* name, int i) {
  auto* s = new ShipImage(this);
  s->setObjectName(QString("%1(%2)").arg(name).arg(i));
  s->setGeometry(r);
  s->setScaledContents(true);
  s->hide();
  return s;
}

QLabel* BattleLobby::XMark(QRect r, const char* name, int i) {
  auto* x = new QLabel(this);
  x->setObjectName(QString("%1(%2)").arg(name).arg(i));
  x->setGeometry(r);
  x->setScaledContents(true);
  x->setPixmap(ContainerPicture("picLobbyX"));
  // A click on the X passes through to the ship image below it, where the handler decides whether
  // the ship may be chosen.
  x->setAttribute(Qt::WA_TransparentForMouseEvents);
  x->hide();
  return x;
}

AniButton* BattleLobby::Button(const QString& caption, const char* name, QRect r) {
  auto* b = new AniButton(game(), caption, this);
  b->setObjectName(name);
  b->setGeometry(r);
  b->SetStyleFile(game().ButtonStyleFile);
  return b;
}

void BattleLobby::SetShipPicture(QLabel* image, Int16 shipType) {
  // The hull the combat screen shows at heading 0, so that lobby ships and
  // battle ships look alike.
  image->setPixmap(CombatShipPicture(shipType, 0));
}

// ---- the defence lobby -----------------------------------------------------------------------

DefenceLobby::DefenceLobby(Game& g, QWidget* parent) : BattleLobby(g, parent) {
  setObjectName(FormName(WindowId::DefenceLobby));
  setWindowTitle("Combat Manager");
  gDefence = this;
  shpFrame1_ = new QLabel(this);
  shpFrame1_->setGeometry(10, 8, 230, 74);
  shpFrame1_->setStyleSheet("QLabel { border: 2px solid rgb(255, 0, 0); border-radius: 8px; background: transparent; }");
  lblSelectShip_ = RedLabel("Selected Ship:", 13.5, QRect(20, 13, 200, 22));
  lblShipType_ = RedLabel("Ship Type:", 9.75, QRect(20, 37, 215, 18));
  lblDamage_ = RedLabel("Damage:", 9.75, QRect(20, 56, 215, 18));
  lblYourShips_ = RedLabel("Your Ships:", 15.75, QRect(10, 92, 250, 26));
  // The blue square is the selection marker. Its place here is provisional, since ChooseShip moves
  // it behind the chosen ship before showing it.
  shpBackerLeft_ = new QLabel(this);
  shpBackerLeft_->setGeometry(0, 120, 37, 37);
  shpBackerLeft_->setStyleSheet("QLabel { background: rgb(0, 0, 255); border-radius: 6px; }");
  shpBackerLeft_->hide();
  lblEnemyShips_ = RedLabel("Enemy Ships:", 15.75, QRect(10, 176, 250, 26));
  for (int i = 0; i < 10; ++i) {
    const auto k = static_cast<std::size_t>(i);
    const QRect mine(22 + kShipStep * i, 122, kShipPx, kShipPx);
    const QRect theirs(22 + kShipStep * i, 208, kShipPx, kShipPx);
    // Each mark is created after its ship with the same rectangle, so it stacks above the ship
    // from the start.
    aimgYourShips_[k] = Ship(mine, "aimgYourShips", i);
    aimgYourXes_[k] = XMark(mine, "aimgYourXes", i);
    aimgTheirShips_[k] = Ship(theirs, "aimgTheirShips", i);
    aimgTheirXes_[k] = XMark(theirs, "aimgTheirXes", i);
    connect(aimgYourShips_[k], &ShipImage::clicked, this, [this, i] {
      // A lost ship, under its X, cannot be chosen.
      if (IsTrue(game().CombatVessels[static_cast<std::size_t>(i)].Alive)) ChooseShip(i);
    });
  }
  btnStart_ = Button("&Start Combat", "btnStart", QRect(12, 306, 110, 25));
  btnSurrender_ = Button("Su&rrender", "btnSurrender", QRect(161, 306, 110, 25));
  btnEquip_ = Button("&Equip Vessels", "btnEquip", QRect(310, 306, 110, 25));
  connect(btnStart_, &QPushButton::clicked, this, &DefenceLobby::Start);
  connect(btnSurrender_, &QPushButton::clicked, this, &DefenceLobby::Leave);
  connect(btnEquip_, &QPushButton::clicked, this, &DefenceLobby::Equip);
}

DefenceLobby::~DefenceLobby() {
  if (gDefence == this) gDefence = nullptr;
}

void DefenceLobby::Load() {
  Game& g = game();
  // Set before the window appears, so code that opened the lobby and then waits on the game finds
  // it busy.
  g.ModalWait = kTrue;
  CentreOnScreen();
  // Qt stacks override cursors, so this call needs its matching restore at the end of the loading.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  ShowOver(this, nullptr, Cover::Backdrop);
  StopAutoTurns();
  DrawBattleground(g, Side::Player, 0, g.TargetColony);
  PrepareCombatScreen(g);
  btnEquip_->setEnabled(true);
  // The rules' load step comes before Activate, so the first lists drawn already show the state it
  // leaves.
  DefenceLobbyLoad(g);
  QApplication::restoreOverrideCursor();
  Activate();
}

void DefenceLobby::Activate() { RefreshDefenseLists(); }

void DefenceLobby::RefreshDefenseLists() {
  const Game& g = game();
  // Each slot is hidden first and shown again only if taken, so nothing from an earlier wave
  // lingers. A slot that is not Present stays empty; one that is Present but not Alive shows its
  // ship under an X.
  for (int i = 0; i < 10; ++i) {
    const auto k = static_cast<std::size_t>(i);
    aimgYourShips_[k]->hide();
    aimgYourXes_[k]->hide();
    aimgTheirShips_[k]->hide();
    aimgTheirXes_[k]->hide();
    const CombatVessel& v = g.CombatVessels[k];
    if (IsTrue(v.Present)) {
      SetShipPicture(aimgYourShips_[k], v.ShipType);
      aimgYourShips_[k]->show();
      if (!IsTrue(v.Alive)) {
        aimgYourXes_[k]->show();
        aimgYourXes_[k]->raise();
      }
    }
    const RosterShip& r = g.EnemyRoster[k];
    if (IsTrue(r.Present)) {
      SetShipPicture(aimgTheirShips_[k], r.ShipType);
      aimgTheirShips_[k]->show();
      if (!IsTrue(r.Alive)) {
        aimgTheirXes_[k]->show();
        aimgTheirXes_[k]->raise();
      }
    }
  }
  // Every refresh moves the choice back to the first living vessel, so an earlier choice does not
  // outlast a wave or a visit to the Equip window. With no living vessel the marker disappears.
  const int first = FirstLivingVessel(g);
  if (first >= 0 && first < 10) ChooseShip(first);
  else shpBackerLeft_->hide();
  // Without a living vessel or a living enemy there is no wave to fight.
  if (first < 0 || !AnyLivingEnemy(g, 16)) btnStart_->setEnabled(false);
  // The flag and the caption are worked out together, so Leave does what the button said when it
  // was pressed.
  surrenders_ = DefenceLobbySurrenders(g);
  btnSurrender_->setText(Q(DefenceLobbyLeaveCaption(g)));
}

// Indexes outside 0..9 are ignored. Whether the ship is alive is not tested here: the click
// handler and RefreshDefenseLists do that before calling. The stored SelectedVessel is what Equip
// later reads.
void DefenceLobby::ChooseShip(int index) {
  Game& g = game();
  if (index < 0 || index > 9) return;
  QLabel* img = aimgYourShips_[static_cast<std::size_t>(index)];
  // Ship 0 at (22, 122) puts the 37-pixel marker at (20, 120), leaving a rim of 2 pixels left and
  // above and 3 right and below the 32-pixel image. Lowering it keeps it behind the ship.
  shpBackerLeft_->move(img->x() - 2, img->y() - 2);
  shpBackerLeft_->show();
  shpBackerLeft_->lower();
  g.SelectedVessel = static_cast<Int16>(index);
  const CombatVessel& v = g.CombatVessels[static_cast<std::size_t>(index)];
  lblShipType_->setText(Q("Ship Type: " + ShipTypeName(v.ShipType)));
  lblDamage_->setText(Q(DamageText(g, v)));
}

void DefenceLobby::Start() {
  Game& g = game();
  try {
    // Asked before the start call, so the answer describes the enemy as it stood when the button
    // was pressed. Once a wave starts against a living enemy, equipping is closed until the next
    // Load.
    const bool target = AnyLivingEnemy(g, 10);
    DefenceLobbyStart(g);
    if (target) btnEquip_->setEnabled(false);
  } catch (const GameEnded&) {
  }
}

void DefenceLobby::Equip() {
  Game& g = game();
  g.EquipFromCombat = kTrue;
  // Keeps the lobby from being used beside the Equip window; enabling it again triggers the redraw
  // in changeEvent.
  setEnabled(false);
  OpenEquipVessels(g, EquipOptionOf(g.CombatVessels[static_cast<std::size_t>(g.SelectedVessel)].ShipType));
}

void DefenceLobby::Leave() {
  // GameEnded is caught here because an exception must not escape from a slot into Qt's event
  // loop. The lobby closes in either case.
  try {
    DefenceLobbyLeave(game(), surrenders_);
  } catch (const GameEnded&) {
  }
  close();
}

// Leaving now would surrender the colony.
bool DefenceLobby::Waits() const { return !closed_ && DefenceLobbySurrenders(game()); }

void DefenceLobby::closeEvent(QCloseEvent* e) {
  if (!closed_) {
    // Set before the teardown, so that a second close event skips it and Waits already reports
    // that nothing is left to decide.
    closed_ = true;
    Game& g = game();
    // The battle goes with the lobby: no combat window stays behind.
    UnloadCombatScreen();
    ReleaseColonyScreen(g, true);
    DefenceLobbyUnload(g);
    // Deletion after a close is deferred, so the pointer is cleared at once; otherwise
    // OpenDefenceLobby could bring back a window that is going away.
    if (gDefence == this) gDefence = nullptr;
  }
  e->accept();
}

// ---- the attack lobby ------------------------------------------------------------------------

AttackLobby::AttackLobby(Game& g, QWidget* parent) : BattleLobby(g, parent) {
  setObjectName(FormName(WindowId::AttackLobby));
  setWindowTitle("You Attack");
  gAttack = this;
  shpBorder_ = new QLabel(this);
  shpBorder_->setGeometry(10, 8, 413, 78);
  shpBorder_->setStyleSheet("QLabel { border: 2px solid rgb(255, 0, 0); border-radius: 8px; background: transparent; }");
  lblYourShip_ = RedLabel("Your Ship:", 14.25, QRect(20, 12, 150, 24));
  imgYourShip_ = new QLabel(this);
  imgYourShip_->setGeometry(28, 42, kShipPx, kShipPx);
  imgYourShip_->setScaledContents(true);
  imgYourX_ = XMark(imgYourShip_->geometry(), "imgYourX", 0);
  // XMark names its label "imgYourX(0)"; this label is a single one and not part of a row, so it
  // gets the plain name.
  imgYourX_->setObjectName("imgYourX");
  lblShipType_ = RedLabel("Ship Type:", 12, QRect(90, 38, 320, 20));
  lblDamage_ = RedLabel("Damage:", 12, QRect(90, 60, 320, 20));
  lblEnemyShips_ = RedLabel("Enemy Ships:", 15.75, QRect(10, 96, 250, 26));
  for (int i = 0; i < 30; ++i) {
    const auto k = static_cast<std::size_t>(i);
    // Three rows of ten: index 23 falls in column 3, row 2, at x = 22 + 117 = 139 and y = 130 + 78
    // = 208. The ships have no click handler, as this lobby offers no choice of ship.
    const QRect r(22 + kShipStep * (i % 10), 130 + kShipStep * (i / 10), kShipPx, kShipPx);
    aimgTheirShips_[k] = Ship(r, "aimgTheirShips", i);
    aimgTheirXes_[k] = XMark(r, "aimgTheirXes", i);
  }
  btnStart_ = Button("&Start Combat", "btnStart", QRect(12, 306, 110, 25));
  btnRetreat_ = Button("&Retreat", "btnRetreat", QRect(161, 306, 110, 25));
  connect(btnStart_, &QPushButton::clicked, this, &AttackLobby::Start);
  connect(btnRetreat_, &QPushButton::clicked, this, &AttackLobby::Retreat);
}

AttackLobby::~AttackLobby() {
  if (gAttack == this) gAttack = nullptr;
}

void AttackLobby::Load() {
  Game& g = game();
  CentreOnScreen();
  g.ModalWait = kTrue;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  ShowOver(this, nullptr, Cover::Backdrop);
  StopAutoTurns();
  const BattlegroundArgs bg = AttackBattleground(g);
  DrawBattleground(g, bg.side, bg.sizeClass, bg.colony);
  PrepareCombatScreen(g);
  btnRetreat_->setText("&Retreat");
  btnStart_->setText("&Start Combat");
  // Enabled before Activate, because the refresh only ever switches the button off.
  btnStart_->setEnabled(true);
  AttackLobbyLoad(g);
  QApplication::restoreOverrideCursor();
  Activate();
}

void AttackLobby::Activate() { RefreshAttackLists(); }

void AttackLobby::RefreshAttackLists() {
  const Game& g = game();
  for (std::size_t k = 0; k < 30; ++k) {
    aimgTheirShips_[k]->hide();
    aimgTheirXes_[k]->hide();
  }
  imgYourX_->hide();
  // The player attacks with a single vessel, kept in slot 0.
  const CombatVessel& v = g.CombatVessels[0];
  SetShipPicture(imgYourShip_, v.ShipType);
  if (!IsTrue(v.Alive)) {
    imgYourX_->show();
    imgYourX_->raise();
  }
  for (std::size_t k = 0; k < 30; ++k) {
    const RosterShip& r = g.EnemyRoster[k];
    if (!IsTrue(r.Present)) continue;
    SetShipPicture(aimgTheirShips_[k], r.ShipType);
    aimgTheirShips_[k]->show();
    if (!IsTrue(r.Alive)) {
      aimgTheirXes_[k]->show();
      aimgTheirXes_[k]->raise();
    }
  }
  btnRetreat_->setText(Q(AttackLobbyLeaveCaption(g)));
  // The test that ends the waiting in Waits also turns Start off, so a decided battle cannot be
  // started again.
  if (!AttackLobbyCanRetreat(g)) btnStart_->setEnabled(false);
  // The index is held to 0..15 before the lookup; a SelectedVessel of -1, for instance, reads slot
  // 0.
  const CombatVessel& sel = g.CombatVessels[static_cast<std::size_t>(std::clamp<int>(g.SelectedVessel, 0, 15))];
  lblShipType_->setText(Q("Ship Type: " + ShipTypeName(sel.ShipType)));
  lblDamage_->setText(IsTrue(v.Alive) ? Q(DamageText(g, v)) : QString("Damage: Destroyed"));
}

void AttackLobby::Start() {
  try {
    AttackLobbyStart(game());
  } catch (const GameEnded&) {
  }
}

void AttackLobby::Retreat() {
  Game& g = game();
  // The battle screen and the lobby leave the display before the leaving rules run, so anything
  // those rules show does not share it with a finished lobby. The close event that follows unloads
  // the combat screen once more.
  UnloadCombatScreen();
  hide();
  try {
    AttackLobbyLeave(g);
  } catch (const GameEnded&) {
  }
  close();
}

// The attack goes on until it is won or the player retreats.
bool AttackLobby::Waits() const { return AttackLobbyCanRetreat(game()); }

void AttackLobby::closeEvent(QCloseEvent* e) {
  UnloadCombatScreen();
  if (gAttack == this) gAttack = nullptr;
  game().LobbyActive = kFalse;
  e->accept();
}

// ---- opening -------------------------------------------------------------------------------

namespace {

// A lobby already open is brought back (the combat screen hands a wave back).
template <class L>
void OpenLobby(Game& g, L* open) {
  if (open) {
    GiveBack(open);
    open->Activate();
    return;
  }
  // The constructor stores the new window in its file-level pointer, so nothing needs to be
  // returned here.
  auto* l = new L(g);
  l->Load();
}

// The combat screen hands a wave back: only a lobby that is open comes back.
template <class L>
void BackToLobby(L* open) {
  // A wave may end after its lobby has closed; then there is nothing to bring back and none is
  // created.
  if (!open) return;
  GiveBack(open);
  open->Activate();
}

}  // namespace

void OpenDefenceLobby(Game& g) { OpenLobby(g, gDefence); }
void OpenAttackLobby(Game& g) { OpenLobby(g, gAttack); }
void BackToDefenceLobby() { BackToLobby(gDefence); }
void BackToAttackLobby() { BackToLobby(gAttack); }

}  // namespace kv::ui
