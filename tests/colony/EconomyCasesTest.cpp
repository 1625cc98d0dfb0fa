// Colonies played through whole turns of the colony steps from a starting
// fixture; every expected figure is worked out by hand from the game's rules.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "colony/Economy.h"
#include "common/EconomyFixture.h"
#include "common/ScriptedPlayer.h"
#include "common/TestNames.h"

namespace kv {
namespace {

struct Stocks {
  int ore, power, food, air, people, happiness, offline;
  int oreSurplus, powerSurplus, foodSurplus, airSurplus;
};

struct EconomyCase {
  const char* name;
  std::function<void(Game&)> setup;  // after a new game
  int turns;
  int colony;  // the colony whose figures are compared
  Stocks expect;
  std::optional<int> money;
  std::optional<double> moneySurplus;
  std::optional<int> monetary;
};

// Plymouth with a control center, 2 habitats, a plantation, an air generator,
// 2 solar plants and a mine (8 building tiles), 100 colonists and 50 of each
// stock.
void SteadyPlymouth(Game& g) {
  Colony& c = g.Colonies[0];
  test::ClearGround(c);
  test::PlaceBuildings(c, Tile::ControlCenter, 1);
  test::PlaceBuildings(c, Tile::Habitat, 2);
  test::PlaceBuildings(c, Tile::Plantation, 1);
  test::PlaceBuildings(c, Tile::AirGenerator, 1);
  test::PlaceBuildings(c, Tile::SolarPowerPlant, 2);
  test::PlaceBuildings(c, Tile::Mine, 1);
  c.People = 100;
  c.Ore = c.Power = c.Food = c.Air = 50;
  c.ReproductionAllowed = kTrue;
}

const EconomyCase kCases[] = {
    // Turns 1-4 only recompute morale: 100 - 0.15 x (100 - 32) = 89.8 -> 90.
    // Turn 5: ore 50+15-7, power 50+30-7, air 50+105-7-Int(100/1.3)=76,
    // food 50+105-100; 100 people grow by 3.
    {"steady colony, one five-turn step", SteadyPlymouth, 5, 0, {58, 73, 55, 72, 103, 90, 0, 8, 23, 5, 22}, {}, {}, {}},
    // Turn 10: morale 100 - 0.15 x 71 = 89.35 -> 89; ore 58+15-7 = 66, power
    // 73+30-7 = 96 -> 75, air 72+105-7-79 = 91 -> 75, food 55+105-103 = 57;
    // 103 people grow by 5.
    {"steady colony, two five-turn steps", SteadyPlymouth, 10, 0, {66, 75, 57, 75, 108, 89, 0, 8, 2, 2, 3}, {}, {}, {}},
    // Every campaign costs 5 a unit: ore -10, power -10, air -10, food -10,
    // morale 90 + 5 (anti-crime) - 1 (blood drive).
    {"steady colony with every campaign",
     [](Game& g) {
       SteadyPlymouth(g);
       g.EducationCampaign = g.AntiCrimeCampaign = g.BloodDrive = g.AnnualCelebration = kTrue;
     },
     5, 0, {48, 63, 45, 62, 103, 94, 0, -2, 13, -5, 12}, {}, {}, {}},
    // Hope has no food: offline from turn 1, one colonist lost a turn
    // (50 -> 46), growth +3 at turn 5 and one more lost: 48. Its stocks stay,
    // surpluses 0; morale at turn 5 from 46 people: 100 - 2.1 -> 98.
    {"offline colony beside a healthy one",
     [](Game& g) {
       SteadyPlymouth(g);
       const int h = test::AddColony(g, "Hope");
       Colony& c = g.Colonies[h];
       test::PlaceBuildings(c, Tile::ControlCenter, 1);
       test::PlaceBuildings(c, Tile::Habitat, 1);
       test::PlaceBuildings(c, Tile::Plantation, 1);
       test::PlaceBuildings(c, Tile::AirGenerator, 1);
       test::PlaceBuildings(c, Tile::SolarPowerPlant, 2);
       test::PlaceBuildings(c, Tile::Mine, 2);
       c.People = 50;
       c.Ore = c.Power = c.Air = 40;
       c.Food = 0;
       c.ReproductionAllowed = kTrue;
     },
     5, 1, {40, 40, 0, 40, 48, 98, -1, 0, 0, 0, 0}, {}, {}, {}},
    // Four building tiles and empty stocks: never offline. Turn 5: food
    // 105 - 20 -> 75, upkeep 3 of ore, power and air, air also -Int(20/1.3)=15.
    {"small colony with empty stocks, one step",
     [](Game& g) {
       Colony& c = g.Colonies[0];
       test::ClearGround(c);
       test::PlaceBuildings(c, Tile::ControlCenter, 1);
       test::PlaceBuildings(c, Tile::Habitat, 2);
       test::PlaceBuildings(c, Tile::Plantation, 1);
       c.People = 20;
       c.Ore = c.Power = c.Food = c.Air = 0;
       c.ReproductionAllowed = kTrue;
     },
     5, 0, {-3, -3, 75, -18, 23, 99, 0, -3, -3, 75, -18}, {}, {}, {}},
    // Turn 6 raises the negative stocks to 0 and keeps the colony online.
    {"small colony with empty stocks, one turn after the step",
     [](Game& g) {
       Colony& c = g.Colonies[0];
       test::ClearGround(c);
       test::PlaceBuildings(c, Tile::ControlCenter, 1);
       test::PlaceBuildings(c, Tile::Habitat, 2);
       test::PlaceBuildings(c, Tile::Plantation, 1);
       c.People = 20;
       c.Ore = c.Power = c.Food = c.Air = 0;
       c.ReproductionAllowed = kTrue;
     },
     6, 0, {0, 0, 75, 0, 23, 99, 0, -3, -3, 75, -18}, {}, {}, {}},
    // Two storage bays: every stock capped at 675. Ore 600+15-12, power
    // 600+30-14, air 600+105-12-30, food 600+735-40 -> 675.
    {"storage bays cap the stocks",
     [](Game& g) {
       Colony& c = g.Colonies[0];
       test::ClearGround(c);
       test::PlaceBuildings(c, Tile::ControlCenter, 1);
       test::PlaceBuildings(c, Tile::Habitat, 1);
       test::PlaceBuildings(c, Tile::Plantation, 7);
       test::PlaceBuildings(c, Tile::AirGenerator, 1);
       test::PlaceBuildings(c, Tile::SolarPowerPlant, 2);
       test::PlaceBuildings(c, Tile::Mine, 1);
       test::PlaceBuildings(c, Tile::StorageBay, 2);
       c.People = 40;
       c.Ore = c.Power = c.Food = c.Air = 600;
       c.ReproductionAllowed = kTrue;
     },
     5, 0, {603, 616, 675, 663, 43, 100, 0, 3, 16, 75, 63}, {}, {}, {}},
    // 15 tiles with 4 businesses, 2 commerce centers and a bank; money
    // buildings 15 + 112 = 127: tax 6, income 70, upkeep 63, +13 a turn.
    // Morale Int((94 + 20) x 1.7) = 193, -3 income tax at turn 5. 100 people
    // grow by 3 and 3 more under the money economy. Upkeep ore 14, power 21,
    // air 21.
    {"money economy with income tax",
     [](Game& g) {
       SteadyPlymouth(g);
       Colony& c = g.Colonies[0];
       test::PlaceBuildings(c, Tile::Buisness, 4);
       test::PlaceBuildings(c, Tile::CommerceCenter, 2);
       test::PlaceBuildings(c, Tile::Bank, 1);
       g.MonetaryGovernment = kTrue;
       g.IncomeTax = kTrue;
       g.Money = 100;
     },
     5, 0, {51, 59, 55, 58, 106, 190, 0, 1, 9, 5, 8}, 165, 13.0, -1},
    // (The first colony keeps the surpluses of a new game until its first
    // five-turn step.)
    // A bank and 9 businesses: +29 a turn, limited to +20, 310 then the bank
    // limit 300. Morale 100 - 0.15 x 56 = 91.6 -> 92, Int(112 x 1.7) = 190.
    {"gain and bank limits",
     [](Game& g) {
       Colony& c = g.Colonies[0];
       test::ClearGround(c);
       test::PlaceBuildings(c, Tile::ControlCenter, 1);
       test::PlaceBuildings(c, Tile::Bank, 1);
       test::PlaceBuildings(c, Tile::Buisness, 9);
       c.People = 100;
       c.Ore = c.Power = c.Food = c.Air = 50;
       c.ReproductionAllowed = kTrue;
       g.MonetaryGovernment = kTrue;
       g.Money = 290;
     },
     1, 0, {50, 50, 50, 50, 100, 190, 0, 4, 3, 5, 5}, 300, 20.0, -1},
    // Money 5 and an upkeep of 60: the money economy collapses, every stock
    // -25, morale Int(110 x 1.7) - 30 = 157; the surplus keeps the change -60.
    {"money economy collapses",
     [](Game& g) {
       SteadyPlymouth(g);
       g.MonetaryGovernment = kTrue;
       g.Money = 5;
     },
     1, 0, {25, 25, 25, 25, 100, 157, 0, 4, 3, 5, 5}, 0, -60.0, 0},
};

class EconomyCases : public ::testing::TestWithParam<EconomyCase> {};

TEST_P(EconomyCases, FiguresAfterTheTurnsMatchTheRules) {
  const EconomyCase& k = GetParam();
  test::TestGame tg;
  Game& g = tg.g;
  InitGameState(g);
  k.setup(g);
  for (int t = 0; t < k.turns; ++t) test::RunColonyTurn(g);
  const Colony& c = g.Colonies[k.colony];
  const Stocks got{c.Ore,       c.Power,      c.Food,       c.Air,        c.People,    c.Happiness,
                   c.Offline,   c.OreSurplus, c.PowerSurplus, c.FoodSurplus, c.AirSurplus};
  const Stocks& e = k.expect;
  EXPECT_EQ(got.ore, e.ore);
  EXPECT_EQ(got.power, e.power);
  EXPECT_EQ(got.food, e.food);
  EXPECT_EQ(got.air, e.air);
  EXPECT_EQ(got.people, e.people);
  EXPECT_EQ(got.happiness, e.happiness);
  EXPECT_EQ(got.offline, e.offline);
  EXPECT_EQ(got.oreSurplus, e.oreSurplus);
  EXPECT_EQ(got.powerSurplus, e.powerSurplus);
  EXPECT_EQ(got.foodSurplus, e.foodSurplus);
  EXPECT_EQ(got.airSurplus, e.airSurplus);
  if (k.money) {
    EXPECT_EQ(g.Money, *k.money);
  }
  if (k.moneySurplus) {
    EXPECT_DOUBLE_EQ(g.MoneySurplus.ToDouble(), *k.moneySurplus);
  }
  if (k.monetary) {
    EXPECT_EQ(g.MonetaryGovernment, *k.monetary);
  }
  // The blank last entry ends every turn offline with one colonist short.
  EXPECT_EQ(g.Colonies[g.ColonyUpper].Offline, kTrue);
  EXPECT_EQ(g.Colonies[g.ColonyUpper].People, -1);
}

INSTANTIATE_TEST_SUITE_P(Colony, EconomyCases, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<EconomyCase>& i) { return test::CaseName(i.param.name); });

TEST(EconomyCasesMessages, CollapseTellsThePlayerOnce) {
  test::TestGame tg;
  Game& g = tg.g;
  InitGameState(g);
  SteadyPlymouth(g);
  g.MonetaryGovernment = kTrue;
  g.Money = 5;
  test::RunColonyTurn(g);
  test::RunColonyTurn(g);
  EXPECT_EQ(tg.player.Messages(),
            std::vector<std::string>{
                "message 1 picAdvisor1: We have failed to establish commercialization.  It will now be canceled.  "
                "We have lost some resources at all of our colonies."});
  // The blank last entry lost its share too: -30 morale that nothing recomputes.
  EXPECT_EQ(g.Colonies[1].Happiness, -30);
}

}  // namespace
}  // namespace kv
