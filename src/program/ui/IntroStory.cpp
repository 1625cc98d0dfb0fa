/*
 * Tells the opening story as a full-screen black window with a small page in its middle, holding a
 * picture, a text and a hint. Clicks and the Enter key all lead to NextPage, which swaps text and
 * picture until the last page has been shown and then calls Unload. Unload opens the main menu and
 * closes the window; a close from elsewhere is turned into the same path. The flag closed_ marks
 * that this ending has begun, so that it runs only once.
 */
#include "program/ui/IntroStory.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <algorithm>

#include "player/Interaction.h"
#include "ui/ColonyLink.h"
#include "ui/Fonts.h"
#include "ui/GameDialog.h"
#include "ui/Latin1.h"
#include "ui/Pictures.h"

namespace kv::ui {

namespace {

// The texts stand in page order, page n at index n - 1. A change in their number must also reach
// kStoryPages and the bound 9 in NextPage, which is kStoryPages - 2.
const std::array<std::string, kStoryPages> kPages = {
    "Terra has become a planet of pollution and disease.  The oceans are grey, the forests are gone and new "
    "plagues sweep through the crowded cities every year.  The settlements on Mars, once our great hope, are "
    "failing one by one as their domes crack and their crops die.  Humanity has little hope left.",

    "Years earlier a space Probe was sent by the AASA to the Lyrath constellation.  Deep inside it the Probe "
    "met a strange storm field of charged dust and lightning that no telescope had ever seen through.  Behind "
    "the storm it found new stars, never charted before.",

    "One star inside the field, called Kalvoris, was very similar to our own sun.",

    "This star possessed a planet very similar to Terra.",

    "Three major space agencies decided to send three separate space vessels to the new star.  A new space "
    "race began: each agency set out to build a ship that could carry about 200 people across the void and "
    "found the first home of mankind beyond the solar system.",

    "The ULSA (United Lands Space Agency) was two years behind AASA and SEAM when it began, but its engineers "
    "built the better ship: the Heavy Transport, stronger and faster than any vessel before it.  Thousands "
    "applied to fly with it.  Only a few qualified, and you were one of them.",

    "Finally, the ion engines were activated, and the Heavy Transport left orbit on its long journey to "
    "Salamis, the planet like Terra.  Its crew and colonists lay asleep in their cryogenic chambers, dreaming "
    "of a new world.",

    "After many decades of traveling, the Heavy Transport entered the storm field.  Lightning tore through its "
    "hull and destroyed much of the ship's data, and a power failure in the sleeping decks killed over fifty "
    "of the sleepers in their chambers.",

    "A few decades later, the Heavy Transport had reached Kalvoris.  The ship's computers woke the flight "
    "officers as it passed the gas giant Theseus, and they took control of the damaged vessel for the last "
    "part of the journey.",

    "Finally, the Heavy Transport had established a stable orbit around Salamis.  Its great ion engines and "
    "the empty fuel tank were cast off and left to drift; they would never be needed again.",

    "The head of the Heavy Transport had landed.  Its command center became the heart of the first colony, "
    "Plymouth.  But the leader appointed for the colony had died in his chamber during the storm.  As second "
    "in command, you now take his place.  The future of Plymouth, and of mankind, is in your hands.",
};

// Does not own the window, which deletes itself on closing; the pointer then becomes null.
QPointer<IntroStory>& Instance() {
  static QPointer<IntroStory> w;
  return w;
}

bool IsClick(QEvent* e) {
  if (e->type() != QEvent::MouseButtonRelease) return false;
  return static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton;
}
}  // namespace

// Numbers out of range are pulled to the nearest page: 0 gives page 1 and 20 gives page 11. The
// reference stays valid while the program runs.
const std::string& StoryPageText(int n) { return kPages[static_cast<std::size_t>(std::clamp(n, 1, kStoryPages) - 1)]; }

QString StoryPagePicture(int n) { return QStringLiteral("storyPage%1").arg(n); }

IntroStory::IntroStory(Game& g) : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), g_(g) {
  setObjectName(FormName(WindowId::IntroStory));
  setWindowTitle("Kalvoris");
  setAttribute(Qt::WA_DeleteOnClose);
  setFocusPolicy(Qt::StrongFocus);
  FillBlack(this);

  page_ = new QWidget(this);
  page_->setObjectName("Picture1");
  page_->setFixedSize(329, 393);
  FillBlack(page_);

  picture_ = new QLabel(page_);
  picture_->setObjectName("Picture2");
  picture_->move(32, 8);
  picture_->setStyleSheet("QLabel { background: #c0c0c0; }");

  continueLabel_ = new QLabel("(Click to continue)", page_);
  continueLabel_->setObjectName("Label2");
  QFont f2 = GameFont("Arial", 8.25);
  f2.setItalic(true);
  continueLabel_->setFont(f2);
  continueLabel_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  continueLabel_->setStyleSheet("QLabel { color: rgb(255, 215, 215); background: transparent; }");
  continueLabel_->setGeometry(32, 208, 266, 17);

  storyLabel_ = new QLabel(page_);
  storyLabel_->setObjectName("Label1");
  storyLabel_->setFont(GameFont("Arial", 9));
  storyLabel_->setWordWrap(true);
  storyLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  storyLabel_->setStyleSheet("QLabel { color: white; background: transparent; }");
  storyLabel_->setGeometry(6, 231, 314, 153);

  // The page and its labels cover the middle of the window, so clicks there are caught by the
  // filter; clicks on the black surround reach mouseReleaseEvent.
  for (QWidget* w : {static_cast<QWidget*>(page_), static_cast<QWidget*>(picture_),
                     static_cast<QWidget*>(storyLabel_), static_cast<QWidget*>(continueLabel_)})
    w->installEventFilter(this);

  // All pictures are loaded up front, so turning a page only swaps a pixmap. The index is the page
  // number itself, and slot 0 stays empty.
  for (int n = 1; n <= kStoryPages; ++n) picArrayHolder[static_cast<std::size_t>(n)] = ContainerPicture(StoryPagePicture(n));

  // The load: the first page.
  picture_->setPixmap(picArrayHolder[1]);
  picture_->resize(PictureSize(picArrayHolder[1]));
  storyLabel_->setText(Q(StoryPageText(1)));
  PlacePage();
}

void IntroStory::PlacePage() {
  // Centred horizontally on the screen and 50 pixels below its vertical centre;
  // never pushed past the bottom of a small screen.
  QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
  // Only the size of the screen matters, not its position, because page_ is placed relative to
  // this window, which fills the screen.
  const QSize sz = s ? s->geometry().size() : size();
  int left = static_cast<int>(RoundEven(sz.width() / 2.0 - page_->width() / 2.0));
  int top = static_cast<int>(RoundEven(sz.height() / 2.0 - page_->height() / 2.0 + 50));
  // On a screen 480 high the wanted top is about 93, but the 393-pixel page must start at 87 to
  // fit. The outer max keeps the top edge in view when the screen is lower than the page.
  top = std::max(0, std::min(top, sz.height() - page_->height()));
  left = std::max(0, left);
  page_->move(left, top);
}

void IntroStory::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  // Placed again here, since the window may be shown on another screen than the one the
  // constructor measured.
  PlacePage();
  setFocus();
}

void IntroStory::NextPage() {
  // One turn at a time, and none once the story is closing: a flurry of clicks
  // or a held Enter can neither skip a page nor reach a closed window.
  if (closed_ || turning_) return;
  turning_ = true;
  // PageIndex counts turns, so the next page is PageIndex + 2: at 0 page 1 is showing and page 2
  // follows. The turn at 9 brings page 11 and leaves 10, and the click after that falls through to
  // Unload.
  if (PageIndex >= 0 && PageIndex <= 9) {
    const int page = PageIndex + 2;
    storyLabel_->setText(Q(StoryPageText(page)));
    const QPixmap& pic = picArrayHolder[static_cast<std::size_t>(page)];
    picture_->setPixmap(pic);
    picture_->resize(PictureSize(pic));
    shownPage_ = page;
    ++PageIndex;
    turning_ = false;
    page_->repaint();  // text and picture appear together, without yielding
    return;
  }
  turning_ = false;
  Unload();
}

void IntroStory::Unload() {
  if (closed_) return;
  // Set before anything else, because close() below runs closeEvent, which lets the window go only
  // when this flag is up. It also makes NextPage ignore clicks that arrive while the menu opens.
  closed_ = true;
  hide();
  // The main menu comes back, enabled.
  try {
    // GameEnded is caught here because Qt does not support exceptions passing through its event
    // handlers. The story window is closed in either case.
    OpenWindow(g_, WindowId::MainMenu);
  } catch (const GameEnded&) {
  }
  close();
}

void IntroStory::closeEvent(QCloseEvent* e) {
  // However the story is closed, it ends as after its last page: the main
  // menu comes (at start-up nothing else would).
  if (!closed_ && !g_.Ending) {
    // The close is refused for now and Unload runs from the event loop once this handler has
    // returned; its own close() then passes the test above. With this as the timer's context, the
    // call is dropped if the window is destroyed first.
    e->ignore();
    QTimer::singleShot(0, this, [this] { Unload(); });
    return;
  }
  QWidget::closeEvent(e);
}

void IntroStory::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    // Repeats from a held key are swallowed, so each turn needs a fresh press.
    if (!e->isAutoRepeat()) NextPage();
    return;
  }
  QWidget::keyPressEvent(e);
}

void IntroStory::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton) NextPage();
}

bool IntroStory::eventFilter(QObject* o, QEvent* e) {
  if (IsClick(e)) {
    NextPage();
    // The event must stop here. A label leaves a mouse release unhandled, so Qt would offer it to
    // page_, which has the same filter, and one click would turn more than one page.
    return true;
  }
  return QWidget::eventFilter(o, e);
}

IntroStory* ShowIntroStory(Game& g) {
  auto& inst = Instance();
  // A story that is closing but not yet deleted does not count as open; a new one takes its place
  // in the pointer, and the old one still deletes itself.
  if (inst && !inst->Closed()) {
    BringToTop(inst);
    return inst.data();
  }
  inst = new IntroStory(g);
  ShowFullScreen(inst);
  // Opened by the main menu, which comes back when the story ends.
  ShowOver(inst, FindWindow(WindowId::MainMenu), Cover::Opener);
  return inst.data();
}

}  // namespace kv::ui
