#include "combat/ui/CarrierWindow.h"

#include <QCloseEvent>
#include <QLabel>

#include "combat/CarrierMission.h"
#include "shell/ui/AniButton.h"
#include "shell/ui/ColonyLink.h"
#include "shell/ui/Fonts.h"
#include "shell/ui/Threed.h"
#include "shell/ui/Latin1.h"

namespace kv::ui {

CarrierWindow::CarrierWindow(Game& g, QWidget* parent) : GameDialog(g, 217, 214, parent) {
  setObjectName(FormName(WindowId::Carrier));
  setWindowTitle("Carrier");
  SetBackdrop(true);

  lblMissionOverview = new QLabel(this);
  lblMissionOverview->setObjectName("lblMissionOverview");
  lblMissionOverview->setGeometry(3, 3, 211, 76);
  lblMissionOverview->setWordWrap(true);
  lblMissionOverview->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lblMissionOverview->setFont(GameFont("MS Sans Serif", 7.5));
  lblMissionOverview->setStyleSheet(
      "QLabel { background: #C0C0C0; color: black; border: 1px solid black; padding: 1px; }");
  lblMissionOverview->setText(Q(CarrierMissionText(g, static_cast<int>(g.TempVariant.Number()))));

  pnlChoice = new SSPanel("Make Your Choice:", this);
  pnlChoice->setGeometry(3, 84, 211, 91);
  optResourceRaid = new SSOption("Resource Raid", pnlChoice);
  optResourceRaid->setObjectName("optResourceRaid");
  optResourceRaid->setGeometry(9, 21, 150, 19);  // wide enough for our font
  optCaptureColony = new SSOption("Capture Colony", pnlChoice);
  optCaptureColony->setObjectName("optCaptureColony");
  optCaptureColony->setGeometry(9, 39, 150, 19);  // wide enough for our font
  optRetreat = new SSOption("Retreat", pnlChoice);
  optRetreat->setObjectName("optRetreat");
  optRetreat->setGeometry(9, 57, 150, 19);  // wide enough for our font
  optResourceRaid->setChecked(true);

  btnDoit = new AniButton(g, "&Do it", this);
  btnDoit->setObjectName("btnDoit");
  btnDoit->setGeometry(6, 183, 92, 25);
  btnDoit->SetStyleFile(g.ButtonStyleFile);
  connect(btnDoit, &QPushButton::clicked, this, &CarrierWindow::DoIt);
}

void CarrierWindow::Act(int choice) {
  if (done_) return;
  done_ = true;
  try {
    CarrierDoIt(game(), static_cast<CarrierChoice>(choice));
  } catch (const GameEnded&) {
    // The program is ending; the turn step that opened the window stops too.
  }
  if (QWidget* screen = ColonyScreen()) screen->setEnabled(true);
}

void CarrierWindow::DoIt() {
  const CarrierChoice choice = optCaptureColony->isChecked() ? CarrierChoice::CaptureColony
                               : optRetreat->isChecked()     ? CarrierChoice::Retreat
                                                             : CarrierChoice::ResourceRaid;
  Act(static_cast<int>(choice));
  close();
}

void CarrierWindow::closeEvent(QCloseEvent* e) {
  // "&Do it" is the way out; a window closed by other means counts as a retreat.
  Act(static_cast<int>(CarrierChoice::Retreat));
  BringToTop(ColonyScreen());
  e->accept();
}

void OpenCarrierWindow(Game& g) {
  CarrierWindow w(g);
  w.CentreOnScreen();
  ExecModal(&w, Cover::Backdrop);
}

}  // namespace kv::ui
