// Form20, "Colony Defenses": the raided colony's towers fire at the raiders
// row by row before the battle; "&Done" closes it.
#pragma once

#include <array>

#include <QLabel>

#include "ui/AniButton.h"
#include "ui/GameDialog.h"

namespace kv::ui {

class ColonyDefenceWindow : public GameDialog, public WaitsForThePlayer {
  Q_OBJECT
 public:
  explicit ColonyDefenceWindow(Game& g, QWidget* parent = nullptr);
  // The volley, as the window's load runs it.
  void RunVolley();

  // The volley lines: Label1 "Your lasers fire . . .", Label2 "Your shields are activated . . .",
  // and their results Label3 "Hit." and Label4 "Ship Deflected.".
  std::array<QLabel*, 5> laserLines_{}, shieldLines_{}, laserResults_{}, shieldResults_{};
  AniButton* btnDone_ = nullptr;

  // One second between the steps; tests shorten it.
  static int& PauseMs();

 protected:
  void closeEvent(QCloseEvent* e) override;
  // The volley runs until Done shows.
  bool Waits() const override;
};

void OpenColonyDefenceWindow(Game& g);

}  // namespace kv::ui
