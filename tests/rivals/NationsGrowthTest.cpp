// Rival colonies growing, founding new colonies, and SEAM's experiment colony.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "colony/Founding.h"
#include "common/ScriptedPlayer.h"
#include "game/FirstWorld.h"
#include "rivals/Nations.h"
#include "rivals/Rivals.h"

namespace kv {
namespace {

// A new world in which the rivals are at peace with one another (no clashes
// cost vehicle levels) and no colony has its expansion day this turn.
struct World {
  test::TestGame tg;
  // The reference is bound to the game inside tg, so tg has to be declared first.
  Game& g = tg.g;
  explicit World(std::uint64_t seed = 5) : tg(seed) {
    InitGameState(g);
    BuildFirstWorld(g);
    g.Colonies[0].Name = "Plymouth";
    g.Colonies[0].Planet = "Salamis";
    g.Colonies[0].Sector = SectorFlags::Only(static_cast<int>(Sector::Central));
    g.AASAMood = g.SEAMMood = g.RebelMood = 95;
    g.TurnNumber = 50;
    // Turn numbers start at 50, so day 1 next falls on turn 101. Entries with day 0 are blank and
    // keep it, which leaves the last entry equal to a default one.
    for (auto& c : g.AASAColonies) c.ExpansionDay = c.ExpansionDay ? 1 : 0;
    for (auto& c : g.SEAMColonies) c.ExpansionDay = c.ExpansionDay ? 1 : 0;
    for (auto& c : g.AlienColonies) c.ExpansionDay = c.ExpansionDay ? 1 : 0;
  }
  void Turn() {
    // The number goes up before the nations move, so the first call plays turn 51. Tests that want
    // an expansion at once set the day to 51.
    g.TurnNumber = Sat16(g.TurnNumber + 1);
    RivalsTurn(g);
  }
};

// Holds the four growth values together, so one comparison covers them all and a failure prints
// them through the operator below.
struct Growth {
  Int16 level, levelCountdown, vehicleLevel, vehicleCountdown;
  friend bool operator==(const Growth&, const Growth&) = default;
};
std::ostream& operator<<(std::ostream& o, const Growth& x) {
  return o << "{" << x.level << ", " << x.levelCountdown << ", " << x.vehicleLevel << ", " << x.vehicleCountdown
           << "}";
}

// Rival and alien colonies are separate types with the same field names, so templates let one
// table drive both.
template <class C>
void SetGrowth(C& c, const Growth& x) {
  c.Level = x.level;
  c.LevelCountdown = x.levelCountdown;
  c.VehicleLevel = x.vehicleLevel;
  c.VehicleCountdown = x.vehicleCountdown;
}
template <class C>
Growth GetGrowth(const C& c) {
  return {c.Level, c.LevelCountdown, c.VehicleLevel, c.VehicleCountdown};
}

TEST(RivalGrowth, LevelsAndVehicleLevelsFollowTheirCountdowns) {
  struct Case {
    Growth before, after;
  };
  // Each row gives level, level countdown, vehicle level and vehicle countdown before and after
  // one turn. A countdown of 1 runs out in that turn, so {2, 1} becomes level 3 with the 80 turns
  // that belong to level 3, while {3, 7} merely drops to 6.
  const Case cases[] = {
      {{1, 1, 0, 5}, {2, 60, 0, 4}},        // level 2: 60 turns to the next
      {{2, 1, 3, 9}, {3, 80, 3, 8}},
      {{5, 1, 3, 9}, {6, 135, 3, 8}},
      {{8, 1, 3, 9}, {9, 235, 3, 8}},
      {{9, 1, 3, 9}, {10, 50, 3, 8}},
      {{10, 1, 3, 9}, {10, 50, 3, 8}},      // at 10 the level stays, the countdown restarts
      {{3, 7, 3, 9}, {3, 6, 3, 8}},
      {{4, 0, 3, 9}, {5, 110, 3, 8}},       // a countdown already run out
      {{3, 9, 11, 1}, {3, 8, 12, 15}},      // a vehicle level every 15 turns
      {{3, 9, 12, 1}, {3, 8, 12, 15}},      // up to 12
      {{6, 9, 20, 1}, {6, 8, 20, 15}},      // Eiffel's 20 never grows
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.before);
    World w;
    SetGrowth(w.g.SEAMColonies[0], c.before);
    SetGrowth(w.g.AASAColonies[0], c.before);
    // The same row is given to a colony of each nation, as all three must follow one rule. Index 3
    // also shows that the alien walk gets past its first entries.
    SetGrowth(w.g.AlienColonies[3], c.before);
    w.Turn();
    EXPECT_EQ(GetGrowth(w.g.SEAMColonies[0]), c.after);
    EXPECT_EQ(GetGrowth(w.g.AASAColonies[0]), c.after);
    EXPECT_EQ(GetGrowth(w.g.AlienColonies[3]), c.after);
  }
  // Levels 1 and 11 lie outside the levels a colony can grow into, and the function answers 0 for
  // them. A newly founded level 1 colony gets its countdown of 55 from the founding instead.
  EXPECT_EQ(LevelCountdownFor(1), 0);
  EXPECT_EQ(LevelCountdownFor(7), 160);
  EXPECT_EQ(LevelCountdownFor(11), 0);
}

TEST(RivalGrowth, AFallenColonyHoldsBackEveryColonyBehindItUntilCompaction) {
  World w;
  w.g.AASAColonies[0].Exists = kFalse;  // New Tokyo captured
  // Copies are taken before the turn, since the colonies themselves change during it.
  const Growth hongKong = GetGrowth(w.g.AASAColonies[1]);
  const Growth athens = GetGrowth(w.g.SEAMColonies[1]);
  w.Turn();
  // Hong Kong is alive but stands behind the fallen entry, so neither of its countdowns moves. The
  // SEAM array is walked separately and is not held back.
  EXPECT_EQ(GetGrowth(w.g.AASAColonies[1]), hongKong);
  EXPECT_EQ(w.g.SEAMColonies[1].LevelCountdown, athens.levelCountdown - 1);
}

// Founding draws on the expansion day of one SEAM colony of level 2, over many
// games: how often a colony was founded.
double SEAMFoundingRate(int livingColonies, int level) {
  int founded = 0;
  const int games = 600;
  for (int seed = 1; seed <= games; ++seed) {
    // Every seed gives one world and one draw, so the rate is a share of 600 independent games.
    World w(static_cast<std::uint64_t>(seed));
    Game& g = w.g;
    while (g.SEAMColonyUpper < livingColonies) {
      FoundSEAMColony(g);
      // Founding gives the new colony a drawn day, which might be 51. Resetting it to 1 leaves
      // colony 0 as the sole one that can expand on the turn tested.
      g.SEAMColonies[static_cast<std::size_t>(g.SEAMColonyUpper - 1)].ExpansionDay = 1;
    }
    g.SEAMColonies[0].Level = static_cast<Int16>(level);
    g.SEAMColonies[0].ExpansionDay = 51;
    // The upper value is read after the extra colonies are in place, so only a founding during the
    // turn itself is counted.
    const Int16 upper = g.SEAMColonyUpper;
    w.Turn();
    if (g.SEAMColonyUpper > upper) ++founded;
  }
  return static_cast<double>(founded) / games;
}

TEST(RivalGrowth, ExpansionComesOnlyOnTheExpansionDayOfAColonyOfLevelTwoOrMore) {
  // With 600 games the spread of the rate is about 0.02 here and 0.014 in the next line, so each
  // tolerance is about three times the spread.
  EXPECT_NEAR(SEAMFoundingRate(2, 2), 1.0 / 3, 0.06);  // fewer than 6 colonies: 1 in 3
  EXPECT_NEAR(SEAMFoundingRate(7, 2), 1.0 / 8, 0.04);  // 7 colonies: 1 in 8
  EXPECT_EQ(SEAMFoundingRate(2, 1), 0.0);              // level 1 never founds

  // Day 37 means turns 37, 137, 237; no colony expands on turn 100, 200, ...
  World w;
  Game& g = w.g;
  for (auto& c : g.AlienColonies) c.ExpansionDay = 37;
  for (auto& c : g.AASAColonies) c.ExpansionDay = 0;
  for (auto& c : g.SEAMColonies) c.ExpansionDay = 0;
  // Starting from 0 makes the loop below play turns 1 to 300, which contain day 37 three times.
  g.TurnNumber = 0;
  std::vector<int> foundingTurns;
  for (int t = 1; t <= 300; ++t) {
    const Int16 upper = g.AlienColonyUpper;
    w.Turn();
    if (g.AlienColonyUpper > upper) foundingTurns.push_back(g.TurnNumber);
    for (auto& c : g.AlienColonies) c.ExpansionDay = 37;  // new colonies too
  }
  // Founding is a matter of chance, and with an empty list the loop below would check nothing.
  ASSERT_FALSE(foundingTurns.empty());
  for (int t : foundingTurns) EXPECT_EQ(t % 100, 37) << t;
}

TEST(RivalFounding, ANewColonyTakesTheFirstFreeSiteOfItsNationsOrder) {
  World w;
  Game& g = w.g;
  const std::string athens = g.SEAMColonies[1].Sector;
  FoundSEAMColony(g);
  ASSERT_EQ(g.SEAMColonyUpper, 3);
  ASSERT_EQ(g.SEAMColonies.size(), 4u);
  EXPECT_EQ(g.SEAMColonies[3], RivalColony{});
  const RivalColony& c = g.SEAMColonies[2];
  EXPECT_EQ(c.Name, "New Seam Col 2");
  EXPECT_EQ(c.Planet, "Samos");
  // Rome holds North West, Athens its drawn sector.
  for (const char* s : {"Central", "North East", "South East"}) {
    // North West is missing from the list because Rome holds it. If Athens drew Central the new
    // colony must be at North East; otherwise Central is free and is taken.
    if (athens == s) continue;
    EXPECT_EQ(c.Sector, s);
    break;
  }
  // A new colony starts at level 1 with 55 turns to the next level, and at vehicle level 1 with
  // 15.
  EXPECT_EQ((Growth{c.Level, c.LevelCountdown, c.VehicleLevel, c.VehicleCountdown}), (Growth{1, 55, 1, 15}));
  EXPECT_EQ(c.Exists, kTrue);
  EXPECT_GE(c.ExpansionDay, 1);
  EXPECT_LE(c.ExpansionDay, 99);

  FoundAASAColony(g);
  EXPECT_EQ(g.AASAColonies[2].Name, "New AASA Col 2");
  EXPECT_EQ(g.AASAColonies[2].Planet, "Delos");
  FoundAlienColony(g);
  // The number in the name is the index of the entry, and six alien colonies exist at the start.
  EXPECT_EQ(g.AlienColonies[6].Name, "New ALIENS Col 6");
  EXPECT_EQ(g.AlienColonies[6].Planet, "Ares");
  EXPECT_EQ(g.AlienColonies[6].Sector, "Central");

  // A player's colony on Samos and a warship bound for it are avoided too.
  const int i = AppendEntry(g.Colonies, g.ColonyUpper);
  g.Colonies[static_cast<std::size_t>(i)].Planet = "Samos";
  g.Colonies[static_cast<std::size_t>(i)].Sector = SectorFlags::Only(static_cast<int>(Sector::SouthWest));
  // Samos has seven sectors. Rome, Athens, the colony founded above and the player's colony hold
  // four, so three of these foundings fill the body and the fourth moves on to Crete, the next in
  // SEAM's order.
  for (int k = 0; k < 4; ++k) FoundSEAMColony(g);
  std::set<std::string> samos;
  for (int k = 0; k < g.SEAMColonyUpper; ++k) {
    if (g.SEAMColonies[static_cast<std::size_t>(k)].Planet == "Samos") {
      // Inserting a sector that is already in the set reports false, so two colonies in one sector
      // would fail here.
      EXPECT_TRUE(samos.insert(g.SEAMColonies[static_cast<std::size_t>(k)].Sector).second);
    }
  }
  EXPECT_EQ(samos.count("South West"), 0u);
  EXPECT_EQ(g.SEAMColonies[static_cast<std::size_t>(g.SEAMColonyUpper - 1)].Planet, "Crete");
}

TEST(RivalFounding, AFullSystemStillGrowsTheArrayWithAFailedEntryThatEndsTheWalk) {
  World w;
  Game& g = w.g;
  // The six starting colonies hold six of the aliens' 19 sites.
  for (int k = 0; k < 13; ++k) FoundAlienColony(g);
  // Six starting colonies and thirteen foundings use up all 19 sites, so the next founding finds
  // none free.
  ASSERT_EQ(g.AlienColonyUpper, 19);
  for (int i = 0; i < 19; ++i) EXPECT_EQ(g.AlienColonies[static_cast<std::size_t>(i)].Exists, kTrue) << i;
  FoundAlienColony(g);
  EXPECT_EQ(g.AlienColonyUpper, 20);
  // Twenty entries, the failed one included, plus the blank last one.
  ASSERT_EQ(g.AlienColonies.size(), 21u);
  const AlienColony& c = g.AlienColonies[19];
  EXPECT_EQ(c.Name, "New ALIENS Col 19");
  EXPECT_EQ(c.Planet, "None");
  EXPECT_EQ(c.Sector, "None");
  EXPECT_EQ(c.Exists, kFalse);
  EXPECT_EQ(g.AlienColonies[20], AlienColony{});

  // Behind the failed entry a colony neither grows nor expands.
  FoundAlienColony(g);
  // This founding failed as well, for the system is full. The entry is made a living colony by
  // hand, so that only the failed entry 19 in front of it can hold it back.
  g.AlienColonies[20].Exists = kTrue;
  g.AlienColonies[20].Planet = "Ares";
  const Int16 behind = g.AlienColonies[20].LevelCountdown;
  // Entry 18 stands in front of the failed one and serves as the comparison: it must still count
  // down.
  const Int16 before = g.AlienColonies[18].LevelCountdown;
  w.Turn();
  EXPECT_EQ(g.AlienColonies[20].LevelCountdown, behind);
  EXPECT_EQ(g.AlienColonies[18].LevelCountdown, before - 1);
}

TEST(RivalFounding, AColonyFoundedDuringTheWalkTakesItsFirstStepsTheSameTurn) {
  // Whether a colony is founded depends on the draw, so seeds are tried until one game does it,
  // and the test ends with that game.
  for (int seed = 1; seed <= 200; ++seed) {
    World w(static_cast<std::uint64_t>(seed));
    Game& g = w.g;
    g.AASAColonies[0].ExpansionDay = 51;
    w.Turn();
    if (g.AASAColonyUpper == 2) continue;
    ASSERT_EQ(g.AASAColonyUpper, 3);
    // A founding sets the countdowns to 55 and 15. Reading 54 and 14 shows that the walk reached
    // the new entry in the same turn.
    EXPECT_EQ(g.AASAColonies[2].LevelCountdown, 54);
    EXPECT_EQ(g.AASAColonies[2].VehicleCountdown, 14);
    return;
  }
  FAIL() << "no AASA colony was founded in 200 games";
}

struct SEAMEvent : testing::Test {
  World w;
  Game& g = w.g;
  void Start() {
    // The second argument asks for the event's colony, Eiffel, in place of an ordinary founding.
    FoundSEAMColony(g, true);
  }
};

TEST_F(SEAMEvent, EiffelOnCreteStartsTheNovaCountdown) {
  // A value the founding would not produce, so the 150 below must have been written by it.
  g.StoryState.NovaCountdown = -50;
  Start();
  const RivalColony& e = g.SEAMColonies[2];
  EXPECT_EQ(e.Name, "Eiffel");
  EXPECT_EQ(e.Planet, "Crete");
  EXPECT_EQ(e.Sector, "Central");
  // Eiffel begins at level 6 but with the 55 turns of any new colony, not the 135 that a colony
  // growing to level 6 receives.
  EXPECT_EQ((Growth{e.Level, e.LevelCountdown, e.VehicleLevel, e.VehicleCountdown}), (Growth{6, 55, 20, 15}));
  EXPECT_EQ(g.StoryState.NovaCountdown, 150);
  EXPECT_FALSE(g.TempVariant.IsText("SEAM EVENT"));  // the event is passed, not left behind
  EXPECT_EQ(g.NovaWarned, 0);
  EXPECT_TRUE(w.tg.player.Messages().empty());
}

TEST_F(SEAMEvent, TheWarningNeedsCreteAndTheseusProbedTwice) {
  // Both bodies get a count of 2. The test above leaves the counts as the set-up made them and
  // expects no message.
  g.ProbeKnowledge.ProbeCount[static_cast<std::size_t>(*ProbeCountIndex("Crete"))] = 2;
  g.ProbeKnowledge.ProbeCount[static_cast<std::size_t>(*ProbeCountIndex("Theseus"))] = 2;
  Start();
  EXPECT_EQ(g.NovaWarned, kTrue);
  const auto m = w.tg.player.Messages();
  ASSERT_EQ(m.size(), 1u);
  EXPECT_EQ(m[0].rfind("message 1 picAdvisor1: Sir, our sensors have detected some very strange readings", 0), 0u);
}

TEST_F(SEAMEvent, ACreteFullOfColoniesStartsNoCountdown) {
  g.StoryState.NovaCountdown = -50;
  // The event tries the seven sectors of Crete and no other body, so seven player colonies there
  // leave it no site.
  for (int s = 0; s < 7; ++s) {
    const int i = AppendEntry(g.Colonies, g.ColonyUpper);
    g.Colonies[static_cast<std::size_t>(i)].Planet = "Crete";
    g.Colonies[static_cast<std::size_t>(i)].Sector = SectorFlags::Only(s);
  }
  Start();
  const RivalColony& e = g.SEAMColonies[2];
  EXPECT_EQ(e.Name, "Eiffel");
  // An entry is still added, but without a place and not existing, and the Nova countdown keeps
  // its old value.
  EXPECT_EQ(e.Planet, "None");
  EXPECT_EQ(e.Exists, kFalse);
  EXPECT_EQ(g.StoryState.NovaCountdown, -50);
}

TEST_F(SEAMEvent, ComesOnceAfterBothTopicsAreKnown) {
  for (int t = 0; t < 300; ++t) w.Turn();
  EXPECT_EQ(g.StoryState.SEAMEventStarted, 0);  // topics unknown: never
  g.Technologies.Set(Tech::StealthFighter, -1);
  g.Technologies.Set(Tech::IonPropulsions2, -1);
  int turns = 0;
  // The limit on turns ends the loop even if the event does not come, and the assertion after it
  // then reports the failure.
  while (g.StoryState.SEAMEventStarted == 0 && turns < 1000) {
    w.Turn();
    ++turns;
  }
  ASSERT_EQ(g.StoryState.SEAMEventStarted, kTrue);
  const int eiffel = g.SEAMColonyUpper - 1;
  // Eiffel is looked up by name, because ordinary foundings in the turns before make its index
  // unpredictable.
  for (int i = 0; i < g.SEAMColonyUpper; ++i)
    if (g.SEAMColonies[static_cast<std::size_t>(i)].Name == "Eiffel") {
      // Founded before the walk, it took its first steps this turn.
      EXPECT_EQ(g.SEAMColonies[static_cast<std::size_t>(i)].LevelCountdown, 54);
      EXPECT_EQ(g.SEAMColonies[static_cast<std::size_t>(i)].VehicleLevel, 20);
    }
  (void)eiffel;
  for (int t = 0; t < 500; ++t) w.Turn();
  int count = 0;
  // Each comparison adds 1 or 0, so the sum is the number of colonies called Eiffel. Five hundred
  // more turns must not add a second.
  for (const RivalColony& c : g.SEAMColonies) count += c.Name == "Eiffel";
  EXPECT_EQ(count, 1);
}

}  // namespace
}  // namespace kv
