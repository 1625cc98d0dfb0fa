// The Building Information window Form16.
#pragma once

#include "shell/ui/GameDialog.h"

class QLabel;

namespace kv::ui {

class AniButton;

class BuildingInfoWindow : public GameDialog {
  Q_OBJECT
 public:
  explicit BuildingInfoWindow(Game& g, QWidget* parent = nullptr);
  QLabel *Label1, *Picture1, *Label2, *Label3, *Label4, *Label5;
  AniButton* doneButton_;  // Command1: &Done

};

// Shown without waiting from the ground map; modally from the Manufacture
// window.
BuildingInfoWindow* ShowBuildingInfo(Game& g);
void RunBuildingInfo(Game& g);

}  // namespace kv::ui
