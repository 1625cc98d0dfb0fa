// The main menu offscreen: its first and later showings, every button, and the
// programs it starts beside the game.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <map>

#include "ui/QuestionBox.h"
#include "common/Windows.h"
#include "common/Grab.h"
#include "common/ScriptedPlayer.h"
#include "common/StandInColonyScreen.h"
#include "program/ui/MainMenu.h"
#include "save/ui/SaveLoadWindow.h"
#include "ui/AniButton.h"
#include "ui/ColonyLink.h"
#include "ui/Registry.h"
#include "ui/Threed.h"

namespace kv {
namespace {

using ui::MainMenu;

// Puts stand-ins for the windows the menu opens into the registry and gives
// the real ones back afterwards.
class MainMenuTest : public ::testing::Test {
 protected:
  test::TestGame tg;
  std::map<WindowRequest, ui::WindowOpener> saved;
  std::vector<std::string> opened;
  std::vector<QPointer<QWidget>> made;
  // SetUp and TearDown both walk this list, so a window added here is replaced and given back. It
  // gets a plain widget unless SetUp has a branch of its own for it.
  static constexpr WindowId kStandIns[] = {WindowId::ColonyScreen, WindowId::Options, WindowId::IntroStory,
                                           WindowId::SaveLoad, WindowId::Farewell};

  void SetUp() override {
    for (WindowId n : kStandIns) {
      auto& m = ui::WindowOpeners();
      // The count comes first because m[n] would insert an empty opener. TearDown also relies on
      // it: an entry missing from saved was not registered before and is erased again.
      if (m.count(n)) saved[n] = m[n];
      // The opener keeps a pointer to this fixture, while the registry lives on between tests. It
      // must be taken out again in TearDown, or a later test would call into a destroyed fixture.
      m[n] = [this, n](Game& g) {
        opened.push_back(FormName(n));
        if (n == WindowId::Farewell) return;  // the farewell box: shown modally and clicked away
        QWidget* w = nullptr;
        if (n == WindowId::ColonyScreen) {
          w = new test::StandInColonyScreen;
          // The timer is given its name and interval but not started; a test that needs it running
          // finds it by the name "Timer1" and starts it.
          auto* t = new QTimer(w);
          t->setObjectName("Timer1");
          t->setInterval(800);
        } else if (n == WindowId::SaveLoad) {
          w = new ui::SaveLoadWindow(g);  // without the slots read
        } else {
          w = new QWidget;
          w->setObjectName(FormName(n));
        }
        // The windows of the menu stand over it as the real ones do.
        if (n == WindowId::ColonyScreen) w->show();
        else ui::ShowOver(w, ui::FindWindow(WindowId::MainMenu), ui::Cover::Opener);
        made.push_back(w);
      };
    }
  }
  void TearDown() override {
    for (WindowId n : kStandIns) {
      auto& m = ui::WindowOpeners();
      if (saved.count(n)) m[n] = saved[n];
      else m.erase(n);
    }
    if (QWidget* menu = ui::FindWindow(WindowId::MainMenu)) {
      tg.g.Ending = true;  // no hand-back while the fixture clears up
      menu->close();
    }
    // The pointers are QPointers, so a window that has already been destroyed reads as null here
    // and deleting it does nothing. Deletions still waiting in the event queue are carried out
    // after this, before the next test begins.
    for (auto& w : made) delete w.data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  MainMenu* Open() {
    // A fatal ASSERT cannot be used in a function that returns a value. The result is null if no
    // main menu was opened, so callers check it before they touch a button.
    EXPECT_TRUE(ui::OpenRegisteredWindow(tg.g, WindowId::MainMenu));
    return qobject_cast<MainMenu*>(ui::FindWindow(WindowId::MainMenu));
  }

  // Runs `click` and returns the text of the message box it shows (closed at once).
  std::pair<std::string, std::string> MessageBoxOf(const std::function<void()>& click) {
    std::pair<std::string, std::string> seen;
    // A modal box keeps click() from returning, but timers still fire in its event loop. The poll
    // is therefore started first; it reads text and title, then presses the first button, which
    // lets click() come back. If no box appears, both strings stay empty.
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
      if (auto* box = qobject_cast<ui::QuestionBox*>(ui::ModalWindow())) {
        seen = {box->lblText_->text().toStdString(), box->lblTitle_->text().toStdString()};
        box->buttons_.front()->click();
      }
    });
    poll.start();
    click();
    return seen;
  }

  void WriteScript(const std::string& name, const std::string& body) {
    const auto p = std::filesystem::path(tg.folder) / name;
    // The temporary stream is closed at the end of this statement, so the script is complete on
    // disk before it is made executable and run.
    std::ofstream(p) << "#!/bin/sh\n" << body << "\n";
    std::filesystem::permissions(p, std::filesystem::perms::owner_all);
  }
  std::string WaitForFile(const std::string& name) {
    const auto p = std::filesystem::path(tg.folder) / name;
    // Waits at most 300 x 10 ms, about 3 seconds. The shell creates the file before echo writes
    // into it, hence the short extra wait before reading. If the file never comes, the result is
    // an empty string and the caller's comparison fails.
    for (int i = 0; i < 300 && !std::filesystem::exists(p); ++i) QTest::qWait(10);
    QTest::qWait(20);
    std::ifstream in(p);
    std::string s((std::istreambuf_iterator<char>(in)), {});
    while (!s.empty() && (s.back() == '\n' || s.back() == ' ')) s.pop_back();
    return s;
  }
};

TEST_F(MainMenuTest, FirstShowingBuildsTheNewGameAndReadsTheSettings) {
  {
    // kv.ini: sound off, music on, the simple buttons.
    std::ofstream out(tg.g.GamePath("\\kv.ini"), std::ios::binary);
    // The list spells out 24 bytes and the language fills the other six with zeros. The two
    // switches take two bytes each, 0 for off and 0xFF 0xFF for on; the file name follows, padded
    // with spaces that must be gone in ButtonStyleFile.
    const char rec[30] = {0, 0, '\xff', '\xff', '\\', 's', 'i', 'm', 'p', 'b', 't', 'n', '.', 'c', 'c', 'b',
                          ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
    out.write(rec, 30);
  }
  MainMenu* m = Open();
  ASSERT_TRUE(m);
  EXPECT_EQ(m->size(), QSize(289, 317));
  EXPECT_EQ(m->artBox_->geometry(), QRect(2, 2, 285, 313));
  EXPECT_EQ(tg.g.GameInitialized, kTrue);
  EXPECT_EQ(tg.g.BackdropsOn, kTrue);
  EXPECT_EQ(tg.g.SpareFlag, kTrue);
  EXPECT_EQ(tg.g.Colonies.at(0).Name, "Plymouth");  // InitGameState ran
  EXPECT_EQ(tg.g.SoundEffectsOn, kFalse);           // ... and then the settings file
  EXPECT_EQ(tg.g.MusicOn, kTrue);
  EXPECT_EQ(tg.g.ButtonStyleFile, "\\simpbtn.ccb");
  // GameInitialized has become true by now, yet Resume and Save stay off for this first showing.
  // The next test sets the flag before it opens the menu and finds both enabled.
  EXPECT_FALSE(m->resumeButton_->isEnabled());
  EXPECT_FALSE(m->saveButton_->isEnabled());

  struct B {
    ui::AniButton* b;
    const char* caption;
    QRect at;
  };
  // The nine buttons form a grid of three by three with steps of 93 pixels across (3, 96, 189) and
  // 27 down (210, 237, 264).
  for (const B& b : {B{m->newButton_, "&New", {3, 210, 91, 25}}, B{m->resumeButton_, "&Resume", {96, 210, 91, 25}},
                     B{m->introButton_, "&Intro", {189, 210, 91, 25}}, B{m->saveButton_, "&Save", {3, 237, 91, 25}},
                     B{m->loadButton_, "&Load", {96, 237, 91, 25}}, B{m->optionsButton_, "&Options", {189, 237, 91, 25}},
                     B{m->helpButton_, "&Help", {3, 264, 91, 25}}, B{m->creditsButton_, "&Credits", {96, 264, 91, 25}},
                     B{m->quitButton_, "&Quit", {189, 264, 91, 25}}}) {
    EXPECT_EQ(b.b->text(), b.caption);
    EXPECT_EQ(b.b->geometry(), b.at) << b.caption;
  }
  EXPECT_EQ(m->versionLabel_->text(), "Version 1.00");
  test::SaveGrab(m, "Form7-first");
}

TEST_F(MainMenuTest, LaterShowingsKeepTheGameAndEnableResumeAndSave) {
  InitGameState(tg.g);
  tg.g.GameInitialized = kTrue;
  // The turn number and the ore are marks: if opening the menu built the game anew, they would not
  // still be there afterwards.
  tg.g.TurnNumber = 40;
  tg.g.Colonies[0].Ore = 77;
  MainMenu* m = Open();
  ASSERT_TRUE(m);
  EXPECT_EQ(tg.g.TurnNumber, 40);
  EXPECT_EQ(tg.g.Colonies[0].Ore, 77);
  EXPECT_TRUE(m->resumeButton_->isEnabled());
  EXPECT_TRUE(m->saveButton_->isEnabled());
  test::SaveGrab(m, "Form7-later");
}

TEST_F(MainMenuTest, ButtonsClickWithBothSounds) {
  MainMenu* m = Open();
  ASSERT_TRUE(m);
  tg.player.log.clear();
  QTest::mouseClick(m->optionsButton_, Qt::LeftButton);  // Options
  EXPECT_EQ(tg.player.Lines("sound"), (std::vector<std::string>{"sound: Bntclck1.wav", "sound: Bntclck2.wav"}));
  EXPECT_EQ(opened, std::vector<std::string>{"Form14"});
  EXPECT_FALSE(m->isEnabled());  // the Options window enables it again
}

TEST_F(MainMenuTest, NewWithoutAWorldLoadsTheColonyScreen) {
  MainMenu* m = Open();
  ASSERT_TRUE(m);
  // The menu is deleted through the event queue, not inside the click, so the guard turns null
  // only once the posted deletions have been sent. The plain pointer m must not be used after
  // that.
  QPointer<MainMenu> guard(m);
  QTest::mouseClick(m->newButton_, Qt::LeftButton);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(guard);  // unloaded
  EXPECT_EQ(opened, std::vector<std::string>{"Form1"});
  QWidget* colony = ui::ColonyScreen();
  ASSERT_TRUE(colony);
  EXPECT_TRUE(colony->isEnabled());
  EXPECT_TRUE(tg.player.Lines("end").empty());
}

TEST_F(MainMenuTest, ResumeHandsTheColonyScreenBackWithItsTimer) {
  InitGameState(tg.g);
  tg.g.GameInitialized = kTrue;
  // The colony screen has to be open before the menu, because the test is about the menu holding a
  // screen that is already there and stopping its running timer.
  ui::OpenRegisteredWindow(tg.g, WindowId::ColonyScreen);
  QWidget* colony = ui::ColonyScreen();
  ASSERT_TRUE(colony);
  auto* timer = colony->findChild<QTimer*>("Timer1");
  timer->start();
  tg.g.AutoTurn = kTrue;
  MainMenu* m = Open();
  ASSERT_TRUE(m);
  EXPECT_FALSE(colony->isEnabled());  // held while the menu is up
  EXPECT_FALSE(timer->isActive());
  QTest::mouseClick(m->resumeButton_, Qt::LeftButton);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(ui::FindWindow(WindowId::MainMenu));
  EXPECT_TRUE(colony->isEnabled());
  EXPECT_TRUE(timer->isActive());
  // The menu button again, at once: a new menu, and it stays.
  QTest::mouseClick(Open()->resumeButton_, Qt::LeftButton);
  // The menu just resumed from may still be waiting for its deletion when this one opens. Sending
  // the posted events must remove the old menu alone; the new one stays visible and keeps the
  // colony screen held.
  ASSERT_TRUE(Open());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QWidget* again = ui::FindWindow(WindowId::MainMenu);
  ASSERT_TRUE(again);
  EXPECT_TRUE(again->isVisible());
  EXPECT_FALSE(colony->isEnabled());
}

TEST_F(MainMenuTest, NewWhileAWorldExistsStartsGenstartAndEndsWithoutFarewell) {
  InitGameState(tg.g);
  tg.g.GameInitialized = kTrue;
  tg.g.RebelBase.Name = "Shikoku";
  MainMenu* m = Open();
  ASSERT_TRUE(m);
  // Genstart missing: the player is told and the game goes on.
  const auto box = MessageBoxOf([&] { m->NewClick(); });
  // With no program to start, nothing may end. The empty end log also means that the single entry
  // found further down belongs to the second click.
  EXPECT_EQ(box.first, ui::kNoGenstartText);
  EXPECT_EQ(box.second, "Kalvoris");
  EXPECT_FALSE(tg.g.Ending);
  EXPECT_TRUE(tg.player.Lines("end").empty());

  WriteScript("Genstart", "echo \"$@\" > \"$(dirname \"$0\")/genstart.args\"");
  tg.g.WSwitch = 1;
  m->NewClick();
  // The first argument is this program's process id and the second comes from WSwitch, so a
  // process with id 4321 would leave "4321 /w".
  EXPECT_EQ(WaitForFile("genstart.args"), std::to_string(QCoreApplication::applicationPid()) + " /w");
  EXPECT_EQ(tg.player.Lines("end"), std::vector<std::string>{"end: forced"});
  EXPECT_TRUE(tg.g.TempVariant2.IsText("Force Quit"));
  EXPECT_EQ(tg.g.SkipFarewell, kTrue);
  EXPECT_TRUE(tg.g.Ending);
}

TEST_F(MainMenuTest, HelpStartsTheHelpProgramWithoutArgumentsOrTellsItIsMissing) {
  MainMenu* m = Open();
  ASSERT_TRUE(m);
  const auto box = MessageBoxOf([&] { QTest::mouseClick(m->helpButton_, Qt::LeftButton); });
  EXPECT_EQ(box.first, "The help file does not exist!");
  EXPECT_EQ(box.second, "Kalvoris");
  EXPECT_TRUE(m->isEnabled());

  // Here the script writes the number of its arguments, so "0" proves both that it ran and that it
  // was given none. The empty text above that check means no message box came up.
  WriteScript("Help", "echo \"$#\" > \"$(dirname \"$0\")/help.args\"");
  const auto none = MessageBoxOf([&] { QTest::mouseClick(m->helpButton_, Qt::LeftButton); });
  EXPECT_TRUE(none.first.empty());
  EXPECT_EQ(WaitForFile("help.args"), "0");
}

TEST_F(MainMenuTest, CreditsStartsTheClosingTitlesOrTellsTheyAreMissing) {
  MainMenu* m = Open();
  ASSERT_TRUE(m);
  const auto box = MessageBoxOf([&] { m->CreditsClick(); });
  EXPECT_EQ(box.first, ui::kNoCreditsText);
  WriteScript("Credits", "echo \"$#\" > \"$(dirname \"$0\")/credits.args\"");
  m->CreditsClick();
  EXPECT_EQ(WaitForFile("credits.args"), "0");
  EXPECT_FALSE(tg.g.Ending);
}

TEST_F(MainMenuTest, QuitWithoutAGameAsksItsOwnQuestionThenSaysFarewell) {
  MainMenu* m = Open();
  ASSERT_TRUE(m);
  // The answers are used up in order, the first click getting no and the second yes. That is why
  // nothing has been opened or ended between the two clicks.
  tg.player.yesNoAnswers = {false, true};
  m->QuitClick();
  EXPECT_FALSE(tg.g.Ending);
  EXPECT_TRUE(opened.empty());
  m->QuitClick();
  EXPECT_EQ(tg.player.Lines("ask"), (std::vector<std::string>{"ask: Do you really want to quit Kalvoris? -> no",
                                                               "ask: Do you really want to quit Kalvoris? -> yes"}));
  EXPECT_EQ(opened, std::vector<std::string>{"Form22"});
  EXPECT_TRUE(tg.g.Ending);
  EXPECT_TRUE(tg.player.Lines("end").empty());  // not the colony screen's path
}

TEST_F(MainMenuTest, QuitWhileAGameRunsGoesThroughTheColonyScreen) {
  InitGameState(tg.g);
  tg.g.GameInitialized = kTrue;
  tg.g.AASATechLevel = 1;
  MainMenu* m = Open();
  ASSERT_TRUE(m);
  // The scripted player refuses the end here. The refused request is logged as well, so the two
  // clicks leave two "end" entries although only the second one ends the game.
  tg.player.allowEnd = false;  // "Are you sure you want to quit?" -> No
  m->QuitClick();
  EXPECT_FALSE(tg.g.Ending);
  EXPECT_TRUE(m->isVisible());
  EXPECT_TRUE(tg.player.Lines("ask").empty());  // the menu's own question is not asked
  tg.player.allowEnd = true;
  m->QuitClick();
  EXPECT_EQ(tg.player.Lines("end"), (std::vector<std::string>{"end", "end"}));
  EXPECT_TRUE(tg.g.Ending);
}

TEST_F(MainMenuTest, SaveAndLoadOpenTheSlotWindowInTheirMode) {
  InitGameState(tg.g);
  tg.g.GameInitialized = kTrue;
  MainMenu* m = Open();
  ASSERT_TRUE(m);
  m->SaveClick();
  QWidget* w = ui::FindWindow(WindowId::SaveLoad);
  ASSERT_TRUE(w);
  EXPECT_EQ(w->windowTitle(), "Save");
  EXPECT_EQ(w->findChild<QPushButton*>("Command1")->text(), "&Save");
  // Saving, the chosen slot's name can be typed.
  QTest::mouseClick(qobject_cast<ui::SaveLoadWindow*>(w)->slotOptions_[9], Qt::LeftButton);
  EXPECT_FALSE(w->findChild<QLineEdit*>("Text1(9)")->isReadOnly());
  EXPECT_FALSE(m->isEnabled());
  // The Save window must be gone before Load is clicked, or FindWindow could return it again. The
  // fixture's QPointer to it becomes null, so TearDown does not delete it twice.
  delete w;
  // Opening the slot window left the menu disabled, as checked above, so the test enables it by
  // hand before going on.
  m->setEnabled(true);
  m->LoadClick();
  w = ui::FindWindow(WindowId::SaveLoad);
  ASSERT_TRUE(w);
  EXPECT_EQ(w->windowTitle(), "Load");
  EXPECT_EQ(w->findChild<QPushButton*>("Command1")->text(), "&Load");
  for (int i = 0; i < 10; ++i) EXPECT_TRUE(w->findChild<QLineEdit*>(QStringLiteral("Text1(%1)").arg(i))->isReadOnly());
}

TEST_F(MainMenuTest, AWindowThatIsNotThereLeavesTheMenuUsable) {
  MainMenu* m = Open();
  ASSERT_TRUE(m);
  // With the opener erased there is no window that could later enable the menu again, so the menu
  // must be usable as soon as the click returns. TearDown puts the real opener back from saved.
  ui::WindowOpeners().erase(WindowId::IntroStory);
  m->IntroClick();
  EXPECT_TRUE(m->isEnabled());
  ui::WindowOpeners().erase(WindowId::SaveLoad);
  m->LoadClick();
  EXPECT_TRUE(m->isEnabled());
}

}  // namespace
}  // namespace kv
