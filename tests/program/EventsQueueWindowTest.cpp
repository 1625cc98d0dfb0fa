// The Events Queue window: its pages, arrows and the hand-back to the colony
// screen, clicked offscreen.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include "common/Grab.h"
#include "common/ScriptedPlayer.h"
#include "common/StandInColonyScreen.h"
#include "program/ui/EventsQueueWindow.h"
#include "ui/AniButton.h"
#include "ui/ColonyLink.h"
#include "ui/Registry.h"

namespace kv {
namespace {

using ui::EventsQueueWindow;

// The texts of the description labels on the current page, from the first to the last, so a test
// can compare a whole page at once.
std::vector<std::string> Lines(EventsQueueWindow& w) {
  std::vector<std::string> out;
  for (QLabel* l : w.lblDescriptions_) out.push_back(l->text().toStdString());
  return out;
}

void ClickDown(EventsQueueWindow& w) { QTest::mouseClick(w.picDown_, Qt::LeftButton); }
void ClickUp(EventsQueueWindow& w) { QTest::mouseClick(w.picUp_, Qt::LeftButton); }

// Event i gets turn i and the text "event i", so each shown line tells which entry it came from.
// TurnNumber is left at n.
void AddEvents(Game& g, int n) {
  for (int i = 1; i <= n; ++i) {
    g.TurnNumber = static_cast<Int16>(i);
    g.Events.AddEvent(g.TurnNumber, "event " + std::to_string(i));
  }
}

TEST(EventsQueueWindow, NewGameShowsEmptyAndNeitherArrowPages) {
  test::TestGame tg;
  EventsQueueWindow w(tg.g);
  w.show();
  EXPECT_EQ(Lines(w), std::vector<std::string>(5, "Empty"));
  EXPECT_FALSE(w.UpShownEnabled());
  EXPECT_FALSE(w.DownShownEnabled());
  // The clicks reach the arrows although both are shown as disabled, so the handlers themselves
  // must refuse to leave page 0 in either direction.
  ClickDown(w);
  ClickUp(w);
  EXPECT_EQ(w.CurrentPage(), 0);
  test::SaveGrab(&w, "frmEventsQueue-empty");
}

TEST(EventsQueueWindow, ThreeEventsNewestFirstThenEmpty) {
  test::TestGame tg;
  AddEvents(tg.g, 3);
  EventsQueueWindow w(tg.g);
  EXPECT_EQ(Lines(w), (std::vector<std::string>{"Turn 3:  event 3", "Turn 2:  event 2", "Turn 1:  event 1", "Empty",
                                                "Empty"}));
  ClickDown(w);
  EXPECT_EQ(w.CurrentPage(), 0);
}

TEST(EventsQueueWindow, SevenEventsPageDownOnceAndBack) {
  test::TestGame tg;
  AddEvents(tg.g, 7);
  EventsQueueWindow w(tg.g);
  EXPECT_TRUE(w.DownShownEnabled());
  ClickDown(w);
  EXPECT_EQ(w.CurrentPage(), 1);
  // Of seven events, page 0 holds 7 down to 3, which leaves 2 and 1 for page 1 and three free
  // lines.
  EXPECT_EQ(Lines(w), (std::vector<std::string>{"Turn 2:  event 2", "Turn 1:  event 1", "Empty", "Empty", "Empty"}));
  EXPECT_TRUE(w.UpShownEnabled());
  EXPECT_FALSE(w.DownShownEnabled());
  ClickDown(w);  // a page with a free line never pages on
  EXPECT_EQ(w.CurrentPage(), 1);
  ClickUp(w);
  EXPECT_EQ(w.CurrentPage(), 0);
  EXPECT_EQ(Lines(w)[0], "Turn 7:  event 7");
  EXPECT_FALSE(w.UpShownEnabled());
}

TEST(EventsQueueWindow, ExactlyFiveEventsCannotPageToAnEmptyPage) {
  test::TestGame tg;
  AddEvents(tg.g, 5);
  EventsQueueWindow w(tg.g);
  // Five events fill page 0 without a free line, so looking for a free line is not enough here:
  // the window must also know that nothing follows.
  EXPECT_FALSE(w.DownShownEnabled());
  ClickDown(w);
  EXPECT_EQ(w.CurrentPage(), 0);
}

TEST(EventsQueueWindow, FullLogPagesTenTimesAndStopsAtTheOldest) {
  test::TestGame tg;
  AddEvents(tg.g, 60);  // the oldest nine have fallen off
  EventsQueueWindow w(tg.g);
  w.show();
  // The log keeps 51 of the 60 events, 60 down to 10. Pages 0 to 9 show fifty of them, 60 to 11,
  // and page 10 shows event 10 alone.
  for (int i = 1; i <= 10; ++i) {
    ClickDown(w);
    ASSERT_EQ(w.CurrentPage(), i);
  }
  EXPECT_EQ(Lines(w), (std::vector<std::string>{"Turn 10:  event 10", "Empty", "Empty", "Empty", "Empty"}));
  EXPECT_FALSE(w.DownShownEnabled());
  EXPECT_TRUE(w.UpShownEnabled());
  ClickDown(w);
  EXPECT_EQ(w.CurrentPage(), 10);
  test::SaveGrab(&w, "frmEventsQueue-last-page");
  for (int i = 0; i < 10; ++i) ClickUp(w);
  EXPECT_EQ(w.CurrentPage(), 0);
  EXPECT_EQ(Lines(w)[0], "Turn 60:  event 60");
  test::SaveGrab(&w, "frmEventsQueue-first-page");
}

TEST(EventsQueueWindow, OpensByNameHoldsTheColonyScreenAndGivesItBack) {
  test::TestGame tg;
  AddEvents(tg.g, 12);
  test::StandInColonyScreen colony;
  auto* timer = new QTimer(&colony);
  timer->setObjectName("Timer1");
  timer->setInterval(800);
  timer->start();
  colony.show();

  // Both rounds use the same colony screen. With AutoTurn on, closing the window starts the timer
  // again; with it off, the timer that the window stopped must stay stopped.
  for (Bool16 autoTurn : {kTrue, kFalse}) {
    tg.g.AutoTurn = autoTurn;
    ASSERT_TRUE(ui::OpenRegisteredWindow(tg.g, WindowId::EventsQueue));
    // A QPointer, because the window deletes itself after the click and a plain pointer would
    // dangle in the check below.
    QPointer<QWidget> w = ui::FindWindow(WindowId::EventsQueue);
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(colony.isEnabled());
    EXPECT_FALSE(timer->isActive());
    auto* ok = w->findChild<ui::AniButton*>("btnUnderstood");
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->text(), "&Understood");
    QTest::mouseClick(ok, Qt::LeftButton);
    // Deferred deletions wait for an event loop, and the test runs none here, so they are carried
    // out by hand before the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(w);  // unloaded
    EXPECT_TRUE(colony.isEnabled());
    EXPECT_EQ(timer->isActive(), autoTurn == kTrue);
  }
  // Stopping and restarting must leave the interval as the colony screen had set it.
  EXPECT_EQ(timer->interval(), 800);
}

}  // namespace
}  // namespace kv
