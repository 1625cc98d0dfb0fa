// Bombardment of an undefended colony.
#include <gtest/gtest.h>

#include "colony/Founding.h"
#include "combat/Combat.h"
#include "common/ScriptedPlayer.h"
#include "game/FirstWorld.h"

namespace kv {
namespace {

// Checks how BombardColony thins out a colony's people and buildings and reports the loss. Each
// test starts from a freshly built first world, so colony 0 is Plymouth with 100 people. Tests
// that need exact losses first rewrite its tiles, then compare the returned result with the colony
// and with the scripted player's log. Losses vary within a range, so expectations are bounds or
// are derived from the result itself.
struct BombardFixture : ::testing::Test {
  test::TestGame tg;
  Game& g = tg.g;
  void SetUp() override {
    InitGameState(g);
    BuildFirstWorld(g);
    // World building may log too; clearing here makes the log's first entry belong to the
    // bombardment.
    tg.player.log.clear();
  }
  int Buildings(const Colony& c) const {
    int n = 0;
    for (Int16 t : c.Tiles) n += IsBuildingTile(t) ? 1 : 0;
    return n;
  }
  // Only the control center and `codes` stand on colony 0.
  void Only(std::vector<Int16> codes) {
    // Codes fill tiles from 0 upward after the reset, so a list of more than 16 would overwrite
    // the control center on tile 16.
    Colony& c = g.Colonies[0];
    for (int t = 0; t < kTileCount; ++t) c.Tiles[t] = t == 16 ? Tile::ControlCenter : Tile::Ground1;
    for (std::size_t i = 0; i < codes.size(); ++i) c.Tiles[i] = codes[i];
  }
};

TEST_F(BombardFixture, KillsFlattensAndReportsAndShowsTheColony) {
  // A different name beforehand proves that the bombardment itself selects the attacked colony.
  g.SelectedColonyName = "Elsewhere";
  const int before = Buildings(g.Colonies[0]);
  const BombardmentResult r = BombardColony(g, 0, 3);
  EXPECT_GE(r.killed, 10);
  EXPECT_LE(r.killed, 13);  // 15..19 times 0.7, cut
  EXPECT_EQ(g.Colonies[0].People, 100 - r.killed);
  EXPECT_GE(r.lostBuildings.size(), 2u);
  EXPECT_LE(r.lostBuildings.size(), 4u);
  EXPECT_EQ(Buildings(g.Colonies[0]), before - static_cast<int>(r.lostBuildings.size()));
  EXPECT_EQ(g.Colonies[0].Tiles[16], Tile::ControlCenter);
  EXPECT_EQ(g.SelectedColonyName, "Plymouth");
  EXPECT_EQ(tg.player.log.front(), "map: 0");
  const auto m = tg.player.Messages();
  ASSERT_EQ(m.size(), 1u);
  // rfind with position 0 matches at the very start or not at all, so this is a prefix test; the
  // building names that follow vary.
  EXPECT_EQ(m[0].rfind("message 1 picAdvisor: The enemy has attacked our undefended colony, Plymouth at Salamis.  " +
                           std::to_string(r.killed) + " people were killed and " +
                           std::to_string(r.lostBuildings.size()) + " buildings were destoyed.  Buildings lost: ",
                       0),
            0u)
      << m[0];
  EXPECT_EQ(m[0].back(), '.');
}

TEST_F(BombardFixture, OnlyTheControlCenterLeftMeansNothingDestroyed) {
  Only({});
  const BombardmentResult r = BombardColony(g, 0, 9);
  EXPECT_TRUE(r.lostBuildings.empty());
  EXPECT_NE(tg.player.Messages().at(0).find("0 buildings were destoyed.  Buildings lost: None."), std::string::npos);
}

TEST_F(BombardFixture, TheListNamesTheLostBuildingsInOrder) {
  // Three buildings can be lost here, because the control center is never among them.
  Only({Tile::Habitat, Tile::Habitat, Tile::Mine});
  const BombardmentResult r = BombardColony(g, 0, 9);  // capped at 3
  ASSERT_EQ(r.lostBuildings.size(), 3u);
  // The expected text follows the order in the result, not the tile order, since the order of loss
  // is not fixed.
  std::string expect;
  for (Int16 code : r.lostBuildings) expect += std::string(BuildingName(code)) + ", ";
  expect = expect.substr(0, expect.size() - 2) + ".";
  const std::string msg = tg.player.Messages().at(0);
  EXPECT_EQ(msg.substr(msg.size() - expect.size()), expect);
  EXPECT_EQ(g.Colonies[0].Tiles[16], Tile::ControlCenter);
}

TEST_F(BombardFixture, BanksAndBloodDriveSpareLivesAndNoColonistsGoBelowZero) {
  // Five people are no more than the fewest killed: 15 x 0.7 x 0.7 x 0.8 = 5.88, cut to 5, while
  // 19 gives 7.45, cut to 7. The reported deaths may thus exceed the population, which stops at 0.
  g.Colonies[0].People = 5;
  Only({Tile::Bank});
  g.BloodDrive = kTrue;
  const BombardmentResult r = BombardColony(g, 0, 0);
  EXPECT_EQ(g.Colonies[0].People, std::max(0, 5 - r.killed));
  // 15..19: x0.7 twice (one Bank), then x0.8.
  EXPECT_GE(r.killed, 5);
  EXPECT_LE(r.killed, 7);
}

TEST_F(BombardFixture, AColonyWithoutAnyBuildingOrWithTwoControlCentersEnds) {
  Colony& c = g.Colonies[0];
  c.Tiles.fill(Tile::Ground1);
  EXPECT_TRUE(BombardColony(g, 0, 5).lostBuildings.empty());
  // Neither control center counts as a target, so asking for 5 losses yields just the Mine and the
  // call still returns.
  c.Tiles[0] = Tile::ControlCenter;
  c.Tiles[1] = Tile::ControlCenter;
  c.Tiles[2] = Tile::Mine;
  EXPECT_EQ(BombardColony(g, 0, 5).lostBuildings.size(), 1u);
  EXPECT_TRUE(BombardColony(g, 42, 3).lostBuildings.empty());  // no such colony
}

}  // namespace
}  // namespace kv
