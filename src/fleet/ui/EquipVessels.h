// The Equip Vessels window Form13: the default weapons of the four combat
// classes.
#pragma once

#include <array>

#include "ui/GameDialog.h"

class QComboBox;
class QLabel;

namespace kv::ui {

class AniButton;
class SSOption;
class SSPanel;

class EquipVessels : public GameDialog {
  Q_OBJECT
 public:
  explicit EquipVessels(Game& g, QWidget* parent = nullptr);
  ~EquipVessels() override;

  // Selects a class option from code (0 Escort, 1 Carrier, 2 Stealth Fighter,
  // 3 Dreadnought), which runs its click as a click by the player does.
  void SelectClass(int index);
  int SelectedClass() const;

  SSPanel* shipTypePanel_ = nullptr;  // SSPanel1
  std::array<SSOption*, 4> shipTypeOptions_{};  // SSOption1(0 .. 3)
  // Bay k (1..8) of the shown class: bayLabel_[k-1], bayList_[k-1] (Label1/Combo1,
  // Label5/Combo5, Label2/Combo2, ... in the window's own order).
  std::array<QLabel*, 8> bayLabel_{};
  std::array<QComboBox*, 8> bayList_{};
  AniButton* updateButton_ = nullptr;  // SSCommand2: &Update
  AniButton* cancelButton_ = nullptr;  // SSCommand1: &Cancel

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  void OptionClick(int index);
  void ShowLoadout();
  void Update();
  bool closed_ = false;
};

// Opens the window (the Vehicles window's or the Combat Manager's button):
// classIndex -1 leaves the Escort class the load chose.
EquipVessels* OpenEquipVessels(Game& g, int classIndex);

}  // namespace kv::ui
