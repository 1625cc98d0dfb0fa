// The vehicle overview window Form12.
#pragma once

#include "ui/GameDialog.h"

class QTableWidget;

namespace kv::ui {

class AniButton;

class VehicleOverview : public GameDialog {
  Q_OBJECT
 public:
  explicit VehicleOverview(Game& g, QWidget* parent = nullptr);
  QTableWidget* vesselGrid_ = nullptr;  // Grid1
  AniButton* closeButton_ = nullptr;  // SSCommand1

};

VehicleOverview* OpenVehicleOverview(Game& g);

}  // namespace kv::ui
