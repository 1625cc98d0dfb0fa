// The two battle lobbies: the Combat Manager Form21 between the waves of a raid
// and "You Attack" frmYouAttack between the waves of the player's attack.
#pragma once

#include <array>

#include <QLabel>

#include "ui/AniButton.h"
#include "ui/GameDialog.h"

namespace kv::ui {

// A ship image of a lobby row; a click chooses it.
class ShipImage : public QLabel {
  Q_OBJECT
 public:
  using QLabel::QLabel;
 signals:
  void clicked();

 protected:
  void mousePressEvent(QMouseEvent*) override { emit clicked(); }
};

class BattleLobby : public GameDialog {
  Q_OBJECT
 public:
  BattleLobby(Game& g, QWidget* parent);
  // The lobby is back in front (loaded, a wave handed back, the Equip window
  // closed): its lists are drawn again. Battle time is held and resumed by the
  // wave's own start and end, not by the window system's activation.
  virtual void Activate() = 0;

 protected:
  void changeEvent(QEvent* e) override;
  QLabel* RedLabel(const QString& text, double points, QRect r);
  ShipImage* Ship(QRect r, const char* name, int i);
  QLabel* XMark(QRect r, const char* name, int i);
  AniButton* Button(const QString& caption, const char* name, QRect r);
  static void SetShipPicture(QLabel* image, Int16 shipType);
};

class DefenceLobby : public BattleLobby, public WaitsForThePlayer {
  Q_OBJECT
 public:
  explicit DefenceLobby(Game& g, QWidget* parent = nullptr);
  ~DefenceLobby() override;
  void Load();
  void Activate() override;
  void RefreshDefenseLists();
  void ChooseShip(int index);

  QLabel* shpFrame1_ = nullptr;
  QLabel* lblSelectShip_ = nullptr;
  QLabel* lblShipType_ = nullptr;
  QLabel* lblDamage_ = nullptr;
  QLabel* lblYourShips_ = nullptr;
  QLabel* lblEnemyShips_ = nullptr;
  QLabel* shpBackerLeft_ = nullptr;
  std::array<ShipImage*, 10> aimgYourShips_{};
  std::array<QLabel*, 10> aimgYourXes_{};
  std::array<ShipImage*, 10> aimgTheirShips_{};
  std::array<QLabel*, 10> aimgTheirXes_{};
  AniButton* btnStart_ = nullptr;
  AniButton* btnSurrender_ = nullptr;
  AniButton* btnEquip_ = nullptr;

 protected:
  void closeEvent(QCloseEvent* e) override;
  // Fighting on or leaving is still to be decided.
  bool Waits() const override;

 private:
  void Start();
  void Leave();
  void Equip();
  // What btnSurrender_ does, decided with its caption at each refresh.
  bool surrenders_ = true;
  bool closed_ = false;
};

class AttackLobby : public BattleLobby, public WaitsForThePlayer {
  Q_OBJECT
 public:
  explicit AttackLobby(Game& g, QWidget* parent = nullptr);
  ~AttackLobby() override;
  void Load();
  void Activate() override;
  void RefreshAttackLists();

  QLabel* shpBorder_ = nullptr;
  QLabel* lblYourShip_ = nullptr;
  QLabel* imgYourShip_ = nullptr;
  QLabel* imgYourX_ = nullptr;
  QLabel* lblShipType_ = nullptr;
  QLabel* lblDamage_ = nullptr;
  QLabel* lblEnemyShips_ = nullptr;
  std::array<ShipImage*, 30> aimgTheirShips_{};
  std::array<QLabel*, 30> aimgTheirXes_{};
  AniButton* btnStart_ = nullptr;
  AniButton* btnRetreat_ = nullptr;

 protected:
  void closeEvent(QCloseEvent* e) override;
  // Fighting on or leaving is still to be decided.
  bool Waits() const override;

 private:
  void Start();
  void Retreat();
};

// The lobby open now, or nullptr.
DefenceLobby* TheDefenceLobby();
AttackLobby* TheAttackLobby();

// A lobby opened (one already open is brought back), and a lobby brought back
// after a wave (nothing when it is not open).
void OpenDefenceLobby(Game& g);
void OpenAttackLobby(Game& g);
void BackToDefenceLobby();
void BackToAttackLobby();

}  // namespace kv::ui
