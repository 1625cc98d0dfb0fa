// Building and demolishing on the ground map: the catalogue, the refusals and
// their order, costs, countdowns and refunds.
#include <gtest/gtest.h>

#include "colony/Building.h"
#include "colony/BuildingInfo.h"
#include "colony/ColonyReport.h"
#include "colony/Economy.h"
#include "colony/Government.h"
#include "common/ScriptedPlayer.h"
#include "state/Windows.h"

namespace kv {
namespace {

// Drives the rules for building, demolishing, tile touches and factory projects directly on a
// game, with no window open. Each test starts from colony 0 as plain ground with a control center
// on tile 16, 100 of ore, power, air and food, nobody living there, and tile 3 selected.
// BuildBuilding takes its site from g.SelectedTile, while the other rules are handed a tile index.
// Refusals are read back from the scripted player's log; results are read from Tiles, Countdown
// and Products, which share one tile index.
struct BuildFixture : ::testing::Test {
  test::TestGame tg;
  Game& g = tg.g;
  void SetUp() override {
    InitGameState(g);
    Colony& c = g.Colonies[0];
    // Overwrites the ground the new game gave the colony, so that tile 3 is free and the control
    // center is the only building counted.
    c.Tiles.fill(Tile::Ground1);
    c.Tiles[16] = Tile::ControlCenter;
    c.Ore = c.Power = c.Air = c.Food = 100;
    c.People = 0;
    g.SelectedTile = 3;
  }
  Colony& C() { return g.Colonies[0]; }
  // Brings the colony to n buildings, leaving the selected tile free for the build under test.
  // With tile 3 selected, n = 7 writes six tiles, 0, 1, 2, 4, 5 and 6; n = 1 writes none.
  // Countdowns are not touched.
  void FillBuildings(int n, Int16 code = Tile::Habitat) {
    for (int i = 0, placed = 1; placed < n && i < kTileCount; ++i)  // the control center counts as one
      if (i != 16 && i != g.SelectedTile) {
        C().Tiles[i] = code;
        ++placed;
      }
  }
};

TEST_F(BuildFixture, RefusalsComeInTheirOrder) {
  struct Case {
    const char* name;
    std::string item;
    Int16 ore, power, air, people;
    int buildings;
    bool money;
    const char* message;  // nullptr: built
  };
  // A refusal row spoils one condition and leaves the others passing, so its message shows which
  // check spoke. Having just the price is not enough: the 25-ore Mine is refused at 26 ore, and a
  // Habitat goes from refused to built between 21 and 22. The colonist rule counts the new
  // building: with 7 standing, 8 x 4 = 32 people are needed, while with 6 standing none are.
  const Case cases[] = {
      {"nothing selected", "", 100, 100, 100, 0, 1, false, "You need to select a building to build."},
      {"ore at the red line", "Habitat", 21, 100, 100, 0, 1, false,
       "You have insuffencient resources to build this building."},
      {"ore one above", "Habitat", 22, 12, 12, 0, 1, false, nullptr},
      {"power at 11", "Habitat", 100, 11, 100, 0, 1, false, "You have insuffencient resources to build this building."},
      {"25-ore item at 26", "Mine", 26, 100, 100, 0, 1, false, "You have insuffencient resources to build this building."},
      {"storage bay with 16", "Storage Bay", 16, 12, 12, 0, 1, false, nullptr},
      {"money economy without money", "Habitat", 100, 100, 100, 0, 1, true,
       "You have insuffencien funds to purchase this facility."},
      {"seventh building needs nobody", "Habitat", 100, 100, 100, 0, 6, false, nullptr},
      {"eighth building needs 32", "Habitat", 100, 100, 100, 31, 7, false,
       "If you have more than six buildings in a colony, you need to have at least four unemployed colonists to build a new building (every building requires four colonists).  If you have less than six buildings, you may freely build buildings without any colonists."},
      {"eighth building with 32", "Habitat", 100, 100, 100, 32, 7, false, nullptr},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    // Run again by hand for each row, since the row before may have built on tile 3, spent
    // resources and filled other tiles.
    SetUp();
    C().Ore = k.ore;
    C().Power = k.power;
    C().Air = k.air;
    C().People = k.people;
    FillBuildings(k.buildings);
    // g.Money stays as a new game leaves it, which is too little for a Habitat, so the money row
    // needs no amount of its own.
    g.MonetaryGovernment = k.money ? kTrue : kFalse;
    // A copy, not a reference: the comparison below then catches a refusal that has already taken
    // resources or written a tile.
    const auto before = C();
    tg.player.log.clear();
    const bool built = BuildBuilding(g, k.item);
    if (k.message) {
      EXPECT_FALSE(built);
      ASSERT_EQ(tg.player.Messages().size(), 1u);
      EXPECT_EQ(tg.player.Messages()[0], std::string("message 0 picNada: ") + k.message);
      EXPECT_EQ(C(), before);
    } else {
      EXPECT_TRUE(built);
      EXPECT_TRUE(tg.player.Messages().empty());
      // Tile and price are looked up in the catalogue, so the rows hold only what the colony has
      // and not what the item costs.
      const auto* item = CatalogueItemByName(k.item);
      EXPECT_EQ(C().Tiles[3], item->tile);
      EXPECT_EQ(C().Ore, k.ore - item->ore);
      EXPECT_EQ(C().Countdown[3], 5);
    }
  }
}

// Money is paid on top of the ore, not in its place: 30 - 25 leaves 5 MU and 100 - 25 leaves 75
// ore. In return the countdown starts at 3 instead of 5.
TEST_F(BuildFixture, MoneyEconomyBuildsInThreeTurnsForTwentyFive) {
  g.MonetaryGovernment = kTrue;
  g.Money = 30;
  ASSERT_TRUE(BuildBuilding(g, "Factory"));
  EXPECT_EQ(C().Countdown[3], 3);
  EXPECT_EQ(g.Money, 5);
  EXPECT_EQ(C().Ore, 75);
  EXPECT_EQ(g.BuildMode, 0);
}

// A flag holding any value but 0 is true for the economy, the Build dialog,
// the Building Information window and the Government window alike.
TEST_F(BuildFixture, EveryPlaceReadsTheMoneyEconomyFlagAlike) {
  // The odd values 2 and -32768 catch a place that compares the flag with one particular true
  // value instead of with 0.
  for (const Int16 flag : {Int16(-1), Int16(1), Int16(2), Int16(-32768), Int16(0)}) {
    SCOPED_TRACE(flag);
    SetUp();
    const bool on = flag != 0;
    g.Money = 1000;
    g.MonetaryGovernment = flag;
    ASSERT_TRUE(BuildBuilding(g, "Factory"));
    EXPECT_EQ(C().Countdown[3], on ? 3 : 5) << "the Build dialog";
    EXPECT_EQ(g.Money, on ? 1000 - 25 : 1000);
    const auto info = BuildingInfoFor(g, C(), 3);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->cost.find("MU") != std::string::npos, on) << "Building Information";
    EXPECT_EQ(PolicyValues(g)[5], on) << "the Government window's box";
    g.MonetaryGovernment = flag;
    C().People = 8;  // the two buildings' jobs: no unemployment
    UpdateMoraleAndCommerce(g);
    EXPECT_EQ(C().Happiness, on ? 204 : 100) << "the economy's morale";
  }
}

TEST_F(BuildFixture, FiveFinishedShieldsBlockASixth) {
  g.Technologies.Set(Tech::EnergyShieldBuilding, -1);
  // Plenty of unemployed, so that the rule for more than six buildings cannot be what refuses the
  // shield.
  C().People = 1000;
  for (int i = 0; i < 5; ++i) C().Tiles[30 + i] = Tile::EnergyShield;
  C().Countdown[34] = 2;  // one still under construction does not count
  EXPECT_TRUE(BuildBuilding(g, "Energy Shield"));
  // Tile 3 now holds the shield just begun, so another free site is needed. Once tile 34 is
  // finished, tiles 30 to 34 make five finished shields, and the one on tile 3 does not enter the
  // count.
  g.SelectedTile = 4;
  C().Countdown[34] = 0;
  EXPECT_FALSE(BuildBuilding(g, "Energy Shield"));
  EXPECT_EQ(tg.player.Messages().back(), "message 0 picNada: In any givin colony, you cannot have more than 5 Energy Shields.");
}

// The site is judged when BuildBuilding runs, not when it was selected. Cleared ground, as
// demolition leaves it, is as good a site as untouched ground.
TEST_F(BuildFixture, NoBuildingOverABuilding) {
  C().Tiles[3] = Tile::Mine;  // changed since the build mode began
  EXPECT_FALSE(BuildBuilding(g, "Habitat"));
  EXPECT_EQ(C().Tiles[3], Tile::Mine);
  C().Tiles[3] = Tile::Cleared;
  EXPECT_TRUE(BuildBuilding(g, "Habitat"));
}

TEST_F(BuildFixture, CatalogueFollowsResearch) {
  // Asks for the list again at each call, because it depends on what g.Technologies holds at that
  // moment.
  auto names = [&] {
    std::vector<std::string> n;
    for (auto* i : BuildableItems(g.Technologies)) n.emplace_back(i->name);
    return n;
  };
  EXPECT_EQ(names().size(), 9u);
  EXPECT_EQ(names().front(), "Habitat");
  g.Technologies.Set(Tech::EnergyShieldBuilding, -1);
  auto n = names();
  EXPECT_NE(std::find(n.begin(), n.end(), "Energy Shield"), n.end());
  // The second shield takes the first one's place in the list, even though the first one's
  // research is still set.
  g.Technologies.Set(Tech::EnergyShield2Building, -1);
  n = names();
  EXPECT_EQ(std::find(n.begin(), n.end(), "Energy Shield"), n.end());
  EXPECT_NE(std::find(n.begin(), n.end(), "Energy Shield 2"), n.end());
}

TEST_F(BuildFixture, DemolitionRefundsAndKeepsTheProduct) {
  C().Tiles[5] = Tile::Factory;
  C().Products[5] = "Probe";
  C().Countdown[5] = 4;  // a construction site is cleared like a building
  EXPECT_EQ(Demolish(g, 0, 5), DemolishResult::Done);
  EXPECT_EQ(C().Tiles[5], Tile::Cleared);
  EXPECT_EQ(C().Countdown[5], 0);
  EXPECT_EQ(C().Products[5], "Probe");
  // The refund is 7 ore and 7 food on top of the 100 the fixture gave. Tile 5 is plain cleared
  // ground by now, so demolishing it again is refused and pays nothing more.
  EXPECT_EQ(C().Ore, 107);
  EXPECT_EQ(C().Food, 107);
  EXPECT_EQ(Demolish(g, 0, 5), DemolishResult::NotABuilding);
  EXPECT_EQ(Demolish(g, 0, 16), DemolishResult::ControlCenter);
  EXPECT_EQ(tg.player.Messages().back(), "message 0 picNada: You may not destroy the control center.");
  // A refund of 7 would make 32774, which does not fit in an Int16, so the sum has to stop at
  // 32767 rather than wrap to a negative stock.
  C().Ore = 32767;
  C().Tiles[6] = Tile::Mine;
  Demolish(g, 0, 6);
  EXPECT_EQ(C().Ore, 32767);  // saturates
}

TEST_F(BuildFixture, BuildingInformationTexts) {
  C().Tiles[3] = Tile::Habitat;
  auto info = BuildingInfoFor(g, C(), 3);
  ASSERT_TRUE(info);
  EXPECT_EQ(info->maintenance, "Maintenance: 1 Ore, 1 Power, 1 Air");
  g.MonetaryGovernment = kTrue;
  info = BuildingInfoFor(g, C(), 3);
  EXPECT_EQ(info->maintenance, "Maintenance: 1 Ore, 1 Power, 1 Air 2 MU");
  EXPECT_EQ(info->cost, "Needed To Build: 30 Ore, 25 Power, 15 Air, 40 MU");
  info = BuildingInfoFor(g, C(), 16);
  EXPECT_EQ(info->cost, "Needed To Build: N/A");
  EXPECT_EQ(info->picture, "Control");
  // The picture of a control center depends on its tile as well as its code: tile 16 gives
  // Control, tile 51 gives AControl.
  C().Tiles[51] = Tile::ControlCenter;
  EXPECT_EQ(BuildingInfoFor(g, C(), 51)->picture, "AControl");
  C().Tiles[7] = Tile::EnergyShield;
  EXPECT_EQ(BuildingInfoFor(g, C(), 7)->building, "Building: Energy Shield");
  // The tile's code stays EnergyShield; research alone changes the name and picture shown for a
  // shield that already stands.
  g.Technologies.Set(Tech::EnergyShield2Building, -1);
  EXPECT_EQ(BuildingInfoFor(g, C(), 7)->building, "Building: Energy Shield 2");
  EXPECT_EQ(BuildingInfoFor(g, C(), 7)->picture, "ForceField2");
  EXPECT_FALSE(BuildingInfoFor(g, C(), 0));  // ground
}

// In look mode a press on a finished building opens its Building Information,
// a click on a finished Factory its Manufacture window; nothing else opens.
TEST_F(BuildFixture, WhatALookModeTouchOfATileOpens) {
  using W = std::optional<WindowId>;
  struct Case {
    Int16 code;
    Int16 countdown;
    W press, click;
  } cases[] = {
      {Tile::Habitat, 0, WindowId::BuildingInfo, std::nullopt},
      {Tile::ControlCenter, 0, WindowId::BuildingInfo, std::nullopt},
      {Tile::EnergyShield, 0, WindowId::BuildingInfo, std::nullopt},
      {Tile::Factory, 0, std::nullopt, WindowId::Manufacture},
      {Tile::Factory, 2, std::nullopt, std::nullopt},  // still going up
      {Tile::Habitat, 1, std::nullopt, std::nullopt},
      {Tile::Ground1, 0, std::nullopt, std::nullopt},
      {Tile::Ground4, 0, std::nullopt, std::nullopt},
      {Tile::Cleared, 0, std::nullopt, std::nullopt},
  };
  // Both the code and the countdown of tile 9 are written for every case, so nothing carries over
  // and no new SetUp is needed.
  for (const Case& k : cases) {
    C().Tiles[9] = k.code;
    C().Countdown[9] = k.countdown;
    SCOPED_TRACE(std::to_string(k.code) + " countdown " + std::to_string(k.countdown));
    EXPECT_EQ(LookModeOpens(C(), 9, TileTouch::Press), k.press);
    EXPECT_EQ(LookModeOpens(C(), 9, TileTouch::Click), k.click);
  }
  // One below the first tile and one past the last: both must give nothing instead of reading
  // outside the tile array.
  EXPECT_EQ(LookModeOpens(C(), -1, TileTouch::Press), std::nullopt);
  EXPECT_EQ(LookModeOpens(C(), kTileCount, TileTouch::Click), std::nullopt);
}

TEST_F(BuildFixture, AFactoryTakesOnlyAProjectTextAndCancellingLeavesNone) {
  C().Tiles[5] = Tile::Factory;
  SelectFactoryProject(g, 0, 5, "Escort");
  EXPECT_EQ(C().Products[5], "Escort");
  // The text must match a project exactly: "escort" fails on its case alone. An empty text is
  // refused as well, so only CancelFactoryProject empties a factory's project.
  for (const char* other : {"", "Habitat", "escort", "Current Project: [None]"}) {
    SelectFactoryProject(g, 0, 5, other);
    EXPECT_EQ(C().Products[5], "Escort") << other;
  }
  SelectFactoryProject(g, 0, 5, "Terra Units");
  EXPECT_EQ(C().Products[5], "Terra Units");
  CancelFactoryProject(g, 0, 5);
  EXPECT_EQ(C().Products[5], "");
  SelectFactoryProject(g, 7, 5, "Probe");  // no such colony: nothing to write
  CancelFactoryProject(g, 0, kTileCount);
  EXPECT_EQ(C().Products[5], "");
}

}  // namespace
}  // namespace kv
