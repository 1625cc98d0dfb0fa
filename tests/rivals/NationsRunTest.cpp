// Many turns of the rival nations in one seeded game, with the player at war
// with everybody: the nations grow into free sectors only, their numbers stay
// in range, the relations move, raids are handed to the battle set-up, and
// trade comes every fifth turn once there is peace.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "colony/Founding.h"
#include "common/ScriptedPlayer.h"
#include "game/FirstWorld.h"
#include "player/Interaction.h"
#include "rivals/Nations.h"
#include "rivals/Rivals.h"

namespace kv {
namespace {

const std::set<std::string> kWords = {"Never Met",  "War Agressive", "War Passive",
                                      "Peace OK",   "Peace Good",    "Peace Great"};

template <class C>
void CheckArray(const std::vector<C>& arr, Int16 upper, std::map<std::string, std::string>& taken,
                const char* nation) {
  ASSERT_EQ(arr.size(), static_cast<std::size_t>(upper) + 1) << nation;
  EXPECT_EQ(arr.back(), C{}) << nation << ": the last entry is blank";
  for (int i = 0; i < upper; ++i) {
    const C& c = arr[static_cast<std::size_t>(i)];
    if (c.Exists != kTrue) continue;
    EXPECT_GE(c.Level, 1) << c.Name;
    EXPECT_LE(c.Level, 10) << c.Name;
    EXPECT_GE(c.ExpansionDay, 1) << c.Name;
    EXPECT_LE(c.ExpansionDay, 99) << c.Name;
    EXPECT_TRUE(OccupancyIndex(c.Planet) && SectorIndexByName(c.Sector)) << c.Name << " at " << c.Planet;
    const std::string site = c.Planet + " " + c.Sector;
    const auto [at, fresh] = taken.emplace(site, c.Name);
    EXPECT_TRUE(fresh) << c.Name << " and " << at->second << " share " << site;
  }
}

TEST(NationsRun, ThousandTurnsOfGrowthExpansionRelationsRaidsAndTrade) {
  test::TestGame tg(2024);
  Game& g = tg.g;
  InitGameState(g);
  BuildFirstWorld(g);
  g.Colonies[0].Name = "Plymouth";
  g.Colonies[0].Planet = "Delos";  // in AASA's way
  g.Colonies[0].Sector = SectorFlags::Only(static_cast<int>(Sector::Central));
  for (int t = 0; t < 15; ++t) g.Colonies[0].Tiles[static_cast<std::size_t>(t)] = Tile::Habitat;
  g.AASARelation = g.SEAMRelation = g.RebelRelation = "War Passive";
  g.TradeCounter = 0;

  struct Raid {
    Int16 side, attacker, defender, force, target;
  };
  std::vector<Raid> raids;
  const EnemyRaidHandler saved = EnemyRaidStarter();
  EnemyRaidStarter() = [&](Game& game, Int16 side, Int16) {
    raids.push_back({side, game.AttackerSide, game.DefenderSide, game.AttackForce, game.TargetColony});
    EnableColonyScreen(game);
  };

  std::set<std::string> wordsSeen;
  std::set<int> moodsSeen;
  int tradeTurns = 0;
  for (int turn = 1; turn <= 1000; ++turn) {
    g.TurnNumber = static_cast<Int16>(turn);
    const Int16 tc = g.TradeCounter;
    RivalsTurn(g);
    EXPECT_EQ(g.TradeCounter, (tc + 1) % 5);
    if (g.TradeCounter == 0) ++tradeTurns;
    for (const Text* w : {&g.AASARelation, &g.SEAMRelation, &g.RebelRelation, &g.SEAMAASARelation,
                          &g.AASASEAMRelation, &g.SEAMRebelRelation, &g.RebelSEAMRelation, &g.AASARebelRelation,
                          &g.RebelAASARelation}) {
      ASSERT_TRUE(kWords.count(*w)) << *w;
      wordsSeen.insert(*w);
    }
    EXPECT_EQ(g.SEAMAASARelation, g.AASASEAMRelation);
    moodsSeen.insert(g.AASAMood);
    for (Int16 level : {g.AASATechLevel, g.SEAMTechLevel, g.RebelTechLevel, g.AlienTechLevel}) {
      EXPECT_GE(level, 1);
      EXPECT_LE(level, 15);
    }
    // Make peace with the AASA now and then, so that trade pays.
    if (turn == 500) {
      g.AASARelation = "Peace Great";
      g.AASAMood = 90;
    }
  }
  EnemyRaidStarter() = saved;

  std::map<std::string, std::string> taken;
  taken.emplace(g.RebelBase.Planet + " " + g.RebelBase.Sector, "Shikoku");
  taken.emplace("Delos Central", "Plymouth");
  CheckArray(g.SEAMColonies, g.SEAMColonyUpper, taken, "SEAM");
  CheckArray(g.AASAColonies, g.AASAColonyUpper, taken, "AASA");
  CheckArray(g.AlienColonies, g.AlienColonyUpper, taken, "aliens");
  for (const auto& [site, name] : taken) {
    EXPECT_NE(site, "Thera Central") << name;
    EXPECT_NE(site, "Thera North East") << name;
  }

  // Every nation has expanded, each colony named by its index.
  EXPECT_GT(g.SEAMColonyUpper, 2);
  EXPECT_GT(g.AASAColonyUpper, 2);
  EXPECT_GT(g.AlienColonyUpper, 6);
  EXPECT_EQ(g.AASAColonies[2].Name, "New AASA Col 2");
  EXPECT_EQ(g.AlienColonies[6].Name, "New ALIENS Col 6");
  // The research of a thousand turns.
  EXPECT_GT(g.AlienTechLevel, 2);
  EXPECT_GT(g.AASATechLevel, 1);
  EXPECT_TRUE(g.RebelTechLevel == std::max(1, g.AASATechLevel - 1) ||
              g.RebelTechLevel == std::max(1, g.AASATechLevel - 2));
  // The moods wandered and the words between the nations moved with them.
  EXPECT_GT(moodsSeen.size(), 10u);
  EXPECT_GE(wordsSeen.size(), 3u);
  EXPECT_EQ(tradeTurns, 200);
  EXPECT_GT(g.Colonies[0].Ore, 50);  // the peace with the AASA paid
  EXPECT_EQ(g.AlienMood, 100);

  // Raids went to the battle set-up with the hand-off values filled in.
  ASSERT_FALSE(raids.empty());
  std::set<int> sides;
  for (const Raid& r : raids) {
    sides.insert(r.side);
    EXPECT_EQ(r.side, r.attacker);
    EXPECT_EQ(r.defender, Side::Player);
    EXPECT_EQ(r.target, 0);
    EXPECT_GE(r.force, 1);
    EXPECT_LE(r.force, 9);
  }
  EXPECT_GE(sides.size(), 2u);
  // Each raid was announced and the colony screen held before it.
  EXPECT_EQ(tg.player.Lines("screen: hold").size(), raids.size());
}

}  // namespace
}  // namespace kv
