// The rival nations' new-game set-up.
#include <gtest/gtest.h>

#include <set>

#include "common/ScriptedPlayer.h"
#include "rivals/Rivals.h"

namespace kv {
namespace {

// Checks what InitRivals writes into a game: first the fixed values, then the drawn ones. One game
// is compared field by field with the known starting levels, moods, relations and colonies. Three
// hundred further games, each with its own seed, test the rules that drawn planets, sectors and
// expansion days must keep whatever the draw.
TEST(InitRivals, SetsLevelsRelationsMoodsAndTheStartingColonies) {
  test::TestGame tg;
  Game& g = tg.g;
  InitGameState(g);
  InitRivals(g);
  EXPECT_EQ((std::vector<int>{g.AASATechLevel, g.SEAMTechLevel, g.RebelTechLevel, g.AlienTechLevel}),
            (std::vector<int>{1, 1, 1, 1}));
  EXPECT_EQ((std::vector<int>{g.AASATechUpgrade, g.SEAMTechUpgrade, g.AlienTechUpgrade}),
            (std::vector<int>{50, 50, 50}));
  EXPECT_EQ((std::vector<int>{g.AASAMood, g.SEAMMood, g.RebelMood, g.AlienMood}), (std::vector<int>{50, 50, 50, 0}));
  for (const Text* w : {&g.SEAMRelation, &g.AASARelation, &g.RebelRelation}) EXPECT_EQ(*w, "Never Met");
  // Each pair of nations has its relation stored twice, once from either side, so three pairs make
  // six fields.
  for (const Text* w : {&g.SEAMAASARelation, &g.SEAMRebelRelation, &g.AASASEAMRelation, &g.AASARebelRelation,
                        &g.RebelAASARelation, &g.RebelSEAMRelation})
    EXPECT_EQ(*w, "War Passive");

  EXPECT_TRUE(g.WorldExists());
  EXPECT_EQ(g.RebelBase.Exists, kTrue);
  // Level 6 goes with a countdown of 135, the same pair a growing colony receives on reaching
  // level 6.
  EXPECT_EQ((std::vector<int>{g.RebelBase.Level, g.RebelBase.LevelCountdown, g.RebelBase.VehicleLevel,
                              g.RebelBase.VehicleCountdown}),
            (std::vector<int>{6, 135, 5, 15}));

  // These are assertions that stop the test, because the lines below index the arrays and would
  // run past the end of shorter ones. The upper value counts the colonies and is also the index of
  // the blank last entry.
  ASSERT_EQ(g.AASAColonyUpper, 2);
  ASSERT_EQ(g.SEAMColonyUpper, 2);
  ASSERT_EQ(g.AlienColonyUpper, 6);
  ASSERT_EQ(g.AASAColonies.size(), 3u);
  ASSERT_EQ(g.SEAMColonies.size(), 3u);
  ASSERT_EQ(g.AlienColonies.size(), 7u);
  EXPECT_EQ(g.AASAColonies[2], RivalColony{});
  EXPECT_EQ(g.SEAMColonies[2], RivalColony{});
  EXPECT_EQ(g.AlienColonies[6], AlienColony{});

  const RivalColony& tokyo = g.AASAColonies[0];
  EXPECT_EQ(tokyo.Name, "New Tokyo");
  EXPECT_EQ(tokyo.Planet, "Delos");
  EXPECT_EQ(tokyo.Sector, "South West");
  EXPECT_EQ((std::vector<int>{tokyo.Level, tokyo.LevelCountdown, tokyo.VehicleLevel, tokyo.VehicleCountdown}),
            (std::vector<int>{2, 60, 2, 15}));
  EXPECT_EQ(g.AASAColonies[1].Name, "Hong Kong");
  EXPECT_EQ(g.AASAColonies[1].VehicleLevel, 0);
  EXPECT_EQ(g.SEAMColonies[0].Name, "Rome");
  EXPECT_EQ(g.SEAMColonies[0].Sector, "North West");
  EXPECT_EQ(g.SEAMColonies[1].Name, "Athens");
  EXPECT_EQ(g.SEAMColonies[1].VehicleLevel, 1);
  const char* aliens[] = {"Dsaioj", "Enri", "Vnowape", "Tnkoo", "Zierge", "Adfals"};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(g.AlienColonies[i].Name, aliens[i]);
    EXPECT_EQ(g.AlienColonies[i].Exists, kTrue);
  }
  EXPECT_EQ(g.AlienColonies[1].Level, 6);
  EXPECT_EQ(g.AlienColonies[4].Planet, "Argos");
  EXPECT_EQ(g.AlienColonies[5].Planet, "Thera");
}

TEST(InitRivals, DrawnPlacesNeverCollideAndDaysStayInRange) {
  // Collects the planets drawn over all seeds, so the size check at the end shows that both
  // possible planets really occur.
  std::set<std::string> rebelPlanets;
  for (std::uint64_t seed = 1; seed <= 300; ++seed) {
    test::TestGame tg(seed);
    Game& g = tg.g;
    InitRivals(g);
    rebelPlanets.insert(g.RebelBase.Planet);
    EXPECT_TRUE(g.RebelBase.Planet == "Tempus" || g.RebelBase.Planet == "Corinthian Asteroids");
    EXPECT_NE(g.RebelBase.Sector, "South West");
    EXPECT_TRUE(SectorIndexByName(g.RebelBase.Sector).has_value());
    const std::string& hk = g.AASAColonies[1].Sector;
    // South West on Delos belongs to New Tokyo, so Hong Kong must not draw it. The lookup also
    // proves that the text is a real sector name.
    EXPECT_TRUE(hk != "South East" && hk != "South West" && SectorIndexByName(hk)) << hk;
    const std::string& athens = g.SEAMColonies[1].Sector;
    // North West is Rome's sector, so Athens must be placed elsewhere.
    EXPECT_TRUE(athens != "South Polar" && athens != "North West" && SectorIndexByName(athens)) << athens;
    for (int i = 0; i < 2; ++i) {
      // Day 0 must not be drawn: expansion compares the day with the last two digits of the turn
      // number, and blank entries hold 0.
      EXPECT_GE(g.AASAColonies[i].ExpansionDay, 1);
      EXPECT_LE(g.AASAColonies[i].ExpansionDay, 99);
      EXPECT_GE(g.SEAMColonies[i].ExpansionDay, 1);
      EXPECT_LE(g.SEAMColonies[i].ExpansionDay, 99);
    }
    for (int i = 0; i < 6; ++i) {
      EXPECT_GE(g.AlienColonies[i].ExpansionDay, 1);
      EXPECT_LE(g.AlienColonies[i].ExpansionDay, 99);
    }
  }
  EXPECT_EQ(rebelPlanets.size(), 2u);
}

}  // namespace
}  // namespace kv
