// The Save and Load window Form19: ten slots with their names, the action
// button (saving or loading, as the main menu opened it), Delete Game and
// Cancel.
#pragma once

#include <array>

#include "ui/GameDialog.h"

class QLineEdit;

namespace kv::ui {

class AniButton;
class SSOption;
class SSPanel;

class SaveLoadWindow : public GameDialog {
  Q_OBJECT
 public:
  static constexpr int kSlots = 10;
  explicit SaveLoadWindow(Game& g, QWidget* parent = nullptr);

  SSPanel* slotPanel_ = nullptr;  // SSPanel1
  std::array<SSOption*, kSlots> slotOptions_{};  // SSOption1
  std::array<QLineEdit*, kSlots> slotNames_{};  // Text1
  AniButton* actionButton_ = nullptr;  // Command1: the action button, "&Save" or "&Load"
  AniButton* btnDelete_ = nullptr;       // "&Delete Game"
  AniButton* cancelButton_ = nullptr;  // AniPushButton1: "&Cancel"

  // What the main menu's Save and Load do after the window has loaded: the
  // caption "Save" or "Load" and the action button's caption to match.
  void SetMode(bool save);
  // The index of the first chosen option, 0..9 (-1 when none is).
  int ChosenSlot() const;

  void OptionClick(int k);
  void ActionClick();
  void DeleteClick();
  void CancelClick();

 protected:
  void paintEvent(QPaintEvent*) override;
  void changeEvent(QEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  bool SavingMode() const;
  // Locks the name boxes as the mode says: in "Save" only the chosen slot's
  // box can be edited, otherwise none.
  void ApplyLocks();
  // A save or load has run: the main menu and this window close.
  void Finish();
  bool locking_ = false;
};

// The window's load: frame, centred, the slot directories and table made
// where missing, the names shown trimmed, shown not modally.
SaveLoadWindow* OpenSaveLoadWindow(Game& g);

}  // namespace kv::ui
