// The start-up: the command-line switch, the slides on a short test clock,
// Enter skipping to the main menu, the welcome reminder before the slides, and
// the settings read at the end of the set-up.
#include <QElapsedTimer>
#include <QKeyEvent>
#include <algorithm>
#include <fstream>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include "program/Music.h"
#include "program/Reminders.h"
#include "program/Settings.h"
#include "program/Startup.h"
#include "program/StartupFixture.h"
#include "program/ui/StartupWindow.h"
#include "ui/BGScene.h"

namespace kv {
namespace {

// Checks the way from the command line through the slides to the story or the main menu. Most
// tests run a real start-up window against a scripted player, and read the order of events from
// that player's log and from the window's signals. The slide interval is a setting shared by the
// windows, so it is set before a window is made and the fixture puts it back afterwards. The music
// test calls the two set-up steps directly, with no window.
TEST(CommandLine, OnlyTheWholeLineSlashWSetsTheSwitch) {
  struct Case {
    const char* line;
    Int16 expected;
  };
  // An exact match is needed: a leading blank, a capital or anything after the w gives 0, and so
  // does an empty line.
  for (const Case& c : {Case{"/w", 1}, Case{"", 0}, Case{"/w extra", 0}, Case{" /w", 0}, Case{"/W", 0}, Case{"/wx", 0}})
    EXPECT_EQ(CommandLineSwitch(c.line), c.expected) << '"' << c.line << '"';
}

struct Startup : startup_test::WindowTest {
  void SetUp() override { ui::SetStartupSlideInterval(15); }
  void TearDown() override {
    ui::SetStartupSlideInterval(8000);
    startup_test::WindowTest::TearDown();
  }
  std::vector<std::string> Windows() const { return tg.player.Lines("window"); }
  // Runs the start-up until it hands over; returns the slides it showed.
  QStringList RunToTheEnd() {
    QStringList shown;
    QString next;
    auto* w = new ui::StartupWindow(tg.g);
    // The QPointer turns null when the window is deleted, which is how the unload is seen without
    // touching a dead pointer.
    QPointer<ui::StartupWindow> guard(w);
    QObject::connect(w, &ui::StartupWindow::slideShown, [&](const QString& s) { shown << s; });
    QObject::connect(w, &ui::StartupWindow::handedOver, [&](const QString& n) { next = n; });
    w->showMaximized();
    w->Load();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !next.isEmpty(); }, 5000));
    // A deferred delete takes effect when its event is delivered; it is pushed through here so
    // that guard can be checked at once.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guard.isNull()) << "the start-up window is unloaded";
    return shown;
  }
};

TEST_F(Startup, WithoutTheSwitchThreeSlidesThenTheStory) {
  tg.g.WSwitch = 0;
  const QStringList shown = RunToTheEnd();
  EXPECT_EQ(shown, (QStringList{ui::kSlidePublisher, ui::kSlideMaker, ui::kSlideTitle}));
  // Form9 is the reminder and Form18 the story; the main menu, Form7, is not asked for here.
  EXPECT_EQ(Windows(), (std::vector<std::string>{"window: Form9", "window: Form18"}));
  ASSERT_NE(ui::TheBGScene(), nullptr);
  EXPECT_TRUE(ui::TheBGScene()->isVisible());
}

TEST_F(Startup, WithTheSwitchTheSecondPublisherComesSecond) {
  tg.g.WSwitch = 1;
  const QStringList shown = RunToTheEnd();
  EXPECT_EQ(shown, (QStringList{ui::kSlidePublisher, ui::kSlidePublisher2, ui::kSlideMaker, ui::kSlideTitle}));
  EXPECT_EQ(Windows().back(), "window: Form18");
}

TEST_F(Startup, EachSlideStaysOneIntervalAndTheStoryFollowsTheLast) {
  ui::SetStartupSlideInterval(60);
  tg.g.WSwitch = 0;
  QElapsedTimer clock;
  clock.start();
  // With the switch off there are three slides, so about 180 ms should pass; 10 ms are allowed for
  // timer slack. There is no upper limit, so a slow machine does not fail the test.
  RunToTheEnd();
  // Three intervals: two slide changes and the hand-over.
  EXPECT_GE(clock.elapsed(), 3 * 60 - 10);
}

TEST_F(Startup, EnterOnTheSlidesGoesStraightToTheMainMenu) {
  // A minute for each slide: no tick is due during the test, so the key alone ends the slides.
  ui::SetStartupSlideInterval(60000);
  QPointer<ui::StartupWindow> w = ui::RunStartup(tg.g);
  ASSERT_TRUE(w);
  EXPECT_TRUE(w->tmrChanger_->isActive());
  EXPECT_EQ(w->tmrChanger_->interval(), 60000);
  EXPECT_TRUE(w->imgMain_->isVisible());
  EXPECT_EQ(w->imgMain_->size(), QSize(407, 407));
  // The first slide is centred in the window.
  EXPECT_EQ(w->imgMain_->pos(), QPoint((w->width() - 407) / 2, (w->height() - 407) / 2));
  test::SaveGrab(w, "frmStartup_publisher");
  QTest::keyClick(w, Qt::Key_A);  // other keys do nothing
  EXPECT_FALSE(w->Finished());
  QTest::keyClick(w, Qt::Key_Return);
  EXPECT_TRUE(w->Finished());
  EXPECT_EQ(Windows().back(), "window: Form7");
  EXPECT_NE(ui::TheBGScene(), nullptr);
  // A second Enter or a late tick does nothing more.
  if (w) QTest::keyClick(w, Qt::Key_Return);
  QTest::qWait(20);
  const auto windows = Windows();
  // One Form7 and no Form18: Enter goes past the story, and a repeat asks for nothing more.
  EXPECT_EQ(std::count(windows.begin(), windows.end(), "window: Form7"), 1);
  EXPECT_EQ(std::count(windows.begin(), windows.end(), "window: Form18"), 0);
}

TEST_F(Startup, TheSlidesWaitForTheWelcomeReminder) {
  bool timerWasOff = false;
  tg.player.onOpenWindow = [&](Game&, WindowRequest name) {
    // The story is requested through the same hook; letting it through would overwrite what was
    // seen at the reminder.
    if (name != WindowId::Reminder) return;
    auto* w = qobject_cast<ui::StartupWindow*>(startup_test::VisibleWindow("frmStartup"));
    timerWasOff = w && !w->tmrChanger_->isActive() && !w->imgMain_->isVisible();
    // The reminders file exists by now, every flag 0.
    EXPECT_TRUE(std::filesystem::exists(RemindersFile(tg.g)));
  };
  RunToTheEnd();
  EXPECT_TRUE(timerWasOff);
  EXPECT_NE(tg.g.CurrentPlayList, 0);
  EXPECT_GE(tg.g.CurrentPlayList, 1);
  EXPECT_LE(tg.g.CurrentPlayList, 4);
}

TEST_F(Startup, NoWelcomeOnceTurnedOffAndTheSettingsFileWins) {
  EnsureRemindersFile(tg.g);
  // A flag of 1 means that the reminder is turned off; the file is made first so that there is one
  // to write to.
  WriteReminderFlag(tg.g, kReminderWelcome, 1);
  tg.g.SoundEffectsOn = kTrue;
  tg.g.MusicOn = kFalse;
  tg.g.ButtonStyleFile = std::string(kSimpleButtonStyle);
  ASSERT_TRUE(SaveSettings(tg.g));
  // Memory is changed after saving, so the sound and button style checked at the end must have
  // come from the file.
  tg.g.SoundEffectsOn = 0;
  tg.g.ButtonStyleFile.clear();
  RunToTheEnd();
  EXPECT_EQ(Windows(), std::vector<std::string>{"window: Form18"});
  EXPECT_EQ(tg.g.MusicOn, kFalse);  // switched on for the suite, then off again
  EXPECT_EQ(tg.g.SoundEffectsOn, kTrue);
  EXPECT_EQ(tg.g.ButtonStyleFile, std::string(kSimpleButtonStyle));
}

// A music device that only notes what it is asked.
struct NotingDevice : MusicDevice {
  std::vector<std::string> calls;
  std::uint32_t now = 1000;
  bool Open(const std::string& path) override {
    calls.push_back("open " + std::filesystem::path(path).filename().string());
    return true;
  }
  void Play() override { calls.push_back("play"); }
  void Close() override { calls.push_back("close"); }
  std::uint32_t NowMs() override { return now; }
};

TEST_F(Startup, TheSuiteStartsAfterTheReminderAndASilentSettingsFileStopsItAgain) {
  for (Int16 musicInFile : {kTrue, kFalse}) {
    SCOPED_TRACE(musicInFile);
    test::TestGame game;
    auto device = std::make_shared<NotingDevice>();
    SetMusicDevice(game.g, device);
    // The songs in the program folder, so that the lists have files to play.
    for (const std::string& name : SongFileNames()) std::ofstream(game.g.GamePath(name)) << "MThd";
    game.g.SoundEffectsOn = kTrue;
    game.g.MusicOn = musicInFile;
    game.g.ButtonStyleFile = std::string(kDefaultButtonStyle);
    ASSERT_TRUE(SaveSettings(game.g));
    game.g.MusicOn = 0;
    // Starts false, so the test also fails if the reminder is never asked for.
    bool silentAtReminder = false;
    game.player.onOpenWindow = [&](Game&, WindowRequest name) {
      if (name == WindowId::Reminder) silentAtReminder = device->calls.empty();
    };
    StartupBeforeSlides(game.g);
    StartupSettings(game.g);
    EXPECT_TRUE(silentAtReminder);
    // Guards the two fixed positions read below; what the first call was is left open.
    ASSERT_GE(device->calls.size(), 3u);
    EXPECT_EQ(device->calls[1], "open kalvsuite.mid");
    EXPECT_EQ(device->calls[2], "play");
    EXPECT_EQ(game.g.MusicOn, musicInFile);
    // Stopped again by the settings reader when the file says so.
    EXPECT_EQ(device->calls.back() == "close", musicInFile == kFalse);
    EndMusic(game.g);
  }
}

TEST_F(Startup, TheSlidesAreOurOwnPicturesAtTheirSizes) {
  ui::SetStartupSlideInterval(60000);
  tg.g.WSwitch = 1;
  QPointer<ui::StartupWindow> w = ui::RunStartup(tg.g);
  ASSERT_TRUE(w);
  EXPECT_EQ(w->imgSource_[0].size(), QSize(640, 400));
  EXPECT_EQ(w->imgSource_[1].size(), QSize(500, 375));
  EXPECT_EQ(w->imgSource_[2].size(), QSize(640, 480));
  const char* names[] = {"frmStartup_publisher2", "frmStartup_maker", "frmStartup_title"};
  // The first slide already stands, so three ticks bring imgSource_[0] to imgSource_[2] in turn,
  // the second publisher among them because the switch is on.
  for (int i = 0; i < 3; ++i) {
    // Setting the interval of a running QTimer restarts it, so the next slide comes almost at
    // once; the long interval set afterwards holds it still for the size check and the grab.
    w->tmrChanger_->setInterval(1);
    const int before = static_cast<int>(w->shownSlides_.size());
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->shownSlides_.size() > before; }, 2000));
    w->tmrChanger_->setInterval(60000);
    EXPECT_EQ(w->imgMain_->size(), w->imgSource_[static_cast<std::size_t>(i)].size());
    test::SaveGrab(w, names[i]);
  }
  QTest::keyClick(w, Qt::Key_Return);
}

}  // namespace
}  // namespace kv
