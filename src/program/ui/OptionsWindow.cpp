/*
 * Builds the options dialog from the settings held in Game and puts the choices back only when the
 * save button is clicked. The constructor ticks the boxes to match Game; SaveSetup copies them
 * back, restyles the windows already open, writes the settings out and closes. Closing any other
 * way drops the choices. ShowOptions keeps at most one such window alive and brings the same one
 * up again while it exists.
 */
#include "program/ui/OptionsWindow.h"

#include <QPainter>
#include <QPointer>

#include "program/Music.h"
#include "program/Settings.h"
#include "ui/AniButton.h"
#include "ui/Backdrop.h"
#include "ui/ColonyLink.h"
#include "ui/Pictures.h"
#include "ui/Threed.h"

namespace kv::ui {

namespace {
// The window deletes itself when closed, and QPointer turns null at that moment. ShowOptions
// relies on this to tell an open window from a gone one; a plain pointer would be left dangling
// after the first close.
QPointer<OptionsWindow>& Instance() {
  static QPointer<OptionsWindow> w;
  return w;
}
}  // namespace

void RestyleButtons(QWidget* window, const std::string& styleFile) {
  // A null window is accepted, so SaveSetup can pass the result of FindWindow straight in. The
  // search below goes through nested children too, so buttons inside panels are restyled as well.
  if (!window) return;
  for (AniButton* b : window->findChildren<AniButton*>()) b->SetStyleFile(styleFile);
}

OptionsWindow::OptionsWindow(Game& g, QWidget* parent) : GameDialog(g, kWidth, kHeight, parent) {
  setObjectName(FormName(WindowId::Options));
  setWindowTitle("Options");
  setAttribute(Qt::WA_DeleteOnClose);

  soundPanel_ = new SSPanel("Sound && Music Setup", this);
  soundPanel_->setObjectName("SSPanel1");
  soundPanel_->setGeometry(8, 8, 138, 84);
  soundEffectsBox_ = new SSCheck("&Sound Effects", soundPanel_);
  soundEffectsBox_->setObjectName("SSCheck1");
  soundEffectsBox_->setGeometry(12, 28, 118, 20);
  musicBox_ = new SSCheck("&Music", soundPanel_);
  musicBox_->setObjectName("SSCheck2");
  musicBox_->setGeometry(12, 54, 118, 20);

  buttonStylePanel_ = new SSPanel("Button Style", this);
  buttonStylePanel_->setObjectName("SSPanel2");
  buttonStylePanel_->setGeometry(153, 8, 138, 84);
  highColourOption_ = new SSOption("&High Color", buttonStylePanel_);
  highColourOption_->setObjectName("Option1");
  highColourOption_->setGeometry(12, 28, 118, 20);
  palettedOption_ = new SSOption("&256 Color", buttonStylePanel_);
  palettedOption_->setObjectName("Option2");
  palettedOption_->setGeometry(12, 54, 118, 20);

  saveSetupButton_ = new AniButton(g, "Sa&ve Setup", this);
  saveSetupButton_->setObjectName("SSCommand1");
  saveSetupButton_->setGeometry(31, 102, 91, 25);
  closeButton_ = new AniButton(g, "&Close", this);
  closeButton_->setObjectName("SSCommand2");
  closeButton_->setGeometry(177, 102, 91, 25);
  connect(saveSetupButton_, &QPushButton::clicked, this, &OptionsWindow::SaveSetup);
  connect(closeButton_, &QPushButton::clicked, this, &QWidget::close);

  // The load.
  CentreOnScreen();
  saveSetupButton_->SetStyleFile(g.ButtonStyleFile);
  closeButton_->SetStyleFile(g.ButtonStyleFile);
  soundEffectsBox_->setChecked(IsTrue(g.SoundEffectsOn));
  musicBox_->setChecked(IsTrue(g.MusicOn));
  // A file name other than kDefaultButtonStyle shows as "256 Color", and saving then stores
  // kSimpleButtonStyle in its place.
  if (g.ButtonStyleFile != kDefaultButtonStyle) palettedOption_->setChecked(true);
  else highColourOption_->setChecked(true);
}

OptionsWindow::~OptionsWindow() = default;

void OptionsWindow::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::black);
  if (IsTrue(game().BackdropsOn)) PaintBackdrop(*this, p, ContainerPicture("TBG"));
  DrawDialogFrame(p, size());
}

void OptionsWindow::SaveSetup() {
  Game& g = game();
  g.ButtonStyleFile = std::string(highColourOption_->isChecked() ? kDefaultButtonStyle : kSimpleButtonStyle);
  // The colony screen (while a game runs) and the main menu take the new look
  // at once; every other window takes it when it is next opened.
  if (g.AASATechLevel != 0) RestyleButtons(FindWindow(WindowId::ColonyScreen), g.ButtonStyleFile);
  RestyleButtons(FindWindow(WindowId::MainMenu), g.ButtonStyleFile);
  // Game keeps its switches as kTrue and kFalse and they are read with IsTrue, so the check box's
  // bool is converted here.
  g.SoundEffectsOn = soundEffectsBox_->isChecked() ? kTrue : kFalse;
  SetMusicOption(g, musicBox_->isChecked());
  // Comes after the style, sound and music have been set, since settings changed later would miss
  // this write.
  SaveSettings(g);
  close();
}

OptionsWindow* ShowOptions(Game& g) {
  auto& inst = Instance();
  if (!inst) inst = new OptionsWindow(g);
  // Over the main menu, which stays in sight, disabled, and comes back when
  // the window goes.
  ShowOver(inst, FindWindow(WindowId::MainMenu), Cover::Opener);
  return inst.data();
}

}  // namespace kv::ui
