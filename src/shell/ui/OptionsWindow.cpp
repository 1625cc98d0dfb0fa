/*
 * Shows the options for sound, music and button style, and applies them to the game when asked.
 * The constructor copies the game's settings into the controls, and SaveSetup copies them back,
 * restyles open windows and stores the settings. Closing by the other button leaves the settings
 * as they were. One window exists at a time, and it deletes itself on closing.
 */
#include "shell/ui/OptionsWindow.h"

#include <QPainter>
#include <QPointer>

#include "shell/Music.h"
#include "shell/Settings.h"
#include "shell/ui/AniButton.h"
#include "shell/ui/Backdrop.h"
#include "shell/ui/ColonyLink.h"
#include "shell/ui/Pictures.h"
#include "shell/ui/Threed.h"

namespace kv::ui {

namespace {
// The QPointer turns null by itself when the window is deleted, so ShowOptions can tell a live
// window from one that has gone.
QPointer<OptionsWindow>& Instance() {
  static QPointer<OptionsWindow> w;
  return w;
}
}  // namespace

void RestyleButtons(QWidget* window, const std::string& styleFile) {
  if (!window) return;
  for (AniButton* b : window->findChildren<AniButton*>()) b->SetStyleFile(styleFile);
}

OptionsWindow::OptionsWindow(Game& g, QWidget* parent) : GameDialog(g, kWidth, kHeight, parent) {
  setObjectName(FormName(WindowId::Options));
  setWindowTitle("Options");
  setAttribute(Qt::WA_DeleteOnClose);

  SSPanel1 = new SSPanel("Sound && Music Setup", this);
  SSPanel1->setObjectName("SSPanel1");
  SSPanel1->setGeometry(8, 8, 138, 84);
  // The check boxes are children of the panel, so their positions count from its corner: (12, 28)
  // here is (20, 36) in the window.
  SSCheck1 = new SSCheck("&Sound Effects", SSPanel1);
  SSCheck1->setObjectName("SSCheck1");
  SSCheck1->setGeometry(12, 28, 118, 20);
  SSCheck2 = new SSCheck("&Music", SSPanel1);
  SSCheck2->setObjectName("SSCheck2");
  SSCheck2->setGeometry(12, 54, 118, 20);

  SSPanel2 = new SSPanel("Button Style", this);
  SSPanel2->setObjectName("SSPanel2");
  SSPanel2->setGeometry(153, 8, 138, 84);
  Option1 = new SSOption("&High Color", SSPanel2);
  Option1->setObjectName("Option1");
  Option1->setGeometry(12, 28, 118, 20);
  Option2 = new SSOption("&256 Color", SSPanel2);
  Option2->setObjectName("Option2");
  Option2->setGeometry(12, 54, 118, 20);

  SSCommand1 = new AniButton(g, "Sa&ve Setup", this);
  SSCommand1->setObjectName("SSCommand1");
  SSCommand1->setGeometry(31, 102, 91, 25);
  SSCommand2 = new AniButton(g, "&Close", this);
  SSCommand2->setObjectName("SSCommand2");
  SSCommand2->setGeometry(177, 102, 91, 25);
  connect(SSCommand1, &QPushButton::clicked, this, &OptionsWindow::SaveSetup);
  connect(SSCommand2, &QPushButton::clicked, this, &QWidget::close);

  // The load.
  CentreOnScreen();
  SSCommand1->SetStyleFile(g.ButtonStyleFile);
  SSCommand2->SetStyleFile(g.ButtonStyleFile);
  SSCheck1->setChecked(IsTrue(g.SoundEffectsOn));
  SSCheck2->setChecked(IsTrue(g.MusicOn));
  // Any style other than the default one selects Option2, so an unexpected name still leaves one
  // option chosen.
  if (g.ButtonStyleFile != kDefaultButtonStyle) Option2->setChecked(true);
  else Option1->setChecked(true);
}

OptionsWindow::~OptionsWindow() = default;

void OptionsWindow::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::black);
  if (IsTrue(game().BackdropsOn)) PaintBackdrop(*this, p, ContainerPicture("TBG"));
  DrawDialogFrame(p, size());
}

// The style is set first because the restyling reads it, and SaveSettings runs after all the
// fields have their new values. A nonzero AASATechLevel serves as the sign that a game is running.
// Closing comes last, since it leads to the window's deletion.
void OptionsWindow::SaveSetup() {
  Game& g = game();
  g.ButtonStyleFile = std::string(Option1->isChecked() ? kDefaultButtonStyle : kSimpleButtonStyle);
  // The colony screen (while a game runs) and the main menu take the new look
  // at once; every other window takes it when it is next opened.
  if (g.AASATechLevel != 0) RestyleButtons(FindWindow(WindowId::ColonyScreen), g.ButtonStyleFile);
  RestyleButtons(FindWindow(WindowId::MainMenu), g.ButtonStyleFile);
  g.SoundEffectsOn = SSCheck1->isChecked() ? kTrue : kFalse;
  SetMusicOption(g, SSCheck2->isChecked());
  SaveSettings(g);
  close();
}

// A second call while the window is open shows the same one again, with whatever the player has
// already changed in its controls.
OptionsWindow* ShowOptions(Game& g) {
  auto& inst = Instance();
  if (!inst) inst = new OptionsWindow(g);
  // Over the main menu, which stays in sight, disabled, and comes back when
  // the window goes.
  ShowOver(inst, FindWindow(WindowId::MainMenu), Cover::Opener);
  return inst.data();
}

}  // namespace kv::ui
