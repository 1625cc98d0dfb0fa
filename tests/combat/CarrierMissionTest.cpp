// A carrier at an enemy colony: strength, raids, captures, the retreat, and
// the carrier window itself.
#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>
#include <QTimer>

#include "colony/Founding.h"
#include "combat/CarrierMission.h"
#include "combat/ui/CarrierWindow.h"
#include "common/Grab.h"
#include "common/ScriptedPlayer.h"
#include "fleet/Movement.h"
#include "game/FirstWorld.h"
#include "state/Codes.h"
#include "state/Windows.h"
#include "ui/AniButton.h"
#include "ui/Threed.h"

namespace kv {
namespace {

// Runs carrier missions against a small fixed galaxy and checks what each one leaves in the game
// state. Most tests put carrier 0 at a target with Arrived, call CarrierDoIt with a choice, then
// read the outcome word from TempVariant2 along with the colonies, messages and carrier. Outcomes
// are drawn at random, so tests either count results over many trials or repeat until the wanted
// one comes up. Arrived has to run before each attempt, because a mission can destroy the carrier
// and shorten its destination. The last tests reach the same mission code through MoveVessels and
// the real window.
class CarrierTest : public ::testing::Test {
 protected:
  test::TestGame tg;
  Game& g = tg.g;
  test::ScriptedPlayer& player = tg.player;

  void SetUp() override {
    InitGameState(g);
    BuildFirstWorld(g);
    // Drops whatever building the first world logged, so that tests can count messages from zero.
    player.log.clear();
    g.Colonies[0].Ore = g.Colonies[0].Power = g.Colonies[0].Air = g.Colonies[0].Food = 10;
    g.SEAMColonies.assign(3, RivalColony{});
    // The upper value is the last valid index, not a count: three entries give 2. The third entry
    // stays a default colony.
    g.SEAMColonyUpper = 2;
    g.SEAMColonies[0] = RivalColony{"Samos", "Central", kTrue, "Cork", 7, 10, 0, 10, 5};
    g.SEAMColonies[1] = RivalColony{"Crete", "North West", kTrue, "Eiffel", 7, 10, 0, 10, 5};
    g.AlienColonies.assign(2, AlienColony{});
    g.AlienColonyUpper = 1;
    g.AlienColonies[0] = AlienColony{"Ares", "South East", kTrue, "Zed", 6, 10, 0, 10, 5};
    g.RebelBase = RebelColony{kTrue, "Tempus", "Central", 1, 10, "Shikoku", 0, 10};
    g.SEAMTechUpgrade = g.AlienTechUpgrade = 50;
    // A countdown above zero is one that is running; the raid and capture tests on Eiffel change
    // it from here.
    g.StoryState.NovaCountdown = 40;
    g.PlayerFleet.Carriers.assign(2, CargoVessel{});
    g.PlayerFleet.CarrierUpper = 1;
  }
  // Carrier 0 as the turn step hands it to the window.
  CargoVessel& Arrived(const std::string& target) {
    CargoVessel& c = g.PlayerFleet.Carriers[0];
    // Wipes what an earlier mission left, such as Exists set to kFalse or a destination cut from
    // "SEAM: Cork" to "Cork". The returned reference points into Carriers, so callers see the
    // mission's changes through it.
    c = CargoVessel{};
    c.Exists = kTrue;
    c.Colony = "Plymouth";
    c.Planet = "Salamis";
    c.Dest.Colony = target;
    c.Dest.Planet = "None";
    g.TempVariant = 0;
    // The outcome word is written here. Clearing it keeps a retry loop from taking the previous
    // attempt's word for the new one.
    g.TempVariant2.Clear();
    return c;
  }
};

TEST_F(CarrierTest, StrengthFromTheCarrierBaysAndTheBestShield) {
  EXPECT_EQ(CarrierStrength(g), 0);
  g.DefaultLoadout.Bay[0] = 7;  // Photon Torpedo 2
  g.DefaultLoadout.Bay[1] = 8;  // Antimatter Mine
  g.Technologies.Set(Tech::PhasedEnergyShield4, -1);
  g.Technologies.Set(Tech::EnergyShield1, -1);
  // The bays add 7 and 8, which leaves 9 for the shields: 7 + 8 + 9 = 24. Without the mine's 8 the
  // total below is 16.
  EXPECT_EQ(CarrierStrength(g), 24);
  g.DefaultLoadout.Bay[1] = 9;  // a Nuclear Drone adds nothing
  g.DefaultLoadout.Bay[2] = 8;  // nor do the other classes' bays
  EXPECT_EQ(CarrierStrength(g), 16);
}

TEST_F(CarrierTest, RaidOddsLootAndLosses) {
  struct Odds {
    int strength;       // from the carrier's first bay
    Int16 vehicleLevel;  // of Cork
    double rate;
  };
  // A carrier stronger than the colony's vehicle level wins 80% of raids, and an equal one 40%.
  // The tie is tried at 0 and at 4 to show that the level itself does not matter.
  for (const Odds o : {Odds{5, 4, 0.8}, Odds{0, 0, 0.4}, Odds{4, 4, 0.4}}) {
    int wins = 0, lost = 0;
    const int trials = 2000;
    for (int i = 0; i < trials; ++i) {
      g.DefaultLoadout.Bay[0] = static_cast<std::uint8_t>(o.strength);
      RivalColony& cork = g.SEAMColonies[0];
      cork.VehicleLevel = o.vehicleLevel;
      // Every trial starts from the same values, since a won raid raises them and the bounds below
      // are measured from here.
      cork.VehicleCountdown = cork.LevelCountdown = 10;
      g.SEAMTechUpgrade = 50;
      g.Colonies[0].Ore = 10;
      CargoVessel& c = Arrived("SEAM: Cork");
      CarrierDoIt(g, CarrierChoice::ResourceRaid);
      EXPECT_EQ(c.Dest.Colony, "Cork");  // shortened by the window
      const std::string w = g.TempVariant2.Text();
      if (w == "SEAM RAID SUCCESS") {
        ++wins;
        // SEAM loot is 30 of a resource, so 10 becomes 40. The same win sets the colony back by
        // random amounts: 0 to 9 on the vehicle countdown, at most 5 on the level countdown and at
        // most 4 on the tech upgrade.
        ASSERT_EQ(g.Colonies[0].Ore, 40);
        ASSERT_GE(cork.VehicleCountdown, 10);
        ASSERT_LE(cork.VehicleCountdown, 19);
        ASSERT_LE(cork.LevelCountdown, 15);
        ASSERT_LE(g.SEAMTechUpgrade, 54);
        ASSERT_EQ(c.Exists, kTrue);
      } else if (w == "SEAM RAID FAILURE 2") {
        ++lost;
        // For raids, FAILURE 2 is the one that costs the carrier and FAILURE 1 lets it go home.
        // Captures number them the other way round.
        ASSERT_EQ(c.Exists, kFalse);
      } else {
        ASSERT_EQ(w, "SEAM RAID FAILURE 1");
        ASSERT_EQ(c.Exists, kTrue);
        ASSERT_EQ(g.Colonies[0].Ore, 10);
      }
    }
    EXPECT_NEAR(wins / double(trials), o.rate, 0.04) << o.strength << " vs " << o.vehicleLevel;
    // The quarter is taken of failed raids, not of all trials: at a rate of 0.8 about 400 of 2000
    // fail, and about 100 of those lose the carrier.
    EXPECT_NEAR(lost / double(trials - wins), 0.25, 0.05);
  }
}

TEST_F(CarrierTest, RaidLootByNationAndTheNova) {
  g.DefaultLoadout.Bay[0] = 8;
  g.DefaultLoadout.Bay[1] = 8;
  const struct {
    const char* target;
    const char* word;
    Int16 loot;
  } cases[] = {{"Aliens: Zed", "ALIEN RAID SUCCESS", 100}, {"Rebels", "REBEL RAID SUCCESS", 20},
               {"SEAM: Eiffel", "SEAM RAID SUCCESS", 30}};
  for (const auto& c : cases) {
    for (int tries = 0; tries < 50; ++tries) {
      g.Colonies[0].Food = 10;
      const Int16 nova = g.StoryState.NovaCountdown;
      Arrived(c.target);
      CarrierDoIt(g, CarrierChoice::ResourceRaid);
      if (!g.TempVariant2.IsText(c.word)) continue;
      EXPECT_EQ(g.Colonies[0].Food, 10 + c.loot) << c.target;
      // Only Eiffel delays the nova, by 3 turns, so 40 becomes 43. The target is a C string, and
      // wrapping it in std::string compares the text rather than the addresses.
      EXPECT_EQ(g.StoryState.NovaCountdown, nova + (std::string(c.target) == "SEAM: Eiffel" ? 3 : 0));
      break;
    }
  }
  // With the nova's countdown not running, a raid on Eiffel leaves it alone.
  g.StoryState.NovaCountdown = -50;
  for (int tries = 0; tries < 50 && !g.TempVariant2.IsText("SEAM RAID SUCCESS"); ++tries) {
    Arrived("SEAM: Eiffel");
    CarrierDoIt(g, CarrierChoice::ResourceRaid);
  }
  EXPECT_EQ(g.StoryState.NovaCountdown, -50);
}

TEST_F(CarrierTest, ARetreatChangesNothing) {
  Arrived("Rebels");
  // A full copy, so the comparison after the mission covers every colony and not just the stocks.
  const auto colonies = g.Colonies;
  const RebelColony base = g.RebelBase;
  CarrierDoIt(g, CarrierChoice::Retreat);
  EXPECT_TRUE(g.TempVariant2.IsText("RETREAT"));
  EXPECT_EQ(g.Colonies, colonies);
  EXPECT_EQ(g.RebelBase, base);
  EXPECT_EQ(g.PlayerFleet.Carriers[0].Exists, kTrue);
}

TEST_F(CarrierTest, WellGuardedColoniesNeverFall) {
  // Levels 3 and 2 are enough to rule out a capture from SEAM and from the aliens respectively;
  // the tests that do capture use lower levels for those nations.
  g.SEAMColonies[0].VehicleLevel = 3;
  g.AlienColonies[0].VehicleLevel = 2;
  int lost = 0;
  for (int i = 0; i < 400; ++i) {
    const bool alien = i % 2 == 1;
    CargoVessel& c = Arrived(alien ? "Aliens: Zed" : "SEAM: Cork");
    CarrierDoIt(g, CarrierChoice::CaptureColony);
    const std::string nation = alien ? "ALIEN" : "SEAM";
    const std::string w = g.TempVariant2.Text();
    ASSERT_TRUE(w == nation + " CC FAILURE 1" || w == nation + " CC FAILURE 2") << w;
    ASSERT_EQ(c.Exists, w.back() == '1' ? kFalse : kTrue);
    lost += w.back() == '1';
  }
  // About one failed capture in five loses the carrier: 80 of 400 expected, with roughly 56 to 104
  // accepted.
  EXPECT_NEAR(lost / 400.0, 0.2, 0.06);
  EXPECT_EQ(g.ColonyUpper, 1);
}

TEST_F(CarrierTest, CaptureFoundsANamedColonyWhereTheEnemyStood) {
  g.RebelBase.VehicleLevel = 2;
  int tries = 0;
  // The first two answers are turned down, so the third one names the colony.
  player.lineAnswers = {"Plymouth", "A name far too long", "Freeport"};
  while (g.ColonyUpper == 1 && tries++ < 100) {
    Arrived("Rebels");
    CarrierDoIt(g, CarrierChoice::CaptureColony);
  }
  ASSERT_EQ(g.ColonyUpper, 2) << "never captured";
  // A capture leaves no outcome word, unlike a raid, a failed capture or a retreat.
  EXPECT_TRUE(g.TempVariant2.IsEmpty());
  EXPECT_EQ(g.RebelBase.Exists, kFalse);
  const Colony& c = g.Colonies[1];
  EXPECT_EQ(c.Name, "Freeport");
  EXPECT_EQ(c.Planet, "Tempus");
  EXPECT_EQ(c.Sector, SectorFlags::Only(static_cast<int>(Sector::Central)));
  EXPECT_EQ(c.People, 250);
  EXPECT_EQ(c.Ore, 300);
  EXPECT_EQ(c.Food, 300);
  // The layout is drawn at random, so only a minimum number of buildings can be checked.
  EXPECT_GE(std::count_if(c.Tiles.begin(), c.Tiles.end(), [](Int16 t) { return IsBuildingTile(t); }), 10);
  const auto m = player.Messages();
  ASSERT_GE(m.size(), 2u);
  // A name too long is only asked again: no message but the SEAM capture's.
  EXPECT_EQ(m[m.size() - 2],
            "message 1 picAdvisor: You take over the Rebel colony.  You have complete control over it.");
  EXPECT_EQ(m.back(), "message 2 picNewCol: Colony Freeport has been established.");
  EXPECT_EQ(g.Events.GetEvent(0), "Turn " + std::to_string(g.TurnNumber) + ":  You capture a Rebel colony.");
}

TEST_F(CarrierTest, CapturingEiffelStopsTheNova) {
  g.SEAMColonies[1].VehicleLevel = 0;
  player.lineAnswers = {"Zeppelin"};
  for (int tries = 0; tries < 100 && g.ColonyUpper == 1; ++tries) {
    Arrived("SEAM: Eiffel");
    CarrierDoIt(g, CarrierChoice::CaptureColony);
  }
  ASSERT_EQ(g.ColonyUpper, 2);
  // Capturing Eiffel ends the countdown outright, from 40 to -1, where a raid only adds to it.
  EXPECT_EQ(g.StoryState.NovaCountdown, -1);
  EXPECT_EQ(g.SEAMColonies[1].Exists, kFalse);
  EXPECT_EQ(g.Colonies[1].Planet, "Crete");
  const auto lines = player.Lines("line");
  EXPECT_EQ(lines.back(), "line: Enter a name for your new colony  (that you just captured) at Crete. -> Zeppelin");
  const auto m = player.Messages();
  EXPECT_NE(std::find(m.begin(), m.end(),
                      "message 1 picAdvisor1: Nice job, commander!!!  By capturing SEAM's colony, we were able to "
                      "stop the particle beams aimed at Theseus.  You have saved to solar system!"),
            m.end());
}

// Every drawn layout, and Eiffel's research centres, build around the control
// centre on tile 16: twenty captures of Eiffel and of the URF base, each kept.
TEST_F(CarrierTest, CapturedColoniesKeepTheirControlCentre) {
  int captured = 0;
  for (int round = 0; round < 20; ++round) {
    for (const char* target : {"SEAM: Eiffel", "Rebels"}) {
      // A capture clears Exists, so both targets are put back before each round.
      g.SEAMColonies[1].Exists = g.RebelBase.Exists = kTrue;
      g.SEAMColonies[1].VehicleLevel = g.RebelBase.VehicleLevel = 0;
      const int before = g.ColonyUpper;
      // The running number gives each of the forty colonies its own name, Held0 to Held39.
      player.lineAnswers = {"Held" + std::to_string(captured)};
      for (int tries = 0; tries < 100 && g.ColonyUpper == before; ++tries) {
        Arrived(target);
        CarrierDoIt(g, CarrierChoice::CaptureColony);
      }
      ASSERT_EQ(g.ColonyUpper, before + 1) << target;
      // ColonyUpper is one past the newest colony here: the first capture raises it from 1 to 2
      // and fills slot 1.
      const Colony& c = g.Colonies[static_cast<std::size_t>(g.ColonyUpper - 1)];
      EXPECT_EQ(c.Tiles[16], Tile::ControlCenter) << target << " capture " << captured;
      ++captured;
    }
  }
}

// The nation comes from the destination's prefix alone: an SEAM colony whose
// name begins like another nation's word is still SEAM's.
TEST_F(CarrierTest, TheNationIsTheDestinationsPrefix) {
  g.SEAMColonies[0].Name = "AASA Rock";
  Arrived("SEAM: AASA Rock");
  CarrierDoIt(g, CarrierChoice::ResourceRaid);
  // rfind with position 0 tests for a prefix. Win or failure is left open, as only the nation at
  // the front matters.
  EXPECT_EQ(g.TempVariant2.Text().rfind("SEAM RAID", 0), 0u) << g.TempVariant2.Text();
  g.SEAMColonies[0].Name = "Rebel Yell";
  Arrived("SEAM: Rebel Yell");
  CarrierDoIt(g, CarrierChoice::ResourceRaid);
  EXPECT_EQ(g.TempVariant2.Text().rfind("SEAM RAID", 0), 0u) << g.TempVariant2.Text();
}

TEST_F(CarrierTest, AlienCaptureKeepsOnlyTheCommandCenter) {
  g.AlienColonies[0].VehicleLevel = 1;
  player.lineAnswers = {"Outpost"};
  for (int tries = 0; tries < 100 && g.ColonyUpper == 1; ++tries) {
    Arrived("Aliens: Zed");
    CarrierDoIt(g, CarrierChoice::CaptureColony);
  }
  ASSERT_EQ(g.ColonyUpper, 2);
  const Colony& c = g.Colonies[1];
  // An alien colony has its control centre on tile 51, not on 16 as at Eiffel and the rebel base,
  // and no other building is kept.
  EXPECT_EQ(c.Tiles[51], Tile::ControlCenter);
  EXPECT_EQ(std::count_if(c.Tiles.begin(), c.Tiles.end(), [](Int16 t) { return IsBuildingTile(t); }), 1);
  EXPECT_EQ(g.PlacingCapturedColony, 0);
  EXPECT_EQ(c.Sector, SectorFlags::Only(static_cast<int>(Sector::SouthEast)));
}

// The whole way: the turn step opens the window, the player raids, the turn
// step reports what came of it and the carrier is home again.
TEST_F(CarrierTest, TheTurnStepReportsTheMission) {
  g.DefaultLoadout.Bay[0] = 8;
  // Takes the window's place by carrying out the raid while it is being opened, so the outcome is
  // ready when MoveVessels carries on.
  player.onOpenWindow = [](Game& game, WindowRequest name) {
    if (name == WindowId::Carrier) CarrierDoIt(game, CarrierChoice::ResourceRaid);
  };
  CargoVessel& c = Arrived("SEAM: Cork");
  c.Moving = kTrue;
  // Turns the waiting carrier into one in flight. Dest.Colony holds the enemy target while
  // Dest.Planet holds the home colony's name, which ends up in Colony after the mission. A
  // distance of 1 lets a single MoveVessels call bring it in.
  c.Dest.Planet = "Plymouth";
  c.Dest.DistanceLeft = 1;
  c.Colony = "None";
  MoveVessels(g);
  const std::string w = g.TempVariant2.Text();
  ASSERT_EQ(w.rfind("SEAM RAID", 0), 0u) << w;
  const auto m = player.Messages();
  ASSERT_EQ(m.size(), 1u);
  EXPECT_EQ(m[0].rfind(w == "SEAM RAID SUCCESS" ? "message 1 picAdvisor: You successfully raid a SEAM colony."
                                                : "message 1 picAdvisor: You fail to raid a SEAM colony.",
                       0),
            0u)
      << m[0];
  // Expected after any outcome, including the failure that loses the carrier.
  EXPECT_EQ(c.Colony, "Plymouth");
  EXPECT_EQ(c.Dest.Colony, "None");
  EXPECT_EQ(c.Moving, kFalse);
}

TEST_F(CarrierTest, TheWindowTakesTheChoiceAndCloses) {
  CargoVessel& c = Arrived("SEAM: Cork");
  // The overview text quotes the destination with its prefix, so the carrier must be set up before
  // the window is built.
  ui::CarrierWindow w(g);
  EXPECT_EQ(w.lblMissionOverview_->text(),
            "A Carrier has arrived at an enemy colony, SEAM: Cork.  You have the option to either perform a resouce "
            "raid or you may attempt to capture the colony.  Neither of these things are guaranteed to be sucessful.");
  EXPECT_TRUE(w.optResourceRaid_->isChecked());
  EXPECT_EQ(w.size(), QSize(217, 214));
  w.show();
  test::SaveGrab(&w, "frmCarrier");
  // Clicks near the button's left end instead of its centre, where QTest clicks by default.
  QTest::mouseClick(w.optRetreat_, Qt::LeftButton, {}, QPoint(8, 9));
  EXPECT_TRUE(w.optRetreat_->isChecked());
  QTest::mouseClick(w.btnDoit_, Qt::LeftButton);
  EXPECT_TRUE(g.TempVariant2.IsText("RETREAT"));
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(c.Dest.Colony, "SEAM: Cork");  // a retreat does not shorten it
}

TEST_F(CarrierTest, ClosingTheWindowOtherwiseIsARetreat) {
  Arrived("Rebels");
  ui::CarrierWindow w(g);
  w.show();
  // No option is touched and the raid is the one preselected, so this shows that closing ignores
  // the selection and does not start a raid.
  w.close();
  EXPECT_TRUE(g.TempVariant2.IsText("RETREAT"));
}

}  // namespace
}  // namespace kv
