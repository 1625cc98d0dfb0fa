// The Science window Form5 offscreen: the list, the status line and its
// colour, choosing a topic, Cancel, the turn that waits for it, the colony
// screen held and given back, and the winning end with a stand-in Credits.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>

#include "common/Windows.h"
#include "colony/Founding.h"
#include "common/Grab.h"
#include "common/ScriptedPlayer.h"
#include "common/StandInColonyScreen.h"
#include "game/FirstWorld.h"
#include "research/Research.h"
#include "research/ui/ScienceWindow.h"
#include "ui/AniButton.h"
#include "ui/ColonyLink.h"
#include "ui/Registry.h"
#include "ui/Threed.h"

namespace kv {
namespace {

using ui::ScienceWindow;

// ASSERT macros only compile in functions that return void, so this helper uses EXPECT and can
// hand back null after a failure. That is why each caller stores the result in a QPointer and
// asserts it before going on.
ScienceWindow* OpenForm5(Game& g) {
  EXPECT_TRUE(ui::OpenRegisteredWindow(g, WindowId::Science));
  auto* w = qobject_cast<ScienceWindow*>(ui::FindWindow(WindowId::Science));
  EXPECT_NE(w, nullptr);
  return w;
}

// The texts come in display order, so the tests may index the result by row or look at its last
// entry.
QStringList Entries(const ScienceWindow& w) {
  QStringList l;
  for (int i = 0; i < w.topicList_->count(); ++i) l << w.topicList_->item(i)->text();
  return l;
}

// Making the entry current is what a player's click on the row does: the window then refreshes its
// label, status line, picture and description. The match is exact, so "Laser Cannon 1" cannot pick
// a longer name. A failed ASSERT leaves only this helper, not the test that called it.
void Select(ScienceWindow& w, const QString& entry) {
  const auto found = w.topicList_->findItems(entry, Qt::MatchExactly);
  ASSERT_FALSE(found.isEmpty()) << entry.toStdString();
  w.topicList_->setCurrentItem(found.front());
}

// Counts the pixels of the status panel that are plainly red.
int RedPixels(ScienceWindow& w) {
  // The panel is rendered to an image, so this sees the colour really painted and not just the one
  // CaptionColour() reports.
  const QImage img = w.statusPanel_->grab().toImage();
  int n = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      const QColor c = img.pixelColor(x, y);
      // Pure red (255, 0, 0) passes. White and light grey fail on green and blue, black fails on
      // red, and so do the paler blends at the edges of smoothed letters.
      if (c.red() > 180 && c.green() < 90 && c.blue() < 90) ++n;
    }
  return n;
}

// Each test gets a new game on the first world and a colony screen that is shown with its timer
// running, so a hold and its release can both be seen as changes.
struct ScienceWindowFixture : ::testing::Test {
  test::TestGame tg;
  Game& g = tg.g;
  QPointer<QWidget> colony;  // a stand-in colony screen with its auto-turn timer
  QTimer* timer = nullptr;

  void SetUp() override {
    InitGameState(g);
    BuildFirstWorld(g);
    g.SoundEffectsOn = 0;
    // Cleared last, so Messages() holds only what the test itself causes and can be compared
    // whole.
    tg.player.log.clear();
    colony = new test::StandInColonyScreen;
    timer = new QTimer(colony);
    timer->setObjectName("Timer1");
    // 100 seconds, far longer than a test takes. The timer should never fire here; the tests only
    // read whether it is active.
    timer->setInterval(100000);
    colony->show();
    timer->start();
  }
  void TearDown() override {
    // A test may end with its window still up, as the new game test does after the refusal. Such
    // windows are closed while the colony screen still exists, because closing one gives that
    // screen back. The timer is a child of the screen and is deleted with it.
    for (QWidget* w : kv::test::Windows())
      if (w->objectName() == "Form5") w->close();
    delete colony;
    QCoreApplication::processEvents();
  }
};

TEST_F(ScienceWindowFixture, ANewGameShowsTheFirstStarterAndRefusesToResearchIt) {
  // The QPointer turns null if the window is destroyed, so the check after the refused click can
  // tell a window that stayed up from one that went away.
  QPointer<ScienceWindow> w = OpenForm5(g);
  ASSERT_TRUE(w);
  EXPECT_EQ(w->size(), QSize(630, 256));
  EXPECT_EQ(w->topicList_->geometry(), QRect(6, 24, 193, 225));
  EXPECT_EQ(w->categoryPicture_->geometry(), QRect(208, 24, 185, 146));
  EXPECT_EQ(w->descriptionText_->geometry(), QRect(400, 24, 225, 145));
  EXPECT_EQ(w->statusPanel_->geometry(), QRect(208, 176, 417, 37));
  EXPECT_EQ(w->researchButton_->text(), " &Research");
  EXPECT_EQ(w->cancelButton_->text(), "&Cancel");
  EXPECT_EQ(w->topicsCaption_->text(), "Research Topics:");
  EXPECT_EQ(w->descriptionCaption_->text(), "Description:");
  const QStringList entries = Entries(*w);
  ASSERT_EQ(entries.size(), 18);
  EXPECT_EQ(entries[8], "Plantation");
  EXPECT_EQ(entries[16], "Fuel Cell 2");
  EXPECT_EQ(entries[17], "Jet Propulsion");
  // With no topic being researched the list opens on its first row. The Cancel test covers the
  // other case, where it opens on the current topic.
  EXPECT_EQ(w->topicList_->currentRow(), 0);
  EXPECT_EQ(w->entryLabel_->text(), "Fuel Cell 1");
  EXPECT_EQ(w->statusPanel_->Caption(), "Status: Invented");
  EXPECT_EQ(w->statusPanel_->CaptionColour(), QColor(0, 0, 0));
  EXPECT_TRUE(w->descriptionText_->toPlainText().endsWith("  Power: 5 Kw"));
  EXPECT_TRUE(w->descriptionText_->isReadOnly());
  EXPECT_EQ(w->pictureShown_, 11);
  // The counterpart of the open topic test, which expects more than 20 red pixels: a black caption
  // must leave none, so the count cannot come from the panel's own drawing.
  EXPECT_EQ(RedPixels(*w), 0);
  // The colony screen is held while the window is up.
  EXPECT_FALSE(colony->isEnabled());
  EXPECT_FALSE(timer->isActive());

  QTest::mouseClick(w->researchButton_, Qt::LeftButton);
  EXPECT_EQ(tg.player.Messages(), (std::vector<std::string>{"message 0 picNada: You can't research that because you "
                                                            "have already invented it."}));
  EXPECT_TRUE(w && w->isVisible());
  EXPECT_EQ(g.Technologies.CurrentTopic, "");
  test::SaveGrab(w, "Form5_new_game");
}

TEST_F(ScienceWindowFixture, ChoosingAnOpenTopicSetsItAndGivesTheColonyScreenBack) {
  g.AutoTurn = kTrue;
  // The stored number is the work still to do, and the status line shows what has been done: 500 -
  // 380 = 120, hence "Progress: 120/ 500".
  g.Technologies.Set(Tech::JetPropulsion, 380);
  QPointer<ScienceWindow> w = OpenForm5(g);
  ASSERT_TRUE(w);
  Select(*w, "Jet Propulsion");
  EXPECT_EQ(w->entryLabel_->text(), "Jet Propulsion");
  EXPECT_EQ(w->statusPanel_->Caption(), "Status: Uninvented;  Progress: 120/ 500");
  EXPECT_EQ(w->statusPanel_->CaptionColour(), QColor(255, 0, 0));
  EXPECT_GT(RedPixels(*w), 20);
  EXPECT_EQ(w->descriptionText_->toPlainText().toStdString(), TopicProposal(Tech::JetPropulsion));
  EXPECT_EQ(w->pictureShown_, 3);
  test::SaveGrab(w, "Form5_open_topic");
  // Opening the window this way does not start a wait, so the flag is set by hand to show that the
  // window clears it when it closes.
  g.ModalWait = kTrue;
  QTest::mouseClick(w->researchButton_, Qt::LeftButton);
  QCoreApplication::processEvents();
  EXPECT_EQ(g.Technologies.CurrentTopic, "Jet Propulsion");
  EXPECT_EQ(tg.player.Messages().back(), "message 1 picAdvisor1: You are now researching Jet Propulsion.");
  // With no event loop running, processEvents() leaves deferred deletions in the queue. They have
  // to be sent explicitly, or the QPointer would still be set on the next line.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // a closed window goes
  EXPECT_FALSE(w);  // unloaded
  EXPECT_EQ(g.ModalWait, kFalse);
  EXPECT_TRUE(colony->isEnabled());
  EXPECT_TRUE(timer->isActive());  // automatic turns are on
}

TEST_F(ScienceWindowFixture, CancelKeepsTheTopicAndLeavesTheTimerOffWithoutAutomaticTurns) {
  // SetUp started the timer, so finding it stopped at the end shows that the release goes by
  // AutoTurn and not by how the timer was before the window opened.
  g.AutoTurn = kFalse;
  g.Technologies.CurrentTopic = "Fuel Cell 2";
  QPointer<ScienceWindow> w = OpenForm5(g);
  ASSERT_TRUE(w);
  EXPECT_EQ(w->topicList_->currentItem()->text(), "Fuel Cell 2");  // the topic being researched
  EXPECT_EQ(w->pictureShown_, 11);
  QTest::mouseClick(w->cancelButton_, Qt::LeftButton);
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // a closed window goes
  EXPECT_FALSE(w);
  EXPECT_EQ(g.Technologies.CurrentTopic, "Fuel Cell 2");
  EXPECT_TRUE(colony->isEnabled());
  EXPECT_FALSE(timer->isActive());
  EXPECT_TRUE(tg.player.Messages().empty());
}

TEST_F(ScienceWindowFixture, ResearchedTopicsShowTheirTextsAndAnEntryOfNoCategoryKeepsThePicture) {
  // -1 marks a researched topic and a positive number the work left. Virus Cure with all of its
  // 1000 still to do therefore reads "Progress: 0/ 1000".
  g.Technologies.Set(Tech::AlienHistory, -1);
  g.Technologies.Set(Tech::VirusCure, 1000);
  g.Technologies.Set(Tech::LaserCannon1, -1);
  QPointer<ScienceWindow> w = OpenForm5(g);
  ASSERT_TRUE(w);
  Select(*w, "Laser Cannon 1");
  EXPECT_EQ(w->statusPanel_->Caption(), "Status: Invented");
  EXPECT_TRUE(w->descriptionText_->toPlainText().endsWith("Power: 1  Recharge: 1  Range: 200"));
  Select(*w, "Alien History");
  EXPECT_EQ(w->pictureShown_, 7);
  EXPECT_TRUE(w->descriptionText_->toPlainText().startsWith("We have been able to translate"));
  EXPECT_TRUE(w->descriptionText_->toPlainText().endsWith("to find out what the aliens were talking about."));
  test::SaveGrab(w, "Form5_alien_history");
  // The order of these selections matters: 7 was already showing for the entry before, so the same
  // number here, next to a new label and status line, means the picture stayed.
  Select(*w, "Virus Cure");
  EXPECT_EQ(w->pictureShown_, 7);
  EXPECT_EQ(w->entryLabel_->text(), "Virus Cure");
  EXPECT_EQ(w->statusPanel_->Caption(), "Status: Uninvented;  Progress: 0/ 1000");
  // No entry of a closed topic.
  EXPECT_FALSE(Entries(*w).contains("Laser Cannon 2"));
  EXPECT_FALSE(Entries(*w).contains("Win Game"));
}

TEST_F(ScienceWindowFixture, TheTurnWaitsForTheWindowThatListsWhatTheCompletionOpened) {
  g.StoryState.MetAASA = kTrue;
  OpenTopics(g);
  g.Technologies.CurrentTopic = "Laser Cannon 1";
  // One unit of work is left, so a single AdvanceResearch completes the topic and brings up the
  // window.
  g.Technologies.Set(Tech::LaserCannon1, 1);
  QStringList listed;
  bool heldDuringWait = false;
  tg.player.onOpenWindow = [&](Game& gg, WindowRequest name) { ui::OpenRegisteredWindow(gg, name); };
  // This plays the part of the player while AdvanceResearch waits. It returns early until the
  // window is visible, then picks a topic, which closes the window and ends the wait. Without it
  // nothing would clear ModalWait. Both hooks refer to locals of this test, so they must not run
  // after it.
  tg.player.onProcessEvents = [&](Game&) {
    QCoreApplication::processEvents();
    auto* w = qobject_cast<ScienceWindow*>(ui::FindWindow(WindowId::Science));
    if (!w || !w->isVisible()) return;
    // Read before the click below, since choosing closes the window and gives the colony screen
    // back.
    heldDuringWait = !colony->isEnabled() && !timer->isActive();
    listed = Entries(*w);
    Select(*w, "Ion Cannon 1");
    QTest::mouseClick(w->researchButton_, Qt::LeftButton);
  };
  AdvanceResearch(g);
  EXPECT_TRUE(listed.contains("Laser Cannon 2"));
  EXPECT_TRUE(listed.contains("Ion Cannon 1"));
  EXPECT_TRUE(heldDuringWait);
  EXPECT_EQ(g.Technologies.CurrentTopic, "Ion Cannon 1");
  EXPECT_EQ(g.ModalWait, kFalse);
  EXPECT_TRUE(colony->isEnabled());
  // The next turn researches the chosen topic.
  const Int32 before = g.Technologies.Get(Tech::IonCannon1);
  AdvanceResearch(g);
  EXPECT_LT(g.Technologies.Get(Tech::IonCannon1), before);
}

TEST_F(ScienceWindowFixture, WinGameShowsTheEndStartsTheCreditsProgramAndQuits) {
  // A stand-in closing-titles program that leaves a mark where it ran.
  const std::filesystem::path folder = g.programFolder;
  const std::filesystem::path mark = folder / "credits-ran";
  {
    std::ofstream s(folder / "Credits");
    // The script writes its working folder into the mark, so one file proves both that the program
    // was started and where it ran.
    s << "#!/bin/sh\necho \"$PWD\" > '" << mark.string() << "'\n";
  }
  // The block above has closed the stream by now. That matters because the script must be fully
  // written, and Linux refuses to execute a file that is still open for writing.
  std::filesystem::permissions(folder / "Credits", std::filesystem::perms::owner_all);
  g.Technologies.Set(Tech::HeavyTransports, -1);
  // With this flag the first message uses picYouWin1b; the test below leaves it unset and gets
  // picYouWin1a.
  g.StoryState.TerraformDone = kTrue;
  QPointer<ScienceWindow> w = OpenForm5(g);
  ASSERT_TRUE(w);
  ASSERT_EQ(Entries(*w).back(), "Win Game");
  Select(*w, "Win Game");
  EXPECT_EQ(w->statusPanel_->Caption(), "Status: N/A");
  EXPECT_EQ(w->statusPanel_->CaptionColour(), QColor(255, 0, 0));
  EXPECT_EQ(w->pictureShown_, 8);
  EXPECT_EQ(w->descriptionText_->toPlainText(), "This option will launch your Heavy Transports.");
  test::SaveGrab(w, "Form5_win_game");
  g.ModalWait = kTrue;
  QTest::mouseClick(w->researchButton_, Qt::LeftButton);
  QCoreApplication::processEvents();
  const auto m = tg.player.Messages();
  // ASSERT and not EXPECT, because the lines below index the three messages. There, rfind(text, 0)
  // == 0 means "starts with text".
  ASSERT_EQ(m.size(), 3u);
  EXPECT_EQ(m[0].rfind("message 2 picYouWin1b: You have finally built", 0), 0u);
  EXPECT_EQ(m[1].rfind("message 2 picYouWin2: ", 0), 0u);
  EXPECT_EQ(m[2], "message 0 picNada: Now quiting. . .");
  EXPECT_EQ(tg.player.log.back(), "end: forced");
  EXPECT_TRUE(g.Ending);
  EXPECT_EQ(g.TempVariant2.Text(), "Force Quit");
  EXPECT_EQ(g.Technologies.CurrentTopic, "");  // "Win Game" is never a topic
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // a closed window goes
  EXPECT_FALSE(w);
  EXPECT_EQ(g.ModalWait, kFalse);
  EXPECT_FALSE(colony->isEnabled());  // the program is ending: nothing is given back
  // The credits program is a process of its own and may finish after the click has returned, so
  // the mark is polled every 20 ms for at most 5 seconds.
  QElapsedTimer t;
  t.start();
  while (!std::filesystem::exists(mark) && t.elapsed() < 5000) QTest::qWait(20);
  ASSERT_TRUE(std::filesystem::exists(mark));
  std::ifstream in(mark);
  std::string ranIn;
  std::getline(in, ranIn);
  // Both paths are resolved first, since the shell may report the same folder through a symbolic
  // link.
  EXPECT_EQ(std::filesystem::canonical(ranIn), std::filesystem::canonical(folder));
}

// No Credits file is written here, so there is no program to start, yet the game must still set
// Ending and unload the window.
TEST_F(ScienceWindowFixture, WinGameWithoutACreditsProgramStillEnds) {
  g.Technologies.Set(Tech::HeavyTransports, -1);
  QPointer<ScienceWindow> w = OpenForm5(g);
  ASSERT_TRUE(w);
  Select(*w, "Win Game");
  QTest::mouseClick(w->researchButton_, Qt::LeftButton);
  QCoreApplication::processEvents();
  EXPECT_EQ(tg.player.Messages().at(0).rfind("message 2 picYouWin1a: ", 0), 0u);
  EXPECT_TRUE(g.Ending);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // a closed window goes
  EXPECT_FALSE(w);
}

}  // namespace
}  // namespace kv
