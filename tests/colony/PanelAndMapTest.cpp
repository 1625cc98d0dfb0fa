// The resource panel's clamps and counts, and the pictures of the ground map.
#include <gtest/gtest.h>

#include "colony/ColonyMap.h"
#include "colony/Founding.h"
#include "colony/ResourcePanel.h"
#include "common/ScriptedPlayer.h"
#include "game/FirstWorld.h"

namespace kv {
namespace {

// Checks what the resource panel reports and which picture the ground map shows for a tile. Each
// test starts from the new game that SetUp builds, changes stocks, names, vessels or tiles, and
// reads the result. ClampResourcePanel returns a view and also writes zeros over negative figures
// in the game, while ResourcePanelOf returns the same view and writes nothing. TilePictureName
// turns a tile's code, its countdown and the game's flags into a picture name.
struct PanelFixture : ::testing::Test {
  test::TestGame tg;
  // Must stay declared after tg: members are initialized in declaration order, and this one reads
  // tg.
  Game& g = tg.g;
  void SetUp() override {
    InitGameState(g);
    BuildFirstWorld(g);
  }
};

TEST_F(PanelFixture, ANewGameShowsPlymouthsStocksAndVessels) {
  const ResourcePanelView v = ClampResourcePanel(g);
  EXPECT_EQ(v.colony, 0);
  EXPECT_EQ(v.people, 100);
  // Only the sum of the four stocks is pinned here, not how the 200 is split among them.
  EXPECT_EQ(v.food + v.air + v.power + v.ore, 200);
  EXPECT_EQ(v.money, 0);
  EXPECT_EQ(v.transports, 1);
  EXPECT_EQ(v.probes, 2);
  EXPECT_FALSE(v.showCarriers || v.showEscorts || v.showStealthFighters || v.showDreadnoughts);
  EXPECT_FALSE(v.peopleRed || v.oreRed || v.foodRed || v.airRed || v.powerRed);
}

TEST_F(PanelFixture, NegativeStocksOfTheShownColonyAndMoneyBecomeZeroInRed) {
  g.Money = -30;
  g.Colonies[0].Food = -5;
  // A stock at exactly 0 needs no clamping and still shows red.
  g.Colonies[0].Air = 0;
  g.Colonies[1].Food = -7;  // not shown: keeps its value
  const ResourcePanelView v = ClampResourcePanel(g);
  EXPECT_EQ(g.Money, 0);
  EXPECT_EQ(g.Colonies[0].Food, 0);
  EXPECT_EQ(g.Colonies[0].Air, 0);
  EXPECT_TRUE(v.foodRed);
  EXPECT_TRUE(v.airRed);
  EXPECT_FALSE(v.oreRed || v.powerRed || v.peopleRed);
  EXPECT_EQ(g.Colonies[1].Food, -7);
  // A second refresh shows the same.
  const ResourcePanelView w = ClampResourcePanel(g);
  // Food is 0 by now, no longer -5, so the red must follow from a stock at 0 and not from a clamp
  // that has just acted.
  EXPECT_TRUE(w.foodRed && w.airRed);
}

// The colony screen draws the panel from ResourcePanelOf: drawing shows what
// the clamp would write but changes nothing; the clamp then gives the same view.
TEST_F(PanelFixture, DrawingThePanelShowsTheClampWithoutWritingIt) {
  g.Money = -30;
  g.Colonies[0].Food = -5;
  g.Colonies[0].Power = 0;
  // Kept so that the people shown can be compared with a value neither call could have touched.
  const GameState before = g.State();
  const ResourcePanelView shown = ResourcePanelOf(g);
  EXPECT_EQ(g.Money, -30);
  EXPECT_EQ(g.Colonies[0].Food, -5);
  EXPECT_EQ(shown.money, 0);
  EXPECT_EQ(shown.food, 0);
  EXPECT_TRUE(shown.foodRed && shown.powerRed);
  EXPECT_FALSE(shown.airRed || shown.oreRed || shown.peopleRed);
  const ResourcePanelView clamped = ClampResourcePanel(g);
  EXPECT_EQ(g.Money, 0);
  EXPECT_EQ(g.Colonies[0].Food, 0);
  for (const ResourcePanelView* v : {&shown, &clamped}) {
    EXPECT_EQ(v->food, shown.food);
    EXPECT_EQ(v->people, before.Colonies[0].People);
    EXPECT_EQ(v->foodRed, true);
    EXPECT_EQ(v->transports, 1);
  }
}

TEST_F(PanelFixture, ItShowsTheLastMatchOrColonyZeroAndCountsOnlyDockedVessels) {
  // Two entries now bear the selected name, and the later one wins. A name that matches no entry
  // falls back to colony 0.
  g.Colonies[1].Name = "Plymouth";
  g.Colonies[1].Ore = 7;
  EXPECT_EQ(ClampResourcePanel(g).colony, 1);
  g.SelectedColonyName = "Nowhere";
  EXPECT_EQ(ClampResourcePanel(g).colony, 0);
  g.SelectedColonyName = "Plymouth";
  // With entry 1 blank again, entry 0 is the only match, so the vessels below are counted for
  // colony 0.
  g.Colonies[1].Name = "";
  g.PlayerFleet.Probes[0].Colony = "None";  // in flight
  g.PlayerFleet.Probes[1].Exists = kFalse;  // lost, still named there
  g.PlayerFleet.Carriers[0].Exists = kTrue;
  g.PlayerFleet.Carriers[0].Colony = "Plymouth";
  const ResourcePanelView v = ClampResourcePanel(g);
  EXPECT_EQ(v.probes, 0);
  EXPECT_EQ(v.carriers, 1);
  EXPECT_FALSE(ClampResourcePanel(g).showCarriers);  // counted, still hidden
  // The show flag follows the technology, not the number of carriers.
  g.Technologies.Set(Tech::Carrier, -1);
  EXPECT_TRUE(ClampResourcePanel(g).showCarriers);
}

TEST_F(PanelFixture, MapPicturesFollowCodesAndConstructionFrames) {
  Colony& c = g.Colonies[0];
  // Code 25 has its picture chosen by tile index. For code 11, countdown 5 shows the first frame,
  // 4 the second, 3 and 1 the third; with the money economy 5 and 3 show the first, 2 the second
  // and 1 the third.
  struct Case { Int16 code; Int16 countdown; Bool16 money; int tile; const char* picture; };
  const Case cases[] = {
      {1, 0, 0, 0, "Ground3"},         {2, 0, 0, 0, "Ground1"},          {3, 0, 0, 0, "Ground2"},
      {4, 0, 0, 0, "Ground4"},         {50, 0, 0, 0, "Ground5"},         {6, 0, 0, 0, "BioDome"},
      {17, 0, 0, 0, "Docks"},          {18, 0, 0, 0, "Warehouse"},       {19, 0, 0, 0, "EMS"},
      {21, 0, 0, 0, "LaserDefences"},  {22, 0, 0, 0, "MarketPlace"},     {23, 0, 0, 0, "Buisness"},
      {25, 0, 0, 16, "Control"},       {25, 0, 0, 51, "AControl"},       {20, 0, 0, 0, "ForceField"},
      {11, 5, 0, 0, "Construction"},   {11, 4, 0, 0, "Construction2er"}, {11, 3, 0, 0, "Construction3"},
      {11, 1, 0, 0, "Construction3"},  {11, 3, -1, 0, "Construction"},   {11, 2, -1, 0, "Construction2er"},
      {11, 1, -1, 0, "Construction3"}, {11, 5, -1, 0, "Construction"},               {0, 0, 0, 0, ""},
      {99, 0, 0, 0, ""},
  };
  for (const Case& k : cases) {
    c.Tiles[k.tile] = k.code;
    c.Countdown[k.tile] = k.countdown;
    g.MonetaryGovernment = k.money;
    EXPECT_EQ(TilePictureName(g, 0, k.tile), k.picture) << k.code << " " << k.countdown;
  }
  c.Tiles[3] = Tile::EnergyShield;
  c.Countdown[3] = 0;
  g.Technologies.Set(Tech::EnergyShield2Building, -1);
  EXPECT_EQ(TilePictureName(g, 0, 3), "ForceField2");
  // Colony 7 and tile 56, one past the last tile, give an empty name.
  EXPECT_EQ(TilePictureName(g, 7, 3), "");
  EXPECT_EQ(TilePictureName(g, 0, 56), "");
}

}  // namespace
}  // namespace kv
