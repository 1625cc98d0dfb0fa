// frmColDestroyed, "You Have Destroyed An Enemy Colony ! ! !": destroy or spare
// the beaten colony, then send the attacking vessel to one of the colonies.
#pragma once

#include <QListWidget>
#include <QWidget>

#include "ui/AniButton.h"
#include "ui/GameDialog.h"

namespace kv::ui {

class DefeatedColonyWindow : public GameDialog, public WaitsForThePlayer {
  Q_OBJECT
 public:
  explicit DefeatedColonyWindow(Game& g, QWidget* parent = nullptr);
  void Load();
  // The colony-choice panel in front (after a retreat, the arrays, or a choice).
  void ShowSecond();

  QWidget* picFirst_ = nullptr;
  QWidget* picSecond_ = nullptr;
  AniButton* btnDestroy_ = nullptr;
  AniButton* btnSpare_ = nullptr;
  AniButton* btnLaunch_ = nullptr;
  QListWidget* lstCols_ = nullptr;

 protected:
  void closeEvent(QCloseEvent* e) override;
  // The vessel must be launched somewhere first.
  bool Waits() const override { return !launched_; }

 private:
  void Destroy();
  void Spare();
  void Launch();
  bool launched_ = false;
  bool closed_ = false;
};

// The beaten colony's window; `second` shows it with the arrays launched.
void OpenDefeatedColonyWindow(Game& g, bool second);

}  // namespace kv::ui
