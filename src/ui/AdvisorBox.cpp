/*
 * Shows the one message held in the game state and waits until it is closed. ShowAdvisorBox writes
 * the kind, text and picture name into Game; RunAdvisorBox builds a box, whose constructor reads
 * them back to choose its layout, and runs it modally. While the box is open an application-wide
 * event filter watches for Enter, and RunAdvisorBox takes it off afterwards.
 */
#include "ui/AdvisorBox.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>

#include "ui/AniButton.h"
#include "ui/Fonts.h"
#include "ui/Latin1.h"
#include "ui/Pictures.h"

namespace kv::ui {

AdvisorBox::AdvisorBox(Game& g, QWidget* parent) : GameDialog(g, 413, 196, parent) {
  setObjectName(FormName(WindowId::AdvisorBox));
  setWindowTitle("Kalvoris");
  picMain_ = new QLabel(this);
  picMain_->setObjectName("picMain");
  picMain_->hide();
  picMain_->installEventFilter(this);
  lblMessage_ = new QLabel(this);
  lblMessage_->setObjectName("lblMessage");
  lblMessage_->setWordWrap(true);
  lblMessage_->setTextFormat(Qt::PlainText);  // a message is never markup
  lblMessage_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lblMessage_->setStyleSheet("QLabel { background: black; color: white; border: 1px solid #808080; padding: 1px; }");
  btnUnderstood_ = new AniButton(g, "&Understood", this);
  btnUnderstood_->setObjectName("btnUnderstood");
  btnUnderstood_->resize(89, 25);
  connect(btnUnderstood_, &QPushButton::clicked, this, &QWidget::close);

  const QString text = Q(g.MessageText);
  const QPixmap pic = g.MessagePicture.empty() ? QPixmap() : AnyPicture(Q(g.MessagePicture));
  const QSize picSize = PictureSize(pic);
  switch (g.MessageKind) {
    case 1:
      picMain_->setPixmap(pic);
      picMain_->setGeometry(6, 6, picSize.width(), picSize.height());
      picMain_->show();
      btnUnderstood_->move(6, 165);
      lblMessage_->setGeometry(165, 6, 242, 155);
      lblMessage_->setText(text);
      lblMessage_->setFont(GameFont("Arial", 8));
      setFixedSize(413, 196);
      break;
    case 2: {
      // The box takes its size from the picture, with margins of 6 and a caption 35 high: a 200 by
      // 150 picture puts the caption at y 162 and makes the box 212 by 203. With the button
      // hidden, eventFilter closes the box on a click on the picture.
      btnUnderstood_->hide();
      picMain_->setPixmap(pic);
      picMain_->setGeometry(6, 6, picSize.width(), picSize.height());
      picMain_->show();
      lblMessage_->setGeometry(6, picSize.height() + 12, picSize.width(), 35);
      lblMessage_->setText(text);
      lblMessage_->setFont(GameFont("Small Fonts", 7));
      setFixedSize(12 + picSize.width(), 18 + picSize.height() + 35);
      break;
    }
    default:  // 0, and any other kind, as plain text
      btnUnderstood_->move(6, 165);
      lblMessage_->setGeometry(6, 6, 401, 155);
      lblMessage_->setText(text);
      lblMessage_->setFont(GameFont("Arial", 8));
      setFixedSize(413, 196);
      break;
  }
  // Centred only now, since the kind chosen above has just fixed the final size.
  CentreOnScreen();
  QApplication::instance()->installEventFilter(this);
}

void AdvisorBox::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    close();
    return;
  }
  GameDialog::keyPressEvent(e);
}

// Sees the events of every object in the application, so Enter counts only while this box is
// visible and on top; returning true keeps the key from the focused widget as well.
bool AdvisorBox::eventFilter(QObject* o, QEvent* e) {
  // Enter closes the box wherever the focus is, also on the button.
  if (e->type() == QEvent::KeyPress && isVisible() && TopWindow() == this) {
    auto* k = static_cast<QKeyEvent*>(e);
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
      close();
      return true;
    }
  }
  if (o == picMain_ && e->type() == QEvent::MouseButtonRelease && game().MessageKind == 2) {
    close();
    return true;
  }
  return GameDialog::eventFilter(o, e);
}

void ShowAdvisorBox(Game& g, Int16 kind, const std::string& text, const std::string& picture) {
  g.MessageKind = kind;
  g.MessageText = text;
  g.MessagePicture = picture;
  RunAdvisorBox(g);
}

void RunAdvisorBox(Game& g) {
  AdvisorBox box(g);
  ExecModal(&box);
  // Undoes the installEventFilter at the end of the constructor, before the box goes out of scope.
  QApplication::instance()->removeEventFilter(&box);
}

}  // namespace kv::ui
