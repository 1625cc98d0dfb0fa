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
  AniButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr, *AniPushButton1 = nullptr;

 protected:
  void paintEvent(QPaintEvent* e) override;
};

ManufactureWindow* OpenManufacture(Game& g);
void ResetManufactureReminderForTests();

}  // namespace kv::ui
