// The game asked to end by the system (SIGTERM, SIGINT, SIGHUP) wherever it
// waits: in a turn that waits for a window, in a modal advisor box, and again
// while the end already runs. The signal goes through the game's own end: no
// question, no farewell, the songs' clean-up, every window gone.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <csignal>

#include "common/Windows.h"
#include "colony/ui/ColonyForm.h"
#include "common/ScriptedPlayer.h"
#include "common/TestNames.h"
#include "player/Interaction.h"
#include "program/Reminders.h"
#include "ui/EndOnSignal.h"
#include "ui/QtPlayer.h"
#include "ui/Registry.h"

namespace kv {
namespace {

class EndOnSignal : public ::testing::Test {
 protected:
  void SetUp() override {
    g.ui = &qt;
    InitGameState(g);
    WriteReminderFlag(g, kReminderColonyScreen, 1);
    ASSERT_TRUE(ui::OpenRegisteredWindow(g, WindowId::ColonyScreen));
    form = ui::TheColonyScreen();
    ASSERT_NE(form, nullptr);
    qt.exitProgram = [this] { ++exits; };
    ui::EndGameOnSignals(g);
  }
  void TearDown() override {
    ui::EndOnSignals(nullptr);
    delete form;
    g.ui = nullptr;
  }
  // Every 20 ms: once `ready` holds, raise the signals (once).
  void RaiseWhen(std::function<bool()> ready, std::vector<int> sigs) {
    QObject::connect(&watcher, &QTimer::timeout, [this, ready, sigs] {
      if (raised || !ready()) return;
      raised = true;
      for (int sig : sigs) std::raise(sig);
    });
    watcher.start(20);
  }
  static bool Visible(const char* name) {
    for (QWidget* w : kv::test::Windows())
      if (w->objectName() == name && w->isVisible()) return true;
    return false;
  }

  test::TestGame tg;
  Game& g = tg.g;
  ui::QtPlayer qt{g};
  ui::ColonyForm* form = nullptr;
  int exits = 0;
  bool raised = false;
  QTimer watcher;
};

// The first turn opens the Science window and waits for it to close.
class EndOnSignalInATurn : public EndOnSignal, public ::testing::WithParamInterface<int> {};

TEST_P(EndOnSignalInATurn, EndsTheTurnThatWaitsForAWindow) {
  RaiseWhen(
      [] {
        // The turn's advisor boxes before it are clicked away.
        if (QWidget* m = ui::ModalWindow()) m->close();
        return Visible("Form5");
      },
      {GetParam()});
  QTest::mouseClick(form->oneTurnButton_, Qt::LeftButton);  // returns once the turn has stopped
  EXPECT_TRUE(raised);
  EXPECT_EQ(exits, 1);
  EXPECT_TRUE(g.Ending);
  EXPECT_FALSE(Visible("Form5"));
  EXPECT_FALSE(form->isVisible());
  EXPECT_FALSE(Visible("Form22")) << "no farewell box";
}

INSTANTIATE_TEST_SUITE_P(Signals, EndOnSignalInATurn, ::testing::ValuesIn(ui::kEndSignals),
                         [](const auto& p) { return test::SignalName(p.param); });

// A modal advisor box is open; a second signal comes while the end runs.
TEST_F(EndOnSignal, EndsFromAModalBoxAndOnlyOnce) {
  RaiseWhen([] { return ui::ModalWindow() != nullptr; }, {SIGTERM, SIGINT});
  EXPECT_THROW(ShowMessage(g, 0, "A message the player is reading."), GameEnded);
  EXPECT_TRUE(raised);
  EXPECT_EQ(exits, 1);
  EXPECT_TRUE(g.Ending);
  EXPECT_EQ(ui::ModalWindow(), nullptr);
  QCoreApplication::processEvents();  // the second signal's byte: nothing more happens
  EXPECT_EQ(exits, 1);
}

// The quit question is up: the signal ends the game without an answer.
TEST_F(EndOnSignal, EndsWhileTheQuitQuestionIsAsked) {
  RaiseWhen([] { return ui::ModalWindow() != nullptr; }, {SIGHUP});
  EXPECT_THROW(UnloadColonyScreen(g), GameEnded);
  EXPECT_TRUE(raised);
  EXPECT_EQ(exits, 1);
  EXPECT_EQ(ui::ModalWindow(), nullptr);
}

// The end already runs and shows the farewell box (a forced quit after
// defeat): the signal closes it and the program ends once.
TEST_F(EndOnSignal, EndsOnceWhileTheFarewellBoxIsUp) {
  RaiseWhen([] { return Visible("Form22"); }, {SIGTERM});
  g.SkipFarewell = kFalse;
  EXPECT_THROW(ForceQuit(g), GameEnded);
  EXPECT_TRUE(raised);
  EXPECT_EQ(exits, 1);
  EXPECT_FALSE(Visible("Form22"));
}

}  // namespace
}  // namespace kv
