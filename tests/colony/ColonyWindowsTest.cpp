// The colony windows offscreen: Build dialog, Building Information,
// Government, Manufacture and Base Information, played through their controls.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <QTimer>

#include "common/Windows.h"
#include "colony/Building.h"
#include "colony/ColonyReport.h"
#include "colony/ui/BaseInfoWindow.h"
#include "colony/ui/BuildDialog.h"
#include "colony/ui/BuildingInfoWindow.h"
#include "colony/ui/GovernmentWindow.h"
#include "colony/ui/ManufactureWindow.h"
#include "common/Grab.h"
#include "common/ScriptedPlayer.h"
#include "game/FirstWorld.h"
#include "program/Reminders.h"
#include "ui/AniButton.h"
#include "ui/ColonyLink.h"
#include "ui/Threed.h"

namespace kv {
namespace {


// Plays the colony windows through their own widgets and then checks the Game fields and texts
// they change. SetUp starts a new game, lays a small known colony into the first slot and names a
// bare widget Form1, whose enabled flag shows whether a window has released the main form. The
// Build dialog blocks while it runs, so its clicks are queued with WhenShown beforehand; the other
// windows return a pointer and are driven directly. Messages and further windows are read back
// from the scripted player's log. TearDown delivers the events still pending before the game and
// Form1 are destroyed.
struct ColonyWindows : ::testing::Test {
  test::TestGame tg;
  Game& g = tg.g;
  QWidget form1;
  void SetUp() override {
    InitGameState(g);
    g.BackdropsOn = kTrue;
    Colony& c = g.Colonies[0];
    // Tile 3 and tiles 20 to 39, where tests build, stay bare ground; 16 to 18 hold the buildings
    // that other tests select by index.
    c.Tiles.fill(Tile::Ground2);
    c.Tiles[16] = Tile::ControlCenter;
    c.Tiles[17] = Tile::Factory;
    c.Tiles[18] = Tile::Habitat;
    c.Ore = c.Power = c.Air = c.Food = 60;
    c.People = 100;
    form1.setObjectName("Form1");
  }
  // What the windows left posted (a reminder after a painting, their own
  // deletion) happens while this test's game still lives.
  void TearDown() override {
    QCoreApplication::sendPostedEvents();
    // A plain sendPostedEvents leaves deferred deletions queued when no event loop is running, so
    // they are asked for by type. They go second, after the other posted events have reached
    // windows that still exist.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // Runs `act` once the modal dialog of the given object name is up.
  void WhenShown(const char* name, std::function<void(QWidget*)> act) {
    // The zero timer fires only once an event loop runs, which here is the dialog's own, so call
    // this before the blocking call. `act` has to end the dialog or that call does not return.
    // `name` is held as a bare pointer, so pass a string literal.
    QTimer::singleShot(0, [name, act] {
      for (QWidget* w : kv::test::Windows())
        if (w->objectName() == name && w->isVisible()) return act(w);
      ADD_FAILURE() << name << " not shown";
    });
  }
};

TEST_F(ColonyWindows, BuildDialogBuildsTheSelectedKind) {
  g.SelectedTile = 3;
  g.BuildMode = kTrue;
  // Disabled by hand so that the check after the dialog proves a change and not just the widget's
  // default state.
  form1.setEnabled(false);
  WhenShown("Form4", [](QWidget* w) {
    auto* d = static_cast<ui::BuildDialog*>(w);
    // Nothing has been selected yet: the dialog opens with its first row's figures already on the
    // labels.
    EXPECT_EQ(d->buildingList_->item(0)->text(), "Habitat");
    EXPECT_EQ(d->oreLabel_->text(), "Ore: 20");
    // findItems yields an item while setCurrentRow wants an index, so the item's own list is asked
    // for its row. Changing the row is what updates the name and ore labels checked next.
    d->buildingList_->setCurrentRow(d->buildingList_->findItems("Mine", Qt::MatchExactly).first()->listWidget()->row(
        d->buildingList_->findItems("Mine", Qt::MatchExactly).first()));
    EXPECT_EQ(d->nameLabel_->text(), "Mine");
    EXPECT_EQ(d->oreLabel_->text(), "Ore: 25");
    test::SaveGrab(d, "Form4_mine");
    QTest::mouseClick(d->buildButton_, Qt::LeftButton);
  });
  EXPECT_TRUE(ui::RunBuildDialog(g));
  EXPECT_EQ(g.Colonies[0].Tiles[3], Tile::Mine);
  // 60 ore from SetUp less the Mine's 25.
  EXPECT_EQ(g.Colonies[0].Ore, 35);
  EXPECT_EQ(g.BuildMode, 0);
  EXPECT_TRUE(form1.isEnabled());
  EXPECT_NE(std::find(tg.player.log.begin(), tg.player.log.end(), "refresh: ColonyMap"), tg.player.log.end());
}

TEST_F(ColonyWindows, BuildDialogRefusesAndStaysOpen) {
  g.SelectedTile = 3;
  // One more than the 20 ore shown for the first row, and still refused: merely covering the
  // listed price is not enough.
  g.Colonies[0].Ore = 21;
  WhenShown("Form4", [this](QWidget* w) {
    auto* d = static_cast<ui::BuildDialog*>(w);
    QTest::mouseClick(d->buildButton_, Qt::LeftButton);
    // The refusal goes to the scripted player and leaves the dialog running, so Cancel is needed
    // to end it and make RunBuildDialog return false.
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(tg.player.Messages().back(),
              "message 0 picNada: You have insuffencient resources to build this building.");
    QTest::mouseClick(d->cancelButton_, Qt::LeftButton);  // Cancel
  });
  EXPECT_FALSE(ui::RunBuildDialog(g));
  EXPECT_EQ(g.Colonies[0].Tiles[3], Tile::Ground2);
  EXPECT_EQ(g.Colonies[0].Ore, 21);
}

TEST_F(ColonyWindows, BuildingInformationShowsTheTile) {
  g.SelectedTile = 18;
  g.MonetaryGovernment = kTrue;
  auto* w = ui::ShowBuildingInfo(g);
  EXPECT_EQ(w->nameLabel_->text(), "Building: Habitat");
  EXPECT_EQ(w->maintenanceLabel_->text(), "Maintenance: 1 Ore, 1 Power, 1 Air 2 MU");
  test::SaveGrab(w, "Form16");
  // Disabled only now, so that the Done click alone accounts for it being enabled again.
  form1.setEnabled(false);
  QTest::mouseClick(w->doneButton_, Qt::LeftButton);
  EXPECT_TRUE(form1.isEnabled());
}

TEST_F(ColonyWindows, GovernmentPoliciesTakeEffectOnClose) {
  // The first turn past the education limit and well short of the anti-crime one, so one box is
  // open and the other closed.
  g.TurnNumber = 101;
  g.Technologies.Set(Tech::Commercialization, -1);
  auto* w = ui::OpenGovernment(g);
  EXPECT_FALSE(form1.isEnabled());
  EXPECT_TRUE(w->boxes_[1]->isEnabled());   // education after turn 100
  EXPECT_FALSE(w->boxes_[2]->isEnabled());  // anti-crime after turn 300
  EXPECT_FALSE(w->meetButton_->isEnabled());  // "None" listed: no Meet
  EXPECT_EQ(w->partyList_->item(0)->text(), "None");
  test::SaveGrab(w, "Form2");
  w->boxes_[0]->setChecked(true);
  w->boxes_[1]->setChecked(true);
  w->boxes_[5]->setChecked(true);
  QTest::mouseClick(w->doneButton_, Qt::LeftButton);
  EXPECT_EQ(g.Colonies[0].ReproductionAllowed, kTrue);
  EXPECT_EQ(g.EducationCampaign, kTrue);
  EXPECT_EQ(g.MonetaryGovernment, kTrue);
  ASSERT_EQ(tg.player.Messages().size(), 1u);  // the commercialization message, once
  EXPECT_TRUE(form1.isEnabled());
  // Switching the money economy off clears the money.
  g.Money = 500;
  w = ui::OpenGovernment(g);
  w->boxes_[5]->setChecked(false);
  // Closed without Done this time: the policies are applied on this path too.
  w->close();
  EXPECT_EQ(g.MonetaryGovernment, 0);
  EXPECT_EQ(g.Money, 0);
  // Still the single message from switching commercialization on; switching it off adds none.
  EXPECT_EQ(tg.player.Messages().size(), 1u);
}

TEST_F(ColonyWindows, GovernmentMeetsAKnownAgency) {
  g.AASAColonies.resize(2);
  // The upper bound is the index of the last entry, hence 1 for two entries. Only entry 0 is
  // marked as existing.
  g.AASAColonyUpper = 1;
  g.AASAColonies[0].Exists = kTrue;
  g.AASARelation = "Never Met";
  g.ProbeKnowledge.ProbeCount[*ProbeCountIndex("Delos")] = 1;
  auto* w = ui::OpenGovernment(g);
  ASSERT_EQ(w->partyList_->item(0)->text(), "AASA");
  QTest::mouseClick(w->meetButton_, Qt::LeftButton);
  EXPECT_EQ(g.AASARelation, "War Passive");
  EXPECT_EQ(g.StoryState.MetAASA, kTrue);
  EXPECT_EQ(g.CurrentTalk.Agency, "AASA");
  // The talk window is recorded by the scripted player as a log line, and it must be the latest
  // window asked for.
  EXPECT_EQ(tg.player.Lines("window").back(), "window: Form15");
  w->close();
}

TEST_F(ColonyWindows, ManufactureSelectsAndCancelsProjects) {
  g.SelectedTile = 17;
  g.Technologies.Set(Tech::Escort, -1);
  auto* w = ui::OpenManufacture(g);
  QStringList items;
  for (int i = 0; i < w->projectList_->count(); ++i) items << w->projectList_->item(i)->text();
  EXPECT_EQ(items, (QStringList{"Luxury", "Probe", "Transport", "Escort"}));
  EXPECT_EQ(w->currentProjectLabel_->text(), "Current Project: [None]");
  test::SaveGrab(w, "Form3");
  w->projectList_->setCurrentRow(1);
  QTest::mouseClick(w->selectButton_, Qt::LeftButton);
  // The project is stored under the factory's tile index, which is how the reopened window finds
  // it again.
  EXPECT_EQ(g.Colonies[0].Products[17], "Probe");
  w = ui::OpenManufacture(g);
  EXPECT_EQ(w->currentProjectLabel_->text(), "Current Project: Probe");
  EXPECT_EQ(w->projectList_->currentItem()->text(), "Probe");
  QTest::mouseClick(w->cancelProjectButton_, Qt::LeftButton);
  EXPECT_EQ(g.Colonies[0].Products[17], "");
}

// The factories reminder is looked at on the window's first painting in a
// run only, even while the player leaves it on.
TEST_F(ColonyWindows, ManufactureShowsTheFactoriesReminderOnceARun) {
  g.SelectedTile = 17;
  for (int opening = 0; opening < 2; ++opening) {
    auto* w = ui::OpenManufacture(g);
    // repaint paints at once instead of waiting for the event loop, so the reminder is already
    // posted when processEvents runs.
    w->repaint();
    QApplication::processEvents();  // the reminder comes after the painting
    w->close();
    QApplication::processEvents();
  }
  EXPECT_EQ(tg.player.Lines("window: Form9").size(), 1u);
  EXPECT_EQ(g.MessageKind, kReminderFactories);
}

TEST_F(ColonyWindows, BaseInformationReport) {
  Colony& c = g.Colonies[0];
  c.People = 80;
  c.Happiness = 94;
  c.FoodSurplus = 3;
  c.Food = 45;
  c.Countdown[18] = 2;  // under construction: a job, not a counted Habitat
  auto* w = ui::OpenBaseInfo(g);
  EXPECT_EQ(w->L("Label5")->text(), "Food: 45 (3 Surplus)");
  // Jobs come from the control center, the factory and the unfinished tile 18; the other 68 of the
  // 80 people are unemployed.
  EXPECT_EQ(w->L("Label2")->text(), "Employed: 12");
  EXPECT_EQ(w->L("Label3")->text(), "Unemployed: 68");
  EXPECT_EQ(w->L("Label37")->text(), "Crime: Low");
  EXPECT_EQ(w->L("Label14")->text(), "Habitats: 0");
  EXPECT_EQ(w->L("Label20")->text(), "Factories: 1");
  EXPECT_EQ(w->L("Label9")->text(), "Probes: 2");
  EXPECT_EQ(w->L("Label36")->text(), "Sector: Central");
  // isVisibleTo asks whether the label itself is hidden, whatever the state of the window around
  // it.
  EXPECT_FALSE(w->L("Label38")->isVisibleTo(w));
  test::SaveGrab(w, "Form6");
  w->close();
  EXPECT_TRUE(form1.isEnabled());
}

TEST(CrimeLevels, FollowMorale) {
  struct Row { Int16 h; const char* text; };
  // The rows sit on both sides of each band edge: 95 is None, 75 to 94 Low, 45 to 74 Medium, 20 to
  // 44 High, 0 to 19 Out of Control. Negative morale gives the bare caption.
  const Row rows[] = {{95, "Crime: None"}, {94, "Crime: Low"}, {75, "Crime: Low"}, {74, "Crime: Medium"},
                      {45, "Crime: Medium"}, {44, "Crime: High"}, {20, "Crime: High"},
                      {19, "Crime: Out of Control"}, {0, "Crime: Out of Control"}, {-3, "Crime:"}};
  for (const auto& r : rows) EXPECT_EQ(CrimeText(r.h), r.text) << r.h;
}

}  // namespace
}  // namespace kv

#include "colony/Founding.h"
#include "game/Turn.h"

namespace kv {
namespace {

// Two games alike but for one Government box, played five turns: the box
// shows in the next economy step's figures.
struct PolicyEffects : ::testing::Test {
  // Every Run builds its game from the same argument and setup, so subtracting the base run's
  // figures leaves only the effect of the chosen box.
  struct Run {
    test::TestGame tg{99};
    Run() {
      Game& g = tg.g;
      InitGameState(g);
      BuildFirstWorld(g);
      Colony& c = g.Colonies[0];
      for (int i = 0; i < 12; ++i) c.Tiles[i] = Tile::StorageBay;  // room above the stocks, and a large colony
      for (int i = 40; i < 44; ++i) c.Tiles[i] = Tile::Habitat;
      // These stocks must stay under the storage cap: a clipped stock would read the same in both
      // runs and hide a difference of 5.
      c.Ore = c.Power = c.Air = c.Food = 1000;
      g.TurnNumber = 301;  // every campaign can be chosen
      g.StoryState.BoredomWarned = kTrue;
      g.Technologies.Set(Tech::MedicalCenter, -1);
      // Starting the count at zero makes the five turns in Played contain one economy step.
      g.FiveTurnCounter = 0;
    }
    // A box of -1 ticks nothing but still opens and closes the window, so the base run takes the
    // same path. The colony is returned by value because callers use a temporary Run that is gone
    // after the statement.
    Colony Played(int box) {
      QWidget form1;
      form1.setObjectName("Form1");
      auto* w = ui::OpenGovernment(tg.g);
      if (box >= 0) w->boxes_[box]->setChecked(true);
      QTest::mouseClick(w->doneButton_, Qt::LeftButton);
      for (int t = 0; t < 5; ++t) RunTurn(tg.g, TurnForm::Button);
      return tg.g.Colonies[0];
    }
  };
};

// The Policy value doubles as the index of the box and of its caption. Each campaign takes 5 units
// from two stocks: with Education, power and food end 5 below the base run and ore and air match
// it.
TEST_F(PolicyEffects, EachCampaignShowsInTheNextEconomyStep) {
  const Colony base = Run().Played(-1);
  struct Case {
    Policy box;
    int ore, power, air, food;
  };
  const Case cases[] = {{Policy::Education, 0, -5, 0, -5},
                        {Policy::AntiCrime, -5, 0, -5, 0},
                        {Policy::BloodDrive, 0, 0, -5, -5},
                        {Policy::Celebration, -5, -5, 0, 0}};
  for (const auto& k : cases) {
    SCOPED_TRACE(std::string(kPolicyCaptions[static_cast<int>(k.box)]));
    const Colony c = Run().Played(static_cast<int>(k.box));
    EXPECT_EQ(c.Ore - base.Ore, k.ore);
    EXPECT_EQ(c.Power - base.Power, k.power);
    EXPECT_EQ(c.Air - base.Air, k.air);
    EXPECT_EQ(c.Food - base.Food, k.food);
  }
  // Reproduction allowed: the colony grows by its growth band instead of
  // losing morale.
  const Colony grown = Run().Played(static_cast<int>(Policy::Reproduction));
  EXPECT_GT(grown.Happiness, base.Happiness);
}

TEST_F(ColonyWindows, ManufactureTakesEveryOfferedProject) {
  g.SelectedTile = 17;
  for (int t : {Tech::Escort, Tech::Carrier, Tech::StealthFighter, Tech::Dreadnought, Tech::Terraformation})
    g.Technologies.Set(t, -1);
  // The list has its own fixed order: Terra Units comes first although its technology is set last.
  const QStringList all{"Terra Units", "Luxury", "Probe", "Transport", "Escort", "Carrier", "Stealth Fighter", "Dreadnought"};
  for (int row = 0; row < all.size(); ++row) {
    auto* w = ui::OpenManufacture(g);
    ASSERT_EQ(w->projectList_->count(), all.size());
    EXPECT_EQ(w->projectList_->item(row)->text(), all[row]);
    w->projectList_->setCurrentRow(row);
    QTest::mouseClick(w->selectButton_, Qt::LeftButton);
    EXPECT_EQ(g.Colonies[0].Products[17], all[row].toStdString());
  }
}

}  // namespace
}  // namespace kv

namespace kv {
namespace {

TEST_F(ColonyWindows, BuildDialogBuildsEveryKindItOffers) {
  for (int t : {Tech::NuclearPowerPlant, Tech::AntimatterPowerPlant, Tech::ResearchCenter, Tech::MedicalCenter,
                Tech::University, Tech::RecreationFacility, Tech::EnergyShieldBuilding, Tech::GunTower,
                Tech::CommerceCenter, Tech::Buisness, Tech::Bank})
    g.Technologies.Set(t, -1);
  const auto items = BuildableItems(g.Technologies);
  ASSERT_EQ(items.size(), 20u);  // everything but the improved shield
  for (std::size_t k = 0; k < items.size(); ++k) {
    SCOPED_TRACE(std::string(items[k]->name));
    Colony& c = g.Colonies[0];
    // Refilled on every pass, since the previous build spent from these stocks; it also makes the
    // ore check a plain 100 less the price.
    c.Ore = c.Power = c.Air = 100;
    c.People = 1000;
    // Each kind gets its own bare tile, from 20 up to 39 for the twenty kinds, clear of the
    // buildings at 16 to 18.
    g.SelectedTile = static_cast<Int16>(20 + k);
    const std::string name(items[k]->name);
    WhenShown("Form4", [name](QWidget* w) {
      auto* d = static_cast<ui::BuildDialog*>(w);
      const auto found = d->buildingList_->findItems(QString::fromStdString(name), Qt::MatchExactly);
      ASSERT_EQ(found.size(), 1);
      d->buildingList_->setCurrentItem(found.first());
      QTest::mouseClick(d->buildButton_, Qt::LeftButton);
    });
    EXPECT_TRUE(ui::RunBuildDialog(g));
    EXPECT_EQ(c.Tiles[20 + k], items[k]->tile);
    EXPECT_EQ(c.Ore, 100 - items[k]->ore);
  }
}

}  // namespace
}  // namespace kv
