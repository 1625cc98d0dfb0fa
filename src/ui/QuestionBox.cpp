/*
 * Lays out a modal box from top to bottom (title, wrapped text, optional input line, row of
 * buttons) and turns the way it closes into a button index. A click, Enter or Esc goes through
 * Press, which records the index and closes the box. Run waits for that and gives the index to the
 * three Ask and Tell functions, which read it by position: 0 is the agreeing button, the last one
 * the refusal.
 */
#include "ui/QuestionBox.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>

#include "ui/AniButton.h"
#include "ui/Fonts.h"
#include "ui/Latin1.h"

namespace kv::ui {

namespace {
constexpr int kWidth = 380, kMargin = 10, kButtonWidth = 89, kButtonHeight = 25, kGap = 8;
}  // namespace

QuestionBox::QuestionBox(Game& g, const QString& title, const QString& text, const QStringList& buttons,
                         bool withLine, const QString& initial)
    : GameDialog(g, kWidth, 120) {
  setObjectName("kvQuestionBox");
  setWindowTitle(title);
  const QFont font = GameFont("Arial", 8);
  int y = kMargin;
  lblTitle_ = new QLabel(title, this);
  lblTitle_->setObjectName("lblTitle");
  lblTitle_->setTextFormat(Qt::PlainText);
  lblTitle_->setFont(GameFont("Arial", 8, true));
  lblTitle_->setStyleSheet("QLabel { color: white; background: transparent; }");
  lblTitle_->setGeometry(kMargin, y, kWidth - 2 * kMargin, lblTitle_->sizeHint().height());
  y += lblTitle_->height() + kGap;
  lblText_ = new QLabel(text, this);
  lblText_->setObjectName("lblText");
  lblText_->setTextFormat(Qt::PlainText);  // a text of the game is never markup
  lblText_->setWordWrap(true);
  lblText_->setFont(font);
  lblText_->setStyleSheet("QLabel { color: white; background: transparent; }");
  const int textHeight = std::max(16, lblText_->heightForWidth(kWidth - 2 * kMargin));
  lblText_->setGeometry(kMargin, y, kWidth - 2 * kMargin, textHeight);
  y += textHeight + kGap;
  if (withLine) {
    txtLine_ = new QLineEdit(initial, this);
    txtLine_->setObjectName("txtLine");
    txtLine_->setFont(font);
    txtLine_->setStyleSheet("QLineEdit { color: white; background: black; border: 1px solid #808080; }");
    txtLine_->setGeometry(kMargin, y, kWidth - 2 * kMargin, 22);
    txtLine_->selectAll();
    y += txtLine_->height() + kGap;
  }
  const int n = static_cast<int>(buttons.size());
  // The row is flush with the right margin: two buttons start at 380 - 10 - 178 - 8 = 184, the
  // second at 281, ending at 370.
  int x = kWidth - kMargin - n * kButtonWidth - (n - 1) * kGap;
  for (int i = 0; i < n; ++i) {
    auto* b = new AniButton(g, buttons[i], this);
    b->setObjectName(QStringLiteral("btnAnswer%1").arg(i));
    b->setGeometry(x, y, kButtonWidth, kButtonHeight);
    connect(b, &QPushButton::clicked, this, [this, i] { Press(i); });
    buttons_ << b;
    x += kButtonWidth + kGap;
  }
  // The height of 120 given to the base was provisional; the real one is known only here, so the
  // box is centred again afterwards.
  setFixedSize(kWidth, y + kButtonHeight + kMargin);
  CentreOnScreen();
  // Focus given to the box lands in the input line, or else on the first button.
  if (txtLine_) setFocusProxy(txtLine_);
  else if (!buttons_.isEmpty()) setFocusProxy(buttons_.front());
}

QString QuestionBox::Line() const { return txtLine_ ? txtLine_->text() : QString(); }

void QuestionBox::Press(int index) {
  // The first answer stands; a later press while the box is closing changes nothing.
  if (answer_ >= 0) return;
  answer_ = index;
  close();
}

void QuestionBox::keyPressEvent(QKeyEvent* e) {
  if (buttons_.isEmpty()) return GameDialog::keyPressEvent(e);
  switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: {
      // Enter presses the button with the focus, else the first.
      const int i = static_cast<int>(buttons_.indexOf(qobject_cast<AniButton*>(focusWidget())));
      // With the focus in the input line the cast gives null and indexOf -1, so Enter means button
      // 0.
      Press(i >= 0 ? i : 0);
      return;
    }
    case Qt::Key_Escape: Press(static_cast<int>(buttons_.size()) - 1); return;
    default: GameDialog::keyPressEvent(e);
  }
}

namespace {
int Run(QuestionBox& box) {
  ExecModal(&box);
  // A box closed without Press still holds -1, which counts as the last button: No, Cancel, or the
  // sole OK.
  return box.Answer() < 0 ? static_cast<int>(box.buttons_.size()) - 1 : box.Answer();
}
}  // namespace

bool AskQuestionBox(Game& g, const std::string& text, const std::string& title) {
  QuestionBox box(g, Q(title), Q(text), {"&Yes", "&No"});
  return Run(box) == 0;
}

void TellBox(Game& g, const QString& text, const QString& title) {
  QuestionBox box(g, title, text, {"OK"});
  Run(box);
}

std::string AskLineBox(Game& g, const std::string& prompt, const std::string& title, const std::string& initial) {
  QuestionBox box(g, Q(title), Q(prompt), {"OK", "Cancel"}, true, Q(initial));
  // Cancel and an empty line both return an empty string, so callers can't tell them apart.
  if (Run(box) != 0) return {};
  // Texts of the game are 8-bit: characters that cannot be held are dropped.
  QString kept;
  // Filtering comes before S, as the Latin-1 conversion has no byte for higher codes: é (233)
  // stays, € (8364) and control characters go.
  for (QChar c : box.Line())
    if (c.unicode() >= 32 && c.unicode() < 256) kept += c;
  return S(kept);
}

}  // namespace kv::ui
