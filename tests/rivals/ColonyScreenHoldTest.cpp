// A raid holds the colony screen through the program's player interface: the
// screen disabled with its auto-turn timer off, and given back afterwards.
#include <gtest/gtest.h>

#include <QTimer>
#include <QWidget>

#include "common/ScriptedPlayer.h"
#include "common/StandInColonyScreen.h"
#include "player/Interaction.h"
#include "ui/ColonyLink.h"
#include "ui/QtPlayer.h"

namespace kv {
namespace {

TEST(ColonyScreenHold, ARaidDisablesTheScreenAndItsTimerAndGivesThemBack) {
  test::TestGame tg;
  Game& g = tg.g;
  ui::QtPlayer player(g);
  g.ui = &player;
  test::StandInColonyScreen form1;
  auto* timer = new QTimer(&form1);
  timer->setObjectName("Timer1");
  timer->setInterval(800);
  form1.show();
  timer->start();

  DisableColonyScreen(g);
  EXPECT_FALSE(form1.isEnabled());
  EXPECT_FALSE(timer->isActive());

  g.AutoTurn = kFalse;
  EnableColonyScreen(g);
  EXPECT_TRUE(form1.isEnabled());
  EXPECT_FALSE(timer->isActive());  // automatic turns off: the timer stays off

  DisableColonyScreen(g);
  g.AutoTurn = kTrue;
  EnableColonyScreen(g);
  EXPECT_TRUE(form1.isEnabled());
  EXPECT_TRUE(timer->isActive());
  g.ui = &tg.player;
}

// No colony screen yet (the start-up): the hold and its
// release leave every other window as it was, through the player interface
// and without one.
TEST(ColonyScreenHold, WithoutAColonyScreenNoOtherWindowIsHeld) {
  test::TestGame tg;
  Game& g = tg.g;
  ui::QtPlayer player(g);
  g.ui = &player;
  QWidget other;
  other.setObjectName("Form5");
  other.show();
  ASSERT_EQ(ui::ColonyScreen(), nullptr);
  for (PlayerInterface* through : {static_cast<PlayerInterface*>(&player), static_cast<PlayerInterface*>(nullptr)}) {
    g.ui = through;
    const char* how = through ? "through the player" : "without a player";
    DisableColonyScreen(g);
    EXPECT_TRUE(other.isEnabled()) << how;
    EnableColonyScreen(g);
    EXPECT_TRUE(other.isEnabled()) << how;
    EXPECT_TRUE(other.isVisible()) << how;
  }
  EXPECT_EQ(ui::ColonyScreen(), nullptr);
  g.ui = &tg.player;
}

}  // namespace
}  // namespace kv
