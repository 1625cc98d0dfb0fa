// The Options window Form14: sound effects, music and the look of the
// animated buttons; "Sa&ve Setup" applies and writes kv.ini, "&Close" leaves
// everything as it was.
#pragma once

#include <string>

#include "shell/ui/GameDialog.h"

namespace kv::ui {

class AniButton;
class SSCheck;
class SSOption;
class SSPanel;

class OptionsWindow : public GameDialog {
  Q_OBJECT
 public:
  static constexpr int kWidth = 299;
  static constexpr int kHeight = 137;
  explicit OptionsWindow(Game& g, QWidget* parent = nullptr);
  ~OptionsWindow() override;
  SSPanel* SSPanel1 = nullptr;
  SSCheck* SSCheck1 = nullptr;  // "&Sound Effects"
  SSCheck* SSCheck2 = nullptr;  // "&Music"
  SSPanel* SSPanel2 = nullptr;
  SSOption* Option1 = nullptr;  // "&High Color"
  SSOption* Option2 = nullptr;  // "&256 Color"
  AniButton* SSCommand1 = nullptr;  // "Sa&ve Setup"
  AniButton* SSCommand2 = nullptr;  // "&Close"

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  void SaveSetup();
};

// Every animated button of `window` takes its look from the program folder
// followed by `styleFile`.
void RestyleButtons(QWidget* window, const std::string& styleFile);

// Shows Form14 (not modal: the main menu is disabled meanwhile).
OptionsWindow* ShowOptions(Game& g);

}  // namespace kv::ui
