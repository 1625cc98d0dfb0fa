// The Building Information window Form16.
#pragma once

#include "ui/GameDialog.h"

class QLabel;

namespace kv::ui {

class AniButton;

class BuildingInfoWindow : public GameDialog {
  Q_OBJECT
 public:
  explicit BuildingInfoWindow(Game& g, QWidget* parent = nullptr);
  // Label1 "Building:", Picture1, then Label2 .. Label5: effect, maintenance, cost, description.
  QLabel *nameLabel_, *picture_, *effectLabel_, *maintenanceLabel_, *costLabel_, *descriptionLabel_;
  AniButton* doneButton_;  // Command1: &Done

};

// Shown without waiting from the ground map; modally from the Manufacture
// window.
BuildingInfoWindow* ShowBuildingInfo(Game& g);
void RunBuildingInfo(Game& g);

}  // namespace kv::ui
