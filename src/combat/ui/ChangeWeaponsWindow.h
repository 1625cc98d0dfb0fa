// The weapon change window "frmChangeWeapons": the four left and four right bays
// of the player's ship; a click chooses the active bay of its column, "&Okay"
// makes the choice the ship's.
#pragma once

#include <array>

#include "ui/ClickLabel.h"
#include "ui/GameDialog.h"

namespace kv::ui {

class AniButton;

class ChangeWeaponsWindow : public GameDialog {
 public:
  explicit ChangeWeaponsWindow(Game& g, QWidget* parent = nullptr);

  std::array<ClickLabel*, 4> imgLeft{}, imgRight{};
  AniButton* btnOK_ = nullptr;
  int ChosenLeft() const { return left_; }
  int ChosenRight() const { return right_; }
  void ChooseLeft(int index);
  void ChooseRight(int index);
  void Okay();

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  int left_ = 0, right_ = 0;
  QPoint backerLeft_, backerRight_;
};

// Shows the window modally over the combat screen; returns once it is closed.
void RunChangeWeapons(Game& g);

}  // namespace kv::ui
