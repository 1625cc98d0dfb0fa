// The combat screen "frmCombat": the battlefield with the player's ship, up to
// four enemy ships, torpedoes, drones, mines and beams, and the right column
// with the gauges, the active weapons, the Change button, the target panel and
// Pause and Abort. It drives the battle model from its four timers and turns
// keys into the model's commands.
#pragma once

#include <QElapsedTimer>
#include <QLabel>
#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "combat/Battle.h"
#include "state/Game.h"
#include "ui/ClickLabel.h"
#include "ui/WindowStack.h"

namespace kv::ui {

class AniButton;

// The combat screen's picture stores, by the names of its hidden arrays:
// "Escort", "Stealth", "Carrier", "Dreadnought", "Alien1" ... "AASA2" at a
// heading, "Exploder", "imgWeaponsSource", "imgTorpedoSource", ...
QPixmap CombatPicture(const QString& name);
QPixmap CombatPicture(const QString& array, int index);
// The hull picture of a ShipType 1..4 (the player's) or 5..10 (the enemy's) at a
// heading 0..315; the lobbies show heading 0. A null pixmap for other types.
QPixmap CombatShipPicture(int shipType, int heading = 0);

class CombatScreen : public QWidget, public WaitsForThePlayer {
 public:
  explicit CombatScreen(Game& g);
  ~CombatScreen() override;

  // The lobby's Start of a wave: sets the wave up and, when there is a ship to
  // target, shows the screen with its four timers running.
  bool StartWave();
  // A picture for the battlefield in place of the battleground last painted
  // (DrawBattleground); a null picture gives that one back.
  void SetBattleground(const QPixmap& picture);
  // Stops every timer and lets go of the battle (before the screen is unloaded).
  void Release();
  // Brings the model's state to the screen: timers, labels, pictures.
  void Sync();
  // The Change button or C: the weapon change window, shown modally.
  void ChangeWeapons();

  Game& game() { return g_; }
  Battle& battle() { return TheBattle(g_); }

  QWidget* panel_ = nullptr;  // Picture2: the panel
  QWidget* battlefield_ = nullptr;  // Picture1: the battlefield
  QLabel* lblMessanger_ = nullptr;
  QLabel* lblWeapons_ = nullptr;
  QLabel* lblTargetedShip_ = nullptr;
  QLabel* lblTargetedShipStatus_ = nullptr;
  ClickLabel* imgChange_ = nullptr;
  AniButton* btnPause_ = nullptr;
  AniButton* btnAbort_ = nullptr;
  QTimer* playerShipTimer_ = nullptr;  // YourS
  QTimer* tmrEnemyShip_ = nullptr;
  QTimer* tmrThirdSecond_ = nullptr;
  QTimer* tmrOneSecond_ = nullptr;
  QTimer* tmrAnimation_ = nullptr;  // explosion frames

  // The weapon change window's opener (tests put their own in).
  std::function<void(CombatScreen&)> openWeaponChange;
  // What a click on "Weapons" does: the game's end of the program, which asks
  // first.
  std::function<void()> endProgram;

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  // A wave ends by its own rules (Abort among them).
  bool Waits() const override { return true; }

 private:
  template <class F>
  void Run(F&& f);
  void Pause();
  void Abort();
  void RaiseLobby();
  // The game's screen minimised or hidden: the wave waits till it is seen again.
  bool Unseen() const;
  void SeenChanged(bool seen);

  Game& g_;
  QPixmap battleground_;
  int seenStarts_ = -1;
  int seenInterval_ = -1;
  QElapsedTimer animationClock_;
  bool animating_ = false;
  bool animationHeld_ = false;  // stopped while the screen is unseen
  bool watchesScreen_ = false;

  friend class BattlefieldView;
  friend class CombatPanel;
};

// The loaded combat screen, or nullptr.
CombatScreen* TheCombatScreen();
// Loads the screen hidden (the lobbies load it as they load); later calls give
// the same window.
CombatScreen* LoadCombatScreen(Game& g);
// Unloads it (the attack lobby's Retreat and Exit).
void UnloadCombatScreen();

}  // namespace kv::ui
