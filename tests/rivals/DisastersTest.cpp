// Natural disasters: who is hit, the people lost, the buildings flattened and
// the report.
#include <gtest/gtest.h>

#include <algorithm>

#include "common/ScriptedPlayer.h"
#include "colony/ColonyDamage.h"
#include "rivals/Disasters.h"
#include "rivals/Rivals.h"

namespace kv {
namespace {

// Runs single disasters through ApplyDisaster and whole turns through RunDisasterPass, and checks
// the game state against the report that comes back. The fixture gives each test a game with a
// fixed seed, so the random draws repeat from run to run. Tests of a single disaster first shape
// colony 0 with Bare, then compare the people lost, the tiles cleared, the player's log and the
// returned text. The pass tests build their own colonies and judge hits by the messages logged,
// which is why they empty the log before each turn.
struct DisasterFixture : ::testing::Test {
  test::TestGame tg{4242};
  Game& g = tg.g;
  void SetUp() override {
    InitGameState(g);
    InitRivals(g);
  }
  // Plymouth with only its Control Center plus the given finished buildings.
  Colony& Bare(int people, std::initializer_list<Int16> buildings = {}) {
    // Only the tiles, countdowns and people are reset. Name and planet stay as the set-up left
    // them, and the expected texts rely on that with "Plymouth on Salamis".
    Colony& c = g.Colonies[0];
    c.Tiles.fill(Tile::Ground1);
    c.Countdown.fill(0);
    c.Tiles[16] = Tile::ControlCenter;
    int t = 0;
    for (Int16 b : buildings) {
      // Tile 16 holds the Control Center, so a seventeenth building goes to tile 17 and does not
      // overwrite it.
      if (t == 16) ++t;
      c.Tiles[t++] = b;
    }
    c.People = static_cast<Int16>(people);
    return c;
  }
  int Count(const Colony& c, Int16 code) { return static_cast<int>(std::count(c.Tiles.begin(), c.Tiles.end(), code)); }
};

TEST(ShelteredToll, BanksCutTheTollOnceMoreEachAndTheBloodDriveAFifth) {
  // The figures fit a factor of 0.7 taken once without any bank and once more for each bank, then
  // 0.8 for the blood drive, dropping the fraction after every step. A draw of 23 with three banks
  // goes 16, 11, 7, 4 and ends at 3; dropping the fraction only at the end would give 4.
  struct Case {
    int drawn, banks;
    bool blood;
    int killed;
  } cases[] = {{20, 0, false, 14}, {20, 1, false, 9}, {20, 0, true, 11}, {20, 2, false, 6},
               {8, 0, false, 5},   {15, 1, true, 5},  {23, 3, true, 3}};
  for (const Case& c : cases)
    EXPECT_EQ(ShelteredToll(c.drawn, c.banks, c.blood), c.killed) << c.drawn << " " << c.banks << " " << c.blood;
}

TEST(DisasterArticle, AnBeforeEAndA) {
  // The range test below builds its expected opening with this same function, so the articles of
  // the known disasters are pinned to literal words here.
  EXPECT_EQ(DisasterArticle("Earthquake"), "An");
  EXPECT_EQ(DisasterArticle("Avalanche"), "An");
  EXPECT_EQ(DisasterArticle("Electrical Storm"), "An");
  EXPECT_EQ(DisasterArticle("Lava Spill"), "A");
  EXPECT_EQ(DisasterArticle("Meteorite Shower"), "A");
}

TEST_F(DisasterFixture, EachDisasterKillsAndFlattensWithinItsRangeAndReports) {
  // Both ends of each range are allowed. With 500 people and eight buildings besides the Control
  // Center, the largest toll of 16 and the largest loss of 6 both fit, so no result is cut short
  // by a colony that is too small.
  struct Case {
    const char* name;
    int minKilled, maxKilled, minLost, maxLost;
  } cases[] = {
      {"Lava Spill", 10, 13, 2, 6},     {"Solar Flare", 10, 16, 0, 0},      {"Earthquake", 14, 16, 2, 5},
      {"Meteorite Shower", 7, 9, 1, 2}, {"Electrical Storm", 9, 11, 0, 1}, {"Avalanche", 5, 6, 2, 4},
  };
  for (const Case& k : cases) {
    // The game goes on from run to run, so each pass sees fresh draws, while Bare rebuilds the
    // colony that the last disaster damaged.
    for (int run = 0; run < 30; ++run) {
      Colony& c = Bare(500, {5, 6, 7, 8, 11, 12, 13, 14});
      tg.player.log.clear();
      const int before = g.StoryState.Disasters;
      const DisasterReport r = ApplyDisaster(g, k.name, 0);
      EXPECT_GE(r.killed, k.minKilled) << k.name;
      EXPECT_LE(r.killed, k.maxKilled) << k.name;
      EXPECT_EQ(c.People, 500 - r.killed);
      const int lost = static_cast<int>(r.lostBuildings.size());
      EXPECT_GE(lost, k.minLost) << k.name;
      EXPECT_LE(lost, k.maxLost) << k.name;
      // A flattened building leaves a Cleared tile. Bare starts from plain ground, so the count of
      // such tiles must equal the reported losses.
      EXPECT_EQ(Count(c, Tile::Cleared), lost);
      EXPECT_EQ(Count(c, Tile::ControlCenter), 1);
      EXPECT_EQ(g.StoryState.Disasters, before + 1);
      const std::string head = DisasterArticle(k.name) + " " + k.name + " has hit Plymouth on Salamis.  " +
                               std::to_string(r.killed) + " people were killed and " + std::to_string(lost) +
                               " buildings were destoyed.  Buildings lost: ";
      // Searching backwards from position 0 can match only at the very start, which makes this a
      // prefix test. The list of buildings that follows varies with the draws.
      EXPECT_EQ(r.text.rfind(head, 0), 0u) << r.text;
      ASSERT_EQ(tg.player.Messages().size(), 1u);
      EXPECT_EQ(tg.player.Messages()[0], "message 1 picAdvisor: " + r.text);
      EXPECT_NE(g.Events.GetEvent(0).find(r.text), std::string::npos);
    }
  }
}

TEST_F(DisasterFixture, TheReportNamesTheLostBuildingsInOrderOfDestruction) {
  Bare(500, {Tile::Habitat, Tile::Mine, Tile::Laboratory, Tile::EnergyShield, Tile::Buisness});
  // Bare places the buildings on tiles 0 to 4 in the order given, so index 3 is the shield.
  g.Colonies[0].Countdown[3] = 4;  // the shield is still going up
  const DisasterReport r = ApplyDisaster(g, "Lava Spill", 0);
  std::string list;
  for (Int16 code : r.lostBuildings) list += LostBuildingName(g, code) + ", ";
  list = list.substr(0, list.size() - 2) + ".";
  EXPECT_EQ(r.text.substr(r.text.size() - list.size()), list);
  EXPECT_NE(list.find("Buisness"), std::string::npos) << "a Lava Spill of 2..6 over 5 buildings flattens all of them";

  // The name depends on the technologies as well as on the tile code, which is why the function
  // needs the game.
  g.Technologies.Set(Tech::EnergyShield2Building, -1);
  EXPECT_EQ(LostBuildingName(g, Tile::EnergyShield), "Energy Shield 2");
}

TEST_F(DisasterFixture, OnlyTheControlCenterLeftLosesNothingAndSaysNone) {
  Bare(100);
  const DisasterReport r = ApplyDisaster(g, "Earthquake", 0);
  EXPECT_TRUE(r.lostBuildings.empty());
  // An earthquake takes at least two buildings where it can, but the Control Center is not open to
  // loss, so the count is 0 and the list becomes the word None.
  EXPECT_NE(r.text.find("and 0 buildings were destoyed.  Buildings lost: None."), std::string::npos) << r.text;
  EXPECT_EQ(g.Colonies[0].Tiles[16], Tile::ControlCenter);
}

TEST_F(DisasterFixture, AColonyWithFewerPeopleLosesThemAllAndTheReportSaysSo) {
  Bare(3, {Tile::Habitat});
  const DisasterReport r = ApplyDisaster(g, "Earthquake", 0);
  // An earthquake's lowest toll in the table above is 14, so the toll is cut to the three people
  // present, and the report prints the cut figure.
  EXPECT_EQ(r.killed, 3);
  EXPECT_EQ(g.Colonies[0].People, 0);
  // The full stop and spaces in front make sure the number is 3 and not the tail of a larger one
  // such as 13.
  EXPECT_NE(r.text.find(".  3 people were killed"), std::string::npos);
  Bare(-4);  // nobody left: nobody more dies, the count never goes negative
  EXPECT_EQ(ApplyDisaster(g, "Avalanche", 0).killed, 0);
  EXPECT_EQ(g.Colonies[0].People, 0);
}

TEST_F(DisasterFixture, AColonyWithoutControlCenterStillEndsTheSearch) {
  Colony& c = Bare(100, {Tile::Habitat, Tile::Mine});
  // The limit on losses is the building count less one, which normally leaves the Control Center
  // standing. Without it, one of the two ordinary buildings survives, although a Lava Spill would
  // otherwise take at least two.
  c.Tiles[16] = Tile::Ground2;
  const DisasterReport r = ApplyDisaster(g, "Lava Spill", 0);
  EXPECT_EQ(r.lostBuildings.size(), 1u);  // building count less one
}

TEST_F(DisasterFixture, UnknownNameKillsNobodyAndTheScreenSwitchesToTheColonyHit) {
  Bare(100, {Tile::Habitat});
  // A name other than Plymouth is needed here, or the check below could not show that the
  // selection changed.
  g.SelectedColonyName = "Elsewhere";
  const DisasterReport r = ApplyDisaster(g, "Flood", 0);
  EXPECT_EQ(r.killed, 0);
  EXPECT_TRUE(r.lostBuildings.empty());
  EXPECT_EQ(g.SelectedColonyName, "Plymouth");
  const auto& log = tg.player.log;
  EXPECT_NE(std::find(log.begin(), log.end(), "map: 0"), log.end());
  EXPECT_NE(std::find(log.begin(), log.end(), "refresh: ColonyList"), log.end());
  EXPECT_EQ(r.text, "A Flood has hit Plymouth on Salamis.  0 people were killed and 0 buildings were destoyed.  "
                    "Buildings lost: None.");
}

// The pass over all colonies, many turns: shields protect, bodies without
// disasters and the blank last entry are never hit, and the odds hold roughly.
TEST_F(DisasterFixture, ThePassHitsByBodyAndSparesShieldedColonies) {
  g.Colonies.resize(5);
  // The upper value is the index of the blank last entry, so four colonies need five entries.
  g.ColonyUpper = 4;  // entry 4 stays blank
  const char* bodies[] = {"Tempus", "Argos", "Ares", "Tempus"};
  for (int i = 0; i < 4; ++i) {
    Colony& c = g.Colonies[i];
    c = Colony{};
    c.Name = std::string("C") + char('0' + i);
    c.Planet = bodies[i];
    c.Tiles.fill(Tile::Ground1);
    c.Tiles[16] = Tile::ControlCenter;
    c.Tiles[0] = Tile::Habitat;
  }
  // This colony shares Tempus with colony 0, so a count of zero for it comes from the shield and
  // not from the body.
  g.Colonies[3].Tiles[1] = Tile::EnergyShield;  // finished: never hit
  std::array<int, 5> hits{};
  const int turns = 6000;
  for (int t = 0; t < turns; ++t) {
    // People are topped up each turn so that thousands of turns of tolls do not empty the
    // colonies.
    for (int i = 0; i < 4; ++i) g.Colonies[i].People = 1000;
    tg.player.log.clear();
    RunDisasterPass(g);
    for (const auto& m : tg.player.Messages())
      for (int i = 0; i < 5; ++i)
        if (m.find(" has hit C" + std::to_string(i) + " on") != std::string::npos) ++hits[i];
  }
  EXPECT_EQ(hits[2], 0) << "Ares has no disasters";
  EXPECT_EQ(hits[3], 0) << "a finished Energy Shield protects";
  EXPECT_EQ(hits[4], 0);
  // Tempus: 1/150 + 1/250 + 1/750 + 1/400 = about 0.0145 a turn; Argos 1/225.
  EXPECT_NEAR(hits[0] / double(turns), 0.0145, 0.005);
  // 6000 turns at 1 in 225 give about 27 hits, and the tolerance allows roughly 15 either way.
  EXPECT_NEAR(hits[1] / double(turns), 1.0 / 225, 0.0025);
  EXPECT_EQ(g.StoryState.Disasters, hits[0] + hits[1]);
}

TEST_F(DisasterFixture, TheLastColonyHitStaysSelected) {
  g.Colonies.resize(3);
  g.ColonyUpper = 2;
  for (int i = 0; i < 2; ++i) {
    Colony& c = g.Colonies[i];
    c = Colony{};
    c.Name = i == 0 ? "First" : "Second";
    c.Planet = "Argos";
    c.Tiles.fill(Tile::Ground1);
    c.People = 500;
  }
  // Two colonies at 1 in 225 are both hit about once in 50625 turns, so 400000 turns hold about
  // eight such turns on average.
  for (int t = 0; t < 400000; ++t) {
    tg.player.log.clear();
    RunDisasterPass(g);
    const auto m = tg.player.Messages();
    // One message is logged per hit, so two messages mean that both colonies were hit in this
    // turn.
    if (m.size() == 2) {
      EXPECT_EQ(g.SelectedColonyName, "Second");
      return;
    }
  }
  ADD_FAILURE() << "no turn hit both colonies";
}

}  // namespace
}  // namespace kv
