// The end of the program, one way with a colony screen and before there is
// one; and the colony screen reached by the player interface through its link.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QTimer>
#include <memory>
#include <string>
#include <vector>

#include <QLabel>

#include "ui/AniButton.h"
#include "ui/QuestionBox.h"
#include "common/Windows.h"
#include "common/ScriptedPlayer.h"
#include "common/StandInColonyScreen.h"
#include "player/Interaction.h"
#include "ui/QtPlayer.h"

namespace kv {
namespace {

// A stand-in colony screen that notes what the player interface hands it.
struct NotingColonyScreen : test::StandInColonyScreen {
  std::vector<std::string> noted;
  void Refresh(ScreenPart p) override { noted.push_back("refresh " + std::to_string(static_cast<int>(p))); }
  void DrawColonyMap(int i) override { noted.push_back("map " + std::to_string(i)); }
};

struct EndFixture : ::testing::Test {
  test::TestGame tg;
  Game& g = tg.g;
  ui::QtPlayer qt{g};
  int exits = 0;
  void SetUp() override {
    InitGameState(g);
    g.ui = &qt;
    qt.exitProgram = [this] { ++exits; };
  }
  void TearDown() override { g.ui = nullptr; }
};

TEST_F(EndFixture, TheQuestionThenTheEndWithOrWithoutAColonyScreen) {
  for (const bool withScreen : {false, true}) {
    SCOPED_TRACE(withScreen ? "with a colony screen" : "before there is one");
    g.Ending = false;
    g.SkipFarewell = kTrue;
    g.TempVariant2 = std::string();
    exits = 0;
    std::unique_ptr<NotingColonyScreen> screen;
    QTimer* timer = nullptr;
    if (withScreen) {
      screen = std::make_unique<NotingColonyScreen>();
      timer = new QTimer(screen.get());
      timer->setObjectName("Timer1");
      timer->start(100000);
      screen->show();
    }
    std::string asked;
    for (const bool yes : {false, true}) {
      QTimer poll;
      QObject::connect(&poll, &QTimer::timeout, [&asked, yes] {
        auto* box = qobject_cast<ui::QuestionBox*>(ui::ModalWindow());
        if (!box) return;
        asked = box->lblText_->text().toStdString();
        box->buttons_[yes ? 0 : 1]->click();
      });
      poll.start(10);
      asked.clear();
      const bool ended = qt.EndProgram();
      EXPECT_EQ(asked, "Are you sure you want to quit?");
      EXPECT_EQ(ended, yes);
      EXPECT_EQ(g.Ending, yes);
      EXPECT_EQ(exits, yes ? 1 : 0);
      if (screen) {
        EXPECT_EQ(timer->isActive(), !yes);  // its automatic turns stop only for the end
        EXPECT_EQ(screen->isVisible(), !yes);
      }
    }
    // Ended once: a second end asks nothing and does not exit again.
    asked.clear();
    EXPECT_TRUE(qt.EndProgram());
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(exits, 1);
  }
}

TEST_F(EndFixture, AForcedEndAsksNothing) {
  g.TempVariant2 = std::string(Marker::ForceQuit);
  g.SkipFarewell = kTrue;
  EXPECT_TRUE(qt.EndProgram());
  EXPECT_TRUE(g.Ending);
  EXPECT_EQ(exits, 1);
}

TEST_F(EndFixture, ThePlayerInterfaceDrawsOnTheColonyScreenThroughItsLink) {
  RefreshScreen(g, ScreenPart::ResourcePanel);  // no colony screen: nothing to draw on
  NotingColonyScreen screen;
  RefreshScreen(g, ScreenPart::ResourcePanel);
  g.ui->DrawColonyMap(1);
  EXPECT_EQ(screen.noted, (std::vector<std::string>{
                              "refresh " + std::to_string(static_cast<int>(ScreenPart::ResourcePanel)), "map 1"}));
}

}  // namespace
}  // namespace kv
