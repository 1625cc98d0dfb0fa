// The Government window Form2: policies and talks.
#pragma once

#include <array>

#include "colony/Government.h"
#include "shell/ui/GameDialog.h"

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
  std::array<SSCheck*, kPolicyCount> boxes{};
  QListWidget* List1 = nullptr;
  AniButton* SSCommand2 = nullptr;  // &Meet
  AniButton* SSCommand1 = nullptr;  // &Done

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  void Meet();
  bool closed_ = false;
};

GovernmentWindow* OpenGovernment(Game& g);

}  // namespace kv::ui
