// The Vehicles window Form10: six tabbed panels, one per vessel kind, from which
// the player sends idle vessels away.
#pragma once

#include <array>

#include "fleet/Launch.h"
#include "ui/GameDialog.h"

class QComboBox;
class QLabel;
class QTimer;

namespace kv::ui {

class AniButton;
class SSOption;
class SSPanel;
class SectorMapWidget;

// Tabs in the window's own numbering (the launch rules' tabs).
using ::kv::VehicleTab;
using ::kv::kTabProbe;
using ::kv::kTabTransport;
using ::kv::kTabCarrier;
using ::kv::kTabEscort;
using ::kv::kTabFighter;
using ::kv::kTabDreadnought;

// The four panel maps' sector records live as long as the program, so a
// reopened window shows the sector chosen before it was closed.
struct VehicleMapSectors {
  SectorFlags probe, escort, fighter, dreadnought;
};
VehicleMapSectors& VehicleSectors();

class VehiclesWindow : public GameDialog {
  Q_OBJECT
 public:
  explicit VehiclesWindow(Game& g, QWidget* parent = nullptr);
  ~VehiclesWindow() override;

  struct Panel {
    SSPanel* frame = nullptr;
    QLabel* picture = nullptr;
    QLabel* base = nullptr;       // base colony or location
    QComboBox* list = nullptr;    // destinations
    QLabel* position = nullptr;   // "1/3"
    QLabel* back = nullptr;       // arrows
    QLabel* forward = nullptr;
    AniButton* launch = nullptr;
    SectorMapWidget* map = nullptr;
    QLabel* occupant = nullptr;
    QLabel* terrain = nullptr;
    QLabel* text = nullptr;
    Int16 current = 0;  // index in the fleet array
    Int16 pos = 0;      // 1-based rank among the idle vessels, 0 when none
    // The cargo row (Transport and Carrier panels).
    std::array<QLabel*, 5> cargoIcon{};
    std::array<QLabel*, 5> cargoAmount{};
    QLabel* cargoTotal = nullptr;
    Cargo load;                        // the cargo chosen
    std::array<bool, 5> held{};
  };
  std::array<Panel, 6> panels;
  std::array<AniButton*, 6> tabs{};
  SSOption* spaceProbeOption_ = nullptr;  // Option1: &Space Probe
  SSOption* surfaceProbeOption_ = nullptr;  // Option2: Sur&face Probe
  SSOption* newColonyOption_ = nullptr;  // Option7: &New Colony
  AniButton* closeButton_ = nullptr;  // SSCommand1: &Close
  AniButton* overviewButton_ = nullptr;  // SSCommand2: &Vehicle Overview
  AniButton* equipButton_ = nullptr;  // SSCommand3: &Equip Vessels
  QLabel* hintLabel_ = nullptr;  // Label20: the hint
  QTimer* hintTimer_ = nullptr;  // Timer1
  int CurrentTab = 0;

  void ClickTab(int tab);
  void Step(int tab, bool forward);
  void Launch(int tab);
  // One loading step on a cargo icon (button 1 left, 2 right).
  void CargoStep(int tab, int icon, int button);
  void ClearCargo();

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void BuildPanel(int tab, const QString& caption);
  void BuildCargoRow(int tab);
  void RefreshPanel(int tab);
  void FillDestinations(int tab);
  void UpdateCargoLabels(int tab);
  int Limit(int tab) const { return tab == kTabTransport ? kTransportCargoLimit : kCarrierCargoLimit; }
  bool closed_ = false;
};

VehiclesWindow* OpenVehicles(Game& g);

}  // namespace kv::ui
