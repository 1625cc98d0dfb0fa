// The nations' orders of sites and the occupied-sector flags.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>

#include "colony/Founding.h"
#include "common/ScriptedPlayer.h"
#include "game/FirstWorld.h"
#include "rivals/Nations.h"

namespace kv {
namespace {

// Tests two halves of how a nation finds a place for a new colony: the fixed order in which it
// tries sites, and the flags that tell which sectors are taken. The site lists are turned into
// readable names and compared with the expected bodies, counts and sectors. For the flags, a world
// is emptied, one case puts its objects in, and the whole set of marked sectors is compared, so a
// mark too many fails as surely as one missing. Flags must be cleared before marking, and both
// halves share one numbering: body index times seven plus sector index.
std::string Name(const Site& s) {
  return std::string(kOccupancyOrder[static_cast<std::size_t>(s.body)]) + " " +
         std::string(kSectorNames[static_cast<std::size_t>(s.sector)]);
}

// The bodies of an order, each once, in the order first met.
std::string Bodies(std::span<const Site> sites) {
  std::string out;
  std::string last;
  for (const Site& s : sites) {
    const std::string b(kOccupancyOrder[static_cast<std::size_t>(s.body)]);
    // Only neighbours are compared. A body whose sites were split into two runs would appear twice
    // and fail against the expected list, so the test also proves that each body is finished
    // before the next begins.
    if (b == last) continue;
    if (!out.empty()) out += ", ";
    out += b;
    last = b;
  }
  return out;
}

TEST(NationSites, EachNationTriesItsOwnBodiesInItsOwnOrder) {
  struct Case {
    const char* nation;
    std::span<const Site> sites;
    std::size_t count;
    const char* bodies;
  };
  // The counts follow from seven sectors per body and five on Thera. SEAM has six full bodies and
  // Thera, 42 + 5 = 47; the AASA eight and Thera, 56 + 5 = 61; the aliens two and Thera, 14 + 5 =
  // 19.
  const Case cases[] = {
      {"SEAM", SEAMSites(), 47, "Samos, Crete, Thera, Salamis, Corinthian Asteroids, Delos, Tempus"},
      {"AASA", AASASites(), 61, "Delos, Tempus, Corinthian Asteroids, Salamis, Samos, Crete, Thera, Ares, Argos"},
      {"aliens", AlienSites(), 19, "Ares, Argos, Thera"},
      {"SEAM event", SEAMEventSites(), 7, "Crete"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nation);
    EXPECT_EQ(c.sites.size(), c.count);
    EXPECT_EQ(Bodies(c.sites), c.bodies);
    std::set<int> seen;
    for (const Site& s : c.sites) {
      // The flag number is unique to a pair of body and sector, so a failed insert means that the
      // list names a site twice.
      EXPECT_TRUE(seen.insert(s.Flag()).second) << "twice: " << Name(s);
      EXPECT_FALSE(IsGasGiant(kOccupancyOrder[static_cast<std::size_t>(s.body)])) << Name(s);
      EXPECT_NE(Name(s), "Thera Central");
      EXPECT_NE(Name(s), "Thera North East");
    }
  }
  // Within a body: Central, North East, North West, South East, South West,
  // North Polar, South Polar; Thera without its two array sites.
  std::vector<std::string> samos, thera;
  for (const Site& s : SEAMSites()) {
    // The body is an index into kOccupancyOrder, where 4 is Samos and 9 is Thera, as the expected
    // names below confirm.
    if (s.body == 4) samos.push_back(Name(s));
    if (s.body == 9) thera.push_back(Name(s));
  }
  EXPECT_EQ(samos, (std::vector<std::string>{"Samos Central", "Samos North East", "Samos North West",
                                             "Samos South East", "Samos South West", "Samos North Polar",
                                             "Samos South Polar"}));
  EXPECT_EQ(thera, (std::vector<std::string>{"Thera North West", "Thera South East", "Thera South West",
                                             "Thera North Polar", "Thera South Polar"}));
}

// A world with nothing in it but what a case puts there.
struct EmptyWorld {
  test::TestGame tg;
  Game& g = tg.g;
  EmptyWorld() {
    InitGameState(g);
    // Each array keeps one blank entry with an upper value of 0, the form of an empty array here,
    // so that Add can append to it.
    g.Colonies.assign(1, Colony{});
    g.ColonyUpper = 0;
    g.AASAColonies.assign(1, RivalColony{});
    g.SEAMColonies.assign(1, RivalColony{});
    g.AlienColonies.assign(1, AlienColony{});
    g.AASAColonyUpper = g.SEAMColonyUpper = g.AlienColonyUpper = 0;
    g.RebelBase = RebelColony{};
  }
  std::set<std::string> Marked() {
    // Clearing first makes the result depend only on what the world holds now, not on marks from
    // an earlier call.
    ClearSectorOccupancy(g);
    MarkOccupiedSectors(g);
    std::set<std::string> out;
    // There are 11 bodies with 7 sectors each. Division gives the body back and the remainder the
    // sector: flag 29 is body 4, sector 1, which reads Samos South West.
    for (int i = 0; i < 77; ++i)
      if (g.OccupiedSectors[static_cast<std::size_t>(i)] == kTrue)
        out.insert(std::string(kOccupancyOrder[static_cast<std::size_t>(i / 7)]) + " " +
                   std::string(kSectorNames[static_cast<std::size_t>(i % 7)]));
    return out;
  }
};

// The returned reference points into the vector, and growing the vector may move its elements.
// Finish filling one entry before adding the next to the same array.
template <class V>
V& Add(std::vector<V>& arr, Int16& upper) {
  const int i = AppendEntry(arr, upper);
  return arr[static_cast<std::size_t>(i)];
}

SectorFlags Flags(Sector s) { return SectorFlags::Only(static_cast<int>(s)); }

TEST(OccupiedSectors, EverySourceMarksItsSectorAndOnlyThat) {
  // The put function fills an empty world, and marked is the complete set of sectors expected from
  // it. An empty set means that the objects must leave no mark.
  struct Case {
    const char* what;
    std::function<void(Game&)> put;
    std::set<std::string> marked;
  };
  const Case cases[] = {
      {"player colony in a North East sector",
       [](Game& g) {
         Colony& c = Add(g.Colonies, g.ColonyUpper);
         c.Name = "Plymouth";
         c.Planet = "Salamis";
         c.Sector = Flags(Sector::NorthEast);
       },
       {"Salamis North East"}},
      {"player colony on the Corinthian Asteroids",
       [](Game& g) {
         Colony& c = Add(g.Colonies, g.ColonyUpper);
         c.Name = "Rocks";
         c.Planet = "Corinthian Asteroids";
         c.Sector = Flags(Sector::SouthPolar);
       },
       {"Corinthian Asteroids South Polar"}},
      {"a colony named Dead1234",
       [](Game& g) {
         Colony& c = Add(g.Colonies, g.ColonyUpper);
         // Planet and sector are valid, so it is the name that keeps this colony from being
         // marked.
         c.Name = "Dead1234";
         c.Planet = "Salamis";
         c.Sector = Flags(Sector::Central);
       },
       {}},
      {"a colonising probe under way",
       [](Game& g) {
         Probe& p = Add(g.PlayerFleet.Probes, g.PlayerFleet.ProbeUpper);
         p.Exists = kTrue;
         // A probe under way has no planet of its own, so the mark has to come from its
         // destination.
         p.Planet = "None";
         p.MissionCode = "COLONY";
         p.Moving = kTrue;
         p.Dest.Planet = "Corinthian Asteroids";
         p.Dest.Sector = Flags(Sector::NorthEast);
       },
       {"Corinthian Asteroids North East"}},
      {"a colonising probe in small letters",
       [](Game& g) {
         Probe& p = Add(g.PlayerFleet.Probes, g.PlayerFleet.ProbeUpper);
         p.Exists = kTrue;
         p.Planet = "None";
         // Two small letters are enough to count as a colonising mission, and Moving is not set
         // here, so the mark does not depend on it.
         p.MissionCode = "co";
         p.Dest.Planet = "Argos";
         p.Dest.Sector = Flags(Sector::SouthWest);
       },
       {"Argos South West"}},
      {"survey probes",
       [](Game& g) {
         // These probes have a valid destination too, but their mission codes do not reserve a
         // sector.
         for (const char* code : {"PP", "PS"}) {
           Probe& p = Add(g.PlayerFleet.Probes, g.PlayerFleet.ProbeUpper);
           p.Exists = kTrue;
           p.Planet = "None";
           p.MissionCode = code;
           p.Dest.Planet = "Argos";
           p.Dest.Sector = Flags(Sector::Central);
         }
       },
       {}},
      {"a docked escort, a travelling dreadnought and a lost fighter",
       [](Game& g) {
         Warship& e = Add(g.PlayerFleet.Escorts, g.PlayerFleet.EscortUpper);
         e.Exists = kTrue;
         e.Planet = "Delos";
         e.Sector = Flags(Sector::NorthEast);
         Warship& d = Add(g.PlayerFleet.Dreadnoughts, g.PlayerFleet.DreadnoughtUpper);
         d.Exists = kTrue;
         d.Planet = "None";
         // The docked escort above is marked where it stands, while this ship has no planet and is
         // marked where it is going.
         d.Moving = kTrue;
         d.Dest.Planet = "Thera";
         d.Dest.Sector = Flags(Sector::NorthWest);
         // Exists is not set for the fighter, so its valid planet and sector must be passed over.
         Warship& f = Add(g.PlayerFleet.StealthFighters, g.PlayerFleet.StealthFighterUpper);
         f.Planet = "Ares";
         f.Sector = Flags(Sector::Central);
       },
       {"Delos North East", "Thera North West"}},
      {"rival colonies standing and destroyed, and a failed founding",
       [](Game& g) {
         RivalColony& a = Add(g.AASAColonies, g.AASAColonyUpper);
         // The values are planet, sector, exists, name, level and its countdown, vehicle level and
         // its countdown, then expansion day.
         a = {"Delos", "South West", kTrue, "New Tokyo", 2, 60, 2, 15, 5};
         RivalColony& ruin = Add(g.AASAColonies, g.AASAColonyUpper);
         // A destroyed colony gives its sector back, so Delos Central must stay free.
         ruin = {"Delos", "Central", kFalse, "Hong Kong", 2, 60, 2, 15, 5};
         RivalColony& none = Add(g.SEAMColonies, g.SEAMColonyUpper);
         // This entry counts as existing, but its place is None, which matches no body and so has
         // no flag to set.
         none = {"None", "None", kTrue, "New Seam Col 0", 1, 55, 1, 15, 5};
         AlienColony& l = Add(g.AlienColonies, g.AlienColonyUpper);
         l.Planet = "Ares";
         l.Sector = "North Polar";
         l.Exists = kTrue;
       },
       {"Delos South West", "Ares North Polar"}},
      {"the URF base on the Asteroids",
       [](Game& g) { g.RebelBase = {kTrue, "Corinthian Asteroids", "Central", 6, 135, "Shikoku", 5, 15}; },
       {"Corinthian Asteroids Central"}},
      {"the URF base destroyed",
       [](Game& g) { g.RebelBase = {kFalse, "Tempus", "Central", 6, 135, "Shikoku", 5, 15}; },
       {}},
      {"the URF base on a body it cannot stand on",
       [](Game& g) { g.RebelBase = {kTrue, "Delos", "Central", 6, 135, "Shikoku", 5, 15}; },
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new world for each case keeps the objects of one from marking sectors in the next.
    EmptyWorld w;
    c.put(w.g);
    EXPECT_EQ(w.Marked(), c.marked);
  }
}

TEST(OccupiedSectors, ANewWorldMarksTheElevenStartingColoniesAndThePlayersFirst) {
  test::TestGame tg(3);
  Game& g = tg.g;
  InitGameState(g);
  BuildFirstWorld(g);
  g.Colonies[0].Planet = "Salamis";
  g.Colonies[0].Sector = Flags(Sector::Central);
  // Every flag is raised first, so the count of 0 below shows that clearing really resets them
  // all.
  g.OccupiedSectors.fill(kTrue);
  ClearSectorOccupancy(g);
  EXPECT_EQ(std::count(g.OccupiedSectors.begin(), g.OccupiedSectors.end(), kTrue), 0);
  MarkOccupiedSectors(g);
  // Two AASA, two SEAM and six alien colonies and the rebel base make eleven, and the player's
  // colony is the twelfth. A lower count would also reveal two of them sharing a sector.
  EXPECT_EQ(std::count(g.OccupiedSectors.begin(), g.OccupiedSectors.end(), kTrue), 12);
  // Within a body's seven flags, Central is at offset 4 and South West, New Tokyo's sector, at
  // offset 1.
  EXPECT_EQ(g.OccupiedSectors[static_cast<std::size_t>(*OccupancyIndex("Salamis") * 7 + 4)], kTrue);
  EXPECT_EQ(g.OccupiedSectors[static_cast<std::size_t>(*OccupancyIndex("Delos") * 7 + 1)], kTrue);  // New Tokyo
}

}  // namespace
}  // namespace kv
