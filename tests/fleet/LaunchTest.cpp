// The launches of transports, carriers and warships: refusals, distances,
// cargo, reports, and the panel helpers they rely on.
#include <gtest/gtest.h>

#include <algorithm>

#include "FleetFixture.h"
#include "fleet/Launch.h"
#include "fleet/Movement.h"
#include "state/Codes.h"

namespace kv {
namespace {

using test::FleetTest;
using test::In;

// Sends transports, carriers and warships from a small prepared game and checks the vessel's new
// state, the stock taken from its base and the exact lines logged for the player. Plymouth on
// Salamis is colony 0 and Nova on Samos is colony 1; tests dock further idle vessels as they need
// them, then launch by array index. Some tests go on to call MoveVessels until the vessel lands,
// which ties the launch data to the movement code. Refusal tests compare the fleet with a copy
// taken beforehand. The later tests cover the destination lists, the cargo buttons and the arrows
// that step through idle vessels.
class LaunchTest : public FleetTest {
 protected:
  // Refers to the fleet inside the game, so it also sees what SetUp and the launches write there.
  Fleet& f = g.PlayerFleet;
  void SetUp() override {
    // The base SetUp has to come first: it initialises the game and adds Nova, and the stocks set
    // below would otherwise be overwritten.
    FleetTest::SetUp();
    g.SoundEffectsOn = kTrue;
    Colony& p = g.Colonies[0];
    // Round stocks make the deductions easy to read: 5 food loaded must leave 95.
    p.Ore = p.Power = p.Air = p.Food = 100;
    p.People = 50;
  }
  // An idle vessel based at a colony, appended to its array.
  template <class V>
  int Dock(std::vector<V>& arr, Int16& upper, const std::string& colony) {
    const int i = AppendEntry(arr, upper);
    // The colony must already exist, since the index found is used directly.
    const Colony& c = g.Colonies[static_cast<std::size_t>(g.FindColonyFirst(colony))];
    V& v = arr[static_cast<std::size_t>(i)];
    v.Exists = kTrue;
    // Name, body and sector are all copied from the colony, because dock room, quarantine and
    // distance depend on where the vessel is based. Moving is not set here, so the vessel counts
    // as idle.
    v.Colony = c.Name;
    v.Planet = c.Planet;
    v.Sector = c.Sector;
    // Callers keep the index rather than a reference, as a later Dock on the same array may
    // reallocate it.
    return i;
  }
  // Gives an empty string when nothing was reported, so a missing message fails the comparison
  // instead of calling back() on an empty vector.
  std::string LastMessage() const {
    const auto m = player.Messages();
    return m.empty() ? "" : m.back();
  }
};

TEST_F(LaunchTest, TransportToAnotherBodyCarriesItsCargoAndReportsTheTurns) {
  const Cargo load{5, 0, 3, 20, 10};  // food, air, power, ore, people
  // Transport 0 comes with the new game and is based at Plymouth, so nothing is docked first.
  ASSERT_EQ(LaunchTransport(g, 0, "Nova", load), LaunchResult::Launched);
  const CargoVessel& t = f.Transports[0];
  EXPECT_EQ(t.Moving, kTrue);
  EXPECT_EQ(t.Dest.DistanceLeft, 54);
  EXPECT_EQ(t.Dest.Colony, "Nova");
  EXPECT_EQ(t.Dest.Planet, "Samos");
  EXPECT_EQ(t.Dest.Sector, In(Sector::NorthEast));
  // A vessel under way belongs to no colony or body; only Dest tells where it is going.
  EXPECT_EQ(t.Colony, "None");
  EXPECT_EQ(t.Planet, "None");
  EXPECT_EQ((Cargo{t.Food, t.Air, t.Power, t.Ore, t.People}), load);
  const Colony& p = g.Colonies[0];
  // The load leaves the base at launch, not on arrival: 100 - 5 food, 100 - 3 power, 100 - 20 ore
  // and 50 - 10 people.
  EXPECT_EQ(p.Food, 95);
  EXPECT_EQ(p.Power, 97);
  EXPECT_EQ(p.Ore, 80);
  EXPECT_EQ(p.People, 40);
  EXPECT_EQ(player.log, (std::vector<std::string>{
                            "sound: QLN.Wav", "refresh: ResourcePanel",
                            "message 0 picNada: Transport sent to Nova.  It will take approximately 54 turns to arrive."}));
  // It really gets there, and unloads what it took.
  for (int turn = 1; turn <= 54; ++turn) MoveVessels(g);
  EXPECT_EQ(t.Moving, kFalse);
  // Nova started with no ore and 100 people, so 20 and 110 are exactly the cargo delivered.
  EXPECT_EQ(g.Colonies[1].Ore, 20);
  EXPECT_EQ(g.Colonies[1].People, 110);
}

TEST_F(LaunchTest, TransportCargoNeverTakesMoreThanTheBaseHas) {
  g.Colonies[0].Ore = 7;
  g.Colonies[0].Air = -3;
  // Each amount is held between zero and the smaller of the transport's limit and the base's
  // stock. Food 25 becomes 20, air 4 becomes 0 because the stock is -3, power -2 becomes 0, and
  // ore 20 becomes the 7 in stock.
  ASSERT_EQ(LaunchTransport(g, 0, "Nova", Cargo{25, 4, -2, 20, 0}), LaunchResult::Launched);
  const CargoVessel& t = f.Transports[0];
  EXPECT_EQ(t.Food, 20);  // the transport's limit
  EXPECT_EQ(t.Air, 0);
  EXPECT_EQ(t.Power, 0);
  EXPECT_EQ(t.Ore, 7);
  EXPECT_EQ(g.Colonies[0].Ore, 0);
  // A negative stock is left as it is: nothing is loaded from it and it is not raised to zero.
  EXPECT_EQ(g.Colonies[0].Air, -3);
  EXPECT_EQ(g.Colonies[0].Food, 80);
}

TEST_F(LaunchTest, TransportRefusalsChangeNothing) {
  // Quarry gives the test an own colony on the quarantined body, used both as a destination and as
  // a base.
  AddColony("Quarry", "Delos", Sector::Central, 10);
  const int delosTransport = Dock(f.Transports, f.TransportUpper, "Quarry");
  g.StoryState.VirusActive = kTrue;
  struct Case {
    int vessel;
    const char* dest;
    const char* message;
  };
  const Case cases[] = {
      {-1, "Nova", "message 0 picNada: You don't have any Transports remaining."},
      {0, "None", "message 0 picNada: Please select a destination"},
      {0, "Atlantis", "message 0 picNada: Please select a destination"},
      {0, "", "message 0 picNada: Please select a destination"},
      {0, "Quarry",
       "message 1 picAdvisor1: Because of the virus on Delos, all colonies there are quarantined.  This means that "
       "you may not send Transports there."},
      {delosTransport, "Nova",
       "message 1 picAdvisor1: Because of the virus on Delos, all colonies there are quarantined.  This means that "
       "you may not send Transports from colonies at Delos, as that would run the risk that the virus would be "
       "spread."},
  };
  const Fleet before = f;
  const auto colonies = g.Colonies;
  for (const Case& c : cases) {
    // With the log cleared for each case, the comparison below proves that a refusal gives one
    // message and no sound or panel refresh.
    player.log.clear();
    EXPECT_EQ(LaunchTransport(g, c.vessel, c.dest, Cargo{1, 1, 1, 1, 1}), LaunchResult::Refused) << c.dest;
    EXPECT_EQ(player.log, std::vector<std::string>{c.message}) << c.dest;
  }
  // A moving transport is not idle: refused as if none were left.
  f.Transports[0].Moving = kTrue;
  EXPECT_EQ(LaunchTransport(g, 0, "Nova", Cargo{}), LaunchResult::Refused);
  // Moving is put back before the comparison, since the test itself changed it and the copy was
  // taken earlier.
  f.Transports[0].Moving = kFalse;
  EXPECT_EQ(f, before);
  EXPECT_EQ(g.Colonies, colonies);
  // Once the virus is over Delos is open again.
  g.StoryState.VirusOver = kTrue;
  // VirusActive is still set here, so VirusOver alone is enough to lift the quarantine.
  EXPECT_EQ(LaunchTransport(g, 0, "Quarry", Cargo{}), LaunchResult::Launched);
}

TEST_F(LaunchTest, DockRoom) {
  // No Space Port: two idle transports fit, a third does not.
  Dock(f.Transports, f.TransportUpper, "Nova");
  // Without a Space Port the room starts at 0 and each idle transport takes 5, so the figure goes
  // below zero: -5 with one, -10 with two.
  EXPECT_EQ(FreeDockSpace(g, 1), -5);
  const int second = Dock(f.Transports, f.TransportUpper, "Nova");
  EXPECT_EQ(FreeDockSpace(g, 1), -10);
  player.log.clear();
  EXPECT_EQ(LaunchTransport(g, 0, "Nova", Cargo{}), LaunchResult::Refused);
  EXPECT_EQ(LastMessage(), "message 0 picNada: You don't have enough docks to send the vessel there.");
  // One Space Port (finished or not) and four idle transports: one more transport and a carrier go.
  g.Colonies[1].Tiles[10] = Tile::SpacePort;
  // The running countdown stands for a port still being built, which gives its 20 units of room
  // all the same.
  g.Colonies[1].Countdown[10] = 5;
  Dock(f.Transports, f.TransportUpper, "Nova");
  Dock(f.Transports, f.TransportUpper, "Nova");
  // One port gives 20 and four idle transports take 4 x 5, which leaves 0. Both launches below are
  // still accepted at that figure, so zero does not mean full.
  EXPECT_EQ(FreeDockSpace(g, 1), 0);
  const int carrier = Dock(f.Carriers, f.CarrierUpper, "Plymouth");
  EXPECT_EQ(LaunchCarrier(g, carrier, "Nova", Cargo{}), LaunchResult::Launched);
  // The carrier just launched is under way and takes no room yet, so this transport meets the same
  // figure of 0.
  EXPECT_EQ(LaunchTransport(g, 0, "Nova", Cargo{}), LaunchResult::Launched);
  // Probes, carriers and dreadnoughts take room; escorts and fighters none; vessels under way none.
  Dock(f.Probes, f.ProbeUpper, "Nova");
  Dock(f.Carriers, f.CarrierUpper, "Nova");
  Dock(f.Dreadnoughts, f.DreadnoughtUpper, "Nova");
  Dock(f.Escorts, f.EscortUpper, "Nova");
  Dock(f.StealthFighters, f.StealthFighterUpper, "Nova");
  f.Transports[static_cast<std::size_t>(second)].Moving = kTrue;
  // Three transports still idle take 15, the probe 1, the carrier 4 and the dreadnought 10, so the
  // result is -10 and the next carrier is refused.
  EXPECT_EQ(FreeDockSpace(g, 1), 20 - 15 - 1 - 4 - 10);
  player.log.clear();
  const int c2 = Dock(f.Carriers, f.CarrierUpper, "Plymouth");
  EXPECT_EQ(LaunchCarrier(g, c2, "Nova", Cargo{}), LaunchResult::Refused);
  EXPECT_EQ(LastMessage(), "message 0 picNada: You don't have enough docks to send it there.");
}

TEST_F(LaunchTest, TransportToAColonyOnItsOwnBody) {
  AddColony("Twin", "Salamis", Sector::NorthWest, 0);
  ASSERT_EQ(LaunchTransport(g, 0, "Twin", Cargo{}), LaunchResult::Launched);
  // Twin shares Salamis with Plymouth, so the trip is 2 instead of the 54 needed to reach Samos.
  EXPECT_EQ(f.Transports[0].Dest.DistanceLeft, 2);
  EXPECT_EQ(LastMessage(), "message 0 picNada: Transport sent to Twin.  It will take approximately 2 turns to arrive.");
}

TEST_F(LaunchTest, CarrierToAnOwnColony) {
  const int c = Dock(f.Carriers, f.CarrierUpper, "Plymouth");
  // Food asks for exactly the carrier's limit of 60 and passes whole; ore asks for 70 and is cut
  // to 60, leaving 40 of the base's 100.
  ASSERT_EQ(LaunchCarrier(g, c, "Nova", Cargo{60, 0, 0, 70, 0}), LaunchResult::Launched);
  const CargoVessel& v = f.Carriers[static_cast<std::size_t>(c)];
  EXPECT_EQ(v.Dest.DistanceLeft, 45);
  EXPECT_EQ(v.Food, 60);
  EXPECT_EQ(v.Ore, 60);  // the carrier's limit
  EXPECT_EQ(g.Colonies[0].Ore, 40);
  EXPECT_EQ(LastMessage(), "message 1 picAdvisor: Carrier sent to Nova.  It will take approximately 45 turns to arrive.");
}

TEST_F(LaunchTest, CarrierAgainstAnEnemyColony) {
  SetRebelBase("Tempus", "Central", kTrue);
  const int c = Dock(f.Carriers, f.CarrierUpper, "Plymouth");
  f.Carriers[static_cast<std::size_t>(c)].Ore = 9;  // left from an earlier trip
  ASSERT_EQ(LaunchCarrier(g, c, "Rebels", Cargo{10, 10, 10, 10, 10}), LaunchResult::Launched);
  const CargoVessel& v = f.Carriers[static_cast<std::size_t>(c)];
  EXPECT_EQ(v.Dest.DistanceLeft, 16);
  // A raid uses the fields differently from a trip to an own colony: Dest.Planet holds the name of
  // the home colony, while Planet and Sector keep the home body and sector. Code that reads
  // Dest.Planet must first know which kind of target it has.
  EXPECT_EQ(v.Dest.Planet, "Plymouth");
  EXPECT_EQ(v.Dest.Colony, "Rebels");
  EXPECT_EQ(v.Colony, "None");
  EXPECT_EQ(v.Planet, "Salamis");
  EXPECT_EQ(v.Sector, In(Sector::Central));
  // A raid carries no cargo: the requested 10 is ignored, the 9 left in the hold is cleared, and
  // the base keeps all its ore.
  EXPECT_EQ(v.Ore, 0);
  EXPECT_EQ(g.Colonies[0].Ore, 100);
  EXPECT_EQ(LastMessage(),
            "message 1 picAdvisor: A Carrier has been sent to an enemy colony.  It will take approximately 16 turns to "
            "arrive.");
  // With Ion Propulsions 1: 61, shown as 15 turns; quarantine of the target's body does not matter.
  Research(Tech::IonPropulsions1);
  g.StoryState.VirusActive = kTrue;
  AddAASA("Ayr", "Delos", "Central", 7);
  const int c2 = Dock(f.Carriers, f.CarrierUpper, "Plymouth");
  ASSERT_EQ(LaunchCarrier(g, c2, "AASA: Ayr", Cargo{}), LaunchResult::Launched);
  // The field keeps the full distance and only the message allows for the faster drive: 61 / 4 is
  // 15.25, reported as 15.
  EXPECT_EQ(f.Carriers[static_cast<std::size_t>(c2)].Dest.DistanceLeft, 61);
  EXPECT_EQ(LastMessage(),
            "message 1 picAdvisor: A Carrier has been sent to an enemy colony.  It will take approximately 15 turns to "
            "arrive.");
}

TEST_F(LaunchTest, AnOwnColonyNamedLikeAnEnemyIsAnOwnColony) {
  AddColony("Rebel Hill", "Crete", Sector::Central, 10);
  const int c = Dock(f.Carriers, f.CarrierUpper, "Plymouth");
  EXPECT_FALSE(IsEnemyTarget(g, "Rebel Hill"));
  EXPECT_TRUE(IsEnemyTarget(g, "Rebels"));
  // No alien colony is added in this test, so the form of the name is enough to make it an enemy
  // target.
  EXPECT_TRUE(IsEnemyTarget(g, "Aliens: Xa"));
  ASSERT_EQ(LaunchCarrier(g, c, "Rebel Hill", Cargo{0, 0, 0, 30, 0}), LaunchResult::Launched);
  const CargoVessel& v = f.Carriers[static_cast<std::size_t>(c)];
  EXPECT_EQ(v.Dest.Planet, "Crete");
  EXPECT_EQ(v.Ore, 30);
  // The cap of 400 turns makes a carrier that never lands fail the checks below instead of looping
  // forever.
  for (int turn = 0; turn < 400 && v.Moving; ++turn) MoveVessels(g);
  EXPECT_EQ(v.Colony, "Rebel Hill");
  EXPECT_EQ(g.Colonies[static_cast<std::size_t>(g.FindColonyFirst("Rebel Hill"))].Ore, 30);
  // An empty window log shows that the arrival opened neither the carrier window nor the attack
  // lobby.
  EXPECT_TRUE(player.Lines("window").empty());
}

TEST_F(LaunchTest, CarrierRefusals) {
  AddColony("Quarry", "Delos", Sector::Central, 10);
  const int fromDelos = Dock(f.Carriers, f.CarrierUpper, "Quarry");
  const int c = Dock(f.Carriers, f.CarrierUpper, "Plymouth");
  g.StoryState.VirusActive = kTrue;
  // The texts are matched to the letter. The last case shows that a base on Delos blocks raids
  // too, not just trips to own colonies.
  const struct {
    int vessel;
    const char* dest;
    const char* message;
  } cases[] = {
      {-1, "Nova", "message 0 picNada: You don't have any Carriers remaining."},
      {c, "None", "message 0 picNada: Please select a destination."},
      {c, "Quarry",
       "message 1 picAdvisor1: Because of the virus on Delos, all colonies there are quarantined.  This means that "
       "you may not send Carriers there."},
      {fromDelos, "SEAM: Eiffel",
       "message 1 picAdvisor1: Because of the virus on Delos, all colonies there are quarantined.  This means that "
       "you may not send Carriers from colonies at Delos, as that would run the risk that the virus would be "
       "spread."},
  };
  const Fleet before = f;
  for (const auto& k : cases) {
    player.log.clear();
    EXPECT_EQ(LaunchCarrier(g, k.vessel, k.dest, Cargo{}), LaunchResult::Refused) << k.dest;
    EXPECT_EQ(player.log, std::vector<std::string>{k.message}) << k.dest;
  }
  EXPECT_EQ(f, before);
}

TEST_F(LaunchTest, WarshipLaunchesAndReports) {
  Research(Tech::IonPropulsions1);
  const int e = Dock(f.Escorts, f.EscortUpper, "Plymouth");
  f.Escorts[static_cast<std::size_t>(e)].Orders = "Defending";
  // The kv:: prefix is needed because the fixture has its own LaunchWarship member, which would
  // hide the function under test.
  ASSERT_EQ(kv::LaunchWarship(g, WarshipClass::Escort, e, "Corinthian Asteroids", In(Sector::NorthWest)),
            LaunchResult::Launched);
  const Warship& w = f.Escorts[static_cast<std::size_t>(e)];
  // The distance is stored undivided; the message below gives 37 / 4, rounded down to 9 turns.
  EXPECT_EQ(w.Dest.DistanceLeft, 37);
  EXPECT_EQ(w.Moving, kTrue);
  EXPECT_EQ(w.Dest.Planet, "Corinthian Asteroids");
  EXPECT_EQ(w.Dest.Sector, In(Sector::NorthWest));
  EXPECT_EQ(w.Colony, "None");
  EXPECT_EQ(w.Planet, "None");
  EXPECT_EQ(w.Sector, SectorFlags{});
  EXPECT_EQ(w.Orders, "Traveling");
  // The report names Salamis although the ship's own Planet is already "None", so the place of
  // departure has to be read before it is cleared.
  EXPECT_EQ(player.log,
            (std::vector<std::string>{"sound: QLN.Wav",
                                      "message 0 picNada: An Escort has been sent from Salamis, central sector to "
                                      "Corinthian Asteroids, north west sector.  It will take approximately 9 turns "
                                      "for this vessel to arrive at its destination."}));
  // To its own body: 2 for a fighter or a dreadnought, 4 for an escort.
  g.Technologies = TechState{};
  const int s = Dock(f.StealthFighters, f.StealthFighterUpper, "Nova");
  const int d = Dock(f.Dreadnoughts, f.DreadnoughtUpper, "Nova");
  const int e2 = Dock(f.Escorts, f.EscortUpper, "Nova");
  ASSERT_EQ(kv::LaunchWarship(g, WarshipClass::StealthFighter, s, "Samos", In(Sector::SouthPolar)), LaunchResult::Launched);
  EXPECT_EQ(LastMessage(),
            "message 0 picNada: A Stealth Fighter has been sent from Samos, north east sector to Samos, south polar "
            "sector.  It will take approximately 2 turns for this vessel to arrive at its destination.");
  ASSERT_EQ(kv::LaunchWarship(g, WarshipClass::Dreadnought, d, "Samos", In(Sector::NorthPolar)), LaunchResult::Launched);
  EXPECT_EQ(f.Dreadnoughts[static_cast<std::size_t>(d)].Dest.DistanceLeft, 2);
  // Nova lies in the north east sector, so this escort is sent to the very place it starts from,
  // which is accepted.
  ASSERT_EQ(kv::LaunchWarship(g, WarshipClass::Escort, e2, "Samos", In(Sector::NorthEast)), LaunchResult::Launched);
  EXPECT_EQ(f.Escorts[static_cast<std::size_t>(e2)].Dest.DistanceLeft, 4);
  // A dreadnought to another body: the table distance + 7.
  const int d2 = Dock(f.Dreadnoughts, f.DreadnoughtUpper, "Plymouth");
  ASSERT_EQ(kv::LaunchWarship(g, WarshipClass::Dreadnought, d2, "Argos", In(Sector::Central)), LaunchResult::Launched);
  // The table distance here is 2052, and 2052 + 7 = 2059.
  EXPECT_EQ(f.Dreadnoughts[static_cast<std::size_t>(d2)].Dest.DistanceLeft, 2059);
}

TEST_F(LaunchTest, WarshipRefusals) {
  player.log.clear();
  EXPECT_EQ(kv::LaunchWarship(g, WarshipClass::Escort, -1, "Delos", In(Sector::Central)), LaunchResult::Refused);
  EXPECT_EQ(kv::LaunchWarship(g, WarshipClass::StealthFighter, -1, "Delos", In(Sector::Central)), LaunchResult::Refused);
  EXPECT_EQ(kv::LaunchWarship(g, WarshipClass::Dreadnought, 0, "Delos", In(Sector::Central)), LaunchResult::Refused);
  // Three launches are refused but only two messages appear: the one for the Stealth Fighter is
  // silent.
  EXPECT_EQ(player.log, (std::vector<std::string>{"message 0 picNada: You have no remaining Escorts.",
                                                  "message 0 picNada: You have no Dreadnoughts."}));
  const int e = Dock(f.Escorts, f.EscortUpper, "Plymouth");
  const Fleet before = f;
  // Pylos is not on the warship list, and the next call names a body but no sector. Both give
  // BadDestination rather than Refused, and the escort stays docked.
  EXPECT_EQ(kv::LaunchWarship(g, WarshipClass::Escort, e, "Pylos", In(Sector::Central)), LaunchResult::BadDestination);
  EXPECT_EQ(kv::LaunchWarship(g, WarshipClass::Escort, e, "Delos", SectorFlags{}), LaunchResult::BadDestination);
  EXPECT_EQ(f, before);
}

TEST_F(LaunchTest, DestinationListsAndLocations) {
  AddColony("Twin", "Salamis", Sector::NorthWest, 0);
  EXPECT_EQ(TransportDestinations(g, "Plymouth", true), (std::vector<std::string>{"Nova", "Twin", "None"}));
  // With the last argument false, "None" is the only choice left.
  EXPECT_EQ(TransportDestinations(g, "Plymouth", false), std::vector<std::string>{"None"});
  // Only S1 has level 5. It is missing from the list expected below, while its neighbours at level
  // 6 are offered; S6 is missing too, so the list ends before the seventh colony.
  for (int i = 0; i < 7; ++i) AddSEAM("S" + std::to_string(i), "Samos", "Central", static_cast<Int16>(i == 1 ? 5 : 6));
  AddAASA("Ayr", "Delos", "Central", 9);
  AddAASA("Gone", "Delos", "Central", 9, kFalse);
  AddAlien("Xa", "Ares", "Central", 8);
  SetRebelBase("Corinthian Asteroids", "Central", kTrue);
  const std::vector<std::string> plain = {"Plymouth", "Twin", "None"};
  // No probe has reached a rival's body yet, so only own colonies other than the base are offered.
  EXPECT_EQ(CarrierDestinations(g, "Nova", true), plain);
  // This refers to the game's own counts, so each change shows in the next call. Rival colonies
  // appear once their body has been probed, with a separate threshold for aliens.
  auto& counts = g.ProbeKnowledge.ProbeCount;
  counts[*ProbeCountIndex("Samos")] = 1;
  counts[*ProbeCountIndex("Delos")] = 1;
  counts[*ProbeCountIndex("Ares")] = kAlienTargetProbes;
  counts[*ProbeCountIndex("Tempus")] = 1;  // the base is on the asteroids: not found yet
  EXPECT_EQ(CarrierDestinations(g, "Nova", true),
            (std::vector<std::string>{"Plymouth", "Twin", "None", "SEAM: S0", "SEAM: S2", "SEAM: S3", "SEAM: S4",
                                      "SEAM: S5", "AASA: Ayr", "Aliens: Xa"}));
  counts[*ProbeCountIndex("Corinthian Asteroids")] = 1;
  EXPECT_EQ(CarrierDestinations(g, "Nova", true).back(), "Rebels");
  EXPECT_EQ(CarrierDestinations(g, "Nova", false), std::vector<std::string>{"None"});
  // The probe panel lists the star and the eleven bodies, the warship panels
  // the nine solid bodies (no star, no gas giant).
  const auto probeList = ProbeDestinations();
  ASSERT_EQ(probeList.size(), 12u);
  EXPECT_EQ(probeList.front(), "Kalvoris");
  EXPECT_EQ(probeList[3], "Corinthian Asteroids");
  const auto warshipList = WarshipDestinations();
  EXPECT_EQ(warshipList.size(), 9u);
  for (const char* none : {"Kalvoris", "Theseus", "Pylos"})
    EXPECT_EQ(std::count(warshipList.begin(), warshipList.end(), none), 0) << none;

  Warship w;
  w.Planet = "Salamis";
  // Without a sector the location reads "(None)", even though the planet is set.
  EXPECT_EQ(WarshipLocation(w), "(None)");
  w.Sector = In(Sector::SouthPolar);
  EXPECT_EQ(WarshipLocation(w), "Salamis (S Polar)");
  w.Sector.Central = kTrue;
  // Two sector flags are now set, and Central wins over South Polar.
  EXPECT_EQ(WarshipLocation(w), "Salamis (Central)");
  EXPECT_EQ(IdleCount(f.Probes, f.ProbeUpper), 2);
  // None of the escorts is idle here, and -1 is also the index the launches refuse as no vessel.
  EXPECT_EQ(FirstIdle(f.Escorts, f.EscortUpper), -1);
}

}  // namespace
}  // namespace kv

namespace kv {
namespace {

// Starts from the plain fleet fixture, without the stocks LaunchTest sets, so the tests set the
// amounts they depend on.
class PanelTest : public test::FleetTest {};

TEST_F(PanelTest, CargoStepsStopAtTheLimitTheStockAndZero) {
  g.Colonies[0].Food = 5;
  g.Colonies[0].Ore = 100;
  Cargo load;
  // No destination yet: only the hint.
  EXPECT_EQ(CargoStep(g, load, CargoResource::Food, 1, 20, "Plymouth", false), CargoStepResult::Hint);
  // A hint must leave the load alone; otherwise cargo could build up before a destination is
  // chosen.
  EXPECT_EQ(load, Cargo{});
  for (int i = 0; i < 8; ++i)
    EXPECT_EQ(CargoStep(g, load, CargoResource::Food, 1, 20, "Plymouth", true), CargoStepResult::Done);
  // Eight presses gave 5, and the three that added nothing still returned Done. Running out of
  // stock is not reported as Stopped, unlike reaching the vessel's limit below.
  EXPECT_EQ(load.Food, 5);  // the base has no more
  for (int i = 0; i < 25; ++i) CargoStep(g, load, CargoResource::Ore, 1, 20, "Plymouth", true);
  EXPECT_EQ(load.Ore, 20);
  EXPECT_EQ(CargoStep(g, load, CargoResource::Ore, 1, 20, "Plymouth", true), CargoStepResult::Stopped);
  // 5 food and 20 ore make 25, above 20, so the limit applies to each resource and not to the
  // whole load.
  EXPECT_EQ(CargoTotal(load), 25);
  // Button 2 takes one unit off, and air is already at zero.
  EXPECT_EQ(CargoStep(g, load, CargoResource::Air, 2, 20, "Plymouth", true), CargoStepResult::Stopped);
  EXPECT_EQ(CargoStep(g, load, CargoResource::Ore, 2, 20, "Plymouth", true), CargoStepResult::Done);
  EXPECT_EQ(load.Ore, 19);
  // A carrier's limit is 60; a base that matches no name is colony 0.
  Cargo big;
  // Colony 0 has 100 ore, so the limit of 60 stops the loading before the stock does.
  for (int i = 0; i < 70; ++i) CargoStep(g, big, CargoResource::Ore, 1, 60, "Nowhere", true);
  EXPECT_EQ(big.Ore, 60);
  // Other buttons change nothing but still count as a step.
  EXPECT_EQ(CargoStep(g, big, CargoResource::Ore, 3, 60, "Plymouth", true), CargoStepResult::Done);
  EXPECT_EQ(big.Ore, 60);
}

TEST_F(PanelTest, ArrowsStepThroughTheIdleVesselsOnly) {
  Fleet& f = g.PlayerFleet;
  f.Escorts.assign(6, Warship{});
  f.EscortUpper = 5;
  // Entries 0, 2 and 4 are idle, 1 is made to move and 3 and 5 stay blank, so both kinds of gap
  // must be skipped.
  for (int i : {0, 2, 4}) f.Escorts[static_cast<std::size_t>(i)].Exists = kTrue;
  f.Escorts[1].Exists = kTrue;
  f.Escorts[1].Moving = kTrue;  // under way: not on the panel
  // position is the place among the idle vessels, counted from 1, while current is the array
  // index. Third of three is therefore position 3 but index 4.
  Int16 position = 1, current = 0;
  EXPECT_EQ(StepForward(f.Escorts, f.EscortUpper, position, current), 2);
  EXPECT_EQ(position, 2);
  EXPECT_EQ(StepForward(f.Escorts, f.EscortUpper, position, current), 4);
  EXPECT_EQ(position, 3);
  EXPECT_EQ(StepForward(f.Escorts, f.EscortUpper, position, current), -2);  // the last one
  // A refused step returns -2 and leaves current where it was, so the panel can go on showing the
  // same ship.
  EXPECT_EQ(current, 4);
  // Stepping back needs no upper index, as the search runs down towards entry 0.
  EXPECT_EQ(StepBack(f.Escorts, position, current), 2);
  EXPECT_EQ(StepBack(f.Escorts, position, current), 0);
  EXPECT_EQ(position, 1);
  EXPECT_EQ(StepBack(f.Escorts, position, current), -2);  // the first one
  // No idle vessel: "0/0", the arrows do nothing.
  Int16 p0 = 0, c0 = 0;
  EXPECT_EQ(StepForward(f.Dreadnoughts, f.DreadnoughtUpper, p0, c0), -2);
  EXPECT_EQ(StepBack(f.Dreadnoughts, p0, c0), -2);
}

}  // namespace
}  // namespace kv
