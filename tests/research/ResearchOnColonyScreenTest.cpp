// The Science window with the real colony screen: opened by its " &Research"
// button, and by a turn whose topic completes, which goes on once a new topic
// has been chosen.
#include <gtest/gtest.h>

#include <QApplication>
#include <algorithm>
#include <QListWidget>
#include <QTest>

#include "common/Windows.h"
#include "colony/ui/ColonyForm.h"
#include "common/ScriptedPlayer.h"
#include "research/Research.h"
#include "research/ui/ScienceWindow.h"
#include "ui/AniButton.h"
#include "ui/ColonyLink.h"
#include "ui/Registry.h"

namespace kv {
namespace {

struct ColonyScience : ::testing::Test {
  test::TestGame tg;
  Game& g = tg.g;
  ui::ColonyForm* form = nullptr;
  std::string choose;           // the entry the player picks in the Science window
  int windowsSeen = 0;
  bool screenHeldMeanwhile = true;

  void SetUp() override {
    g.SoundEffectsOn = 0;
    InitGameState(g);
    form = new ui::ColonyForm(g);
    form->Load();
    tg.player.onOpenWindow = [](Game& gg, WindowRequest name) { ui::OpenRegisteredWindow(gg, name); };
    tg.player.onProcessEvents = [this](Game&) {
      QCoreApplication::processEvents();
      auto* w = qobject_cast<ui::ScienceWindow*>(ui::FindWindow(WindowId::Science));
      if (!w || !w->isVisible()) return;
      ++windowsSeen;
      screenHeldMeanwhile = screenHeldMeanwhile && !form->isEnabled();
      Pick(*w, choose);
    };
    tg.player.log.clear();
  }
  void TearDown() override {
    for (QWidget* w : kv::test::Windows())
      if (w->objectName() == "Form5") w->close();
    g.Ending = true;
    delete form;
    QCoreApplication::processEvents();
  }
  static void Pick(ui::ScienceWindow& w, const std::string& entry) {
    const auto found = w.topicList_->findItems(QString::fromStdString(entry), Qt::MatchExactly);
    ASSERT_FALSE(found.isEmpty()) << entry;
    w.topicList_->setCurrentItem(found.front());
    QTest::mouseClick(w.researchButton_, Qt::LeftButton);
  }
};

TEST_F(ColonyScience, TheResearchButtonOpensTheWindowAndChoosingGivesTheScreenBack) {
  QTest::mouseClick(form->researchButton_, Qt::LeftButton);
  QCoreApplication::processEvents();
  auto* w = qobject_cast<ui::ScienceWindow*>(ui::FindWindow(WindowId::Science));
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  EXPECT_FALSE(form->isEnabled());
  EXPECT_EQ(g.ModalWait, kFalse);  // the button does not wait
  Pick(*w, "Fuel Cell 2");
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // a closed window goes
  EXPECT_EQ(ui::FindWindow(WindowId::Science), nullptr);
  EXPECT_TRUE(form->isEnabled());
  EXPECT_EQ(g.Technologies.CurrentTopic, "Fuel Cell 2");
}

TEST_F(ColonyScience, ATurnWhoseTopicCompletesWaitsForTheChoiceAndThenGoesOn) {
  g.TurnNumber = 9;
  g.Technologies.CurrentTopic = "Jet Propulsion";
  g.Technologies.Set(Tech::JetPropulsion, 1);
  choose = "Chemical Propulsions 2";  // opened by the completion in the same turn
  ASSERT_TRUE(form->TakeTurn(TurnForm::Button));
  EXPECT_EQ(windowsSeen, 1);
  EXPECT_TRUE(screenHeldMeanwhile);
  EXPECT_EQ(g.TurnNumber, 10);
  EXPECT_EQ(g.Technologies.Get(Tech::JetPropulsion), -1);
  EXPECT_EQ(g.Technologies.CurrentTopic, "Chemical Propulsions 2");
  EXPECT_EQ(g.ModalWait, kFalse);
  EXPECT_TRUE(form->isEnabled());
  // The rest of the turn ran after the window: the panel and the map were drawn again.
  const auto& log = tg.player.log;
  const auto opened = std::find(log.begin(), log.end(), "window: Form5");
  ASSERT_NE(opened, log.end());
  EXPECT_NE(std::find(opened, log.end(), "refresh: ResourcePanel"), log.end());
  EXPECT_EQ(std::find(log.begin(), log.end(), "end"), log.end());  // the program goes on
  EXPECT_FALSE(g.Ending);
  // The next turn researches the chosen topic and opens nothing.
  const Int32 before = g.Technologies.Get(Tech::ChemicalPropulsions2);
  ASSERT_TRUE(form->TakeTurn(TurnForm::Button));
  EXPECT_LT(g.Technologies.Get(Tech::ChemicalPropulsions2), before);
  EXPECT_EQ(windowsSeen, 1);
}

}  // namespace
}  // namespace kv
