// The Options window Form14: sound effects, music and the look of the
// animated buttons; "Sa&ve Setup" applies and writes kv.ini, "&Close" leaves
// everything as it was.
#pragma once

#include <string>

#include "ui/GameDialog.h"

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
  SSPanel* soundPanel_ = nullptr;  // SSPanel1
  SSCheck* soundEffectsBox_ = nullptr;  // SSCheck1: "&Sound Effects"
  SSCheck* musicBox_ = nullptr;  // SSCheck2: "&Music"
  SSPanel* buttonStylePanel_ = nullptr;  // SSPanel2
  SSOption* highColourOption_ = nullptr;  // Option1: "&High Color"
  SSOption* palettedOption_ = nullptr;  // Option2: "&256 Color"
  AniButton* saveSetupButton_ = nullptr;  // SSCommand1: "Sa&ve Setup"
  AniButton* closeButton_ = nullptr;  // SSCommand2: "&Close"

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
