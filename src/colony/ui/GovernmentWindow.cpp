/*
 * Shows the government policies as check boxes beside a list of parties to meet. The boxes are
 * filled from the game when the window is built and written back together when it closes, so
 * ticking one changes nothing in the game before then. Meeting a party opens the diplomacy window
 * over this one.
 */
#include "colony/ui/GovernmentWindow.h"

#include <QCloseEvent>
#include <QLabel>
#include <QListWidget>

#include "player/Interaction.h"
#include "rivals/ui/DiplomacyWindow.h"
#include "ui/AniButton.h"
#include "ui/ColonyLink.h"
#include "ui/Fonts.h"
#include "ui/Latin1.h"
#include "ui/Threed.h"

namespace kv::ui {

GovernmentWindow::GovernmentWindow(Game& g, QWidget* parent) : GameDialog(g, 296, 235, parent) {
  setObjectName(FormName(WindowId::Government));
  setWindowTitle("Government");
  SetBackdrop(true);
  // The window deletes itself on closing, so no pointer to it may be used after that.
  setAttribute(Qt::WA_DeleteOnClose);

  auto* p1 = new SSPanel("Applies To Colony", this);
  p1->setGeometry(9, 8, 153, 57);
  auto* p2 = new SSPanel("Applies To All Colonies", this);
  p2->setGeometry(9, 69, 153, 157);
  boxes_[0] = new SSCheck(Q(kPolicyCaptions[0]), p1);
  boxes_[0]->setGeometry(8, 24, 137, 25);
  // Heights for policies 1 and up; policy 0 sits in the other panel, hence ys[i - 1]. The six
  // entries allow for at most seven policies.
  const int ys[] = {21, 42, 63, 84, 105, 126};
  for (int i = 1; i < kPolicyCount; ++i) {
    boxes_[i] = new SSCheck(Q(kPolicyCaptions[i]), p2);
    boxes_[i]->setGeometry(9, ys[i - 1], i == kPolicyCount - 1 ? 97 : 137, 25);
  }
  auto* label = new QLabel("Communicate With:", this);
  label->setFont(GameFont("MS Sans Serif", 8.25));
  label->setAlignment(Qt::AlignCenter);
  label->setStyleSheet("QLabel { background: white; color: black; border: 1px solid black; }");
  label->setGeometry(168, 9, 120, 17);
  partyList_ = new QListWidget(this);
  partyList_->setGeometry(168, 30, 121, 84);
  partyList_->setFont(GameFont("MS Sans Serif", 12, true));
  meetButton_ = new AniButton(g, "&Meet", this);
  meetButton_->setGeometry(184, 121, 92, 25);
  doneButton_ = new AniButton(g, "&Done", this);
  doneButton_->setGeometry(184, 153, 92, 25);
  connect(doneButton_, &QPushButton::clicked, this, &QWidget::close);
  connect(meetButton_, &QPushButton::clicked, this, [this] { Meet(); });
  // Connected before the list is filled, so that selecting row 0 below already sets the Meet
  // button. The entry "None" disables it.
  connect(partyList_, &QListWidget::currentRowChanged, this, [this] {
    const auto* it = partyList_->currentItem();
    meetButton_->setEnabled(it && it->text() != "None");
  });

  for (const auto& party : ContactParties(g)) partyList_->addItem(Q(party));
  partyList_->setCurrentRow(0);
  const PolicyBoxes values = PolicyValues(g);
  const PolicyBoxes enabled = PolicyEnabled(g);
  for (int i = 0; i < kPolicyCount; ++i) {
    boxes_[i]->setChecked(values[i]);
    boxes_[i]->setEnabled(enabled[i]);
  }
}

void GovernmentWindow::Meet() {
  Game& g = game();
  const auto* it = partyList_->currentItem();
  // With no current row there is nobody to meet.
  if (!it) return;
  const std::string party = it->text().toStdString();
  // GameEnded is caught here because an exception must not pass through Qt's event handling.
  try {
    if (MeetParty(g, party)) {
      OpenWindow(g, WindowId::Diplomacy);  // over this window, disabled until it goes
      if (auto* d = FindWindow<DiplomacyWindow>(WindowId::Diplomacy))
        d->partyLabel_->setText(Q(LeaderCaption(party)));
    }
  } catch (const GameEnded&) {
  }
}

// closed_ is set before the policies are applied, so a second close event, even one arriving
// during ApplyPolicies, does not apply them again. The base handler runs even when the game has
// ended.
void GovernmentWindow::closeEvent(QCloseEvent* e) {
  if (!closed_) {
    closed_ = true;
    PolicyBoxes b{};
    // Disabled boxes are read too, and hand back the value they were filled with.
    for (int i = 0; i < kPolicyCount; ++i) b[i] = boxes_[i]->isChecked();
    try {
      ApplyPolicies(game(), b);
    } catch (const GameEnded&) {
    }
  }
  GameDialog::closeEvent(e);
}

GovernmentWindow* OpenGovernment(Game& g) {
  auto* w = new GovernmentWindow(g);
  // Over the backdrop, which hides the colony screen (disabled meanwhile).
  ShowOverColonyScreen(w, g, Cover::Backdrop);
  // The pointer is good only until the window is closed.
  return w;
}

}  // namespace kv::ui
