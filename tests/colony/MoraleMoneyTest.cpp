// Morale from crowding, unemployment and the money economy; the money step
// with its limits and its collapse; the defeat test.
#include <gtest/gtest.h>

#include "colony/Economy.h"
#include "common/EconomyFixture.h"
#include "common/ScriptedPlayer.h"

namespace kv {
namespace {

// A new game whose first colony is bare ground with no stocks.
void BareGame(Game& g) {
  InitGameState(g);
  test::ClearGround(g.Colonies[0]);
}

struct MoraleCase {
  const char* what;
  int people;
  int buildings;      // building tiles, habitats but for the ones below
  int recreation;     // of them finished recreation facilities
  bool monetary;
  int happiness;
};

TEST(Morale, CrowdingUnemploymentAndRounding) {
  const MoraleCase cases[] = {
      {"crowding 20 and 100 without work", 300, 50, 0, false, 65},
      {"a recreation facility ends the crowding", 300, 50, 1, false, 85},
      {"0.15 x 30 = 4.5 rounds to the even 4: 96", 230, 50, 0, false, 96},
      {"0.15 x 130 = 19.5 rounds to the even 20: 30", 330, 50, 0, false, 30},
      {"0.15 x 150 = 22.5 rounds to 22, off an odd 97: 75", 358, 52, 1, false, 75},
      {"0.15 x 170 = 25.5 rounds to 26, off an odd 85: 59", 370, 50, 1, false, 59},
      {"100 - 10.2 = 89.8 rounds to 90", 100, 8, 0, false, 90},
      {"no crowding, everybody at work", 220, 55, 0, false, 100},
      {"the money economy: Int(120 x 1.7)", 220, 55, 0, true, 204},
      {"morale never below 0", 600, 10, 0, false, 0},
      {"the money economy lifts 0 to Int(20 x 1.7)", 600, 10, 0, true, 34},
      {"the money economy: Int(114 x 1.7) = 193", 100, 15, 0, true, 193},
  };
  for (const MoraleCase& k : cases) {
    SCOPED_TRACE(k.what);
    test::TestGame tg;
    Game& g = tg.g;
    BareGame(g);
    Colony& c = g.Colonies[0];
    test::PlaceBuildings(c, Tile::RecreationFacility, k.recreation);
    test::PlaceBuildings(c, Tile::Habitat, k.buildings - k.recreation);
    c.People = static_cast<Int16>(k.people);
    c.Happiness = 12;
    g.MonetaryGovernment = ToBool16(k.monetary);
    g.Money = 100000;  // no collapse
    UpdateMoraleAndCommerce(g);
    EXPECT_EQ(c.Happiness, k.happiness);
  }
}

TEST(Morale, UnfinishedRecreationFacilityDoesNotCount) {
  test::TestGame tg;
  Game& g = tg.g;
  BareGame(g);
  Colony& c = g.Colonies[0];
  test::PlaceBuildings(c, Tile::RecreationFacility, 1, 3);
  test::PlaceBuildings(c, Tile::Habitat, 49);
  c.People = 300;
  UpdateMoraleAndCommerce(g);
  EXPECT_EQ(c.Happiness, 65);
}

TEST(Morale, BlankEntryKeepsItsMorale) {
  test::TestGame tg;
  Game& g = tg.g;
  BareGame(g);
  g.Colonies[1].Happiness = 42;
  UpdateMoraleAndCommerce(g);
  EXPECT_EQ(g.Colonies[1].Happiness, 42);
  EXPECT_EQ(g.Colonies[0].Happiness, 100);
}

// The money step of one colony of `buildings` tiles (a control center and
// habitats besides the commerce buildings).
struct MoneyCase {
  const char* what;
  int habitats;
  int buisnesses, commerce, banks;
  bool incomeTax;
  int moneyBefore;
  int money;
  double surplus;
  bool collapses;
};

TEST(Money, IncomeUpkeepAndLimits) {
  const MoneyCase cases[] = {
      // 7 tiles: money buildings 119, upkeep 59, tax Int(119 / 20) = 5.
      {"seven tiles with income tax", 6, 0, 0, 0, true, 1000, 946, -54, false},
      {"seven tiles without income tax", 6, 0, 0, 0, false, 1000, 941, -59, false},
      // 15 tiles, 14 businesses: +140 - 63 = +77, limited to 20.
      {"the gain limit", 0, 14, 0, 0, false, 100, 120, 20, false},
      // With income tax +6 more, limited to 30.
      {"the gain limit with income tax", 0, 14, 0, 0, true, 100, 130, 30, false},
      // A bank: the limited gain 290 + 20 meets the bank limit 300.
      {"the bank limit after a limited gain", 0, 13, 0, 1, false, 290, 300, 20, false},
      // 15 tiles, 6 businesses and a bank: +60 - 63 = -3, no limit: money stays
      // above the bank limit.
      {"no bank limit without a limited gain", 7, 6, 0, 1, false, 500, 497, -3, false},
      // Commerce centers earn 15: 4 of them +60, upkeep Int(125 / 2) = 62.
      {"commerce centers", 8, 0, 4, 0, false, 50, 48, -2, false},
      // 8 tiles: 60 - 60 ends at exactly 0 and the money economy collapses.
      {"money at exactly 0 collapses", 7, 0, 0, 0, false, 60, 0, -60, true},
      {"money below 0 collapses", 7, 0, 0, 0, false, 10, 0, -60, true},
  };
  for (const MoneyCase& k : cases) {
    SCOPED_TRACE(k.what);
    test::TestGame tg;
    Game& g = tg.g;
    BareGame(g);
    Colony& c = g.Colonies[0];
    test::PlaceBuildings(c, Tile::ControlCenter, 1);
    test::PlaceBuildings(c, Tile::Habitat, k.habitats);
    test::PlaceBuildings(c, Tile::Buisness, k.buisnesses);
    test::PlaceBuildings(c, Tile::CommerceCenter, k.commerce);
    test::PlaceBuildings(c, Tile::Bank, k.banks);
    c.Ore = c.Power = c.Food = c.Air = 40;
    g.MonetaryGovernment = kTrue;
    g.IncomeTax = ToBool16(k.incomeTax);
    g.Money = k.moneyBefore;
    UpdateMoraleAndCommerce(g);
    EXPECT_EQ(g.Money, k.money);
    EXPECT_DOUBLE_EQ(g.MoneySurplus.ToDouble(), k.surplus);
    EXPECT_EQ(g.MonetaryGovernment, k.collapses ? kFalse : kTrue);
    EXPECT_EQ(c.Ore, k.collapses ? 15 : 40);
    EXPECT_EQ(tg.player.Messages().size(), k.collapses ? 1u : 0u);
  }
}

TEST(Money, BlankEntryCountsTwiceAndEveryColonyCounts) {
  test::TestGame tg;
  Game& g = tg.g;
  BareGame(g);
  test::PlaceBuildings(g.Colonies[0], Tile::Habitat, 7);
  const int hope = test::AddColony(g, "Hope");
  test::PlaceBuildings(g.Colonies[hope], Tile::Habitat, 7);
  // 7 + 7 + 56 + 56 = 126 money buildings: upkeep 63.
  g.MonetaryGovernment = kTrue;
  g.Money = 1000;
  UpdateMoraleAndCommerce(g);
  EXPECT_EQ(g.Money, 937);
}

TEST(Money, UnfinishedBusinessEarnsNothing) {
  test::TestGame tg;
  Game& g = tg.g;
  BareGame(g);
  test::PlaceBuildings(g.Colonies[0], Tile::Buisness, 7, 2);
  g.MonetaryGovernment = kTrue;
  g.Money = 1000;
  UpdateMoraleAndCommerce(g);
  EXPECT_EQ(g.Money, 941);  // 119 money buildings, upkeep 59, no income
}

TEST(Money, OffLeavesMoneyAndClearsTheSurplus) {
  test::TestGame tg;
  Game& g = tg.g;
  BareGame(g);
  test::PlaceBuildings(g.Colonies[0], Tile::Buisness, 7);
  g.Money = 77;
  g.MoneySurplus = Currency::FromDouble(5);
  UpdateMoraleAndCommerce(g);
  EXPECT_EQ(g.Money, 77);
  EXPECT_EQ(g.MoneySurplus.raw, 0);
}

TEST(Money, CollapseHitsEveryEntryWithoutFloor) {
  test::TestGame tg;
  Game& g = tg.g;
  BareGame(g);
  Colony& c = g.Colonies[0];
  test::PlaceBuildings(c, Tile::Habitat, 7);
  c.Ore = 10;
  c.Power = 30;
  c.Food = 25;
  c.Air = 0;
  c.People = 20;
  g.MonetaryGovernment = kTrue;
  g.Money = 1;
  UpdateMoraleAndCommerce(g);
  EXPECT_EQ(c.Ore, -15);
  EXPECT_EQ(c.Power, 5);
  EXPECT_EQ(c.Food, 0);
  EXPECT_EQ(c.Air, -25);
  // Morale 100, Int(120 x 1.7) = 204, then -30.
  EXPECT_EQ(c.Happiness, 174);
  EXPECT_EQ(g.Colonies[1].Ore, -25);
  EXPECT_EQ(g.Colonies[1].Happiness, -30);
  EXPECT_EQ(tg.player.Messages(),
            std::vector<std::string>{
                "message 1 picAdvisor1: We have failed to establish commercialization.  It will now be canceled.  "
                "We have lost some resources at all of our colonies."});
  // The economy step of the same turn raises the negative stocks to 0 and puts
  // the colony offline.
  UpdateColonyEconomy(g, 0);
  EXPECT_EQ(c.Ore, 0);
  EXPECT_EQ(c.Air, 0);
  EXPECT_EQ(c.Offline, kTrue);
}

// ---- defeat ------------------------------------------------------------------------------

TEST(Defeat, BlankEntryOfflineAloneIsNoDefeat) {
  test::TestGame tg;
  Game& g = tg.g;
  BareGame(g);
  g.Colonies[1].Offline = kTrue;
  CheckAllOffline(g);
  EXPECT_TRUE(tg.player.log.empty());
  EXPECT_FALSE(g.Ending);
}

TEST(Defeat, EveryEntryOfflineEndsTheGame) {
  test::TestGame tg;
  Game& g = tg.g;
  BareGame(g);
  g.Colonies[0].Offline = kTrue;
  g.Colonies[1].Offline = kTrue;
  EXPECT_THROW(CheckAllOffline(g), GameEnded);
  EXPECT_TRUE(g.Ending);
  EXPECT_TRUE(g.TempVariant2.IsText("Force Quit"));
  EXPECT_EQ(tg.player.log,
            (std::vector<std::string>{"message 1 picAdvisor: You have failed to perform your duties as leader "
                                      "because all of your colonies are offline.",
                                      "end: forced"}));
}

TEST(Defeat, TurnEndsBeforeMoraleAndEconomyRun) {
  test::TestGame tg;
  Game& g = tg.g;
  BareGame(g);
  Colony& c = g.Colonies[0];
  test::PlaceBuildings(c, Tile::Habitat, 8);
  c.People = 100;
  c.Ore = c.Power = c.Air = 50;
  c.Food = 0;  // offline from the first turn
  test::RunColonyTurn(g);
  EXPECT_EQ(c.Offline, kTrue);
  EXPECT_EQ(c.People, 99);
  EXPECT_FALSE(g.Ending);
  c.Happiness = 7;
  EXPECT_THROW(test::RunColonyTurn(g), GameEnded);
  EXPECT_EQ(g.TurnNumber, 2);
  EXPECT_EQ(c.Happiness, 7);  // morale never recomputed
  EXPECT_EQ(c.People, 99);    // the economy never ran
  EXPECT_EQ(g.ProductionCycle, 1);
}

TEST(Defeat, TheOfflineFlagOfTheLastTurnDecides) {
  test::TestGame tg;
  Game& g = tg.g;
  BareGame(g);
  Colony& c = g.Colonies[0];
  test::PlaceBuildings(c, Tile::Habitat, 8);
  c.People = 100;
  c.Ore = c.Power = c.Air = 50;
  c.Food = 0;
  test::RunColonyTurn(g);
  c.Food = 30;  // a transport delivered food, but the colony is still marked offline
  EXPECT_THROW(test::RunColonyTurn(g), GameEnded);
}

TEST(Defeat, OneColonyOnlineKeepsTheGameGoing) {
  test::TestGame tg;
  Game& g = tg.g;
  BareGame(g);
  Colony& c = g.Colonies[0];
  test::PlaceBuildings(c, Tile::ControlCenter, 1);
  test::PlaceBuildings(c, Tile::Habitat, 2);
  test::PlaceBuildings(c, Tile::Plantation, 1);
  test::PlaceBuildings(c, Tile::AirGenerator, 1);
  test::PlaceBuildings(c, Tile::SolarPowerPlant, 2);
  test::PlaceBuildings(c, Tile::Mine, 1);
  c.People = 100;
  c.Ore = c.Power = c.Air = c.Food = 50;
  c.ReproductionAllowed = kTrue;
  const int hope = test::AddColony(g, "Hope");
  test::PlaceBuildings(g.Colonies[hope], Tile::Habitat, 8);
  g.Colonies[hope].People = 10;  // no stocks: offline every turn
  for (int t = 0; t < 12; ++t) test::RunColonyTurn(g);
  EXPECT_FALSE(g.Ending);
  EXPECT_EQ(g.Colonies[hope].Offline, kTrue);
  EXPECT_EQ(g.Colonies[0].Offline, kFalse);
  EXPECT_TRUE(tg.player.Messages().empty());
}

}  // namespace
}  // namespace kv
