// New-game values of the game state.
#include <gtest/gtest.h>

#include <functional>

#include "common/ScriptedPlayer.h"
#include "state/Game.h"

namespace kv {
namespace {

// Checks what InitGameState puts into a game, then the helpers the game state rests on: sector
// flags, research counters, blank-ended lists, name lookups and number conversions. The new-game
// test walks a table of Expect rows, each pairing a label and a getter with the wanted number, and
// compares texts one by one afterwards. Getters return long long so that flags, counters and
// container sizes fit one table. No state passes between tests: each builds its own TestGame or
// local records.
struct Expect {
  const char* what;
  std::function<long long(const Game&)> get;
  long long value;
};

TEST(NewGame, SetsEveryValueOfTheNewGameList) {
  test::TestGame tg;
  Game& game = tg.g;
  InitGameState(game);
  // Both lookups return an optional that is dereferenced unchecked, so Salamis must stay in both
  // orders. They are separate numberings: Salamis is 4 among probe counts but 3 among sector
  // scans.
  const int salamis = *ProbeCountIndex("Salamis");
  const int salamisBlock = *SectorScanIndex("Salamis");
  // An Upper value is the index of the last entry, and that entry is a blank spare. ColonyUpper 1
  // therefore goes with two colonies, and ProbeUpper 2 with three probes of which number 2 does
  // not exist. Set flags read -1, clear ones 0. Sector scans lie in blocks of seven per body, so
  // the north pole of Salamis is 3 * 7 + 6 = 27.
  const Expect table[] = {
      {"ColonyUpper", [](const Game& g) { return g.ColonyUpper; }, 1},
      {"Colonies size", [](const Game& g) { return static_cast<long long>(g.Colonies.size()); }, 2},
      {"AutoTurn", [](const Game& g) { return g.AutoTurn; }, 0},
      {"TurnNumber", [](const Game& g) { return g.TurnNumber; }, 0},
      {"Money", [](const Game& g) { return g.Money; }, 0},
      {"OrePerMine", [](const Game& g) { return g.OrePerMine; }, 15},
      {"PowerPerSolarPlant", [](const Game& g) { return g.PowerPerSolarPlant; }, 15},
      {"PowerPerNuclearPlant", [](const Game& g) { return g.PowerPerNuclearPlant; }, 25},
      {"PowerPerAntimatterPlant", [](const Game& g) { return g.PowerPerAntimatterPlant; }, 40},
      {"AirPerAirGenerator", [](const Game& g) { return g.AirPerAirGenerator; }, 105},
      {"FoodPerPlantation", [](const Game& g) { return g.FoodPerPlantation; }, 105},
      {"SpareRates(1)", [](const Game& g) { return g.SpareRates[1]; }, 3},
      {"SpareRates(4)", [](const Game& g) { return g.SpareRates[4]; }, 2},
      {"TransportUpper", [](const Game& g) { return g.PlayerFleet.TransportUpper; }, 1},
      {"ProbeUpper", [](const Game& g) { return g.PlayerFleet.ProbeUpper; }, 2},
      {"CarrierUpper", [](const Game& g) { return g.PlayerFleet.CarrierUpper; }, 0},
      {"Probes size", [](const Game& g) { return static_cast<long long>(g.PlayerFleet.Probes.size()); }, 3},
      {"Escorts size", [](const Game& g) { return static_cast<long long>(g.PlayerFleet.Escorts.size()); }, 1},
      {"Transport 0 Exists", [](const Game& g) { return g.PlayerFleet.Transports[0].Exists; }, -1},
      {"Transport 1 Exists", [](const Game& g) { return g.PlayerFleet.Transports[1].Exists; }, 0},
      {"Probe 1 Exists", [](const Game& g) { return g.PlayerFleet.Probes[1].Exists; }, -1},
      {"Probe 2 Exists", [](const Game& g) { return g.PlayerFleet.Probes[2].Exists; }, 0},
      {"Probe 0 Central", [](const Game& g) { return g.PlayerFleet.Probes[0].Sector.Central; }, -1},
      {"Salamis ProbeCount", [salamis](const Game& g) { return g.ProbeKnowledge.ProbeCount[salamis]; }, 1},
      {"Salamis NP scans", [salamisBlock](const Game& g) { return g.ProbeKnowledge.SectorScans[salamisBlock * 7 + 6]; }, 1},
      {"Tempus NW scans", [](const Game& g) { return g.ProbeKnowledge.SectorScans[0]; }, 0},
      {"Happiness", [](const Game& g) { return g.Colonies[0].Happiness; }, 89},
      {"OreSurplus", [](const Game& g) { return g.Colonies[0].OreSurplus; }, 4},
      {"PowerSurplus", [](const Game& g) { return g.Colonies[0].PowerSurplus; }, 3},
      {"FoodSurplus", [](const Game& g) { return g.Colonies[0].FoodSurplus; }, 5},
      {"AirSurplus", [](const Game& g) { return g.Colonies[0].AirSurplus; }, 5},
      {"Colony 0 Central", [](const Game& g) { return g.Colonies[0].Sector.Central; }, -1},
      {"Colony 0 NorthWest", [](const Game& g) { return g.Colonies[0].Sector.NorthWest; }, 0},
      {"NovaCountdown", [](const Game& g) { return g.StoryState.NovaCountdown; }, -50},
      {"StarDestroyerCountdown", [](const Game& g) { return g.StoryState.StarDestroyerCountdown; }, -100},
      {"AlienFleetNE", [](const Game& g) { return g.AlienFleetNE; }, 20},
      {"AlienFleetCentral", [](const Game& g) { return g.AlienFleetCentral; }, 20},
      {"Jet Propulsion", [](const Game& g) { return g.Technologies.Get(Tech::JetPropulsion); }, 500},
      {"Fuel Cell 2", [](const Game& g) { return g.Technologies.Get(Tech::FuelCell2); }, 2000},
      {"Escort counter", [](const Game& g) { return g.Technologies.Get(Tech::Escort); }, 0},
      {"Space Exploration", [](const Game& g) { return g.Technologies.Get(Tech::SpaceExploration); }, 0},
      {"DefaultLoadout bay 15", [](const Game& g) { return g.DefaultLoadout.Bay[15]; }, 0},
  };
  // The label goes into the failure text because all rows fail on the same source line. EXPECT
  // rather than ASSERT lets the remaining rows run after a mismatch.
  for (const auto& e : table) EXPECT_EQ(e.get(game), e.value) << e.what;

  EXPECT_EQ(game.SelectedColonyName, "Plymouth");
  EXPECT_EQ(game.Colonies[0].Name, "Plymouth");
  EXPECT_EQ(game.Colonies[0].Planet, "Salamis");
  // Entry 1 is the blank spare, recognisable by its empty name.
  EXPECT_EQ(game.Colonies[1].Name, "");
  EXPECT_EQ(game.ButtonStyleFile, "\\anibtn3D1.ccb");
  EXPECT_EQ(game.Technologies.CurrentTopic, "");
  EXPECT_EQ(game.PlayerFleet.Probes[0].MissionCode, "Nothing");
  EXPECT_EQ(game.PlayerFleet.Probes[0].Colony, "Plymouth");
  EXPECT_EQ(game.PlayerFleet.Transports[0].Planet, "Salamis");
  // The starting vessels' destination texts are empty, not "None".
  EXPECT_EQ(game.PlayerFleet.Transports[0].Dest.Colony, "");
  EXPECT_EQ(game.PlayerFleet.Probes[1].Dest.Planet, "");
  EXPECT_EQ(game.BuildingPictures[0], "Construction");
  EXPECT_EQ(game.BuildingPictures[31], "RecCenter");
  // Unused event slots hold the word "Empty", not an empty string.
  for (int i = 0; i < EventsQueue::kEntries; ++i) EXPECT_EQ(game.Events.GetEvent(i), "Empty");
}

TEST(NewGame, KeepsResearchCountersAlreadyOpen) {
  test::TestGame tg;
  // The counter has to be set before InitGameState runs. Its 123 must survive in place of the
  // usual 500, while the untouched Fuel Cell 2 still receives its 2000.
  tg.g.Technologies.Set(Tech::JetPropulsion, 123);
  InitGameState(tg.g);
  EXPECT_EQ(tg.g.Technologies.Get(Tech::JetPropulsion), 123);
  EXPECT_EQ(tg.g.Technologies.Get(Tech::FuelCell2), 2000);
}

TEST(Records, SectorFlagsIndexTheSevenSectorsInOrder) {
  struct Row {
    // A pointer to member lets one loop compare a named field with its numeric index.
    Bool16 SectorFlags::*member;
    const char* name;
  };
  // The row number is the sector index that other code adds to a body's block. Central is 4 and
  // NorthPolar 6, so reordering the fields would shift stored scan positions.
  const Row rows[kSectorCount] = {
      {&SectorFlags::NorthWest, "NorthWest"}, {&SectorFlags::SouthWest, "SouthWest"},
      {&SectorFlags::NorthEast, "NorthEast"}, {&SectorFlags::SouthEast, "SouthEast"},
      {&SectorFlags::Central, "Central"},     {&SectorFlags::SouthPolar, "SouthPolar"},
      {&SectorFlags::NorthPolar, "NorthPolar"}};
  for (int i = 0; i < kSectorCount; ++i) {
    SCOPED_TRACE(rows[i].name);
    SectorFlags f;
    // The flag is written by index and read back by name, which catches two sectors being swapped
    // in the index mapping.
    f[i] = kTrue;
    EXPECT_EQ(f.*rows[i].member, kTrue);
    EXPECT_EQ(f, SectorFlags::Only(i));
    // The const reference forces the read-only index operator, so that both forms of access are
    // covered.
    const SectorFlags& cf = f;
    for (int j = 0; j < kSectorCount; ++j) EXPECT_EQ(cf[j], i == j ? kTrue : kFalse);
    EXPECT_TRUE(f.Any());
  }
  EXPECT_FALSE(SectorFlags{}.Any());
}

TEST(Records, ThirtyTwoBitCountersSitBetween49And52) {
  TechState t;
  // 100000 does not fit in 16 bits, so it comes back whole only from a wider counter.
  t.Set(Tech::SpaceExploration, 100000);
  // A counter of -1 marks a finished topic, which Researched reports as true.
  t.Set(Tech::HeavyTransports, -1);
  t.Set(49, 7);
  t.Set(52, 9);
  EXPECT_EQ(t.Get(Tech::SpaceExploration), 100000);
  EXPECT_TRUE(t.Researched(Tech::HeavyTransports));
  // These two lines pin the edges of the 16-bit arrays. Number 49 is the last slot of the first
  // array, and number 52 is slot 52 - 52 = 0 of the other.
  EXPECT_EQ(t.Counters0to49[49], 7);
  EXPECT_EQ(t.Counters52to62[0], 9);
  // 16-bit counters saturate instead of wrapping.
  t.Set(3, 40000);
  EXPECT_EQ(t.Get(3), 32767);
}

TEST(Records, AppendingFillsTheBlankEntryAndAddsAnother) {
  // Three entries with upper 2 make entry 2 the blank one. AppendEntry hands out that index,
  // raises upper to 3 and adds a new blank, so there is still a spare at the end.
  std::vector<Probe> probes(3);
  Int16 upper = 2;
  const int i = AppendEntry(probes, upper);
  EXPECT_EQ(i, 2);
  EXPECT_EQ(upper, 3);
  EXPECT_EQ(probes.size(), 4u);
  EXPECT_EQ(probes[3].Exists, 0);
}

TEST(Records, ColonySearchSkipsTheBlankEntryAndFallsBackToColonyZero) {
  test::TestGame tg;
  InitGameState(tg.g);
  EXPECT_EQ(tg.g.FindColonyFirst(""), 1);  // only the blank entry has an empty name
  // A plain search reports an unknown name as -1. The two lookups for the selected colony turn
  // that into 0, so their result can be used as an index straight away.
  EXPECT_EQ(tg.g.FindColonyFirst("Nowhere"), -1);
  tg.g.SelectedColonyName = "Nowhere";
  EXPECT_EQ(tg.g.SelectedColonyFirst(), 0);
  EXPECT_EQ(tg.g.SelectedColonyLast(), 0);
}

TEST(Codes, BodyOrdersAgreeWithTheTable) {
  // The five numbers are positions in five separate orders, with -1 where a body has no place.
  // Delos, for example, is 2 on the chart but 3 among probe counts, so an index from one lookup
  // must not be used with another's array.
  struct Row { const char* body; int chart, landing, probe, scan, occ; };
  const Row rows[] = {{"Kalvoris", 0, -1, 0, -1, -1}, {"Tempus", 1, 0, 1, 0, 0}, {"Delos", 2, 1, 3, 2, 1},
                      {"Corinthian Asteroids", 3, 2, 2, 1, 2}, {"Salamis", 4, 3, 4, 3, 3},
                      {"Samos", 5, 4, 5, 4, 4}, {"Theseus", 6, -1, 6, -1, 5}, {"Crete", 7, 5, 7, 5, 6},
                      {"Thera", 8, 6, 10, 7, 9}, {"Pylos", 9, -1, 8, -1, 7}, {"Ares", 10, 7, 9, 6, 8},
                      {"Argos", 11, 8, 11, 8, 10}};
  for (const auto& r : rows) {
    // value_or(-1) turns a missing entry into the -1 used in the rows.
    EXPECT_EQ(ChartIndex(r.body).value_or(-1), r.chart) << r.body;
    EXPECT_EQ(LandingIndex(r.body).value_or(-1), r.landing) << r.body;
    EXPECT_EQ(ProbeCountIndex(r.body).value_or(-1), r.probe) << r.body;
    EXPECT_EQ(SectorScanIndex(r.body).value_or(-1), r.scan) << r.body;
    EXPECT_EQ(OccupancyIndex(r.body).value_or(-1), r.occ) << r.body;
  }
}

TEST(Numbers, RoundingFollowsTheGamesRules) {
  // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4, while 75.5 and 76.5 both give
  // 76.
  EXPECT_EQ(ToInt16(2.5), 2);
  EXPECT_EQ(ToInt16(3.5), 4);
  EXPECT_EQ(ToInt16(75.5), 76);
  EXPECT_EQ(ToInt16(76.5), 76);
  EXPECT_EQ(ToInt16(-2.5), -2);
  // IntFloor goes down, not toward zero, so -7.07 becomes -8 rather than -7.
  EXPECT_EQ(IntFloor(-7.07), -8);
  // Values out of range stop at the 16-bit limits instead of wrapping.
  EXPECT_EQ(ToInt16(1e9), 32767);
  EXPECT_EQ(Sat16(-40000), -32768);
}

}  // namespace
}  // namespace kv
