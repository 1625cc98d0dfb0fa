// The carrier window frmCarrier: a carrier has reached an enemy colony and the
// player chooses a resource raid, a capture or a retreat.
#pragma once

#include "ui/GameDialog.h"

class QLabel;

namespace kv::ui {

class AniButton;
class SSPanel;
class SSOption;

class CarrierWindow : public GameDialog, public WaitsForThePlayer {
  Q_OBJECT
 public:
  explicit CarrierWindow(Game& g, QWidget* parent = nullptr);
  QLabel* lblMissionOverview_ = nullptr;
  SSPanel* pnlChoice_ = nullptr;
  SSOption* optResourceRaid_ = nullptr;
  SSOption* optCaptureColony_ = nullptr;
  SSOption* optRetreat_ = nullptr;
  AniButton* btnDoit_ = nullptr;

  // The click of "&Do it": the chosen mission, then the window closes.
  void DoIt();

 protected:
  void closeEvent(class QCloseEvent* e) override;
  // Capture, raid or retreat is still to be chosen.
  bool Waits() const override { return true; }

 private:
  void Act(int choice);
  bool done_ = false;
};

// Shows the window modally for carrier TempVariant; returns when it has closed.
void OpenCarrierWindow(Game& g);

}  // namespace kv::ui
