/*
 * Shows the colony's volley as lines of text that appear one after another. The constructor makes
 * all the lines hidden, and RunColonyDefenceVolley reveals them through a WindowView, which also
 * keeps events running during the pauses. The Done button's hidden state tells whether the volley
 * still runs: while it is hidden, Waits is true and closeEvent refuses to close unless the game is
 * ending.
 */
#include "combat/ui/ColonyDefenceWindow.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include "combat/BattleSetUp.h"
#include "combat/DefenceVolley.h"
#include "player/Interaction.h"
#include "ui/ColonyLink.h"
#include "ui/Fonts.h"
#include "ui/Latin1.h"

namespace kv::ui {

// Returns a reference, so a caller can assign a new length; Pause reads it again on each pass.
int& ColonyDefenceWindow::PauseMs() {
  static int ms = 1000;
  return ms;
}

namespace {

// The last row is lower than the others: shield row 4 starts at 363, and 34 pixels would reach
// well into the Done button at 387.
QLabel* RedLabel(QWidget* parent, const char* name, int k, const QString& text, int x, int y, int w) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(QString("%1(%2)").arg(name).arg(k));
  l->setGeometry(x, y, w, k == 4 ? 25 : 34);
  l->setFont(GameFont("Arial", 14.25));
  l->setStyleSheet("QLabel { color: rgb(255, 0, 0); background: transparent; }");
  l->hide();
  return l;
}

class WindowView : public VolleyView {
 public:
  explicit WindowView(ColonyDefenceWindow& w) : w_(w) {}
  void ShowRow(bool shield, int row) override { (shield ? w_.shieldLines_ : w_.laserLines_)[Row(row)]->show(); }
  void ShowResult(bool shield, int row, const std::string& text) override {
    QLabel* l = (shield ? w_.shieldResults_ : w_.laserResults_)[Row(row)];
    l->setText(Q(text));
    l->show();
  }
  void HideResult(bool shield, int row) override { (shield ? w_.shieldResults_ : w_.laserResults_)[Row(row)]->hide(); }
  // Waits without freezing the window. At least one pass runs even with a length of 0, the ending
  // is checked on each pass, and the short sleep keeps the loop from using a whole processor core.
  void Pause() override {
    QElapsedTimer t;
    t.start();
    do {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
      CheckEnding(w_.game());
      if (t.elapsed() <= ColonyDefenceWindow::PauseMs()) QThread::msleep(10);
    } while (t.elapsed() <= ColonyDefenceWindow::PauseMs());
  }

 private:
  // Clamps the row to the five labels: -1 gives 0 and 7 gives 4.
  static std::size_t Row(int r) { return static_cast<std::size_t>(r < 0 ? 0 : r > 4 ? 4 : r); }
  ColonyDefenceWindow& w_;
};

}  // namespace

ColonyDefenceWindow::ColonyDefenceWindow(Game& g, QWidget* parent) : GameDialog(g, 428, 418, parent) {
  setObjectName(FormName(WindowId::ColonyDefence));
  setWindowTitle("Colony Defenses");
  setAttribute(Qt::WA_DeleteOnClose);
  SetBackdrop(IsTrue(g.BackdropsOn));
  // Both blocks share a 39 pixel grid: the shields start at 207, which is 12 + 5 * 39.
  for (int k = 0; k < 5; ++k) {
    const auto i = static_cast<std::size_t>(k);
    laserLines_[i] = RedLabel(this, "Label1", k, "Your lasers fire . . .", 15, 12 + 39 * k, 265);
    laserResults_[i] = RedLabel(this, "Label3", k, "Hit.", 285, 12 + 39 * k, 139);
    shieldLines_[i] = RedLabel(this, "Label2", k, "Your shields are activated . . .", 15, 207 + 39 * k, 265);
    shieldResults_[i] = RedLabel(this, "Label4", k, "Ship Deflected.", 285, 207 + 39 * k, 139);
  }
  btnDone_ = new AniButton(g, "&Done", this);
  btnDone_->setObjectName("btnDone");
  btnDone_->setGeometry(15, 387, 92, 25);
  btnDone_->SetStyleFile(g.ButtonStyleFile);
  btnDone_->hide();
  // Hiding the window does not set the button's own hidden flag, so closeEvent still accepts the
  // close.
  connect(btnDone_, &QPushButton::clicked, this, [this] {
    hide();
    close();
  });
}

// On GameEnded the button stays hidden, and closeEvent then depends on Ending to let the window
// go.
void ColonyDefenceWindow::RunVolley() {
  WindowView view(*this);
  try {
    RunColonyDefenceVolley(game(), view);
  } catch (const GameEnded&) {
    return;
  }
  if (isVisible() || testAttribute(Qt::WA_WState_Created)) btnDone_->show();
}

bool ColonyDefenceWindow::Waits() const { return btnDone_->isHidden(); }

void ColonyDefenceWindow::closeEvent(QCloseEvent* e) {
  // The volley runs on this window until Done shows; till then it stays.
  if (btnDone_->isHidden() && !game().Ending) {
    e->ignore();
    return;
  }
  game().TempVariant = false;
  e->accept();
}

// Returns when the volley is over, not when the window closes; the window deletes itself once a
// close is accepted.
void OpenColonyDefenceWindow(Game& g) {
  auto* w = new ColonyDefenceWindow(g);
  w->CentreOnScreen();
  ShowOver(w, nullptr, Cover::Backdrop);
  w->RunVolley();
}

}  // namespace kv::ui
