// The colony screen with the program's own player interface: opened by name as
// the main menu opens it, drawn through the player's hooks, ended through them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>

#include "common/Windows.h"
#include "colony/ui/ColonyForm.h"
#include "common/ScriptedPlayer.h"
#include "player/Interaction.h"
#include "program/Reminders.h"
#include "ui/QtPlayer.h"
#include "ui/Registry.h"

namespace kv {
namespace {

TEST(ColonyFormProgram, OpenedByNameItDrawsAndEndsThroughTheProgramsPlayer) {
  test::TestGame tg;
  Game& g = tg.g;
  ui::QtPlayer qt(g);
  g.ui = &qt;
  InitGameState(g);
  WriteReminderFlag(g, kReminderColonyScreen, 1);  // the tour was turned off
  // Any box a turn step shows is clicked away.
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, [] {
    if (QWidget* m = ui::ModalWindow()) m->close();
    // The first turn's Science window is not modal; the turn waits for it.
    for (QWidget* w : kv::test::Windows())
      if (w->objectName() == "Form5" && w->isVisible()) w->close();
  });
  closer.start(20);

  ASSERT_TRUE(ui::OpenRegisteredWindow(g, WindowId::ColonyScreen));
  ui::ColonyForm* form = ui::TheColonyScreen();
  ASSERT_NE(form, nullptr);
  int exits = 0;
  qt.exitProgram = [&] { ++exits; };
  EXPECT_EQ(form->colonyLabel_->text(), "Colony: Plymouth");
  ASSERT_TRUE(ui::OpenRegisteredWindow(g, WindowId::ColonyScreen));  // loaded once per run
  EXPECT_EQ(ui::TheColonyScreen(), form);
  EXPECT_EQ(g.ColonyUpper, 1);

  QTest::mouseClick(form->oneTurnButton_, Qt::LeftButton);
  EXPECT_EQ(g.TurnNumber, 1);
  EXPECT_EQ(form->turnLabel_->text(), "Turn: 1");  // through the player's hook

  // A rule's change shows once the rule asks for the panel.
  g.Colonies[0].Ore = 321;
  RefreshScreen(g, ScreenPart::ResourcePanel);
  EXPECT_EQ(form->values_[ui::ColonyForm::Ore]->text(), "321");

  g.TempVariant2 = std::string(Marker::ForceQuit);
  g.SkipFarewell = kTrue;
  EXPECT_THROW(UnloadColonyScreen(g), GameEnded);
  EXPECT_EQ(exits, 1);
  EXPECT_TRUE(g.Ending);
  delete form;
  g.ui = nullptr;
}

}  // namespace
}  // namespace kv
