// The Build dialog Form4 ("Build A Building"): the building catalogue.
#pragma once

#include "ui/GameDialog.h"

class QLabel;
class QListWidget;

namespace kv::ui {

class AniButton;
class SSPanel;

class BuildDialog : public GameDialog {
  Q_OBJECT
 public:
  explicit BuildDialog(Game& g, QWidget* parent = nullptr);
  ~BuildDialog() override;

  QListWidget* buildingList_ = nullptr;  // List1
  QLabel* nameLabel_ = nullptr;  // Label1: the selected building's name
  QLabel* picture_ = nullptr;  // Image1
  QLabel* descriptionLabel_ = nullptr;  // Text1: description
  SSPanel* costPanel_ = nullptr;  // SSPanel1
  QLabel* oreLabel_ = nullptr;  // Label3: ore
  QLabel* powerLabel_ = nullptr;  // Label4: power
  QLabel* airLabel_ = nullptr;  // Label5: air
  QLabel* moneyLabel_ = nullptr;  // Label7: money
  AniButton* buildButton_ = nullptr;  // Command1: &Build Building
  AniButton* cancelButton_ = nullptr;  // Command2: &Cancel
  bool built_ = false;             // closed by a successful build

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  void ListClick();
  void Build();
  void Cancel();
};

// The map click of build mode: SelectedTile set, the dialog shown modally.
// Returns true when a building was started.
bool RunBuildDialog(Game& g);

}  // namespace kv::ui
