// The whole way in with the real windows: the welcome reminder, the slides,
// the intro story and the main menu; then the story again from the menu's
// "&Intro", which gives the menu back when it ends.
#include <QCheckBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "program/Reminders.h"
#include "program/StartupFixture.h"
#include "program/ui/IntroStory.h"
#include "program/ui/MainMenu.h"
#include "program/ui/ReminderWindow.h"
#include "program/ui/StartupWindow.h"
#include "ui/AniButton.h"
#include "ui/Registry.h"

namespace kv {
namespace {

struct StartupToMenu : startup_test::WindowTest {
  void SetUp() override {
    ui::SetStartupSlideInterval(10);
    tg.player.onOpenWindow = [](Game& g, WindowRequest name) { ui::OpenRegisteredWindow(g, name); };
  }
  void TearDown() override {
    ui::SetStartupSlideInterval(8000);
    tg.g.Ending = true;  // the main menu's unload hands nothing back now
    startup_test::WindowTest::TearDown();
  }
  ui::IntroStory* Story() { return qobject_cast<ui::IntroStory*>(startup_test::VisibleWindow("Form18")); }
  ui::MainMenu* Menu() { return qobject_cast<ui::MainMenu*>(startup_test::VisibleWindow("Form7")); }
  void ReadTheStory() {
    ASSERT_TRUE(QTest::qWaitFor([&] { return Story() != nullptr; }, 3000));
    ui::IntroStory* story = Story();
    for (int page = 1; page <= ui::kStoryPages; ++page) {
      ASSERT_EQ(story->CurrentPage(), page);
      QTest::keyClick(story, Qt::Key_Return);
    }
    EXPECT_EQ(Story(), nullptr);
  }
};

TEST_F(StartupToMenu, ReminderSlidesStoryMenuAndTheStoryAgainFromIntro) {
  // The player ticks the welcome off as soon as it shows.
  bool welcomed = false;
  QTimer okay;
  okay.setInterval(5);
  QObject::connect(&okay, &QTimer::timeout, [&] {
    if (auto* r = qobject_cast<ui::ReminderWindow*>(startup_test::VisibleWindow("Form9"))) {
      welcomed = true;
      r->chkNoMessage_->setChecked(true);
      QTest::mouseClick(r->btnOkay_, Qt::LeftButton);
    }
  });
  okay.start();
  ui::RunStartup(tg.g);  // returns once the reminder is closed
  okay.stop();
  EXPECT_TRUE(welcomed);
  EXPECT_EQ(ReadReminderFlag(tg.g, kReminderWelcome), 1);

  ReadTheStory();
  ASSERT_NE(Menu(), nullptr);
  EXPECT_TRUE(Menu()->isEnabled());
  EXPECT_EQ(tg.g.GameInitialized, kTrue);
  ASSERT_NE(ui::TheBGScene(), nullptr);
  EXPECT_TRUE(ui::TheBGScene()->isVisible());
  EXPECT_EQ(startup_test::VisibleWindow("frmStartup"), nullptr);

  QTest::mouseClick(Menu()->introButton_, Qt::LeftButton);  // "&Intro"
  ASSERT_NE(Story(), nullptr);
  EXPECT_FALSE(Menu()->isEnabled());
  ReadTheStory();
  ASSERT_NE(Menu(), nullptr);
  EXPECT_TRUE(Menu()->isEnabled());
}

}  // namespace
}  // namespace kv
