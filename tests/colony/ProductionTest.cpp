// Construction countdowns and factory output: every product delivered, dock
// room, the production cycle and the money economy's extra output.
#include <gtest/gtest.h>

#include "colony/Economy.h"
#include "colony/EconomyCounts.h"
#include "common/EconomyFixture.h"
#include "common/ScriptedPlayer.h"

namespace kv {
namespace {

// A new game whose first colony, Plymouth on Salamis, is bare ground, online,
// with nothing docked.
struct FactoryGame {
  test::TestGame tg;
  Game& g = tg.g;
  // Marks the new game's transport and both probes as gone, so that Docked starts at 0 and the
  // dock is empty. The entries themselves stay in their arrays, which is why the next transport
  // docked lands at index 1.
  FactoryGame() {
    InitGameState(g);
    test::ClearGround(g.Colonies[0]);
    g.PlayerFleet.Transports[0].Exists = kFalse;
    g.PlayerFleet.Probes[0].Exists = kFalse;
    g.PlayerFleet.Probes[1].Exists = kFalse;
  }
  Colony& c() { return g.Colonies[0]; }
  // One call with the cycle reaching `cycle`.
  void RunAt(int cycle) {
    // AdvanceProduction raises the cycle by one before it looks at it, so the value stored is one
    // lower: RunAt(15) stores 14.
    g.ProductionCycle = static_cast<Int16>(cycle - 1);
    AdvanceProduction(g);
  }
  int Docked(const std::string& kind) const { return test::CountDocked(g, kind, "Plymouth"); }
};

// Checks the layout the vessel arrays keep: `upper` is the index of a blank last entry, and the
// size is upper + 1. A new vessel fills the old blank and another blank is appended. With upper at
// 2 before, the vessel lands at index 2, upper becomes 3 and the size 4.
template <class Vessel>
void ExpectNewDocked(const std::vector<Vessel>& arr, Int16 upper, Int16 upperBefore) {
  // ASSERT rather than EXPECT, because the indexing below relies on both sizes. It leaves only
  // this helper; the calling test goes on.
  ASSERT_EQ(upper, upperBefore + 1);
  ASSERT_EQ(arr.size(), static_cast<std::size_t>(upper) + 1);
  const Vessel& v = arr[static_cast<std::size_t>(upperBefore)];
  EXPECT_EQ(v.Exists, kTrue);
  EXPECT_EQ(v.Colony, "Plymouth");
  EXPECT_EQ(v.Planet, "Salamis");
  EXPECT_EQ(v.Sector, SectorFlags::Only(static_cast<int>(Sector::Central)));
  EXPECT_EQ(v.Moving, kFalse);
  EXPECT_EQ(v.Dest, Destination{});
  EXPECT_EQ(arr.back().Exists, kFalse);  // a new blank entry follows
}

// Each block takes a fresh game, runs one factory at a cycle value where its product is due, and
// then checks the fields that the shared helper does not cover.
TEST(Factories, EveryVesselKindIsDelivered) {
  {
    FactoryGame t;
    test::PlaceBuildings(t.c(), Tile::SpacePort, 1);
    test::PlaceBuildings(t.c(), Tile::Factory, 1, 0, "Probe");
    // The upper index before the run is the slot where the new vessel must appear.
    const Int16 before = t.g.PlayerFleet.ProbeUpper;
    t.RunAt(15);
    ExpectNewDocked(t.g.PlayerFleet.Probes, t.g.PlayerFleet.ProbeUpper, before);
    EXPECT_EQ(t.g.PlayerFleet.Probes[before].MissionCode, "Nothing");
    EXPECT_EQ(t.g.PlayerFleet.Probes[before].ScanCountdown, 0);
  }
  {
    FactoryGame t;
    test::PlaceBuildings(t.c(), Tile::SpacePort, 1);
    test::PlaceBuildings(t.c(), Tile::Factory, 1, 0, "Transport");
    const Int16 before = t.g.PlayerFleet.TransportUpper;
    t.RunAt(25);
    ExpectNewDocked(t.g.PlayerFleet.Transports, t.g.PlayerFleet.TransportUpper, before);
    EXPECT_EQ(t.g.PlayerFleet.Transports[before].People, 0);
  }
  {
    FactoryGame t;
    test::PlaceBuildings(t.c(), Tile::SpacePort, 1);
    test::PlaceBuildings(t.c(), Tile::Factory, 1, 0, "Carrier");
    const Int16 before = t.g.PlayerFleet.CarrierUpper;
    t.RunAt(50);
    ExpectNewDocked(t.g.PlayerFleet.Carriers, t.g.PlayerFleet.CarrierUpper, before);
  }
  {
    FactoryGame t;
    test::PlaceBuildings(t.c(), Tile::SpacePort, 1);
    test::PlaceBuildings(t.c(), Tile::Factory, 1, 0, "Stealth Fighter");
    const Int16 before = t.g.PlayerFleet.StealthFighterUpper;
    t.RunAt(33);
    ExpectNewDocked(t.g.PlayerFleet.StealthFighters, t.g.PlayerFleet.StealthFighterUpper, before);
    EXPECT_EQ(t.g.PlayerFleet.StealthFighters[before].Orders, "Defending");
  }
  {
    FactoryGame t;
    // No space port in this block: escorts take no dock room.
    test::PlaceBuildings(t.c(), Tile::Factory, 1, 0, "Escort");
    const Int16 before = t.g.PlayerFleet.EscortUpper;
    t.RunAt(25);
    ExpectNewDocked(t.g.PlayerFleet.Escorts, t.g.PlayerFleet.EscortUpper, before);
    EXPECT_EQ(t.g.PlayerFleet.Escorts[before].Orders, "Defending");
  }
  {
    FactoryGame t;
    test::PlaceBuildings(t.c(), Tile::SpacePort, 1);
    test::PlaceBuildings(t.c(), Tile::Factory, 1, 0, "Dreadnought");
    const Int16 before = t.g.PlayerFleet.DreadnoughtUpper;
    t.RunAt(50);
    ExpectNewDocked(t.g.PlayerFleet.Dreadnoughts, t.g.PlayerFleet.DreadnoughtUpper, before);
    // Stealth fighters and escorts start out defending; a new dreadnought has no orders.
    EXPECT_EQ(t.g.PlayerFleet.Dreadnoughts[before].Orders, "");
  }
}

TEST(Factories, VesselsComeOutAtTheirCycleValuesOnly) {
  struct Kind {
    const char* product;
    std::vector<int> cycles;
  };
  // Each kind comes out at multiples of its step and at 100 as well, even where 100 is no
  // multiple: a probe is made at 90 and again at 100, a stealth fighter at 66 and again at 100.
  const Kind kinds[] = {
      {"Probe", {15, 30, 45, 60, 75, 90, 100}},  {"Transport", {25, 50, 75, 100}},
      {"Carrier", {50, 100}},                    {"Stealth Fighter", {33, 66, 100}},
      {"Escort", {25, 50, 75, 100}},             {"Dreadnought", {50, 100}},
  };
  for (const Kind& k : kinds) {
    for (const bool monetary : {false, true}) {
      SCOPED_TRACE(std::string(k.product) + (monetary ? " with the money economy" : ""));
      FactoryGame t;
      test::PlaceBuildings(t.c(), Tile::SpacePort, 2);
      test::PlaceBuildings(t.c(), Tile::Factory, 1, 0, k.product);
      t.g.MonetaryGovernment = ToBool16(monetary);
      t.g.ProductionCycle = 0;
      // Put back after every turn, so that each delivery is judged against the same empty dock and
      // none affects a later one.
      const Fleet emptyDock = t.g.PlayerFleet;
      std::vector<int> made;
      // From 0, 100 calls bring the cycle to 100 and the last one wraps it to 0, so all 101 values
      // are visited once and 0 is shown to deliver nothing.
      for (int turn = 0; turn < 101; ++turn) {
        const int before = t.Docked(k.product);
        AdvanceProduction(t.g);
        if (t.Docked(k.product) > before) made.push_back(t.g.ProductionCycle);
        t.g.PlayerFleet = emptyDock;
      }
      std::vector<int> expected = k.cycles;
      // The money economy adds a delivery at 99, just before the last one: the probe's list then
      // ends 90, 99, 100.
      if (monetary) expected.insert(expected.end() - 1, 99);
      EXPECT_EQ(made, expected);
      // A message would mean that a vessel was refused for lack of room.
      EXPECT_TRUE(t.tg.player.Messages().empty());
    }
  }
}

// The cycle takes the values 0 to 100, so a full round is 101 calls: 100 is followed by 0, not by
// 1.
TEST(Factories, CycleRunsToOneHundredThenStartsAgain) {
  FactoryGame t;
  t.g.ProductionCycle = 99;
  AdvanceProduction(t.g);
  EXPECT_EQ(t.g.ProductionCycle, 100);
  AdvanceProduction(t.g);
  EXPECT_EQ(t.g.ProductionCycle, 0);
  AdvanceProduction(t.g);
  EXPECT_EQ(t.g.ProductionCycle, 1);
}

TEST(Factories, LuxuryAndTerraUnitsEveryTurn) {
  FactoryGame t;
  test::PlaceBuildings(t.c(), Tile::Factory, 2, 0, "Luxury");
  test::PlaceBuildings(t.c(), Tile::Factory, 3, 0, "Terra Units");
  test::PlaceBuildings(t.c(), Tile::Factory, 1, 0, "");
  test::PlaceBuildings(t.c(), Tile::Factory, 1, 0, "luxury");  // no such project
  t.c().Happiness = 50;
  AdvanceProduction(t.g);
  AdvanceProduction(t.g);
  // Each luxury factory adds 5 morale a turn: 50 + 2 factories x 5 x 2 turns = 70. The blank
  // project and the lower-case one add nothing, as project names must match exactly.
  EXPECT_EQ(t.c().Happiness, 70);
  // One unit per factory and turn: 3 x 2 = 6.
  EXPECT_EQ(t.g.TerraUnits, 6);
}

TEST(Factories, TerraUnitsStopAtTheLimit) {
  FactoryGame t;
  test::PlaceBuildings(t.c(), Tile::Factory, 3, 0, "Terra Units");
  // Three factories would bring this to 32769, more than a signed 16-bit number holds; the count
  // has to stop at 32767 instead of wrapping to a negative value.
  t.g.TerraUnits = 32766;
  AdvanceProduction(t.g);
  EXPECT_EQ(t.g.TerraUnits, 32767);
}

TEST(Factories, OfflineColonyMakesNothingButKeepsBuilding) {
  FactoryGame t;
  test::PlaceBuildings(t.c(), Tile::Factory, 1, 0, "Luxury");
  test::PlaceBuildings(t.c(), Tile::Factory, 1, 0, "Escort");
  test::PlaceBuildings(t.c(), Tile::Mine, 1, 2);
  t.c().Offline = kTrue;
  t.c().Happiness = 50;
  // An escort is due at 25 and needs no dock room, so only the offline flag can hold it back.
  t.RunAt(25);
  EXPECT_EQ(t.c().Happiness, 50);
  EXPECT_EQ(t.Docked("Escort"), 0);
  // Buildings fill the tiles from 0 in the order they are placed, so the mine stands on tile 2.
  // Its countdown still falls from 2 to 1.
  EXPECT_EQ(t.c().Countdown[2], 1);
}

TEST(Factories, FactoryFinishedThisTurnAlreadyWorks) {
  FactoryGame t;
  t.g.SelectedColonyName = "Plymouth";
  test::PlaceBuildings(t.c(), Tile::Factory, 1, 1, "Luxury");
  test::PlaceBuildings(t.c(), Tile::Habitat, 1, 5);
  t.c().Happiness = 50;
  // Countdowns are stepped before the factories are read: the factory goes from 1 to 0 and adds
  // its 5 morale in the same call, while the habitat only goes from 5 to 4 and causes no redraw.
  AdvanceProduction(t.g);
  EXPECT_EQ(t.c().Countdown[0], 0);
  EXPECT_EQ(t.c().Countdown[1], 4);
  EXPECT_EQ(t.c().Happiness, 55);
  // The finished building redraws the ground map once.
  EXPECT_EQ(t.tg.player.Lines("map"), std::vector<std::string>{"map: 0"});
}

TEST(Factories, FinishedBuildingRedrawsTheLastColonyOfTheShownName) {
  FactoryGame t;
  const int a = test::AddColony(t.g, "Twin");
  const int b = test::AddColony(t.g, "Twin");
  test::PlaceBuildings(t.c(), Tile::Mine, 1, 1);
  test::PlaceBuildings(t.g.Colonies[a], Tile::Mine, 1, 1);
  t.g.SelectedColonyName = "Twin";
  AdvanceProduction(t.g);
  // The two mines finish at Plymouth and at the first Twin, yet both redraws show the second Twin:
  // the colony drawn is looked up by the selected name, not taken from where the building stands.
  EXPECT_EQ(t.tg.player.Lines("map"), (std::vector<std::string>{"map: " + std::to_string(b), "map: " + std::to_string(b)}));

  // No colony of that name: the first colony.
  FactoryGame u;
  test::PlaceBuildings(u.c(), Tile::Mine, 2, 1);
  u.g.SelectedColonyName = "Nowhere";
  AdvanceProduction(u.g);
  EXPECT_EQ(u.tg.player.Lines("map"), (std::vector<std::string>{"map: 0", "map: 0"}));
}

TEST(Factories, UnfinishedFactoryDoesNothing) {
  FactoryGame t;
  // The countdown goes from 3 to 2 in the call, so the factory is still unfinished when output is
  // made.
  test::PlaceBuildings(t.c(), Tile::Factory, 1, 3, "Luxury");
  t.c().Happiness = 50;
  AdvanceProduction(t.g);
  EXPECT_EQ(t.c().Happiness, 50);
}

// ---- dock room -----------------------------------------------------------------------------

TEST(DockRoomTest, SpacePortsAndIdleVessels) {
  FactoryGame t;
  // A colony without a space port has room for 10.
  EXPECT_EQ(DockRoom(t.g, t.c()), 10);
  test::PlaceBuildings(t.c(), Tile::SpacePort, 1);
  test::PlaceBuildings(t.c(), Tile::SpacePort, 1, 6);  // under construction: counts
  // Each space port adds 20, finished or not: 10 + 2 x 20 = 50.
  EXPECT_EQ(DockRoom(t.g, t.c()), 50);
  test::DockVessel(t.g, "Probe", t.c());
  test::DockVessel(t.g, "Transport", t.c());
  test::DockVessel(t.g, "Carrier", t.c());
  test::DockVessel(t.g, "Stealth Fighter", t.c());
  test::DockVessel(t.g, "Dreadnought", t.c());
  test::DockVessel(t.g, "Escort", t.c());
  // The terms follow the docking order: probe 1, transport 5, carrier 4, stealth fighter 3,
  // dreadnought 10. The escort has no term. That leaves 27.
  EXPECT_EQ(DockRoom(t.g, t.c()), 50 - 1 - 5 - 4 - 3 - 10);
  // A vessel on its way takes no room, nor does a lost one.
  t.g.PlayerFleet.Dreadnoughts[0].Moving = kTrue;
  // Index 1, because entry 0 is the new game's transport, which the fixture has marked as gone.
  t.g.PlayerFleet.Transports[1].Exists = kFalse;
  EXPECT_EQ(DockRoom(t.g, t.c()), 50 - 1 - 4 - 3);
  // Vessels of another colony take none of it.
  const int hope = test::AddColony(t.g, "Hope");
  test::DockVessel(t.g, "Dreadnought", t.g.Colonies[hope]);
  EXPECT_EQ(DockRoom(t.g, t.c()), 50 - 1 - 4 - 3);
}

// One space port gives a room of 30. A vessel is made when the room left is at least its own size,
// so an exact fit still succeeds.
TEST(DockRoomTest, OneSpacePortTakesATransportAndADreadnought) {
  struct Case {
    const char* product;
    int cycle;
    std::vector<std::string> docked;
    bool made;
  };
  // Two dreadnoughts leave 10, just enough for a third; one probe more leaves 9 and the third is
  // refused. With a transport besides them 5 are left, enough for another transport, and a probe
  // brings that down to 4.
  const Case cases[] = {
      {"Dreadnought", 50, {}, true},
      {"Dreadnought", 50, {"Dreadnought", "Dreadnought"}, true},  // 20 taken, 10 left
      {"Dreadnought", 50, {"Dreadnought", "Dreadnought", "Probe"}, false},
      {"Transport", 25, {"Dreadnought", "Dreadnought", "Transport"}, true},  // 25 taken
      {"Transport", 25, {"Dreadnought", "Dreadnought", "Transport", "Probe"}, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.product) + " after " + std::to_string(k.docked.size()));
    FactoryGame t;
    test::PlaceBuildings(t.c(), Tile::SpacePort, 1);
    test::PlaceBuildings(t.c(), Tile::Factory, 1, 0, k.product);
    for (const auto& d : k.docked) test::DockVessel(t.g, d, t.c());
    const int before = t.Docked(k.product);
    t.RunAt(k.cycle);
    // Compared with the count before the run, since some rows already have vessels of the same
    // kind docked.
    EXPECT_EQ(t.Docked(k.product), before + (k.made ? 1 : 0));
    EXPECT_EQ(t.tg.player.Messages().size(), k.made ? 0u : 1u);
  }
}

TEST(DockRoomTest, WithoutSpacePortADreadnoughtNeedsAnEmptyDock) {
  FactoryGame t;
  test::PlaceBuildings(t.c(), Tile::Factory, 1, 0, "Dreadnought");
  test::DockVessel(t.g, "Escort", t.c());
  // The docked escort takes nothing, so the whole room of 10 is free and the dreadnought just
  // fits.
  t.RunAt(50);
  EXPECT_EQ(t.Docked("Dreadnought"), 1);
  t.g.PlayerFleet.Dreadnoughts[0].Exists = kFalse;
  // The first dreadnought is gone again, but this probe leaves 9 of the 10, one too few.
  test::DockVessel(t.g, "Probe", t.c());
  t.RunAt(100);
  EXPECT_EQ(t.Docked("Dreadnought"), 0);
  EXPECT_EQ(t.tg.player.Messages(),
            std::vector<std::string>{"message 1 picAdvisor: You need to build more space ports at Plymouth in order "
                                     "to manufacture more Dreadnoughts.  I suggest setting all of our factories "
                                     "there to make luxury items."});
}

TEST(DockRoomTest, EverySpacePortMessage) {
  // Escorts are missing from the list because they are never refused for lack of room.
  const std::pair<const char*, const char*> kinds[] = {{"Probe", "Probes"},
                                                       {"Transport", "Transports"},
                                                       {"Carrier", "Carriers"},
                                                       {"Stealth Fighter", "Stealth Fighters"},
                                                       {"Dreadnought", "Dreadnoughts"}};
  for (const auto& [product, plural] : kinds) {
    FactoryGame t;
    test::PlaceBuildings(t.c(), Tile::Factory, 1, 0, product);
    for (int i = 0; i < 10; ++i) test::DockVessel(t.g, "Probe", t.c());  // the 10 of room taken
    // Every kind is due at 100, so the same call serves all five products.
    t.RunAt(100);
    EXPECT_EQ(t.tg.player.Messages(),
              std::vector<std::string>{std::string("message 1 picAdvisor: You need to build more space ports at "
                                                   "Plymouth in order to manufacture more ") +
                                       plural + ".  I suggest setting all of our factories there to make luxury items."});
  }
}

TEST(DockRoomTest, EscortsNeedNoRoom) {
  FactoryGame t;
  test::PlaceBuildings(t.c(), Tile::Factory, 2, 0, "Escort");
  // Room may go negative: 10 - 3 x 10 = -20. Both escorts are delivered all the same.
  for (int i = 0; i < 3; ++i) test::DockVessel(t.g, "Dreadnought", t.c());  // room -20
  t.RunAt(25);
  EXPECT_EQ(t.Docked("Escort"), 2);
  EXPECT_TRUE(t.tg.player.Messages().empty());
}

TEST(DockRoomTest, VesselsOfTheSameStepTakeNoRoomYet) {
  FactoryGame t;
  test::PlaceBuildings(t.c(), Tile::Factory, 2, 0, "Probe");
  for (int i = 0; i < 9; ++i) test::DockVessel(t.g, "Probe", t.c());  // room 1 left
  t.RunAt(15);
  // Both factories saw the room of 1 that was left before the step, so both deliver: 9 + 2 = 11,
  // which puts the room at -1.
  EXPECT_EQ(t.Docked("Probe"), 11);
  // Next time the room is gone: one message per factory.
  t.RunAt(30);
  EXPECT_EQ(t.Docked("Probe"), 11);
  EXPECT_EQ(t.tg.player.Messages().size(), 2u);
}

TEST(DockRoomTest, ColoniesDockAtTheirOwnPorts) {
  FactoryGame t;
  const int hope = test::AddColony(t.g, "Hope", "Crete", 0);
  test::PlaceBuildings(t.g.Colonies[hope], Tile::Factory, 1, 0, "Transport");
  test::DockVessel(t.g, "Transport", t.c());
  test::DockVessel(t.g, "Transport", t.c());  // Plymouth's dock is full
  // Transports are due at 75. Plymouth's two take 5 each and fill its 10, but Hope's own room is
  // untouched.
  t.RunAt(75);
  ASSERT_EQ(test::CountDocked(t.g, "Transport", "Hope"), 1);
  // The upper index is the blank entry at the end, so the newest transport is the one before it.
  const CargoVessel& v = t.g.PlayerFleet.Transports[t.g.PlayerFleet.TransportUpper - 1];
  // Planet and sector come from the colony that built the vessel: Crete and sector 0, not
  // Plymouth's Salamis and Central.
  EXPECT_EQ(v.Planet, "Crete");
  EXPECT_EQ(v.Sector, SectorFlags::Only(0));
}

}  // namespace
}  // namespace kv
