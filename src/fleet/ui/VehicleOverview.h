// The vehicle overview window Form12.
#pragma once

#include "shell/ui/GameDialog.h"

class QTableWidget;

namespace kv::ui {

class AniButton;

class VehicleOverview : public GameDialog {
  Q_OBJECT
 public:
  explicit VehicleOverview(Game& g, QWidget* parent = nullptr);
  QTableWidget* Grid1 = nullptr;
  AniButton* SSCommand1 = nullptr;

};

VehicleOverview* OpenVehicleOverview(Game& g);

}  // namespace kv::ui
