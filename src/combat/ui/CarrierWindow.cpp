#include "combat/ui/CarrierWindow.h"

#include <QCloseEvent>
#include <QLabel>

#include "combat/CarrierMission.h"
#include "ui/AniButton.h"
#include "ui/ColonyLink.h"
#include "ui/Fonts.h"
#include "ui/Latin1.h"
#include "ui/Threed.h"

namespace kv::ui {

CarrierWindow::CarrierWindow(Game& g, QWidget* parent) : GameDialog(g, 217, 214, parent) {
  setObjectName(FormName(WindowId::Carrier));
  setWindowTitle("Carrier");
  SetBackdrop(true);

  lblMissionOverview_ = new QLabel(this);
  lblMissionOverview_->setObjectName("lblMissionOverview");
  lblMissionOverview_->setGeometry(3, 3, 211, 76);
  lblMissionOverview_->setWordWrap(true);
  lblMissionOverview_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lblMissionOverview_->setFont(GameFont("MS Sans Serif", 7.5));
  lblMissionOverview_->setStyleSheet(
      "QLabel { background: #C0C0C0; color: black; border: 1px solid black; padding: 1px; }");
  lblMissionOverview_->setText(Q(CarrierMissionText(g, static_cast<int>(g.TempVariant.Number()))));

  pnlChoice_ = new SSPanel("Make Your Choice:", this);
  pnlChoice_->setGeometry(3, 84, 211, 91);
  optResourceRaid_ = new SSOption("Resource Raid", pnlChoice_);
  optResourceRaid_->setObjectName("optResourceRaid");
  optResourceRaid_->setGeometry(9, 21, 150, 19);  // wide enough for our font
  optCaptureColony_ = new SSOption("Capture Colony", pnlChoice_);
  optCaptureColony_->setObjectName("optCaptureColony");
  optCaptureColony_->setGeometry(9, 39, 150, 19);  // wide enough for our font
  optRetreat_ = new SSOption("Retreat", pnlChoice_);
  optRetreat_->setObjectName("optRetreat");
  optRetreat_->setGeometry(9, 57, 150, 19);  // wide enough for our font
  optResourceRaid_->setChecked(true);

  btnDoit_ = new AniButton(g, "&Do it", this);
  btnDoit_->setObjectName("btnDoit");
  btnDoit_->setGeometry(6, 183, 92, 25);
  btnDoit_->SetStyleFile(g.ButtonStyleFile);
  connect(btnDoit_, &QPushButton::clicked, this, &CarrierWindow::DoIt);
}

void CarrierWindow::Act(int choice) {
  if (done_) return;
  done_ = true;
  try {
    CarrierDoIt(game(), static_cast<CarrierChoice>(choice));
  } catch (const GameEnded&) {
    // The program is ending; the turn step that opened the window stops too.
  }
}

void CarrierWindow::DoIt() {
  const CarrierChoice choice = optCaptureColony_->isChecked() ? CarrierChoice::CaptureColony
                               : optRetreat_->isChecked()     ? CarrierChoice::Retreat
                                                             : CarrierChoice::ResourceRaid;
  Act(static_cast<int>(choice));
  close();
}

void CarrierWindow::closeEvent(QCloseEvent* e) {
  // "&Do it" is the way out; a window closed by other means counts as a retreat.
  Act(static_cast<int>(CarrierChoice::Retreat));
  e->accept();
}

void OpenCarrierWindow(Game& g) {
  CarrierWindow w(g);
  w.CentreOnScreen();
  ExecModal(&w, Cover::Backdrop);
  // The colony screen comes back enabled, on top and active as the window goes.
  GiveBack(ColonyScreen());
}

}  // namespace kv::ui
