/*
 * Lets the player pick one active bay in each of two columns. The constructor reads the ship's
 * bays once, builds the pictures and seeds the choice from the ship. Clicks go through ChooseLeft
 * and ChooseRight, which change only this window's index and highlight. Okay alone copies both
 * indexes to the ship, so closing the window any other way keeps the old weapons.
 */
#include "combat/ui/ChangeWeaponsWindow.h"

#include <QLabel>
#include <QPainter>

#include "combat/Battle.h"
#include "combat/ui/CombatScreen.h"
#include "state/Windows.h"
#include "ui/AniButton.h"
#include "ui/Backdrop.h"
#include "ui/ClickLabel.h"
#include "ui/Fonts.h"

namespace kv::ui {

namespace {
constexpr int kLeftX = 39, kRightX = 147;
constexpr int kRowY[4] = {66, 105, 144, 183};

QLabel* Caption(QWidget* parent, const char* text, double points, const QRect& r) {
  auto* l = new QLabel(text, parent);
  l->setFont(GameFont("Arial", points));
  l->setStyleSheet("QLabel { color: white; background: transparent; }");
  l->setGeometry(r);
  return l;
}
}  // namespace

ChangeWeaponsWindow::ChangeWeaponsWindow(Game& g, QWidget* parent) : GameDialog(g, 223, 261, parent) {
  setObjectName(FormName(WindowId::ChangeWeapons));
  setWindowTitle("Change Weapons");
  SetFrame(false);
  QLabel* title = Caption(this, "Change Active Weapons:", 14.25, QRect(2, 6, 219, 26));
  title->setObjectName("lblTitle");
  title->setAlignment(Qt::AlignCenter);
  Caption(this, "Left:", 12, QRect(kLeftX - 6, 40, 60, 20))->setObjectName("lblLeft");
  Caption(this, "Right:", 12, QRect(kRightX - 6, 40, 60, 20))->setObjectName("lblRight");

  const YourShip& ship = TheBattle(g).PlayerShip;
  for (int i = 0; i < 4; ++i) {
    // One lambda serves both columns: choose is a pointer to ChooseLeft or ChooseRight, and i is
    // captured by value so each picture keeps its own row.
    auto make = [&](int x, int code, const char* name, auto choose) {
      auto* im = new ClickLabel(this);
      im->setObjectName(QString("%1(%2)").arg(name).arg(i));
      im->setGeometry(x, kRowY[i], 32, 32);
      // A code that is neither 0 nor 1 to 9 gets no picture, yet its bay stays visible and can be
      // clicked.
      if (code >= 1 && code <= 9) im->setPixmap(CombatPicture("imgWeaponsSource", code));
      im->setVisible(code != 0);  // an empty bay shows nothing and cannot be chosen
      connect(im, &ClickLabel::leftPressed, this, [this, i, choose] { (this->*choose)(i); });
      return im;
    };
    imgLeft[i] = make(kLeftX, ship.LeftWeapons[i], "imgLeft", &ChangeWeaponsWindow::ChooseLeft);
    imgRight[i] = make(kRightX, ship.RightWeapons[i], "imgRight", &ChangeWeaponsWindow::ChooseRight);
  }
  backerLeft_ = QPoint(kLeftX - 2, kRowY[0] - 2);
  backerRight_ = QPoint(kRightX - 2, kRowY[0] - 2);
  // The mask keeps the index within the four rows: 5 & 3 gives 1.
  ChooseLeft(ship.CurLeftWeapon & 3);
  ChooseRight(ship.CurRightWeapon & 3);

  btnOK_ = new AniButton(g, "&Okay", this);
  btnOK_->setObjectName("btnOK");
  btnOK_->setGeometry(6, 228, 92, 25);
  btnOK_->SetStyleFile(g.ButtonStyleFile);
  connect(btnOK_, &QPushButton::clicked, this, [this] { Okay(); });
}

void ChangeWeaponsWindow::ChooseLeft(int index) {
  // The highlight is 36 pixels square around a 32 pixel picture, so it starts 2 pixels up and
  // left: row 2 puts it at (37, 142).
  backerLeft_ = QPoint(kLeftX - 2, kRowY[index & 3] - 2);
  left_ = index & 3;
  update();
}

void ChangeWeaponsWindow::ChooseRight(int index) {
  backerRight_ = QPoint(kRightX - 2, kRowY[index & 3] - 2);
  right_ = index & 3;
  update();
}

void ChangeWeaponsWindow::Okay() {
  YourShip& ship = TheBattle(game()).PlayerShip;
  ship.CurLeftWeapon = static_cast<Int16>(left_);
  ship.CurRightWeapon = static_cast<Int16>(right_);
  // The combat screen draws the icons of the active bays from the ship.
  close();
}

// Qt paints child widgets after their parent, so the weapon pictures lie over the blue highlights
// drawn here.
void ChangeWeaponsWindow::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::black);
  DrawHorizonLines(p, size(), 9, 5);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 255));
  p.drawRoundedRect(QRectF(backerLeft_, QSizeF(36, 36)), 6, 6);
  p.drawRoundedRect(QRectF(backerRight_, QSizeF(36, 36)), 6, 6);
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(QColor(255, 255, 255));
  p.setBrush(Qt::NoBrush);
  p.drawRect(1, 1, width() - 3, height() - 3);
}

void RunChangeWeapons(Game& g) {
  ChangeWeaponsWindow w(g);
  ExecModal(&w);
}

}  // namespace kv::ui
