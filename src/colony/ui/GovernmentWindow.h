// The Government window Form2: policies and talks.
#pragma once

#include <array>

#include "colony/Government.h"
#include "ui/GameDialog.h"

class QLabel;
class QListWidget;

namespace kv::ui {

class AniButton;
class SSCheck;
class SSPanel;

class GovernmentWindow : public GameDialog {
  Q_OBJECT
 public:
  explicit GovernmentWindow(Game& g, QWidget* parent = nullptr);
  // The seven boxes in policy order (Human Reproduction first).
  std::array<SSCheck*, kPolicyCount> boxes_{};
  QListWidget* partyList_ = nullptr;  // List1
  AniButton* meetButton_ = nullptr;  // SSCommand2: &Meet
  AniButton* doneButton_ = nullptr;  // SSCommand1: &Done

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  void Meet();
  bool closed_ = false;
};

GovernmentWindow* OpenGovernment(Game& g);

}  // namespace kv::ui
