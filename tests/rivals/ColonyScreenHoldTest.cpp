// A raid holds the colony screen through the program's player interface: the
// screen disabled with its auto-turn timer off, and given back afterwards.
#include <gtest/gtest.h>

#include <QTimer>
#include <QWidget>

#include "common/ScriptedPlayer.h"
#include "common/StandInColonyScreen.h"
#include "player/Interaction.h"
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

TEST(ColonyScreenHold, WithoutAColonyScreenNothingHappens) {
  test::TestGame tg;
  Game& g = tg.g;
  ui::QtPlayer player(g);
  g.ui = &player;
  DisableColonyScreen(g);
  EnableColonyScreen(g);
  g.ui = nullptr;
  DisableColonyScreen(g);
  EnableColonyScreen(g);
  SUCCEED();
}

}  // namespace
}  // namespace kv
