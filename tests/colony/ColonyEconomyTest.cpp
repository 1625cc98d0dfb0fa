// One colony's economy step: offline state, growth, housing, upkeep,
// breathing, the blank last entry and the 16-bit limits.
#include <gtest/gtest.h>

#include "colony/Building.h"
#include "colony/Economy.h"
#include "colony/EconomyCounts.h"
#include "common/EconomyFixture.h"
#include "common/ScriptedPlayer.h"

namespace kv {
namespace {

// Each test prepares a small game, calls UpdateColonyEconomy on one colony index and checks the
// stocks, surpluses, people, morale and offline flag it leaves. The constructor starts the game,
// clears colony 0's ground so that only buildings placed by the test count, and sets the counter
// to the five-turn step, so a test of another turn must change the counter afterwards. Stocks,
// people and policy flags are then written straight into the state. Index 1 is the blank last
// entry, used for cases with no proper colony, and the closing group pushes values against 32767.
struct ColonyGame {
  test::TestGame tg;
  Game& g = tg.g;
  Colony& c() { return g.Colonies[0]; }
  ColonyGame() {
    InitGameState(g);
    test::ClearGround(g.Colonies[0]);
    g.FiveTurnCounter = 5;  // the five-turn step
  }
};

TEST(ColonyEconomy, GrowthBandEdges) {
  // The pairs sit on both sides of the band edges: 1 to 5 people gain 1, 6 to 100 gain 3, 101 to
  // 500 gain 5, 501 to 1000 gain 10 and more gain 15. So 100 becomes 103 but 101 becomes 106.
  const std::pair<int, int> cases[] = {{0, 0},     {1, 1},     {2, 3},     {5, 6},       {6, 9},
                                       {100, 103}, {101, 106}, {500, 505}, {501, 511},   {1000, 1010},
                                       {1001, 1016}};
  for (const auto& [before, after] : cases) {
    SCOPED_TRACE(before);
    ColonyGame t;
    test::PlaceBuildings(t.c(), Tile::Habitat, 11);  // room for 1150
    // Stocks this large keep a shortage from putting the colony offline, so the case with no
    // people is the one that goes offline.
    t.c().Ore = t.c().Power = t.c().Food = t.c().Air = 30000;
    t.c().People = static_cast<Int16>(before);
    t.c().ReproductionAllowed = kTrue;
    UpdateColonyEconomy(t.g, 0);
    // A colony of more than 6 buildings with no people is offline and loses one.
    EXPECT_EQ(t.c().People, before == 0 ? -1 : after);
  }
}

TEST(ColonyEconomy, HousingCapsAfterGrowthAndTheMoneyEconomy) {
  ColonyGame t;
  test::PlaceBuildings(t.c(), Tile::Habitat, 3);
  test::PlaceBuildings(t.c(), Tile::Habitat, 1, 4);  // not finished: no room yet
  t.c().Ore = t.c().Power = t.c().Food = t.c().Air = 500;
  // Growth would give 349 + 5 = 354. Three finished habitats hold 50 + 3 * 100 = 350, so the cap
  // shows; were the unfinished one counted, the room would be 450 and 354 would stand.
  t.c().People = 349;
  t.c().ReproductionAllowed = kTrue;
  t.g.MonetaryGovernment = kTrue;
  UpdateColonyEconomy(t.g, 0);
  EXPECT_EQ(t.c().People, 350);
}

TEST(ColonyEconomy, WithoutReproductionTwoColonistsBecomeTwoOrThreeAndLoseMorale) {
  bool sawTwo = false, sawThree = false;
  // Forty seeds are tried so that both outcomes turn up, which the check after the loop requires.
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    ColonyGame t;
    t.g.rng.Seed(seed);
    // The copy is taken after seeding and before the step, so its first draw is the one the step
    // uses. A draw of 0.3 gives 2 + 0 = 2 people and a draw of 0.7 gives 2 + 1 = 3.
    Random copy = t.g.rng;
    t.c().Ore = t.c().Power = t.c().Food = t.c().Air = 50;
    t.c().People = 2;
    t.c().Happiness = 50;
    UpdateColonyEconomy(t.g, 0);
    const int expected = 2 + static_cast<int>(2 * copy.Rnd());
    EXPECT_EQ(t.c().People, expected);
    EXPECT_EQ(t.c().Happiness, 40);
    sawTwo |= expected == 2;
    sawThree |= expected == 3;
  }
  EXPECT_TRUE(sawTwo && sawThree);
}

TEST(ColonyEconomy, OneColonistWithoutReproductionDrawsNothing) {
  ColonyGame t;
  Random copy = t.g.rng;
  t.c().Ore = t.c().Power = t.c().Food = t.c().Air = 50;
  t.c().People = 1;
  t.c().Happiness = 50;
  UpdateColonyEconomy(t.g, 0);
  EXPECT_EQ(t.c().People, 1);
  EXPECT_EQ(t.c().Happiness, 50);
  // The next draws agree only if the step took nothing from the generator; a stray draw would
  // shift the random results that follow it.
  EXPECT_EQ(t.g.rng.Rnd(), copy.Rnd());
}

TEST(ColonyEconomy, FortyColonistsBreatheThirtyAndEatForty) {
  ColonyGame t;
  test::PlaceBuildings(t.c(), Tile::Habitat, 1);  // upkeep 1, 1, 1
  t.c().Ore = t.c().Power = t.c().Food = t.c().Air = 70;
  t.c().People = 40;
  t.c().ReproductionAllowed = kTrue;
  UpdateColonyEconomy(t.g, 0);
  EXPECT_EQ(t.c().Air, 70 - 1 - 30);
  EXPECT_EQ(t.c().Food, 70 - 40);
  // The habitat's air upkeep of 1 is added to the 30 breathed. Habitats cost no food, so the food
  // surplus is just the 40 eaten.
  EXPECT_EQ(t.c().AirSurplus, -31);
  EXPECT_EQ(t.c().FoodSurplus, -40);
}

TEST(ColonyEconomy, EveryBuildingPaysItsUpkeep) {
  ColonyGame t;
  for (Int16 code = Tile::Habitat; code <= Tile::Bank; ++code) test::PlaceBuildings(t.c(), code, 1);
  test::PlaceBuildings(t.c(), Tile::ControlCenter, 1);  // free
  // With production set to zero, the surpluses show upkeep alone and the totals can be compared
  // with the table.
  t.g.OrePerMine = t.g.PowerPerSolarPlant = t.g.PowerPerNuclearPlant = t.g.PowerPerAntimatterPlant = 0;
  t.g.AirPerAirGenerator = t.g.FoodPerPlantation = 0;
  t.c().Ore = t.c().Power = t.c().Food = t.c().Air = 200;
  // Someone must live here or a colony this large would go offline. A single colonist takes no
  // air, so the air surplus stays pure upkeep.
  t.c().People = 1;
  UpdateColonyEconomy(t.g, 0);
  // Ore 23, power 31, air 26 in all (the upkeep table summed over 5..24).
  EXPECT_EQ(t.c().OreSurplus, -23);
  EXPECT_EQ(t.c().PowerSurplus, -31);
  EXPECT_EQ(t.c().AirSurplus, -26);
  EXPECT_EQ(t.c().Ore, 177);  // below the storage cap of one bay, 375
}

TEST(ColonyEconomy, EnergyShieldsStopCostingOnceTheirTopicIsResearched) {
  for (const bool researched : {false, true}) {
    ColonyGame t;
    test::PlaceBuildings(t.c(), Tile::EnergyShield, 2);
    if (researched) t.g.Technologies.Set(Tech::EnergyShield2Building, -1);
    t.c().Ore = t.c().Power = t.c().Food = t.c().Air = 60;
    t.c().People = 1;
    UpdateColonyEconomy(t.g, 0);
    // Two shields cost 2 power, 1 ore and 1 air apiece until the topic is set, then nothing.
    EXPECT_EQ(t.c().PowerSurplus, researched ? 0 : -4);
    EXPECT_EQ(t.c().OreSurplus, researched ? 0 : -2);
    EXPECT_EQ(t.c().AirSurplus, researched ? 0 : -2);
  }
}

TEST(ColonyEconomy, ConstructionSitesCountButNeitherProduceNorPay) {
  ColonyGame t;
  test::PlaceBuildings(t.c(), Tile::Mine, 7, 3);
  EXPECT_EQ(BuildingTotal(t.c()), 7);
  t.c().Ore = t.c().Power = t.c().Food = t.c().Air = 50;
  t.c().People = 1;
  UpdateColonyEconomy(t.g, 0);
  EXPECT_EQ(t.c().Offline, kFalse);
  EXPECT_EQ(t.c().OreSurplus, 0);
  EXPECT_EQ(t.c().PowerSurplus, 0);
  // Seven building tiles: the campaigns charge it.
  t.g.EducationCampaign = kTrue;
  // The surplus is replaced at each five-turn step, not added to: the earlier -1 for food gives
  // way to 1 eaten plus 5 for the campaign.
  UpdateColonyEconomy(t.g, 0);
  EXPECT_EQ(t.c().FoodSurplus, -1 - 5);
}

TEST(ColonyEconomy, SixBuildingsNeverOfflineAndNeverCharged) {
  ColonyGame t;
  test::PlaceBuildings(t.c(), Tile::Habitat, 6);
  // No people would put a larger colony offline; with six buildings the check does not apply. The
  // stocks start at 0 here, so upkeep alone takes ore to -6, and even that leaves the colony
  // online.
  t.c().People = 0;
  t.g.EducationCampaign = t.g.AntiCrimeCampaign = t.g.BloodDrive = t.g.AnnualCelebration = kTrue;
  UpdateColonyEconomy(t.g, 0);
  EXPECT_EQ(t.c().Offline, kFalse);
  EXPECT_EQ(t.c().People, 0);
  // Upkeep 6 of each but no campaign charge; morale only gets the anti-crime 5.
  EXPECT_EQ(t.c().Ore, -6);
  EXPECT_EQ(t.c().Food, 0);
  EXPECT_EQ(t.c().Happiness, 89 + 5);
}

TEST(ColonyEconomy, NegativeStockPutsTheColonyOfflineAndItLosesAColonist) {
  ColonyGame t;
  // The offline check and the lost colonist belong to ordinary turns too, not just to the
  // five-turn step.
  t.g.FiveTurnCounter = 2;
  test::PlaceBuildings(t.c(), Tile::Habitat, 7);
  t.c().Ore = -5;
  t.c().Power = t.c().Food = t.c().Air = 50;
  t.c().People = 30;
  UpdateColonyEconomy(t.g, 0);
  EXPECT_EQ(t.c().Ore, 0);
  EXPECT_EQ(t.c().Offline, kTrue);
  EXPECT_EQ(t.c().People, 29);
  // Back online by itself once every stock is above 0.
  t.c().Ore = 10;
  UpdateColonyEconomy(t.g, 0);
  EXPECT_EQ(t.c().Offline, kFalse);
  EXPECT_EQ(t.c().People, 29);
}

TEST(ColonyEconomy, NobodyLeftPutsALargeColonyOffline) {
  ColonyGame t;
  t.g.FiveTurnCounter = 1;
  test::PlaceBuildings(t.c(), Tile::Habitat, 7);
  t.c().Ore = t.c().Power = t.c().Food = t.c().Air = 50;
  t.c().People = -3;
  UpdateColonyEconomy(t.g, 0);
  EXPECT_EQ(t.c().Offline, kTrue);
  EXPECT_EQ(t.c().People, -1);  // raised to 0, then one lost
}

TEST(ColonyEconomy, OfflineFiveTurnStepKeepsStocksButGrows) {
  ColonyGame t;
  test::PlaceBuildings(t.c(), Tile::Habitat, 2);
  test::PlaceBuildings(t.c(), Tile::Mine, 6);
  t.c().Ore = t.c().Power = t.c().Air = 40;
  // Eight buildings and no food put the colony offline, though the other stocks are fine.
  t.c().Food = 0;
  t.c().People = 60;
  t.c().ReproductionAllowed = kTrue;
  // A stale surplus is planted to show that the offline step resets it to 0, while the ore stock
  // stays as it was.
  t.c().OreSurplus = 9;
  UpdateColonyEconomy(t.g, 0);
  EXPECT_EQ(t.c().Ore, 40);
  EXPECT_EQ(t.c().OreSurplus, 0);
  EXPECT_EQ(t.c().People, 62);  // +3, -1
}

TEST(ColonyEconomy, SurplusesChangeOnlyAtTheFiveTurnStep) {
  ColonyGame t;
  t.g.FiveTurnCounter = 3;
  test::PlaceBuildings(t.c(), Tile::Mine, 2);
  t.c().Ore = t.c().Power = t.c().Food = t.c().Air = 40;
  // The planted 9 must survive, and two working mines must add no ore, because the counter is not
  // at 5.
  t.c().OreSurplus = 9;
  UpdateColonyEconomy(t.g, 0);
  EXPECT_EQ(t.c().OreSurplus, 9);
  EXPECT_EQ(t.c().Ore, 40);
}

TEST(ColonyEconomy, IncomeTaxEndsWithTheMoneyEconomy) {
  ColonyGame t;
  t.g.IncomeTax = kTrue;
  UpdateColonyEconomy(t.g, 0);
  EXPECT_EQ(t.g.IncomeTax, kFalse);
  t.g.IncomeTax = kTrue;
  t.g.MonetaryGovernment = kTrue;
  UpdateColonyEconomy(t.g, 0);
  EXPECT_EQ(t.g.IncomeTax, kTrue);
}

TEST(ColonyEconomy, BlankLastEntryEndsOfflineWithOneColonistShort) {
  ColonyGame t;
  for (const Int16 counter : {Int16{1}, Int16{5}}) {
    t.g.FiveTurnCounter = counter;
    // The step leaves -1 behind, so the count is reset for the second counter value. All 56 tiles
    // of the blank entry count as buildings, which is why an empty entry goes offline.
    t.g.Colonies[1].People = 0;
    UpdateColonyEconomy(t.g, 1);
    EXPECT_EQ(t.g.Colonies[1].Offline, kTrue);
    EXPECT_EQ(t.g.Colonies[1].People, -1);
    EXPECT_EQ(BuildingTotal(t.g.Colonies[1]), 56);
  }
}

TEST(ColonyEconomy, IndexOutsideTheColoniesDoesNothing) {
  ColonyGame t;
  // The colonies are copied whole, so a change to any field would show.
  const auto before = t.g.Colonies;
  UpdateColonyEconomy(t.g, 2);
  UpdateColonyEconomy(t.g, -1);
  EXPECT_EQ(t.g.Colonies, before);
}

// ---- the 16-bit limits -----------------------------------------------------------------------

TEST(ColonyEconomyLimits, AntiCrimeMoraleOfTheBlankEntryStopsAtTheLimit) {
  ColonyGame t;
  t.g.AntiCrimeCampaign = kTrue;
  t.g.Colonies[1].Happiness = 32760;
  // The campaign adds 5 a turn: 32760, 32765, then 32770 held at 32767, where the third turn
  // leaves it.
  for (int turn = 0; turn < 3; ++turn) UpdateColonyEconomy(t.g, 1);
  EXPECT_EQ(t.g.Colonies[1].Happiness, 32767);
}

TEST(ColonyEconomyLimits, FullStockNeverWrapsBelowZero) {
  ColonyGame t;
  test::PlaceBuildings(t.c(), Tile::Mine, 3);
  test::PlaceBuildings(t.c(), Tile::Plantation, 3);
  t.c().Ore = 32767;
  t.c().Food = 32700;
  t.c().Power = t.c().Air = 50;
  t.c().People = 10;
  UpdateColonyEconomy(t.g, 0);
  EXPECT_EQ(t.c().Ore, 75);  // saturated, then the storage cap
  EXPECT_EQ(t.c().Food, 75);
  // The surplus is taken after the storage cap, so it is the real change in stock, -32692, and not
  // the mines' output.
  EXPECT_EQ(t.c().OreSurplus, 75 - 32767);
}

TEST(ColonyEconomyLimits, PeopleStopAtTheLimit) {
  ColonyGame t;
  t.g.FiveTurnCounter = 5;
  Colony& c = t.g.Colonies[1];  // the blank entry: no habitats, but no cap below
  c.People = 32766;
  // The blank entry is offline as well, so one colonist is lost after the housing cap: 50 - 1 =
  // 49.
  c.ReproductionAllowed = kTrue;
  UpdateColonyEconomy(t.g, 1);
  // +15 saturates at 32767, then the housing cap of 50 applies.
  EXPECT_EQ(c.People, 49);
}

}  // namespace
}  // namespace kv
