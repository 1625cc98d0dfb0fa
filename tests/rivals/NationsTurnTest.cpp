// The nations' turn: research, moods, the relations between the nations, the
// events with the player, raids, lost vessels, the vehicle-level floor, trade.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "colony/Founding.h"
#include "common/ScriptedPlayer.h"
#include "game/FirstWorld.h"
#include "rivals/Nations.h"
#include "rivals/Rivals.h"

namespace kv {
namespace {

// What the raid set-up was handed.
struct RaidCall {
  Int16 side, colony, attacker, defender, force, target;
};

// A new world with one colony of the player, no nation met yet, and the raid
// set-up replaced by a recorder.
struct World {
  test::TestGame tg;
  Game& g = tg.g;
  std::vector<RaidCall> raids;
  EnemyRaidHandler saved = EnemyRaidStarter();
  explicit World(std::uint64_t seed = 9) : tg(seed) {
    InitGameState(g);
    BuildFirstWorld(g);
    g.Colonies[0].Name = "Plymouth";
    g.Colonies[0].Planet = "Salamis";
    g.Colonies[0].Sector = SectorFlags::Only(static_cast<int>(Sector::Central));
    g.TurnNumber = 20;
    EnemyRaidStarter() = [this](Game& game, Int16 side, Int16 colony) {
      raids.push_back({side, colony, game.AttackerSide, game.DefenderSide, game.AttackForce, game.TargetColony});
    };
  }
  ~World() { EnemyRaidStarter() = saved; }
  // A second colony of the player with `buildings` building tiles.
  int AddColony(const char* name, int buildings) {
    const int i = AppendEntry(g.Colonies, g.ColonyUpper);
    Colony& c = g.Colonies[static_cast<std::size_t>(i)];
    c.Name = name;
    c.Planet = "Salamis";
    c.Sector = SectorFlags::Only(static_cast<int>(Sector::NorthEast));
    for (int t = 0; t < kTileCount; ++t) c.Tiles[static_cast<std::size_t>(t)] = t < buildings ? Tile::Mine : Tile::Ground1;
    return i;
  }
  void SetBuildings(int colony, int buildings) {
    Colony& c = g.Colonies[static_cast<std::size_t>(colony)];
    for (int t = 0; t < kTileCount; ++t) c.Tiles[static_cast<std::size_t>(t)] = t < buildings ? Tile::Mine : Tile::Ground2;
  }
};

TEST(RivalResearch, CountdownsFallByTheUpperIndexPlusOneAndLevelsRiseBelowZero) {
  struct Case {
    Int16 level, countdown, upper;
    Int16 levelAfter, countdownAfter;
  };
  const Case cases[] = {
      {1, 50, 2, 1, 47},      // 50 - 2 - 1
      {1, 2, 2, 1, -1},       // 0 is not below 0: no rise yet
      {1, 1, 2, 2, 274},      // below 0: level 2 and 275, then one less
      {4, 0, 6, 5, 452},
      {7, -3, 2, 8, 999},
      {13, 0, 2, 14, 999},    // 14 gets 1000
      {14, 1, 2, 15, -2},     // 15: no new countdown, it stays below 0
      {15, -8, 2, 15, -11},   // and keeps falling without effect
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << " countdown " << c.countdown);
    World w;
    Game& g = w.g;
    g.SEAMTechLevel = g.AASATechLevel = g.AlienTechLevel = c.level;
    g.SEAMTechUpgrade = g.AASATechUpgrade = g.AlienTechUpgrade = c.countdown;
    g.SEAMColonyUpper = g.AASAColonyUpper = g.AlienColonyUpper = c.upper;
    g.SEAMColonies.resize(static_cast<std::size_t>(c.upper) + 1);
    g.AASAColonies.resize(static_cast<std::size_t>(c.upper) + 1);
    g.AlienColonies.resize(static_cast<std::size_t>(c.upper) + 1);
    NationsTurn(g);
    for (Int16 level : {g.SEAMTechLevel, g.AASATechLevel, g.AlienTechLevel}) EXPECT_EQ(level, c.levelAfter);
    for (Int16 up : {g.SEAMTechUpgrade, g.AASATechUpgrade, g.AlienTechUpgrade}) EXPECT_EQ(up, c.countdownAfter);
  }
  EXPECT_EQ(TechCountdownFor(15), 0);
}

TEST(RivalResearch, TheRebelsTrailTheAASAByOneLevelTakenBeforeItsRise) {
  const std::pair<Int16, Int16> cases[] = {{1, 1}, {2, 1}, {5, 4}, {15, 14}};
  for (auto [aasa, rebel] : cases) {
    World w;
    w.g.AASATechLevel = aasa;
    w.g.AASATechUpgrade = -1;  // AASA rises this turn
    NationsTurn(w.g);
    EXPECT_EQ(w.g.RebelTechLevel, rebel) << aasa;
  }
  // A nation without a living colony still researches.
  World w;
  for (auto& c : w.g.SEAMColonies) c.Exists = kFalse;
  NationsTurn(w.g);
  EXPECT_EQ(w.g.SEAMTechUpgrade, 47);
}

// The six words of the three pairs.
std::vector<std::string> PairWords(const Game& g) {
  return {g.SEAMAASARelation, g.AASASEAMRelation, g.SEAMRebelRelation,
          g.RebelSEAMRelation, g.RebelAASARelation, g.AASARebelRelation};
}

std::string WordForMean(int m) {
  return m >= 80 ? "Peace Great" : m >= 70 ? "Peace Good" : m >= 55 ? "Peace OK" : m >= 40 ? "War Passive"
                                                                                            : "War Agressive";
}

TEST(RivalRelations, BothWordsOfAPairFollowTheMeanOfTheTwoMoods) {
  // Moods drift before the pairs are set; the words follow the moods as they
  // came out, the mean rounded down.
  const std::array<Int16, 3> cases[] = {{79, 79, 50}, {80, 79, 50}, {80, 80, 50}, {55, 54, 20},
                                        {40, 39, 90}, {70, 69, 10}, {-30, 0, 120},
                                        {70, 70, 55}, {55, 55, 40}};
  for (const auto& moods : cases) {
    bool exact = false;
    for (int seed = 1; seed <= 60 && !exact; ++seed) {
      World w(static_cast<std::uint64_t>(seed));
      Game& g = w.g;
      g.SEAMMood = moods[0];
      g.AASAMood = moods[1];
      g.RebelMood = moods[2];
      NationsTurn(g);
      auto mean = [](int a, int b) { return static_cast<int>(std::floor((a + b) / 2.0)); };
      const std::vector<std::string> expected = {
          WordForMean(mean(g.SEAMMood, g.AASAMood)),  WordForMean(mean(g.SEAMMood, g.AASAMood)),
          WordForMean(mean(g.SEAMMood, g.RebelMood)), WordForMean(mean(g.SEAMMood, g.RebelMood)),
          WordForMean(mean(g.RebelMood, g.AASAMood)), WordForMean(mean(g.RebelMood, g.AASAMood))};
      EXPECT_EQ(PairWords(g), expected) << seed;
      exact = g.SEAMMood == moods[0] && g.AASAMood == moods[1] && g.RebelMood == moods[2];
    }
    EXPECT_TRUE(exact) << "the moods " << moods[0] << ", " << moods[1] << " never stayed";
  }
  // The edge cases themselves: 79/79 and 80/79 give "Peace Good", 80/80 "Peace Great".
  EXPECT_EQ(WordForMean(79), "Peace Good");
}

TEST(RivalRelations, APairOfADeadNationKeepsItsWords) {
  World w;
  Game& g = w.g;
  g.RebelBase.Exists = kFalse;
  g.SEAMMood = g.AASAMood = g.RebelMood = 95;
  NationsTurn(g);
  EXPECT_EQ(g.SEAMAASARelation, "Peace Great");
  EXPECT_EQ(g.SEAMRebelRelation, "War Passive");
  EXPECT_EQ(g.RebelAASARelation, "War Passive");
}

TEST(RivalRelations, WarsBetweenTheNationsCostTheLoserVehicleLevels) {
  World w;
  Game& g = w.g;
  g.RebelBase.Exists = kFalse;  // SEAM against AASA only
  g.AASAColonies[1].Exists = kFalse;
  int lossesAASA = 0, lossesSEAM = 0;
  for (int t = 0; t < 2000; ++t) {
    g.SEAMMood = g.AASAMood = 20;  // "War Agressive": one turn in 25
    for (auto& c : g.AASAColonies) c.VehicleLevel = 10;
    for (auto& c : g.SEAMColonies) c.VehicleLevel = 10;
    NationsTurn(g);
    ASSERT_EQ(g.SEAMAASARelation, "War Agressive");
    EXPECT_EQ(g.AASAColonies[1].VehicleLevel, 10);  // the fallen colony loses nothing
    if (g.AASAColonies[0].VehicleLevel == 9) ++lossesAASA;
    if (g.SEAMColonies[0].VehicleLevel == 9) {
      ++lossesSEAM;
      EXPECT_EQ(g.SEAMColonies[1].VehicleLevel, 9);  // every living colony of the loser
    }
    EXPECT_FALSE(g.AASAColonies[0].VehicleLevel == 9 && g.SEAMColonies[0].VehicleLevel == 9);
  }
  EXPECT_NEAR(lossesAASA + lossesSEAM, 2000 / 25, 30);
  EXPECT_GT(lossesAASA, 10);
  EXPECT_GT(lossesSEAM, 10);
}

TEST(RivalRelations, ANegativeVehicleLevelBecomesOneAZeroStays) {
  World w;
  Game& g = w.g;
  g.SEAMMood = g.AASAMood = g.RebelMood = 95;  // peace: no clash
  g.AASAColonies[0].VehicleLevel = -1;
  g.AASAColonies[1].VehicleLevel = 0;
  g.SEAMColonies[1].VehicleLevel = -5;
  g.SEAMColonies[1].Exists = kFalse;
  g.RebelBase.VehicleLevel = -1;
  g.AlienColonies[0].VehicleLevel = -2;
  NationsTurn(g);
  EXPECT_EQ(g.AASAColonies[0].VehicleLevel, 1);
  EXPECT_EQ(g.AASAColonies[1].VehicleLevel, 0);
  EXPECT_EQ(g.SEAMColonies[1].VehicleLevel, 1);
  EXPECT_EQ(g.RebelBase.VehicleLevel, 1);
  EXPECT_EQ(g.AlienColonies[0].VehicleLevel, -2);
}

TEST(RivalMoods, MoodsWanderAndArePulledTowardsTheirRest) {
  World w;
  Game& g = w.g;
  int changed = 0;
  for (int t = 0; t < 1000; ++t) {
    g.SEAMMood = 60;
    g.AASAMood = 30;
    g.RebelMood = 80;
    NationsTurn(g);
    EXPECT_LE(std::abs(g.SEAMMood - 60), 4);
    EXPECT_LE(std::abs(g.AASAMood - 30), 4);
    EXPECT_TRUE(g.RebelMood >= 76 && g.RebelMood <= 84) << g.RebelMood;
    changed += g.SEAMMood != 60;
  }
  EXPECT_GT(changed, 250);
  EXPECT_LT(changed, 450);  // a pull one turn in five, a step 4 in 25 of the rest

  // Left alone, each mood settles around its rest value.
  g.SEAMMood = g.AASAMood = g.RebelMood = 200;
  for (int t = 0; t < 3000; ++t) NationsTurn(g);
  EXPECT_NEAR(g.SEAMMood, 45, 15);
  EXPECT_NEAR(g.AASAMood, 43, 15);
  EXPECT_NEAR(g.RebelMood, 40, 20);
}

TEST(RivalMoods, AtItsRestValueAMoodIsPulledUpOneAboveItDown) {
  // SEAM rests at 45 (2 down, 2 up), AASA at 43 (2, 2), the URF at 40 (4, 1).
  const std::array<int, 3> rest = {45, 43, 40}, down = {2, 2, 4}, up = {2, 2, 1};
  for (int above = 0; above <= 1; ++above) {
    SCOPED_TRACE(above ? "one above the rest" : "at the rest");
    World w;
    Game& g = w.g;
    std::array<int, 3> wentDown{}, wentUp{};
    for (int t = 0; t < 2000; ++t) {
      std::array<Int16*, 3> moods = {&g.SEAMMood, &g.AASAMood, &g.RebelMood};
      for (int k = 0; k < 3; ++k) *moods[k] = static_cast<Int16>(rest[k] + above);
      NationsTurn(g);
      for (int k = 0; k < 3; ++k) {
        wentDown[k] += *moods[k] == rest[k] + above - down[k];
        wentUp[k] += *moods[k] == rest[k] + above + up[k];
      }
    }
    // The pull is one turn in five; a wander of the same size one in 50.
    for (int k = 0; k < 3; ++k) {
      SCOPED_TRACE(k);
      if (above) {
        EXPECT_GT(wentDown[k], 3 * wentUp[k]);
      } else {
        EXPECT_GT(wentUp[k], 3 * wentDown[k]);
      }
      EXPECT_GT(wentDown[k] + wentUp[k], 300);
    }
  }
}

TEST(RivalMoods, TheAliensMoodFollowsTheTurn) {
  const std::pair<Int16, Int16> cases[] = {{1, 0}, {9, 0}, {10, 1}, {299, 29}, {300, 30}};
  for (auto [turn, mood] : cases) {
    World w;
    w.g.TurnNumber = turn;
    NationsTurn(w.g);
    EXPECT_EQ(w.g.AlienMood, mood) << turn;
  }
}

// ---- events with the player ----------------------------------------------------------

TEST(PlayerEvents, EachWordChangesByChanceWithItsMessage) {
  struct Case {
    const char* nation;
    const char* word;
    Int16 mood;
    const char* message;  // nullptr: the word never changes at this mood
    const char* newWord;
    int buildings = 5;    // of the player's colony: 5 is not worth a raid
  };
  const Case cases[] = {
      {"AASA", "Peace Great", 90, "The AASA has just terminated the stategic alliance with you.", "Peace Good"},
      {"SEAM", "Peace Great", 90, "SEAM has just terminated the stategic alliance with you.", "Peace Good"},
      {"URF", "Peace Great", 90, "The Rebels have just terminated the stategic alliance with you.", "Peace Good"},
      {"AASA", "Peace Great", 60, nullptr, nullptr},
      {"AASA", "Peace Good", 80, "The AASA has just closed trade lines.", "Peace OK"},
      {"SEAM", "Peace Good", 80, "SEAM has just closed trade lines.", "Peace OK"},
      {"URF", "Peace Good", 80, "The Rebels have just closed trade lines.", "Peace OK"},
      {"SEAM", "Peace Good", 48, nullptr, nullptr},
      {"AASA", "Peace OK", 20,
       "The AASA has just terminated official relations.  Perhaps you should manage your relations better, "
       "commander.",
       "War Passive"},
      {"URF", "Peace OK", 20,
       "The Rebels have just terminated official relations.  Perhaps you should manage your relations better, "
       "commander.",
       "War Passive"},
      {"SEAM", "Peace OK", 60, nullptr, nullptr},
      {"AASA", "War Passive", 20, "The AASA have declared war on you.", "War Agressive"},
      {"SEAM", "War Passive", 20, "SEAM has declared war on you.", "War Agressive"},
      {"URF", "War Passive", 20, "The Rebels have declared war on you.", "War Agressive"},
      {"URF", "War Passive", 50, nullptr, nullptr},
      {"AASA", "War Agressive", 60,
       "The AASA have surrendered to our superior forces.  I suggest you seize this opportunity to make peace.",
       "War Passive"},
      {"SEAM", "War Agressive", 60,
       "SEAM has surrendered to our superior forces.  I suggest you seize this opportunity to make peace.",
       "War Passive"},
      {"URF", "War Agressive", 60,
       "The Rebels have surrendered to our superior forces.  I suggest you seize this opportunity to make peace.",
       "War Passive"},
      {"AASA", "War Agressive", 20, nullptr, nullptr},
      {"SEAM", "Never Met", 20, nullptr, nullptr},
      // Each mood threshold from both sides: above 67, above 55, below 45,
      // below 40 (the raid and the war), above 40.
      {"AASA", "Peace Great", 67, nullptr, nullptr},
      {"AASA", "Peace Great", 68, "The AASA has just terminated the stategic alliance with you.", "Peace Good"},
      {"SEAM", "Peace Good", 55, nullptr, nullptr},
      {"SEAM", "Peace Good", 56, "SEAM has just closed trade lines.", "Peace OK"},
      {"AASA", "Peace Good", 55, nullptr, nullptr},
      {"AASA", "Peace Good", 56, "The AASA has just closed trade lines.", "Peace OK"},
      {"URF", "Peace OK", 45, nullptr, nullptr},
      {"URF", "Peace OK", 44,
       "The Rebels have just terminated official relations.  Perhaps you should manage your relations better, "
       "commander.",
       "War Passive"},
      {"SEAM", "War Passive", 40, nullptr, nullptr, 20},  // no raid on a colony worth raiding, no war
      {"SEAM", "War Passive", 39, "SEAM has declared war on you.", "War Agressive"},
      {"AASA", "War Agressive", 40, nullptr, nullptr},
      {"AASA", "War Agressive", 41,
       "The AASA have surrendered to our superior forces.  I suggest you seize this opportunity to make peace.",
       "War Passive"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.nation << " " << c.word << " " << c.mood);
    World w;
    Game& g = w.g;
    w.SetBuildings(0, c.buildings);
    Text& word = std::string(c.nation) == "AASA" ? g.AASARelation
                 : std::string(c.nation) == "SEAM" ? g.SEAMRelation
                                                   : g.RebelRelation;
    Int16& mood = std::string(c.nation) == "AASA" ? g.AASAMood
                  : std::string(c.nation) == "SEAM" ? g.SEAMMood
                                                    : g.RebelMood;
    // The moods drift before the events: only the turns whose mood stayed
    // where the row puts it count, the others are played again.
    std::vector<std::string> messages;
    int kept = 0;
    bool changed = false;
    for (int turns = 0; turns < 2500 && !changed; ++turns) {
      word = c.word;
      mood = c.mood;
      w.tg.player.log.clear();
      NationsTurn(g);
      if (mood != c.mood) continue;
      ++kept;
      const auto shown = w.tg.player.Messages();
      messages.insert(messages.end(), shown.begin(), shown.end());
      changed = word != c.word;
    }
    if (!c.message) {
      EXPECT_FALSE(changed) << word;
      EXPECT_TRUE(messages.empty()) << messages.front();
      EXPECT_GT(kept, 1000);  // enough turns for every draw of the row to have hit
      continue;
    }
    ASSERT_TRUE(changed);
    EXPECT_EQ(word, c.newWord);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], std::string("message 1 picAdvisor: ") + c.message);
    EXPECT_TRUE(w.raids.empty());  // no colony worth raiding
  }
}

TEST(PlayerEvents, AtWarPassiveOnlyAMoodBelow40Raids) {
  const std::pair<Int16, bool> cases[] = {{39, true}, {40, false}};
  for (auto [at, raids] : cases) {
    SCOPED_TRACE(testing::Message() << "mood " << at);
    World w;
    Game& g = w.g;
    w.SetBuildings(0, 20);
    std::size_t raided = 0;
    int kept = 0;
    for (int t = 0; t < 2500; ++t) {
      g.AASARelation = "War Passive";  // a declared war is taken back: the raids go on
      g.AASAMood = at;
      const std::size_t before = w.raids.size();
      NationsTurn(g);
      if (g.AASAMood != at) continue;  // the events saw a drifted mood
      ++kept;
      raided += w.raids.size() - before;
    }
    EXPECT_GT(kept, 1000);
    if (raids) {
      EXPECT_GT(raided, 10u);  // one turn in 50
      EXPECT_LT(raided, 45u);
    } else {
      EXPECT_EQ(raided, 0u);
    }
  }
}

TEST(PlayerEvents, ANationWithoutAColonyDoesNothing) {
  World w;
  Game& g = w.g;
  w.SetBuildings(0, 20);
  for (auto& c : g.AASAColonies) c.Exists = kFalse;
  for (int t = 0; t < 1000; ++t) {
    g.AASARelation = "War Agressive";
    g.AASAMood = 60;
    NationsTurn(g);
  }
  EXPECT_EQ(g.AASARelation, "War Agressive");
  EXPECT_TRUE(w.tg.player.Messages().empty());
  EXPECT_TRUE(w.raids.empty());
}

// ---- raids ---------------------------------------------------------------------------

TEST(Raids, ANationAtWarRaidsAColonyOfTenBuildingsOrMore) {
  World w;
  Game& g = w.g;
  w.SetBuildings(0, 9);                       // not worth a raid
  const int hit = w.AddColony("Hastings", 10);
  w.AddColony("Dover", 3);
  for (int t = 0; t < 600; ++t) {
    g.AASARelation = "War Agressive";
    g.AASAMood = 20;  // no surrender
    NationsTurn(g);
    EXPECT_EQ(g.AASARelation, "War Agressive");
  }
  ASSERT_GT(w.raids.size(), 5u);
  EXPECT_LT(w.raids.size(), 45u);  // one turn in 30
  for (const RaidCall& r : w.raids) {
    EXPECT_EQ(r.side, Side::AASA);
    EXPECT_EQ(r.attacker, Side::AASA);
    EXPECT_EQ(r.defender, Side::Player);
    EXPECT_EQ(r.colony, hit);
    EXPECT_EQ(r.target, hit);
    EXPECT_GE(r.force, 4);  // 4 or 5 at "War Agressive", plus AASA's bonus
    EXPECT_LE(r.force, 9);
  }
  const auto log = w.tg.player.log;
  const auto at = std::find(log.begin(), log.end(),
                            "message 2 picAASA_A: The AASA has just attacked one of your colonies: Hastings.");
  ASSERT_NE(at, log.end());
  EXPECT_EQ(*(at + 1), "screen: hold");  // the colony screen held before the battle
}

TEST(Raids, NoColonyOfTenBuildingsMeansNoRaidAndNoMessage) {
  World w;
  Game& g = w.g;
  w.SetBuildings(0, 9);
  for (int t = 0; t < 600; ++t) {
    g.SEAMRelation = "War Agressive";
    g.SEAMMood = 20;
    NationsTurn(g);
  }
  EXPECT_TRUE(w.raids.empty());
  EXPECT_TRUE(w.tg.player.Messages().empty());
  EXPECT_EQ(g.SEAMRelation, "War Agressive");
}

TEST(Raids, TheRaidForceByWordAndBonus) {
  struct Case {
    const char* word;
    Int16 baseLevel;
    int low, high;
  };
  // The URF: 1 or 2 at "War Passive", 4 or 5 at "War Agressive", plus the
  // base's Level - 3 when above 0; never more than 9.
  const Case cases[] = {{"War Passive", 3, 1, 2}, {"War Agressive", 3, 4, 5}, {"War Agressive", 1, 4, 5},
                        {"War Passive", 6, 4, 5}, {"War Agressive", 8, 9, 9}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.word << " level " << c.baseLevel);
    World w;
    Game& g = w.g;
    w.SetBuildings(0, 30);
    g.RebelBase.Level = c.baseLevel;
    std::set<int> forces;
    for (int t = 0; t < 3000 && forces.size() < static_cast<std::size_t>(c.high - c.low + 1); ++t) {
      g.RebelRelation = c.word;
      g.RebelMood = 10;
      NationsTurn(g);
      for (const RaidCall& r : w.raids) forces.insert(r.force);
    }
    std::set<int> expected;
    for (int f = c.low; f <= c.high; ++f) expected.insert(f);
    EXPECT_EQ(forces, expected);
    for (const RaidCall& r : w.raids) EXPECT_EQ(r.side, Side::URF);
  }
}

TEST(Raids, ThePossibleForcesAreThoseTheNationsTurnDraws) {
  struct Case {
    Int16 side;
    const char* word;
    Int16 levels;  // AASA's and SEAM's levels together, or the URF base's level
    int least, most;
  };
  // AASA and SEAM: the base, plus a fifth of a draw below their levels (a share
  // above 10 drawn again); the URF: the base plus Level - 3; at most 9.
  const Case cases[] = {{Side::AASA, "War Passive", 3, 1, 2},    {Side::SEAM, "War Passive", 12, 1, 4},
                        {Side::AASA, "War Passive", 27, 1, 7},   {Side::SEAM, "War Agressive", 27, 4, 9},
                        {Side::AASA, "War Passive", 0, 1, 2},    {Side::URF, "War Passive", 6, 4, 5},
                        {Side::URF, "War Agressive", 2, 4, 5},   {Side::AASA, "Peace OK", 27, 0, 0},
                        {Side::SEAM, "Never Met", 27, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.side << " " << c.word << " levels " << c.levels);
    World w;
    Game& g = w.g;
    w.SetBuildings(0, 30);
    auto& colonies = c.side == Side::AASA ? g.AASAColonies : g.SEAMColonies;
    for (auto& colony : colonies) colony.Level = 0;
    if (c.side == Side::URF) g.RebelBase.Level = c.levels;
    else colonies[0].Level = c.levels;
    Text& word = c.side == Side::AASA ? g.AASARelation : c.side == Side::SEAM ? g.SEAMRelation : g.RebelRelation;
    Int16& mood = c.side == Side::AASA ? g.AASAMood : c.side == Side::SEAM ? g.SEAMMood : g.RebelMood;
    word = c.word;
    const RaidForces possible = PossibleRaidForces(g, c.side);
    EXPECT_EQ(possible.least, c.least);
    EXPECT_EQ(possible.most, c.most);
    std::set<int> forces;
    for (int t = 0; t < 6000; ++t) {
      word = c.word;
      mood = 10;  // raids, no surrender
      NationsTurn(g);
    }
    for (const RaidCall& r : w.raids)
      if (r.side == c.side) forces.insert(r.force);
    std::set<int> expected;
    for (int f = c.least; f <= c.most && f > 0; ++f) expected.insert(f);
    EXPECT_EQ(forces, expected);
  }
  // The aliens: 1 to 5 ships, only after turn 300 and while a colony of theirs lives.
  World w;
  Game& g = w.g;
  g.TurnNumber = 300;
  EXPECT_EQ(PossibleRaidForces(g, Side::Aliens).most, 0);
  g.TurnNumber = 301;
  EXPECT_EQ(PossibleRaidForces(g, Side::Aliens).least, 1);
  EXPECT_EQ(PossibleRaidForces(g, Side::Aliens).most, 5);
  for (auto& colony : g.AlienColonies) colony.Exists = kFalse;
  EXPECT_EQ(PossibleRaidForces(g, Side::Aliens).most, 0);
}

TEST(Raids, TheAliensRaidAfterTurn300OrOnceTheyHaveKilledProbesAtAres) {
  struct Case {
    Int16 turn, probesLost;
    double rate;  // raids a turn
  };
  // One chance in 150 after turn 300; when it fails, one in 100 more after
  // turn 375 with two probes or more lost at Ares.
  const double first = 1.0 / 150, both = 1.0 / 150 + 149.0 / 150 / 100;
  const Case cases[] = {{300, 5, 0},     {301, 0, first}, {370, 0, first}, {376, 2, both},
                        {375, 2, first}, {400, 1, first}, {400, 2, both}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "turn " << c.turn << " probes lost " << c.probesLost);
    World w;
    Game& g = w.g;
    w.SetBuildings(0, 12);
    g.StoryState.AresProbesLost = c.probesLost;
    constexpr int kTurns = 12000;
    for (int t = 0; t < kTurns; ++t) {
      g.TurnNumber = c.turn;
      NationsTurn(g);
    }
    EXPECT_EQ(!w.raids.empty(), c.rate > 0);
    EXPECT_NEAR(static_cast<double>(w.raids.size()) / kTurns, c.rate, 0.004);
    for (const RaidCall& r : w.raids) {
      EXPECT_EQ(r.side, Side::Aliens);
      EXPECT_EQ(r.attacker, Side::Aliens);
      EXPECT_EQ(r.defender, Side::Player);
      EXPECT_GE(r.force, 1);
      EXPECT_LE(r.force, 5);
    }
    if (c.rate > 0) {
      EXPECT_NE(std::find(w.tg.player.log.begin(), w.tg.player.log.end(),
                          "message 2 picALIEN_A: The aliens have attacked you at Plymouth."),
                w.tg.player.log.end());
    }
  }
  // Over 300 and with probes lost, both chances add up.
  World w;
  w.SetBuildings(0, 12);
  w.g.StoryState.AresProbesLost = 2;
  for (int t = 0; t < 3000; ++t) {
    w.g.TurnNumber = 400;
    NationsTurn(w.g);
  }
  EXPECT_NEAR(static_cast<double>(w.raids.size()) / 3000, 1.0 / 150 + 1.0 / 100, 0.006);
}

TEST(Raids, TheLevelBonusIsDrawnAgainOnlyAbove10) {
  // AASA's levels add up to 53: the first share is a fifth of Int(53 r),
  // rounded, 0 to 10, and 10 (48 to 52) stands. A full raid of 9 needs a
  // share of 5 at a base of 4 (23 to 52) or 4 at a base of 5 (18 to 52):
  // (30 + 35) / 106 of the raids. A share of 10 drawn again would leave
  // 5 / 53 fewer.
  World w;
  Game& g = w.g;
  w.SetBuildings(0, 20);
  for (auto& colony : g.AASAColonies) colony.Level = 0;
  g.AASAColonies[0].Level = 53;
  for (int t = 0; t < 45000; ++t) {
    g.AASARelation = "War Agressive";
    g.AASAMood = 20;  // no surrender
    NationsTurn(g);
  }
  ASSERT_GT(w.raids.size(), 1000u);
  const auto full = std::count_if(w.raids.begin(), w.raids.end(), [](const RaidCall& r) { return r.force == 9; });
  EXPECT_NEAR(static_cast<double>(full) / static_cast<double>(w.raids.size()), 65.0 / 106, 0.045);
}

// The raid handed to the space battle's own set-up: an undefended colony is
// bombarded and the screen given back; docked vessels open the defence lobby.
struct BattleWorld {
  test::TestGame tg{4};
  Game& g = tg.g;
  BattleWorld() {
    InitGameState(g);
    BuildFirstWorld(g);
    g.Colonies[0].Name = "Plymouth";
    g.Colonies[0].Planet = "Salamis";
    for (int t = 0; t < 20; ++t) g.Colonies[0].Tiles[static_cast<std::size_t>(t)] = Tile::Mine;
    g.Colonies[0].People = 500;
    g.TurnNumber = 20;
  }
  // Turns of SEAM at open war until it raids; the log from the raid on.
  std::vector<std::string> Raid() {
    for (int t = 0; t < 3000; ++t) {
      g.SEAMRelation = "War Agressive";
      g.SEAMMood = 20;
      NationsTurn(g);
      const auto& log = tg.player.log;
      const auto at = std::find(log.begin(), log.end(),
                                "message 2 picSEAM_A: SEAM has just attacked one of your colonies: Plymouth.");
      if (at != log.end()) return {at, log.end()};
    }
    return {};
  }
};

TEST(Raids, AnUndefendedColonyIsBombardedByTheRaiders) {
  BattleWorld w;
  const auto log = w.Raid();
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log[1], "screen: hold");
  EXPECT_LT(w.g.Colonies[0].People, 500);
  const auto bombarded = std::find_if(log.begin(), log.end(), [](const std::string& l) {
    return l.rfind("message 1 picAdvisor: The enemy has attacked our undefended colony, Plymouth", 0) == 0;
  });
  EXPECT_NE(bombarded, log.end());
  EXPECT_NE(std::find(log.begin(), log.end(), "window: Form1:Release"), log.end());
  EXPECT_EQ(w.g.AttackerSide, Side::SEAM);
  EXPECT_EQ(w.g.DefenderSide, Side::Player);
}

TEST(Raids, DockedVesselsMeetTheRaidersInTheDefenceLobby) {
  BattleWorld w;
  Fleet& f = w.g.PlayerFleet;
  f.Escorts.assign(2, Warship{});
  f.EscortUpper = 1;
  f.Escorts[0].Exists = kTrue;
  f.Escorts[0].Colony = "Plymouth";
  f.Escorts[0].Planet = "Salamis";
  const auto log = w.Raid();
  ASSERT_FALSE(log.empty());
  EXPECT_NE(std::find(log.begin(), log.end(), "window: Form21"), log.end());
  EXPECT_EQ(w.g.Colonies[0].People, 500);
  EXPECT_NE(w.g.Events.GetEvent(0).find("SEAM attacked you at Plymouth."), std::string::npos) << w.g.Events.GetEvent(0);
}

// ---- lost vessels ---------------------------------------------------------------------

Warship Parked(const char* planet, Sector s) {
  Warship w;
  w.Exists = kTrue;
  w.Colony = "None";
  w.Planet = planet;
  w.Sector = SectorFlags::Only(static_cast<int>(s));
  return w;
}

TEST(ParkedVessels, WarshipsAtTheColoniesOfANationAtWarAreLost) {
  World w;
  Game& g = w.g;
  g.AASARelation = "War Passive";
  g.AASAMood = g.SEAMMood = g.RebelMood = 60;  // no raid, no war
  g.SEAMRelation = "Peace OK";
  g.AASAColonies[1].Exists = kFalse;  // Hong Kong in ruins
  const std::string hongKong = g.AASAColonies[1].Sector;
  const Sector ruin = static_cast<Sector>(*SectorIndexByName(hongKong));
  Fleet& f = g.PlayerFleet;
  f.Escorts = {Parked("Delos", Sector::SouthWest), Parked("Delos", Sector::SouthWest), Parked("Delos", ruin),
               Warship{}};
  f.EscortUpper = 3;
  f.Dreadnoughts = {Parked("Delos", Sector::SouthWest), Parked("Samos", Sector::NorthWest), Warship{}};
  f.DreadnoughtUpper = 2;
  f.StealthFighters = {Parked("Delos", Sector::SouthEast), Warship{}};
  f.StealthFighterUpper = 1;
  NationsTurn(g);
  EXPECT_EQ(f.Escorts[0].Exists, kFalse);
  EXPECT_EQ(f.Escorts[1].Exists, kFalse);
  EXPECT_EQ(f.Escorts[2].Exists, kTrue);          // the occupant query answers 10 there
  EXPECT_EQ(f.Dreadnoughts[0].Exists, kFalse);
  EXPECT_EQ(f.Dreadnoughts[1].Exists, kTrue);     // at Rome: SEAM is at peace
  EXPECT_EQ(f.StealthFighters[0].Exists, kTrue);  // no colony there
  EXPECT_EQ(w.tg.player.Messages(),
            (std::vector<std::string>{
                "message 1 picAdvisor: Sir, our vessels that were parked in AASA colonies were destroyed.  This can "
                "be attributed to the fact that we are no longer at peace with the AASA."}));

  // The rebels' base and SEAM's colonies the same way.
  g.RebelRelation = "War Agressive";
  g.RebelMood = 60;
  g.SEAMRelation = "War Passive";
  f.Escorts = {Parked(g.RebelBase.Planet.c_str(), static_cast<Sector>(*SectorIndexByName(g.RebelBase.Sector))),
               Warship{}};
  f.EscortUpper = 1;
  NationsTurn(g);
  EXPECT_EQ(f.Escorts[0].Exists, kFalse);
  EXPECT_EQ(f.Dreadnoughts[1].Exists, kFalse);
  const auto m = w.tg.player.Messages();
  EXPECT_NE(std::find(m.begin(), m.end(),
                      "message 1 picAdvisor: Sir, our vessels that were parked in SEAM colonies were destroyed.  This "
                      "can be attributed to the fact that we are no longer at peace with SEAM."),
            m.end());
  EXPECT_NE(std::find(m.begin(), m.end(),
                      "message 1 picAdvisor: Sir, our vessels that were parked in the Rebel's colony were destroyed.  "
                      "This can be attributed to the fact that we are no longer at peace with the Rebels."),
            m.end());
}

// ---- trade --------------------------------------------------------------------------------

TEST(Trade, NationsAtPeacePayOnEveryFifthCall) {
  World w;
  Game& g = w.g;
  g.TradeCounter = 0;
  g.AASARelation = "Peace Great";
  g.AASAMood = 70;
  g.SEAMRelation = "Peace OK";
  g.MonetaryGovernment = 0;
  g.Money = 1000;
  Colony& c = g.Colonies[0];
  c.Ore = c.Power = c.Air = c.Food = 50;
  int paid = 0;
  for (int call = 1; call <= 500; ++call) {
    const std::array<Int16, 4> before = {c.Ore, c.Power, c.Air, c.Food};
    TradeIncome(g);
    const std::array<Int16, 4> after = {c.Ore, c.Power, c.Air, c.Food};
    for (int k = 0; k < 4; ++k) {
      EXPECT_GE(after[k] - before[k], 0);
      EXPECT_LE(after[k] - before[k], 9);  // Int(70 / 7 * r): 0 to 9
      if (call % 5 != 0) {
        EXPECT_EQ(after[k], before[k]) << call;
      }
    }
    if (after != before) ++paid;
    c.Ore = c.Power = c.Air = c.Food = 50;
  }
  EXPECT_GT(paid, 90);
  EXPECT_EQ(g.Money, 1000);  // no monetary government: no money
  EXPECT_EQ(g.TradeCounter, 0);

  g.MonetaryGovernment = kTrue;
  g.RebelRelation = "Peace Good";
  g.RebelMood = 90;
  long gained = 0;
  for (int call = 1; call <= 500; ++call) {
    const Int32 before = g.Money;
    TradeIncome(g);
    EXPECT_GE(g.Money - before, 0);
    EXPECT_LE(g.Money - before, 13 + 9);  // Int(70 / 5 * r) + Int(90 / 9 * r)
    gained += g.Money - before;
  }
  EXPECT_GT(gained, 100 * (6 + 4));
}

TEST(Trade, ALeaderWithAMoodBelowZeroPaysNothingAndTakesNothing) {
  World w;
  Game& g = w.g;
  g.TradeCounter = 0;
  g.AASARelation = "Peace Great";
  g.AASAMood = -70;
  g.SEAMRelation = "Peace Good";
  g.SEAMMood = -5;
  g.MonetaryGovernment = kTrue;
  Colony& c = g.Colonies[0];
  for (int call = 1; call <= 100; ++call) {
    c.Ore = c.Power = c.Air = c.Food = 50;
    g.Money = 1000;
    TradeIncome(g);
    EXPECT_EQ(g.Money, 1000) << call;
    for (Int16 stock : {c.Ore, c.Power, c.Air, c.Food}) EXPECT_EQ(stock, 50) << call;
  }
}

TEST(Trade, TheNationsTurnCallsItOncePerTurn) {
  World w;
  w.g.TradeCounter = 2;
  NationsTurn(w.g);
  EXPECT_EQ(w.g.TradeCounter, 3);
  NationsTurn(w.g);
  EXPECT_EQ(w.g.TradeCounter, 4);
  NationsTurn(w.g);
  EXPECT_EQ(w.g.TradeCounter, 0);
}

}  // namespace
}  // namespace kv
