// The Manufacture window Form3.
#pragma once

#include "ui/GameDialog.h"

class QLabel;
class QListWidget;

namespace kv::ui {

class AniButton;

class ManufactureWindow : public GameDialog {
  Q_OBJECT
 public:
  explicit ManufactureWindow(Game& g, QWidget* parent = nullptr);
  QListWidget* projectList_ = nullptr;  // List1
  QLabel* currentProjectLabel_ = nullptr;  // Label2
  AniButton* selectButton_ = nullptr;  // Command2: &Select
  AniButton* buildingInfoButton_ = nullptr;  // Command3: Building &Info
  AniButton* closeButton_ = nullptr;  // Command1: &Close
  AniButton* cancelProjectButton_ = nullptr;  // AniPushButton1: Cancel &Project

 protected:
  void paintEvent(QPaintEvent* e) override;
};

ManufactureWindow* OpenManufacture(Game& g);

}  // namespace kv::ui
