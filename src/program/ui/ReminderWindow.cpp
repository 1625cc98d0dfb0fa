/*
 * Shows one reminder and stores whether it may appear again. The constructor takes the record
 * number and text from the game state and ticks the box from the stored flag; Okay writes the box
 * back to the same record and then closes. Both the button and the Enter key end in Okay, so the
 * flag is saved on either path. ShowReminderWindow wraps this in a modal call and returns after
 * the close.
 */
#include "program/ui/ReminderWindow.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QScreen>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "program/Reminders.h"
#include "state/Windows.h"
#include "ui/Backdrop.h"
#include "ui/Fonts.h"
#include "ui/GameDialog.h"
#include "ui/Latin1.h"

namespace kv::ui {

namespace {

// A check box drawn white on black: a white square with a black tick.
class WhiteCheckBox : public QCheckBox {
 public:
  using QCheckBox::QCheckBox;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    // Centres the 13-pixel square: at the height of 19 used below, top is 3 and the square fills
    // rows 3 to 15.
    const int top = (height() - 13) / 2;
    const QRect box(1, top, 13, 13);
    p.fillRect(box, Qt::white);
    p.setPen(QColor(128, 128, 128));
    p.drawRect(box.adjusted(0, 0, -1, -1));
    if (isChecked()) {
      p.setRenderHint(QPainter::Antialiasing, true);
      p.setPen(QPen(Qt::black, 2));
      p.drawPolyline(QPolygonF({QPointF(box.left() + 3, box.top() + 6.5), QPointF(box.left() + 5.5, box.top() + 9.5),
                                QPointF(box.left() + 10, box.top() + 3)}));
      p.setRenderHint(QPainter::Antialiasing, false);
    }
    p.setPen(Qt::white);
    p.setFont(font());
    // QRect::right() is left + width - 1, here 13, so the text starts at 19 and its width of 181
    // ends exactly at the edge of a 200-pixel box.
    const QRect textRect(box.right() + 6, 0, width() - box.right() - 6, height());
    p.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, text());
    if (hasFocus()) {
      p.setPen(QPen(QColor(192, 192, 192), 1, Qt::DotLine));
      p.drawRect(textRect.adjusted(-2, 1, -1, -2));
    }
  }
  // Makes the whole widget clickable, because the style's own hit area need not match what is
  // painted here.
  bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};
}  // namespace

// record_ is a copy, so Okay writes to this reminder's record even if MessageKind changes while
// the window is open.
ReminderWindow::ReminderWindow(Game& g, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), g_(g), record_(g.MessageKind) {
  setObjectName(FormName(WindowId::Reminder));
  setWindowTitle("Message From Kalvoris");
  setFixedSize(kWidth, kHeight);
  FillBlack(this, true);

  lblReminder_ = new QLabel("Reminder:", this);
  lblReminder_->setObjectName("lblReminder");
  lblReminder_->setFont(GameFont("MS Sans Serif", 9.75, true));
  lblReminder_->setStyleSheet("QLabel { color: white; background: transparent; }");
  lblReminder_->setGeometry(10, 8, 120, 18);

  lblMessageText_ = new QLabel(this);
  lblMessageText_->setObjectName("lblMessageText");
  lblMessageText_->setFont(GameFont("MS Sans Serif", 8.25));
  lblMessageText_->setStyleSheet("QLabel { color: white; background: transparent; }");
  lblMessageText_->setWordWrap(true);
  lblMessageText_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lblMessageText_->setGeometry(10, 30, kWidth - 20, kHeight - 74);

  btnOkay_ = new QPushButton("&Okay", this);
  btnOkay_->setObjectName("btnOkay");
  btnOkay_->setFont(GameFont("MS Sans Serif", 8.25));
  btnOkay_->setGeometry(10, kHeight - 36, 81, 25);
  btnOkay_->setDefault(true);
  btnOkay_->setAutoDefault(true);
  connect(btnOkay_, &QPushButton::clicked, this, &ReminderWindow::Okay);

  buttonStrip_ = new QWidget(this);
  buttonStrip_->setObjectName("Picture1");
  buttonStrip_->setGeometry(kWidth - 214, kHeight - 34, 204, 21);
  FillBlack(buttonStrip_);
  chkNoMessage_ = new WhiteCheckBox("Don't show this message again", buttonStrip_);
  chkNoMessage_->setObjectName("chkNoMessage");
  chkNoMessage_->setFont(GameFont("MS Sans Serif", 8.25));
  chkNoMessage_->setGeometry(2, 1, 200, 19);

  // The load: the box cleared, the text, then the flag as it stands in the file.
  chkNoMessage_->setChecked(false);
  lblMessageText_->setText(Q(g.MessageText));
  chkNoMessage_->setChecked(IsTrue(ReadReminderFlag(g, record_)));

  btnOkay_->setFocus();
  QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
  if (s) {
    const QRect a = s->geometry();
    // Adding the screen's own left and top keeps the window centred on a screen that does not
    // begin at 0, 0.
    move(a.left() + (a.width() - width()) / 2, a.top() + (a.height() - height()) / 2);
  }
}

void ReminderWindow::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::black);
  DrawHorizonLines(p, size(), 9, 5);
  p.setPen(QPen(Qt::white, 1));
  p.setBrush(Qt::NoBrush);
  const QRect b = shpBorder();
  p.drawRect(b.x(), b.y(), b.width() - 1, b.height() - 1);
}

void ReminderWindow::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    // The default button works by itself only inside a QDialog, so Enter pressed on the check box
    // arrives here. Repeats from a held key are swallowed without closing.
    if (!e->isAutoRepeat()) Okay();
    return;
  }
  QWidget::keyPressEvent(e);
}

void ReminderWindow::Okay() {
  // The flag is written every time, also when the box was not ticked.
  WriteReminderFlag(g_, record_, chkNoMessage_->isChecked() ? 1 : 0);
  close();
}

void ShowReminderWindow(Game& g) {
  // The window lives on the stack, so it must not be given WA_DeleteOnClose.
  ReminderWindow w(g);
  ExecModal(&w);
}

}  // namespace kv::ui
