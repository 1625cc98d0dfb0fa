// The main menu Form7: nine buttons over the title artwork. Its first showing
// in a run builds the new-game state; closing it hands back to the colony
// screen.
#pragma once

#include "state/Windows.h"
#include "ui/GameDialog.h"

class QLabel;

namespace kv::ui {

class AniButton;

class MainMenu : public GameDialog {
  Q_OBJECT
 public:
  explicit MainMenu(Game& g, QWidget* parent = nullptr);

  QWidget* artBox_ = nullptr;  // Image1
  QLabel* versionLabel_ = nullptr;  // Label2
  AniButton* newButton_ = nullptr;  // Command1: &New
  AniButton* resumeButton_ = nullptr;  // AniPushButton1: &Resume
  AniButton* introButton_ = nullptr;  // Command6: &Intro
  AniButton* saveButton_ = nullptr;  // Command3: &Save
  AniButton* loadButton_ = nullptr;  // Command2: &Load
  AniButton* optionsButton_ = nullptr;  // Command5: &Options
  AniButton* helpButton_ = nullptr;  // Command7: &Help
  AniButton* creditsButton_ = nullptr;  // AniPushButton2: &Credits
  AniButton* quitButton_ = nullptr;  // Command4: &Quit

  void NewClick();
  void ResumeClick();
  void IntroClick();
  void SaveClick();
  void LoadClick();
  void OptionsClick();
  void HelpClick();
  void CreditsClick();
  void QuitClick();

 protected:
  void paintEvent(QPaintEvent*) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  // Opens a window of the menu by its id and disables the menu while it is up;
  // false (and the menu stays as it was) when that window cannot be opened.
  bool OpenSubWindow(WindowId id);
  void OpenSaveAndLoad(bool save);
};

// Shows the main menu (a new one after each unload) over the backdrop.
MainMenu* OpenMainMenu(Game& g);

// Error texts of the menu, shown in a message box titled "Kalvoris".
inline constexpr const char* kNoHelpText = "The help file does not exist!";
inline constexpr const char* kNoGenstartText =
    "A new game cannot be started: the program Genstart is missing or cannot be run.";
inline constexpr const char* kNoCreditsText = "The closing titles cannot be shown: the program Credits is missing.";

}  // namespace kv::ui
