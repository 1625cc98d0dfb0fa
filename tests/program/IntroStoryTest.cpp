// The intro story Form18: eleven pages in order, one per click or Enter, and
// nothing skipped or touched after the end, however fast the player is.
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLabel>
#include <QPointer>
#include <QTest>

#include "program/StartupFixture.h"
#include "program/ui/IntroStory.h"

namespace kv {
namespace {

const char* const kStarts[ui::kStoryPages] = {
    "Terra has become a planet of pollution and disease.",
    "Years earlier a space Probe was sent by the AASA",
    "One star inside the field, called Kalvoris, was very similar to our own sun.",
    "This star possessed a planet very similar to Terra.",
    "Three major space agencies decided to send three separate space vessels",
    "The ULSA (United Lands Space Agency) was two years behind AASA and SEAM",
    "Finally, the ion engines were activated",
    "After many decades of traveling,",
    "A few decades later, the Heavy Transport had reached Kalvoris",
    "Finally, the Heavy Transport had established a stable orbit around Salamis",
    "The head of the Heavy Transport had landed.",
};

// A real double click as the window system delivers it: press, release,
// double click, release.
void DoubleClick(QWidget* w) {
  const QPointF at(w->width() / 2.0, w->height() / 2.0);
  for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                         QEvent::MouseButtonRelease}) {
    const bool down = t != QEvent::MouseButtonRelease;
    QMouseEvent e(t, at, w->mapToGlobal(at), Qt::LeftButton, down ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
  }
}

struct IntroStory : startup_test::WindowTest {
  std::vector<std::string> Windows() const { return tg.player.Lines("window"); }
};

TEST_F(IntroStory, ElevenPagesInOrderThenTheMainMenu) {
  QPointer<ui::IntroStory> w = ui::ShowIntroStory(tg.g);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
  ASSERT_TRUE(w);
  EXPECT_EQ(w->objectName(), "Form18");
  EXPECT_EQ(w->page_->size(), QSize(329, 393));
  EXPECT_EQ(w->picture_->pos(), QPoint(32, 8));
  EXPECT_EQ(w->continueLabel_->text(), "(Click to continue)");
  EXPECT_EQ(w->storyLabel_->geometry(), QRect(6, 231, 314, 153));
  // Centred across the screen, 50 pixels below the middle.
  const QSize screen = w->screen()->geometry().size();
  EXPECT_EQ(w->page_->x(), static_cast<int>(RoundEven(screen.width() / 2.0 - 329 / 2.0)));
  for (int page = 1; page <= ui::kStoryPages; ++page) {
    SCOPED_TRACE(page);
    EXPECT_EQ(w->CurrentPage(), page);
    EXPECT_TRUE(w->storyLabel_->text().startsWith(kStarts[page - 1]));
    EXPECT_EQ(w->picture_->size(), QSize(266, 200));
    if (page == 1 || page == 8 || page == 11) test::SaveGrab(w->page_, QString("Form18_page%1").arg(page));
    // Clicks anywhere turn the page: the picture, the labels, the window.
    QWidget* targets[] = {w->picture_, w->storyLabel_, w->continueLabel_, w->page_, w};
    QTest::mouseClick(targets[page % 5], Qt::LeftButton, {}, QPoint(2, 2));
    if (page < ui::kStoryPages) {
      EXPECT_TRUE(w && !w->Closed());
    }
  }
  // The eleventh page stayed until that click, which closed the story.
  ASSERT_TRUE(!w || w->Closed());
  EXPECT_EQ(Windows(), std::vector<std::string>{"window: Form7"});
}

TEST_F(IntroStory, ClicksAndEnterAsFastAsTheyComeNeverSkipOrReachAClosedWindow) {
  QPointer<ui::IntroStory> w = ui::ShowIntroStory(tg.g);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
  // Five quick double clicks: ten clicks, ten pages, never more.
  for (int i = 0; i < 5; ++i) DoubleClick(i % 2 ? static_cast<QWidget*>(w->storyLabel_) : w->picture_);
  EXPECT_EQ(w->CurrentPage(), 11);
  EXPECT_FALSE(w->Closed());
  // A held Enter repeats: the repeats turn nothing.
  QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r", true);
  for (int i = 0; i < 20; ++i) QCoreApplication::sendEvent(w, &repeat);
  EXPECT_EQ(w->CurrentPage(), 11);
  EXPECT_FALSE(w->Closed());
  QTest::keyClick(w, Qt::Key_Return);
  EXPECT_TRUE(!w || w->Closed());
  // More turns after the end reach nothing and open no second main menu.
  if (w) {
    w->NextPage();
    QTest::keyClick(w, Qt::Key_Return);
  }
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(w.isNull());
  EXPECT_EQ(Windows(), std::vector<std::string>{"window: Form7"});
}

TEST_F(IntroStory, OpeningItAgainStartsAtPageOne) {
  QPointer<ui::IntroStory> w = ui::ShowIntroStory(tg.g);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
  for (int i = 0; i < 4; ++i) QTest::keyClick(w, Qt::Key_Return);
  EXPECT_EQ(w->CurrentPage(), 5);
  EXPECT_EQ(ui::ShowIntroStory(tg.g), w.data());  // still open: the same story
  for (int i = 0; i < 7; ++i) QTest::keyClick(w, Qt::Key_Return);
  ASSERT_TRUE(!w || w->Closed());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QPointer<ui::IntroStory> again = ui::ShowIntroStory(tg.g);
  EXPECT_NE(again.data(), nullptr);
  EXPECT_EQ(again->CurrentPage(), 1);
  EXPECT_EQ(again->PageIndex, 0);
  EXPECT_TRUE(again->storyLabel_->text().startsWith(kStarts[0]));
}

TEST_F(IntroStory, EveryPageHasItsOwnPicture) {
  QPointer<ui::IntroStory> w = ui::ShowIntroStory(tg.g);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
  for (int a = 1; a <= ui::kStoryPages; ++a) {
    EXPECT_EQ(w->picArrayHolder[static_cast<std::size_t>(a)].size(), QSize(266, 200)) << a;
    for (int b = 1; b < a; ++b)
      EXPECT_NE(w->picArrayHolder[static_cast<std::size_t>(a)].toImage(),
                w->picArrayHolder[static_cast<std::size_t>(b)].toImage())
          << a << " and " << b;
  }
}

}  // namespace
}  // namespace kv
