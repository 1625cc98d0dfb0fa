/*
 * Shows the game's event log in five fixed labels, one page at a time, in a window of which one is
 * open at once. The current page number drives everything: an arrow press changes it, ShowPage
 * refills the labels from the log, and UpdateArrows then recomputes which arrows look enabled. The
 * arrows are plain labels, so their presses arrive through the event filter. Closing the window
 * forgets the shared pointer, and the next opening builds a new window at page 0.
 */
#include "program/ui/EventsQueueWindow.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include "ui/AniButton.h"
#include "ui/Backdrop.h"
#include "ui/ColonyLink.h"
#include "ui/Fonts.h"
#include "ui/Latin1.h"
#include "ui/Pictures.h"

namespace kv::ui {

namespace {
constexpr int kWidth = 440, kHeight = 340;
constexpr int kLabelWidth = 360, kLabelHeight = 50, kLabelGap = 5;

bool IsEmptyEntry(const std::string& s) { return Trim(s) == "Empty"; }

// The one open window, or null. The QPointer does not own it and turns null by itself when the
// window is deleted.
QPointer<EventsQueueWindow>& OpenWindowRef() {
  static QPointer<EventsQueueWindow> w;
  return w;
}
}  // namespace

EventsQueueWindow::EventsQueueWindow(Game& g, QWidget* parent) : GameDialog(g, kWidth, kHeight, parent) {
  setObjectName(FormName(WindowId::EventsQueue));
  setWindowTitle("Events Queue");
  setAttribute(Qt::WA_DeleteOnClose);

  picFrame_ = new QWidget(this);
  picFrame_->setObjectName("picFrame");
  picFrame_->setGeometry(12, 12, kWidth - 24, 280);
  picFrame_->setAutoFillBackground(true);
  picFrame_->setStyleSheet("#picFrame { background: black; border: 1px solid #808080; }");

  picScroller_ = new QWidget(picFrame_);
  picScroller_->setObjectName("picScroller");
  // Five labels of 50 with four gaps of 5 between them make a height of 270.
  picScroller_->setGeometry(6, 6, kLabelWidth, kLines * (kLabelHeight + kLabelGap) - kLabelGap);
  picScroller_->setAutoFillBackground(true);
  picScroller_->setStyleSheet("#picScroller { background: black; }");

  for (int i = 0; i < kLines; ++i) {
    auto* l = new QLabel(picScroller_);
    l->setObjectName(QStringLiteral("lblDescriptions(%1)").arg(i));
    l->setGeometry(0, i * (kLabelHeight + kLabelGap), kLabelWidth, kLabelHeight);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setTextFormat(Qt::PlainText);
    l->setFont(GameFont("MS Sans Serif", 8));
    l->setStyleSheet("QLabel { background: transparent; color: white; border: 1px solid #808080; padding: 2px; }");
    lblDescriptions_[static_cast<std::size_t>(i)] = l;
  }

  const int arrowLeft = 6 + kLabelWidth + 8;
  picUp_ = new QLabel(picFrame_);
  picUp_->setObjectName("picUp");
  picUp_->setGeometry(arrowLeft, 6, 32, 32);
  picDown_ = new QLabel(picFrame_);
  picDown_->setObjectName("picDown");
  // Lines the arrow up with the lower edge of the text area: bottom() is 6 + 270 - 1 = 275, so the
  // arrow starts at 244 and its 32 rows end at 275.
  picDown_->setGeometry(arrowLeft, picScroller_->geometry().bottom() - 31, 32, 32);
  for (QLabel* a : {picUp_, picDown_}) {
    a->setCursor(Qt::PointingHandCursor);
    a->installEventFilter(this);
  }

  btnUnderstood_ = new AniButton(g, "&Understood", this);
  btnUnderstood_->setObjectName("btnUnderstood");
  btnUnderstood_->setGeometry((kWidth - 91) / 2, 302, 91, 25);
  connect(btnUnderstood_, &QPushButton::clicked, this, &QWidget::close);

  currentPage_ = 0;
  ShowPage();
}

void EventsQueueWindow::ShowPage() {
  // Page 2, for example, fills the labels with entries 10 to 14.
  for (int i = 0; i < kLines; ++i)
    lblDescriptions_[static_cast<std::size_t>(i)]->setText(Q(game().Events.GetEvent(kLines * currentPage_ + i)));
  UpdateArrows();
}

void EventsQueueWindow::UpdateArrows() {
  const auto& q = game().Events;
  // A further page exists when its first entry is filled: on page 0 that is entry 5. The page
  // limit is tested first, so on page 10 entry 55 is never asked for.
  downEnabled_ = currentPage_ < kLastPage && !IsEmptyEntry(q.GetEvent(kLines * currentPage_ + kLines));
  upEnabled_ = currentPage_ > 0;
  picDown_->setPixmap(ContainerPicture(downEnabled_ ? "picDownEnabled" : "picDownDisabled"));
  picUp_->setPixmap(ContainerPicture(upEnabled_ ? "picUpEnabled" : "picUpDisabled"));
}

void EventsQueueWindow::UpArrowClick() {
  if (currentPage_ == 0) return;
  --currentPage_;
  ShowPage();
}

void EventsQueueWindow::DownArrowClick() {
  if (currentPage_ >= kLastPage) return;
  const auto& q = game().Events;
  // The disabled look does not stop presses from arriving, so the click makes its own test. It
  // wants all five entries on this page filled as well as the first of the next.
  for (int i = 0; i < kLines; ++i)
    if (IsEmptyEntry(q.GetEvent(kLines * currentPage_ + i))) return;
  if (IsEmptyEntry(q.GetEvent(kLines * currentPage_ + kLines))) return;
  ++currentPage_;
  ShowPage();
}

bool EventsQueueWindow::eventFilter(QObject* o, QEvent* e) {
  // The second press of a quick pair arrives as a double click: a press too.
  const bool press = e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick;
  if (press && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
    if (o == picUp_) {
      UpArrowClick();
      return true;
    }
    if (o == picDown_) {
      DownArrowClick();
      return true;
    }
  }
  return GameDialog::eventFilter(o, e);
}

void EventsQueueWindow::paintEvent(QPaintEvent*) {
  QPainter p(this);
  PaintBackdrop(p, size(), 9);
  DrawDialogFrame(p, size());
}

void EventsQueueWindow::closeEvent(QCloseEvent* e) {
  // With WA_DeleteOnClose Qt deletes the window only later, so the pointer is cleared now;
  // otherwise an opening in between would find the closing window and raise it.
  if (OpenWindowRef() == this) OpenWindowRef() = nullptr;
  GameDialog::closeEvent(e);
}

EventsQueueWindow* OpenEventsQueueWindow(Game& g) {
  auto& ref = OpenWindowRef();
  // A second request raises the window already open instead of building another.
  if (ref) {
    BringToTop(ref);
    return ref;
  }
  auto* w = new EventsQueueWindow(g);
  ref = w;
  w->CentreOnScreen();
  // Over the backdrop, which hides the colony screen (disabled meanwhile).
  ShowOverColonyScreen(w, g, Cover::Backdrop);
  return w;
}

}  // namespace kv::ui
