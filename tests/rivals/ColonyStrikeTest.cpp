// The tail a bombardment and a natural disaster share: people killed, buildings
// flattened, the colony screen switched to the colony hit, the toll reported.
#include <gtest/gtest.h>

#include <functional>

#include "colony/ColonyDamage.h"
#include "combat/Combat.h"
#include "common/ScriptedPlayer.h"
#include "rivals/Disasters.h"
#include "rivals/Rivals.h"

namespace kv {
namespace {

struct StrikeFixture : ::testing::Test {
  test::TestGame tg{777};
  Game& g = tg.g;
  void SetUp() override {
    InitGameState(g);
    InitRivals(g);
    g.Colonies.resize(2);
    g.Colonies[0].Name = "Plymouth";
    g.Colonies[0].Planet = "Salamis";
    g.Colonies[1].Name = "Ithaca";
    g.Colonies[1].Planet = "Samos";
    g.SelectedColonyName = "Plymouth";
  }
  // Colony 1 with its control center and the given buildings, each still going
  // up (countdown 3, a product set) so a flattened tile shows what it keeps.
  Colony& Build(int people, std::initializer_list<Int16> buildings) {
    Colony& c = g.Colonies[1];
    c.Tiles.fill(Tile::Ground2);
    c.Countdown.fill(0);
    c.Products.fill(Text());
    c.Tiles[20] = Tile::ControlCenter;
    int t = 0;
    for (Int16 b : buildings) {
      c.Tiles[t] = b;
      c.Countdown[t] = 3;
      c.Products[t] = "Robots";
      ++t;
    }
    c.People = static_cast<Int16>(people);
    return c;
  }
};

TEST_F(StrikeFixture, StrikeColonyKillsFlattensShowsTheColonyAndWritesTheToll) {
  struct Case {
    int people, killed, toDestroy;
    std::initializer_list<Int16> buildings;
    int peopleAfter;
    std::size_t lost;
    const char* toll;
  } cases[] = {
      {100, 14, 0, {Tile::Mine}, 86, 0, "14 people were killed and 0 buildings were destoyed.  Buildings lost: None."},
      {100, 10, 2, {Tile::Mine, Tile::Mine}, 90, 2,
       "10 people were killed and 2 buildings were destoyed.  Buildings lost: Mine, Mine."},
      // More dead than people: none left, and the toll still names the number given.
      {5, 12, 1, {Tile::Habitat}, 0, 1,
       "12 people were killed and 1 buildings were destoyed.  Buildings lost: Habitat."},
      // Only the control center: nothing falls.
      {30, 3, 5, {}, 27, 0, "3 people were killed and 0 buildings were destoyed.  Buildings lost: None."},
  };
  for (const Case& k : cases) {
    Build(k.people, k.buildings);
    g.SelectedColonyName = "Plymouth";
    tg.player.log.clear();
    const ColonyStrike s = StrikeColony(g, 1, k.killed, k.toDestroy);
    const Colony& c = g.Colonies[1];
    SCOPED_TRACE(k.toll);
    EXPECT_EQ(c.People, k.peopleAfter);
    EXPECT_EQ(s.killed, k.killed);
    EXPECT_EQ(s.lostBuildings.size(), k.lost);
    EXPECT_EQ(s.toll, k.toll);
    EXPECT_EQ(s.name, "Ithaca");
    EXPECT_EQ(s.planet, "Samos");
    EXPECT_EQ(c.Tiles[20], Tile::ControlCenter);
    int cleared = 0;
    for (int t = 0; t < kTileCount; ++t) {
      if (c.Tiles[t] != Tile::Cleared) continue;
      ++cleared;
      EXPECT_EQ(c.Countdown[t], 3);  // only the code changes
      EXPECT_EQ(c.Products[t], "Robots");
    }
    EXPECT_EQ(cleared, static_cast<int>(k.lost));
    EXPECT_EQ(g.SelectedColonyName, "Ithaca");
    ASSERT_FALSE(tg.player.log.empty());
    EXPECT_EQ(tg.player.log.front(), "map: 1");
    EXPECT_TRUE(tg.player.Messages().empty());  // the caller reports
  }
}

// Both callers go through the same tail and differ only where their rules do:
// a disaster never names more dead than the colony had, a bombardment names its
// whole toll; only the disaster is logged and counted.
TEST_F(StrikeFixture, BombardmentAndDisasterShareTheTailAndDifferInTheirOwnRules) {
  struct Caller {
    const char* name;
    std::function<void()> strike;
    const char* opening;
    bool logged;
    int disasters;
  } callers[] = {
      {"bombardment", [&] { BombardColony(g, 1, 3); },
       "message 1 picAdvisor: The enemy has attacked our undefended colony, Ithaca at Samos.  ", false, 0},
      {"disaster", [&] { ApplyDisaster(g, "Earthquake", 1); },
       "message 1 picAdvisor: An Earthquake has hit Ithaca on Samos.  ", true, 1},
  };
  for (const Caller& k : callers) {
    SCOPED_TRACE(k.name);
    Colony& c = Build(2, {Tile::Habitat, Tile::Mine, Tile::Bank});
    g.StoryState.Disasters = 0;
    g.Events.Purge();
    tg.player.log.clear();
    k.strike();
    EXPECT_EQ(c.People, 0);
    EXPECT_EQ(g.SelectedColonyName, "Ithaca");
    EXPECT_EQ(tg.player.log.front(), "map: 1");
    const auto m = tg.player.Messages();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].rfind(k.opening, 0), 0u) << m[0];
    const std::string toll = m[0].substr(std::string(k.opening).size());
    const int named = std::stoi(toll);
    if (k.logged)
      EXPECT_EQ(named, 2);  // never more than the colony had
    else
      EXPECT_GE(named, 10);  // 15..19 cut once: a Bank still going up shelters nobody
    EXPECT_EQ(g.StoryState.Disasters, k.disasters);
    EXPECT_EQ(g.Events.GetEvent(0) != "Empty", k.logged);
  }
}

}  // namespace
}  // namespace kv
