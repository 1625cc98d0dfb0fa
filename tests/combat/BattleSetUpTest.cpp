// Setting up the player's attacks and the enemy raids.
#include <gtest/gtest.h>

#include "combat/BattleSetUp.h"
#include "combat/Combat.h"
#include "combat/Lobbies.h"
#include "common/BattleScenes.h"
#include "common/ScriptedPlayer.h"
#include "state/Windows.h"

namespace kv {
namespace {

// Sets up battles from both directions and checks what the lobbies and the battle will find: the
// enemy roster, the player's vessel slots, the defenders' levels and moods, and the windows
// opened. Sides, target and force are written into the game first, then StartPlayerAttack or
// StartEnemyRaid turns them into EnemyRoster and CombatVessels. The raid tests add a colony of the
// player's and can destroy the raiders from a window hook, as the defence window would. The last
// tests need no fixture and cover the protection tables, the choice of battleground and the losses
// taken from the fleet after a defence.
struct SetUpFixture : ::testing::Test {
  test::TestGame tg;
  Game& g = tg.g;
  void SetUp() override {
    InitGameState(g);
    // Each nation's array has a spare entry after its real colonies: AASA has two colonies in
    // entries 0 and 1, and its upper index 2 is the spare.
    g.AASAColonies.assign(3, RivalColony{});
    g.AASAColonyUpper = 2;
    g.SEAMColonies.assign(2, RivalColony{});
    g.SEAMColonyUpper = 1;
    g.AlienColonies.assign(2, AlienColony{});
    g.AlienColonyUpper = 1;
    g.AASAColonies[0].Exists = g.AASAColonies[1].Exists = kTrue;
    g.SEAMColonies[0].Exists = kTrue;
    g.AlienColonies[0].Exists = kTrue;
    g.RebelBase.Exists = kTrue;
    g.AttackerSide = Side::Player;
    // In a player's attack this field holds the type of the attacking ship; in a raid it holds the
    // number of raiders.
    g.AttackForce = ShipType::Escort;
  }
  int Roster() const {
    int n = 0;
    // A slot counts only when it is both filled and alive, so a destroyed ship that still occupies
    // its slot is left out.
    for (const RosterShip& r : g.EnemyRoster) n += (r.Present != 0 && r.Alive != 0) ? 1 : 0;
    return n;
  }
};

TEST_F(SetUpFixture, AttackCapsTheDefendersAtTwentyNineAndMovesTheSurplus) {
  g.DefenderSide = Side::AASA;
  g.TargetColony = 1;
  // 35 defenders are 6 over the cap of 29. The target drops to 29 and the 6 go to the nation's
  // first colony: 4 + 6 = 10.
  g.AASAColonies[1].VehicleLevel = 35;
  g.AASAColonies[0].VehicleLevel = 4;
  StartPlayerAttack(g);
  EXPECT_EQ(Roster(), 29);
  EXPECT_EQ(g.AASAColonies[1].VehicleLevel, 29);
  EXPECT_EQ(g.AASAColonies[0].VehicleLevel, 10);
  EXPECT_EQ(g.SurplusDefenders, 6);
  for (int i = 0; i < 29; ++i) {
    const RosterShip& r = g.EnemyRoster[static_cast<std::size_t>(i)];
    EXPECT_TRUE(r.ShipType == 9 || r.ShipType == 10) << r.ShipType;
    EXPECT_EQ(r.HitPoints, r.ShipType == 9 ? 65 : 100);
  }
  // The attacking ship goes into slot 0 with the type taken from AttackForce.
  EXPECT_EQ(g.CombatVessels[0].Present, kTrue);
  EXPECT_EQ(g.CombatVessels[0].Alive, kTrue);
  EXPECT_EQ(g.CombatVessels[0].ShipType, ShipType::Escort);
  EXPECT_EQ(tg.player.log.back(), "window: frmYouAttack");
}

TEST_F(SetUpFixture, SurplusOfTheFirstColonyStaysWithItButTheRosterTakesTwentyNine) {
  g.DefenderSide = Side::AASA;
  g.TargetColony = 0;
  // The first colony is where a surplus is sent, so as the target it keeps its full 40. Its level
  // and the roster size differ here, and neither can stand in for the other.
  g.AASAColonies[0].VehicleLevel = 40;
  StartPlayerAttack(g);
  EXPECT_EQ(Roster(), 29);
  EXPECT_EQ(g.AASAColonies[0].VehicleLevel, 40);
}

TEST_F(SetUpFixture, TheRebelSurplusIsGone) {
  g.DefenderSide = Side::URF;
  g.TargetColony = 0;
  // The rebels have a single base and nowhere to send a surplus, so 40 falls to 29 and 11 ships
  // are lost.
  g.RebelBase.VehicleLevel = 40;
  StartPlayerAttack(g);
  EXPECT_EQ(Roster(), 29);
  EXPECT_EQ(g.RebelBase.VehicleLevel, 29);
}

TEST_F(SetUpFixture, AttackLowersTheDefendersMood) {
  struct Case { Int16 side; Int16 mood; Int16 after; };
  // An attack costs 4 points of mood above 30 and 1 point from 30 down: 31 becomes 27, but 30
  // becomes 29. There is no floor at 0, as -5 goes on to -6.
  for (const Case c : {Case{Side::AASA, 31, 27}, Case{Side::AASA, 30, 29}, Case{Side::SEAM, 50, 46},
                       Case{Side::URF, -5, -6}}) {
    g.AASAMood = g.SEAMMood = g.RebelMood = c.mood;
    g.DefenderSide = c.side;
    g.TargetColony = 0;
    StartPlayerAttack(g);
    const Int16 mood = c.side == Side::AASA ? g.AASAMood : c.side == Side::SEAM ? g.SEAMMood : g.RebelMood;
    EXPECT_EQ(mood, c.after) << c.side << " " << c.mood;
  }
  // At 40 a mood would fall to 36 if it were touched, so attacks on the aliens and the arrays must
  // leave all four moods alone.
  g.AASAMood = g.SEAMMood = g.RebelMood = 40;
  g.AlienMood = 40;
  for (Int16 side : {Side::Aliens, Side::ArraysNE, Side::ArraysCentral}) {
    g.DefenderSide = side;
    StartPlayerAttack(g);
  }
  EXPECT_EQ(g.AASAMood, 40);
  EXPECT_EQ(g.SEAMMood, 40);
  EXPECT_EQ(g.RebelMood, 40);
  EXPECT_EQ(g.AlienMood, 40);
}

TEST_F(SetUpFixture, RosterShipTypesBySide) {
  // The range lo to hi is inclusive. The count is a pointer so that it is read after the set-up
  // has run; every level here is below the cap of 29, so the roster must match it exactly.
  struct Case { Int16 side; Int16 lo; Int16 hi; Int16* count; };
  g.SEAMColonies[0].VehicleLevel = 12;
  g.AlienColonies[0].VehicleLevel = 12;
  g.AlienFleetNE = 20;
  g.AlienFleetCentral = 7;
  g.RebelBase.VehicleLevel = 12;
  for (const Case c : {Case{Side::SEAM, 8, 8, &g.SEAMColonies[0].VehicleLevel},
                       Case{Side::URF, 8, 10, &g.RebelBase.VehicleLevel},
                       Case{Side::Aliens, 6, 7, &g.AlienColonies[0].VehicleLevel},
                       Case{Side::ArraysNE, 6, 7, &g.AlienFleetNE}, Case{Side::ArraysCentral, 6, 7, &g.AlienFleetCentral}}) {
    g.DefenderSide = c.side;
    g.TargetColony = 0;
    StartPlayerAttack(g);
    EXPECT_EQ(Roster(), *c.count) << c.side;
    // Slots are filled from 0 upwards without gaps.
    for (int i = 0; i < *c.count; ++i) {
      const RosterShip& r = g.EnemyRoster[static_cast<std::size_t>(i)];
      EXPECT_GE(r.ShipType, c.lo);
      EXPECT_LE(r.ShipType, c.hi);
      EXPECT_EQ(r.HitPoints, EnemyBaseHitPoints(r.ShipType));
    }
  }
}

TEST_F(SetUpFixture, AColonyWithoutDefendersFillsNoSlot) {
  // Every slot is filled beforehand, so a set-up that only wrote new defenders and did not clear
  // the old ones would fail here.
  for (RosterShip& r : g.EnemyRoster) r.Present = r.Alive = kTrue;
  g.DefenderSide = Side::SEAM;
  g.TargetColony = 0;
  g.SEAMColonies[0].VehicleLevel = 0;
  StartPlayerAttack(g);
  for (const RosterShip& r : g.EnemyRoster) EXPECT_EQ(r.Present, 0);
}

// ---- raids -------------------------------------------------------------------------------------

struct RaidFixture : SetUpFixture {
  void SetUp() override {
    // The base set-up has to run first, because it initialises the game and sets the player as
    // attacker, which is replaced below.
    SetUpFixture::SetUp();
    const int i = AppendEntry(g.Colonies, g.ColonyUpper);
    Colony& c = g.Colonies[static_cast<std::size_t>(i)];
    c.Name = "Nova";
    c.Planet = "Samos";
    c.People = 200;
    // Plain ground everywhere else means no gun tower or shield, so the defence window stays shut
    // unless a test adds one.
    for (int t = 0; t < kTileCount; ++t) c.Tiles[t] = Tile::Ground1;
    c.Tiles[16] = Tile::ControlCenter;
    c.Tiles[3] = Tile::Habitat;
    c.Tiles[4] = Tile::Mine;
    g.SelectedColonyName = "Nova";
    g.AttackerSide = Side::SEAM;
    g.DefenderSide = Side::Player;
    g.TargetColony = static_cast<Int16>(i);
    g.AttackForce = 3;
  }
  // Looks the colony up anew on each call, so no reference has to outlive a change to the array.
  Colony& Nova() { return g.Colonies[static_cast<std::size_t>(g.TargetColony)]; }
  template <class V>
  void Dock(std::vector<V>& ships, Int16& upper, int n, const std::string& colony = "Nova", Bool16 moving = 0) {
    for (int k = 0; k < n; ++k) {
      const int i = AppendEntry(ships, upper);
      V& s = ships[static_cast<std::size_t>(i)];
      // A vessel defends the colony when it exists, names that colony and is not moving; the last
      // two parameters let a test break one of these conditions.
      s.Exists = kTrue;
      s.Colony = colony;
      s.Moving = moving;
    }
  }
  // Lists the ship types in slot order, so a test can check who was chosen first as well as how
  // many.
  std::vector<Int16> Slots() const {
    std::vector<Int16> t;
    for (const CombatVessel& v : g.CombatVessels)
      if (v.Present != 0) t.push_back(v.ShipType);
    return t;
  }
};

TEST_F(RaidFixture, TenDockedVesselsDefendDreadnoughtsFirst) {
  Fleet& f = g.PlayerFleet;
  Dock(f.Escorts, f.EscortUpper, 3);
  Dock(f.Dreadnoughts, f.DreadnoughtUpper, 4);
  Dock(f.StealthFighters, f.StealthFighterUpper, 5);
  Dock(f.Carriers, f.CarrierUpper, 2);
  Dock(f.Escorts, f.EscortUpper, 1, "Elsewhere");
  Dock(f.Dreadnoughts, f.DreadnoughtUpper, 1, "Nova", kTrue);
  StartEnemyRaid(g, Side::SEAM, g.TargetColony);
  // Ten slots go to 4 dreadnoughts, 5 stealth fighters and 1 of the 2 carriers, which leaves no
  // room for the escorts. A fifth 4 would mean that the moving dreadnought had been taken.
  EXPECT_EQ(Slots(), (std::vector<Int16>{4, 4, 4, 4, 2, 2, 2, 2, 2, 3}));
  EXPECT_EQ(Roster(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(g.EnemyRoster[static_cast<std::size_t>(i)].HitPoints, 95);
  // The sentence is 26 characters long, so it must be the very end of the event; other text may
  // stand before it.
  EXPECT_EQ(g.Events.GetEvent(0).find("SEAM attacked you at Nova."), g.Events.GetEvent(0).size() - 26);
  EXPECT_EQ(tg.player.log.back(), "window: Form21");
  EXPECT_TRUE(tg.player.Lines("window: Form20").empty());
}

TEST_F(RaidFixture, AnUndefendedColonyIsBombardedWithTheRaidersStrength) {
  // With no vessel docked and no tower there is nothing to fight with: one message, the main
  // window released, no lobby and no attack event.
  g.AttackForce = 2;
  StartEnemyRaid(g, Side::AASA, 0);
  const auto m = tg.player.Messages();
  ASSERT_EQ(m.size(), 1u);
  EXPECT_NE(m[0].find("The enemy has attacked our undefended colony, Nova at Samos."), std::string::npos);
  EXPECT_EQ(tg.player.log.back(), "window: Form1:Release");
  EXPECT_TRUE(tg.player.Lines("window: Form21").empty());
  EXPECT_EQ(g.Events.GetEvent(0).find("attacked"), std::string::npos);
}

TEST_F(RaidFixture, TowersThatDestroyEveryRaiderSpareTheColony) {
  Nova().Tiles[5] = Tile::GunTower;
  // The stand-in for the defence window: every raider falls.
  tg.player.onOpenWindow = [](Game& game, WindowRequest name) {
    // The hook runs for every window opened, so it has to pick out the defence window before it
    // touches the roster.
    if (name != WindowId::ColonyDefence) return;
    for (RosterShip& r : game.EnemyRoster) r.Alive = kFalse;
  };
  StartEnemyRaid(g, Side::URF, 0);
  const auto m = tg.player.Messages();
  ASSERT_EQ(m.size(), 1u);
  EXPECT_EQ(m[0], "message 1 picAdvisor: Sir, our colony defenses have managed to destroy all enemy vessels.");
  // The roster must be looked at again after the defence window: with no raider left alive, the
  // bombardment is skipped and the people stay at 200.
  EXPECT_EQ(Nova().People, 200);
  EXPECT_FALSE(g.TempVariant.Truth());
  EXPECT_EQ(g.Events.GetEvent(0).find("attacked"), std::string::npos);
}

TEST_F(RaidFixture, OnlyFinishedTowersAndResearchedShieldsOpenTheDefenceWindow) {
  Colony& c = Nova();
  c.Tiles[5] = Tile::GunTower;
  // A countdown above 0 means the tower is still being built, and the shield on tile 6 has no
  // technology behind it yet, so neither counts as a defence.
  c.Countdown[5] = 3;
  c.Tiles[6] = Tile::EnergyShield;
  StartEnemyRaid(g, Side::Aliens, 0);
  EXPECT_TRUE(tg.player.Lines("window: Form20").empty());
  for (int i = 0; i < 3; ++i) {
    // Raiding aliens come as types 5 and 6, while the aliens who defend a colony are types 6 and
    // 7.
    EXPECT_GE(g.EnemyRoster[static_cast<std::size_t>(i)].ShipType, 5);
    EXPECT_LE(g.EnemyRoster[static_cast<std::size_t>(i)].ShipType, 6);
  }
  // Clearing the log makes the count below cover the second raid alone.
  tg.player.log.clear();
  // The value -1 marks a finished technology; with it the same kind of shield tile is enough to
  // open the defence window.
  g.Technologies.Set(Tech::EnergyShield2Building, -1);
  Nova().Tiles[6] = Tile::EnergyShield;  // the bombardment may have flattened it
  g.AttackForce = 3;
  StartEnemyRaid(g, Side::Aliens, 0);
  EXPECT_EQ(tg.player.Lines("window: Form20").size(), 1u);
}

TEST_F(RaidFixture, DefendedColonyWithAllRaidersGoneStillOpensTheLobby) {
  Nova().Tiles[5] = Tile::GunTower;
  Fleet& f = g.PlayerFleet;
  // The docked escort makes the difference: without a vessel, the loss of all raiders ends the
  // raid with a message, but with one the lobby still opens after the defence window and the
  // release of Form1.
  Dock(f.Escorts, f.EscortUpper, 1);
  tg.player.onOpenWindow = [](Game& game, WindowRequest name) {
    if (name == WindowId::ColonyDefence)
      for (RosterShip& r : game.EnemyRoster) r.Alive = kFalse;
  };
  StartEnemyRaid(g, Side::SEAM, g.TargetColony);
  const auto w = tg.player.Lines("window");
  ASSERT_EQ(w.size(), 3u);
  EXPECT_EQ(w[1], "window: Form1:Release");
  EXPECT_EQ(w[2], "window: Form21");
}

// The best protection researched, by the first row of its table that holds:
// what a vessel is refilled with and what its damage is measured against.
TEST(BestProtection, TheFirstResearchedRowOfEachTableHolds) {
  struct Row { int tech; Int16 value; };
  // Rows run from strongest to weakest, and the first researched one decides.
  const Row shields[] = {{Tech::PhasedEnergyShield4, 50}, {Tech::PhasedEnergyShield3, 44},
                         {Tech::PhasedEnergyShield2, 40}, {Tech::PhasedEnergyShield1, 36},
                         {Tech::EnergyShield5, 20},       {Tech::EnergyShield4, 16},
                         {Tech::EnergyShield3, 12},       {Tech::EnergyShield2, 10},
                         {Tech::EnergyShield1, 8}};
  const Row armour[] = {{Tech::AdvancedCompositeArmor, 140}, {Tech::CarbonCarbonFiberArmor, 60},
                        {Tech::TitaniumArmor, 32}};
  test::TestGame none;
  // These are the values with nothing researched: 1 for shields and 20 for armor.
  EXPECT_EQ(BestShields(none.g), 1);
  EXPECT_EQ(BestArmor(none.g), 20);
  for (const Row& r : shields) {
    test::TestGame alone;
    alone.g.Technologies.Set(r.tech, -1);
    EXPECT_EQ(BestShields(alone.g), r.value) << r.tech;
    // The result must stay that of the stronger row: values are neither added up nor replaced by
    // the last match.
    alone.g.Technologies.Set(Tech::EnergyShield1, -1);  // a weaker one beside it changes nothing
    EXPECT_EQ(BestShields(alone.g), r.value) << r.tech;
  }
  for (const Row& r : armour) {
    test::TestGame alone;
    alone.g.Technologies.Set(r.tech, -1);
    EXPECT_EQ(BestArmor(alone.g), r.value) << r.tech;
    alone.g.Technologies.Set(Tech::TitaniumArmor, -1);
    EXPECT_EQ(BestArmor(alone.g), r.value) << r.tech;
  }
  test::TestGame opened;  // a topic opened but not finished does not count
  opened.g.Technologies.Set(Tech::EnergyShield3, 40);
  // The value 40 is not the -1 of a finished topic, so the result is the same as with no research.
  EXPECT_EQ(BestShields(opened.g), 1);
}

// The attack lobby's battleground: the defender's side, the smaller layout
// for a colony below level 6, the colony attacked (the first of its nation
// too); the arrays' site has side 6, size class 0 and colony 0.
TEST(AttackBattleground, SideSizeClassAndColonyOfTheTarget) {
  struct Case { Int16 side; Int16 target; Int16 level; BattlegroundArgs expected; };
  const Case cases[] = {
      {Side::AASA, 0, 5, {Side::AASA, 1, 0}},     {Side::AASA, 0, 6, {Side::AASA, 2, 0}},
      {Side::SEAM, 1, 6, {Side::SEAM, 2, 1}},     {Side::SEAM, 0, 7, {Side::SEAM, 2, 0}},
      {Side::Aliens, 0, 6, {Side::Aliens, 2, 0}}, {Side::Aliens, 1, 3, {Side::Aliens, 1, 1}},
      {Side::URF, 0, 6, {Side::URF, 2, 0}},       {Side::URF, 0, 5, {Side::URF, 1, 0}},
      {Side::ArraysNE, 0, 9, {6, 0, 0}},          {Side::ArraysCentral, 0, 9, {6, 0, 0}},
  };
  for (const Case& c : cases) {
    test::TestGame tg;
    Game& g = tg.g;
    InitGameState(g);
    // Two entries are needed because some rows attack colony 1.
    g.AASAColonies.assign(2, {});
    g.SEAMColonies.assign(2, {});
    g.AlienColonies.assign(2, {});
    // Every nation gets the level at the target index, so a row need not choose an array. The
    // array sites have level 9 in their rows and must still give size class 0.
    g.AASAColonies[static_cast<std::size_t>(c.target)].Level = c.level;
    g.SEAMColonies[static_cast<std::size_t>(c.target)].Level = c.level;
    g.AlienColonies[static_cast<std::size_t>(c.target)].Level = c.level;
    g.RebelBase.Level = c.level;
    g.DefenderSide = c.side;
    g.TargetColony = c.target;
    const BattlegroundArgs a = AttackBattleground(g);
    EXPECT_EQ(a.side, c.expected.side) << c.side << "/" << c.target << "/" << c.level;
    EXPECT_EQ(a.sizeClass, c.expected.sizeClass) << c.side << "/" << c.target << "/" << c.level;
    EXPECT_EQ(a.colony, c.expected.colony) << c.side << "/" << c.target << "/" << c.level;
  }
}

// Leaving the defence lobby removes a docked vessel of the raided colony for
// each one lost, the first colony's too.
TEST(DefenceLobbyLeave, ALostVesselOfTheFirstColonyLeavesTheFleet) {
  test::TestGame tg;
  Game& g = tg.g;
  InitGameState(g);
  g.Colonies[0].Name = "Plymouth";
  g.Colonies[0].Planet = "Salamis";
  // The escort is docked under the name and planet given to entry 0, which ties it to the raided
  // colony.
  test::DockOne(g.PlayerFleet.Escorts, g.PlayerFleet.EscortUpper, "Plymouth", "Salamis");
  // Index 0 is a real colony here and must not be taken to mean that there is no target.
  g.TargetColony = 0;
  CombatVessel& v = g.CombatVessels[0];
  v.Present = kTrue;
  // Present but not alive is how a slot records a lost vessel; its ship type tells which list of
  // the fleet loses an entry.
  v.Alive = kFalse;
  v.ShipType = ShipType::Escort;
  DefenceLobbyLeave(g, false);
  EXPECT_EQ(g.PlayerFleet.Escorts[0].Exists, kFalse);
}

}  // namespace
}  // namespace kv
