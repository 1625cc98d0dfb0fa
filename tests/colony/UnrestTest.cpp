// Unrest from turn 150 on: the bands, the three kinds of event with their
// texts, and the one hijack a turn.
#include <gtest/gtest.h>

#include <functional>

#include "colony/Economy.h"
#include "common/EconomyFixture.h"
#include "common/ScriptedPlayer.h"

namespace kv {
namespace {

// The first seed whose first draws satisfy `wanted`.
std::uint64_t SeedWhere(const std::function<bool(Random&)>& wanted) {
  // Has no upper bound, so a condition that no seed can meet would never return. Every seed gets a
  // fresh generator, so `wanted` sees the same first numbers as a game seeded with the result.
  for (std::uint64_t seed = 1;; ++seed) {
    Random r(seed);
    if (wanted(r)) return seed;
  }
}
// Int(n x r) = 3: the event of a 1 in n chance.
bool Hits(Random& r, int n) { return static_cast<int>(n * r.Rnd()) == 3; }

// The texts are joined as kStart, the colony's name, then kResources or kPolice; a hijack adds one
// more sentence.
const std::string kStart = "Sir, because of some unrest in ";
const std::string kResources = ", some rebels have destroyed some resources.";
const std::string kPolice =
    ", some rebels have destroyed some resources.  In the process of doing this, our police force confronted and "
    "killed these rebels.";
// Ends the message to the player only. The entry in the event log stops before it.
const std::string kAdvice =
    "  If you wish to curb this unhappiness, I suggest that you try to increase the colony's morale.";

// A game at turn 150 whose colonies have 56 habitat tiles each, so that the
// morale comes from the people alone: 289 -> 81, 290 -> 80, 300 -> 69,
// 310 -> 57, 330 -> 34, 600 -> 0.
struct UnrestGame {
  test::TestGame tg;
  Game& g = tg.g;
  explicit UnrestGame(std::initializer_list<int> people) {
    InitGameState(g);
    g.TurnNumber = 150;
    bool first = true;
    int n = 0;
    for (int p : people) {
      // The first number goes to Plymouth at index 0; the others become new colonies called
      // Colony1, Colony2 and so on.
      const int i = first ? 0 : test::AddColony(g, "Colony" + std::to_string(++n));
      if (first) test::ClearGround(g.Colonies[0]);
      first = false;
      Colony& c = g.Colonies[i];
      test::PlaceBuildings(c, Tile::Habitat, 56);
      c.People = static_cast<Int16>(p);
      // An event takes 25 of each stock, down to 0 at the lowest. These amounts cover the cases:
      // 30 leaves 5, 20 is floored at 0, 100 leaves 75 and 25 ends at exactly 0.
      c.Ore = 30;
      c.Power = 20;
      c.Food = 100;
      c.Air = 25;
    }
  }
  Colony& c(int i) { return g.Colonies[i]; }
};

TEST(Unrest, BandsByMorale) {
  struct Band {
    int people, happiness, chance;
  };
  // The lower the morale, the likelier an event. Each chance has its own range of draws that
  // strike, and the ranges do not overlap: 0.015 to 0.02 for 200, 0.02 to 0.0267 for 150, 0.03 to
  // 0.04 for 100 and 0.075 to 0.1 for 40. A hit therefore proves which chance was used.
  const Band bands[] = {{290, 80, 200}, {300, 69, 150}, {310, 57, 100}, {330, 34, 40}};
  for (const Band& b : bands) {
    SCOPED_TRACE(b.people);
    const int chance = b.chance;
    // A draw that strikes in this band and in no narrower one.
    UnrestGame t({b.people});
    t.g.rng.Seed(SeedWhere([chance](Random& r) { return Hits(r, chance); }));
    UpdateMoraleAndCommerce(t.g);
    EXPECT_EQ(t.c(0).Happiness, b.happiness);
    EXPECT_EQ(t.tg.player.Messages().size(), 1u);

    UnrestGame quiet({b.people});
    // The same colony with a first draw that misses: low morale alone brings no message.
    quiet.g.rng.Seed(SeedWhere([chance](Random& r) { return !Hits(r, chance); }));
    UpdateMoraleAndCommerce(quiet.g);
    EXPECT_TRUE(quiet.tg.player.Messages().empty());
  }
}

TEST(Unrest, NoDrawAbove80AtZeroOrBeforeTurn150) {
  // 289 people give morale 81, just above the highest band, and 600 give 0, which lies below the
  // lowest.
  for (const int people : {289, 600}) {
    UnrestGame t({people});
    // A copy taken before the call shows whether a number was drawn: if none was, both generators
    // stand at the same place and give the same next number.
    Random copy = t.g.rng;
    UpdateMoraleAndCommerce(t.g);
    EXPECT_EQ(t.g.rng.Rnd(), copy.Rnd()) << people;
  }
  // Morale 34 would lead to a draw at turn 150, so here only the turn number prevents it.
  UnrestGame early({330});
  early.g.TurnNumber = 149;
  Random copy = early.g.rng;
  UpdateMoraleAndCommerce(early.g);
  EXPECT_EQ(early.g.rng.Rnd(), copy.Rnd());
  EXPECT_TRUE(early.tg.player.log.empty());
}

TEST(Unrest, RebelsDestroyResources) {
  UnrestGame t({300});
  t.g.rng.Seed(SeedWhere([](Random& r) { return Hits(r, 150); }));
  UpdateMoraleAndCommerce(t.g);
  EXPECT_EQ(t.tg.player.Messages(),
            std::vector<std::string>{"message 1 picAdvisor: " + kStart + "Plymouth" + kResources + kAdvice});
  EXPECT_EQ(t.g.Events.GetEvent(0), "Turn 150:  " + kStart + "Plymouth" + kResources);
  EXPECT_EQ(t.c(0).Ore, 5);
  EXPECT_EQ(t.c(0).Power, 0);  // floored
  EXPECT_EQ(t.c(0).Food, 75);
  EXPECT_EQ(t.c(0).Air, 0);
  // This kind of event costs stocks but no people.
  EXPECT_EQ(t.c(0).People, 300);
}

TEST(Unrest, PoliceKillTheRebels) {
  UnrestGame t({310});
  t.g.rng.Seed(SeedWhere([](Random& r) { return Hits(r, 100); }));
  UpdateMoraleAndCommerce(t.g);
  EXPECT_EQ(t.tg.player.Messages(),
            std::vector<std::string>{"message 1 picAdvisor: " + kStart + "Plymouth" + kPolice + kAdvice});
  EXPECT_EQ(t.g.Events.GetEvent(0), "Turn 150:  " + kStart + "Plymouth" + kPolice);
  // The police event also costs 8 people: 310 - 8 = 302.
  EXPECT_EQ(t.c(0).People, 302);
  EXPECT_EQ(t.c(0).Ore, 5);
}

TEST(Unrest, HijackTakesTheFirstDockedVesselInOrder) {
  struct Docked {
    std::vector<std::string> kinds;  // docked at Plymouth, in this order
    std::string taken;               // as the message names it
    std::string kindTaken;
  };
  // The vessels are docked in the reverse of the order in which they are taken, so the choice must
  // go by kind and not by time of docking. Each row drops the kind taken before it. The probes in
  // two of the rows are passed over.
  const Docked cases[] = {
      {{"Dreadnought", "Stealth Fighter", "Escort", "Carrier", "Transport"}, "a Transport", "Transport"},
      {{"Dreadnought", "Stealth Fighter", "Escort", "Carrier"}, "a Carrier", "Carrier"},
      {{"Dreadnought", "Stealth Fighter", "Escort", "Probe"}, "an Escort", "Escort"},
      {{"Dreadnought", "Stealth Fighter"}, "a Stealth Fighter", "Stealth Fighter"},
      {{"Dreadnought", "Probe"}, "a Dreadnought", "Dreadnought"},
  };
  for (const Docked& k : cases) {
    SCOPED_TRACE(k.taken);
    UnrestGame t({330});
    // The new game's transport is docked at Plymouth; send it away.
    t.g.PlayerFleet.Transports[0].Exists = kFalse;
    for (const auto& kind : k.kinds) test::DockVessel(t.g, kind, t.c(0));
    t.g.rng.Seed(SeedWhere([](Random& r) { return Hits(r, 40); }));
    UpdateMoraleAndCommerce(t.g);
    const std::string hijack = kStart + "Plymouth" + kPolice +
                               "  While this was happening, some additional rebels hijacked " + k.taken + ".";
    EXPECT_EQ(t.tg.player.Messages(), std::vector<std::string>{"message 1 picAdvisor: " + hijack + kAdvice});
    EXPECT_EQ(t.g.Events.GetEvent(0), "Turn 150:  " + hijack);
    // One vessel of each listed kind was docked, so a count of 0 means that it is gone.
    EXPECT_EQ(test::CountDocked(t.g, k.kindTaken, "Plymouth"), 0);
    EXPECT_EQ(t.c(0).People, 320);
    EXPECT_EQ(t.c(0).Food, 75);
    EXPECT_EQ(t.c(0).Air, 0);
  }
}

TEST(Unrest, HijackWithoutDockedVesselShowsThePoliceTexts) {
  UnrestGame t({330});
  t.g.PlayerFleet.Transports[0].Moving = kTrue;  // on its way: not docked
  t.g.PlayerFleet.Transports[0].Colony = "None";
  t.g.rng.Seed(SeedWhere([](Random& r) { return Hits(r, 40); }));
  UpdateMoraleAndCommerce(t.g);
  EXPECT_EQ(t.tg.player.Messages(),
            std::vector<std::string>{"message 1 picAdvisor: " + kStart + "Plymouth" + kPolice + kAdvice});
  EXPECT_EQ(t.g.PlayerFleet.Transports[0].Exists, kTrue);
  // The texts are those of the police event, but the loss is the 10 people of the hijack band, 330
  // to 320, not 8.
  EXPECT_EQ(t.c(0).People, 320);
}

TEST(Unrest, OneHijackATurnEndsTheUnrest) {
  UnrestGame t({330, 330});
  // Both colonies' draws would strike.
  t.g.rng.Seed(SeedWhere([](Random& r) { return Hits(r, 40) && Hits(r, 40); }));
  UpdateMoraleAndCommerce(t.g);
  EXPECT_EQ(t.tg.player.Messages().size(), 1u);
  // Plymouth comes first, and the new game's transport docked there is the vessel taken.
  EXPECT_EQ(t.g.PlayerFleet.Transports[0].Exists, kFalse);
  // The hijack ends the unrest step, so the second colony loses nobody although its draw would
  // strike too.
  EXPECT_EQ(t.c(1).People, 330);
}

TEST(Unrest, ResourceAndPoliceEventsStrikeSeveralColonies) {
  UnrestGame t({300, 300});
  // Each colony in a band makes one draw, in index order, so two hits in a row strike both.
  t.g.rng.Seed(SeedWhere([](Random& r) { return Hits(r, 150) && Hits(r, 150); }));
  UpdateMoraleAndCommerce(t.g);
  EXPECT_EQ(t.tg.player.Messages().size(), 2u);
  EXPECT_EQ(t.c(0).Ore, 5);
  EXPECT_EQ(t.c(1).Ore, 5);
  // The newest entry has index 0. Colony1 is handled after Plymouth and so stands before it in the
  // log.
  EXPECT_EQ(t.g.Events.GetEvent(0), "Turn 150:  " + kStart + "Colony1" + kResources);
  EXPECT_EQ(t.g.Events.GetEvent(1), "Turn 150:  " + kStart + "Plymouth" + kResources);
}

TEST(Unrest, BlankEntryNeverRiots) {
  UnrestGame t({200});  // morale 100: no draw for Plymouth
  // A morale of 5 would put a real colony in the lowest band. Entry 1 is blank and must not cause
  // a draw.
  t.g.Colonies[1].Happiness = 5;
  Random copy = t.g.rng;
  UpdateMoraleAndCommerce(t.g);
  EXPECT_EQ(t.g.rng.Rnd(), copy.Rnd());
}

}  // namespace
}  // namespace kv
