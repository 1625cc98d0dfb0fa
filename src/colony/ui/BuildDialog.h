// The Build dialog Form4 ("Build A Building"): the building catalogue.
#pragma once

#include "shell/ui/GameDialog.h"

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

  QListWidget* List1 = nullptr;
  QLabel* Label1 = nullptr;  // the selected building's name
  QLabel* Image1 = nullptr;
  QLabel* Text1 = nullptr;   // description
  SSPanel* SSPanel1 = nullptr;
  QLabel* Label3 = nullptr;  // ore
  QLabel* Label4 = nullptr;  // power
  QLabel* Label5 = nullptr;  // air
  QLabel* Label7 = nullptr;  // money
  AniButton* Command1 = nullptr;  // &Build Building
  AniButton* Command2 = nullptr;  // &Cancel
  bool built = false;             // closed by a successful build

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
