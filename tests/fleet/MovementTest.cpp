// The vessels' turn step: a fleet in flight over many turns, deliveries, the
// carriers' missions and the warships' arrivals and attacks.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "FleetFixture.h"
#include "fleet/Movement.h"
#include "fleet/Sectors.h"
#include "fleet/Travel.h"
#include "state/Codes.h"

namespace kv {
namespace {

using test::FleetTest;
using test::In;

// Fixture for the movement step. It adds nothing to the game that FleetTest sets up, so the tests
// here put vessels in flight with its launch helpers, call Turn, and then read the fleet, the
// event log and the recorded messages.
class MoveTest : public FleetTest {
 protected:
  Fleet& f = g.PlayerFleet;
  // The number goes up before the vessels move, so an arrival is logged under the new turn: from a
  // fresh game the first call logs as "Turn 1". Tests that launch with distance 1 count on a
  // single call to land the vessel.
  void Turn() {
    g.TurnNumber = static_cast<Int16>(g.TurnNumber + 1);
    MoveVessels(g);
  }
};

// A whole fleet launched on turn 0; speed 1 for five turns, Ion Propulsions 1
// (speed 4) from turn 6 and Photon Propulsions 2 (speed 25) from turn 20.
TEST_F(MoveTest, FleetInFlightArrivesTurnByTurn) {
  AddAASA("Ayr", "Delos", "North West", 4);
  Colony& plymouth = g.Colonies[0];
  plymouth.Ore = 100;
  // Taken by value, because the deliveries are later checked as differences against Nova's
  // starting stocks.
  const Colony novaBefore = g.Colonies[1];

  // Probe 0 to Delos; probe 1 stays at home with mission "Nothing" but moving.
  Probe& probe = f.Probes[0];
  probe.MissionCode = "pp Delos";  // the mission letters count upper-cased
  probe.Moving = kTrue;
  probe.Colony = probe.Planet = "None";
  probe.Dest.Planet = "Delos";
  probe.Dest.DistanceLeft = LaunchAllowance(g, LaunchKind::SpaceProbe, "Salamis", "Delos");
  // This probe is flagged as moving with a distance of 1, so it would land on the first turn if
  // the step looked at the flag and distance alone. The mission "Nothing" has to keep it where it
  // is.
  f.Probes[1].Moving = kTrue;
  f.Probes[1].Dest.DistanceLeft = 1;

  // The launch helpers return an index, and the test keeps that rather than a reference, since a
  // later launch into the same vector may move its elements.
  const int transport = LaunchCargo(f.Transports, f.TransportUpper, "Nova",
                                    LaunchAllowance(g, LaunchKind::Transport, "Salamis", "Samos"));
  f.Transports[transport].Ore = 20;
  f.Transports[transport].Power = 5;
  f.Transports[transport].People = 10;
  const int carrier = LaunchCargo(f.Carriers, f.CarrierUpper, "Nova",
                                  LaunchAllowance(g, LaunchKind::CarrierToOwnColony, "Salamis", "Samos"));
  f.Carriers[carrier].Food = 7;
  const int fighter = LaunchWarship(f.StealthFighters, f.StealthFighterUpper, "Salamis", Sector::Central,
                                    LaunchAllowance(g, LaunchKind::StealthFighter, "Salamis", "Salamis"));
  const int escort = LaunchWarship(f.Escorts, f.EscortUpper, "Delos", Sector::NorthWest,
                                   LaunchAllowance(g, LaunchKind::Escort, "Salamis", "Delos"));
  // SetUp marks these arrays as destroyed. They are put back before the Dreadnought is sent, with
  // a countdown above zero, because arrays whose countdown is at zero start no battle on arrival.
  g.StoryState.ArraysNEDestroyed = kFalse;
  g.StoryState.ArraysCountdown = 300;
  const int dread = LaunchWarship(f.Dreadnoughts, f.DreadnoughtUpper, "Thera", Sector::NorthEast,
                                  LaunchAllowance(g, LaunchKind::Dreadnought, "Salamis", "Thera"));
  // These distances decide the arrival turns below. A vessel with 1 or less left at the start of a
  // turn lands, otherwise it moves by the current speed. The probe has 46: five turns at speed 1
  // leave 41, ten at speed 4 leave 1 after turn 15, so it lands on turn 16. The Dreadnought has
  // 883: 878 after turn 5, 822 after turn 19, then 33 moves of 25 bring it to -3 after turn 52,
  // and it lands on turn 53.
  ASSERT_EQ(probe.Dest.DistanceLeft, 46);
  ASSERT_EQ(f.Transports[transport].Dest.DistanceLeft, 54);
  ASSERT_EQ(f.Carriers[carrier].Dest.DistanceLeft, 45);
  ASSERT_EQ(f.StealthFighters[fighter].Dest.DistanceLeft, 2);
  ASSERT_EQ(f.Escorts[escort].Dest.DistanceLeft, 53);
  ASSERT_EQ(f.Dreadnoughts[dread].Dest.DistanceLeft, 883);
  // At speed 1 the turns shown are the turns taken.
  EXPECT_EQ(TravelTurns(g, 46), TurnsToArrive(46, 1));

  std::map<std::string, int> arrived;
  // Keeps the first turn on which a condition holds. The conditions can stay true on later turns,
  // so without the count check the last turn would overwrite the arrival.
  auto note = [&](const std::string& what, bool there) {
    if (there && !arrived.count(what)) arrived[what] = g.TurnNumber;
  };
  for (int t = 1; t <= 60; ++t) {
    // Research is set before Turn, so the new speed already applies to the move of turn 6, and
    // likewise on turn 20.
    if (t == 6) Research(Tech::IonPropulsions1);
    if (t == 20) Research(Tech::PhotonPropulsions2);
    const std::size_t messagesBefore = player.Messages().size();
    Turn();
    // A probe keeps its Moving flag when it reaches its target, unlike the other vessels, so its
    // arrival is recognised by the scan countdown standing at 31.
    note("probe", f.Probes[0].ScanCountdown == 31);
    note("transport", f.Transports[transport].Moving == kFalse);
    note("carrier", f.Carriers[carrier].Moving == kFalse);
    note("fighter", f.StealthFighters[fighter].Moving == kFalse);
    note("escort", f.Escorts[escort].Moving == kFalse);
    note("dreadnought", f.Dreadnoughts[dread].Moving == kFalse);
    // Messages only in the turns of the two attacks.
    const std::size_t shown = player.Messages().size() - messagesBefore;
    // Turn 18 is the Escort's attack at Delos and turn 53 the Dreadnought's at Thera. The
    // Transport also lands on turn 18 but shows no message, and neither do the Carrier, the
    // fighter and the probe.
    EXPECT_EQ(shown, (t == 18 || t == 53) ? 1u : 0u) << "turn " << t;
  }
  const std::map<std::string, int> expected = {{"probe", 16},  {"transport", 18}, {"carrier", 16},
                                               {"fighter", 2}, {"escort", 18},    {"dreadnought", 53}};
  EXPECT_EQ(arrived, expected);

  // The probe scans Delos and is still on its mission; the idle one is untouched.
  EXPECT_EQ(probe.Planet, "Delos");
  EXPECT_EQ(probe.Colony, "None");
  EXPECT_EQ(probe.Moving, kTrue);
  EXPECT_EQ(probe.Dest.DistanceLeft, 0);
  EXPECT_EQ(probe.MissionCode, "pp Delos");
  // Still the launch value, which shows that the probe without a mission was not moved once in
  // sixty turns.
  EXPECT_EQ(f.Probes[1].Dest.DistanceLeft, 1);
  EXPECT_EQ(f.Probes[1].Planet, "Salamis");

  // Both cargo vessels unloaded once at Nova.
  const Colony& nova = g.Colonies[1];
  // The loop runs on long after both landings, and the cargo fields stay filled, so an exact gain
  // of one load proves that a landed vessel does not unload again on later turns.
  EXPECT_EQ(nova.Ore, novaBefore.Ore + 20);
  EXPECT_EQ(nova.Power, novaBefore.Power + 5);
  EXPECT_EQ(nova.People, novaBefore.People + 10);
  EXPECT_EQ(nova.Food, novaBefore.Food + 7);
  EXPECT_EQ(nova.Air, novaBefore.Air);
  EXPECT_EQ(g.Colonies[0].Ore, 100);
  const CargoVessel& tr = f.Transports[transport];
  EXPECT_EQ(tr.Colony, "Nova");
  EXPECT_EQ(tr.Planet, "Samos");
  EXPECT_EQ(tr.Sector, In(Sector::NorthEast));
  EXPECT_EQ(tr.Dest.Colony, "None");
  EXPECT_EQ(tr.Dest.Planet, "None");
  EXPECT_EQ(tr.Ore, 20);  // the cargo fields keep their values
  EXPECT_EQ(f.Carriers[carrier].Colony, "Nova");
  EXPECT_EQ(f.Carriers[carrier].Dest.Colony, "None");

  // The warships: based at Plymouth, parked at Delos and Thera after their battles.
  EXPECT_EQ(f.StealthFighters[fighter].Colony, "Plymouth");
  EXPECT_EQ(f.StealthFighters[fighter].Planet, "Salamis");
  EXPECT_EQ(f.Escorts[escort].Colony, "None");
  EXPECT_EQ(f.Escorts[escort].Planet, "Delos");
  EXPECT_EQ(f.Escorts[escort].Sector, In(Sector::NorthWest));
  EXPECT_EQ(f.Dreadnoughts[dread].Planet, "Thera");
  EXPECT_EQ(f.Dreadnoughts[dread].Dest.Planet, "None");
  EXPECT_EQ(f.Dreadnoughts[dread].Dest.DistanceLeft, 0);

  const std::vector<std::string> messages = {
      "message 2 picYouAttack: You attack a small AASA colony with an Escort.  Combat begins . . .",
      "message 2 picYouAttack: You attack some large arrays with a Dreadnought.  There is a fleet of alien vessels "
      "awaiting you.  Combat begins . . ."};
  EXPECT_EQ(player.Messages(), messages);
  // Force is 1 for an Escort and 4 for a Dreadnought. The vessel number is the index within the
  // list of its own kind, so it means nothing without the force beside it.
  const std::vector<std::string> battles = {"attack side=1 force=1 target=0 vessel=" + std::to_string(escort),
                                            "attack side=6 force=4 target=0 vessel=" + std::to_string(dread)};
  EXPECT_EQ(attacks, battles);
  EXPECT_EQ(g.AttackerSide, Side::Player);
  // Oldest first. The probe reached Delos on turn 16 as well but leaves no line. On turn 18 the
  // Transport is logged before the Escort, which fixes the order in which the step handles the two
  // kinds. The Transport's line names the colony, the Carrier's does not.
  const std::vector<std::string> events = {
      "Turn 2:  A Stealth Fighter has arrived at its destination.",
      "Turn 16:  A Carrier has arrived at its destination.",
      "Turn 18:  A Transport has arrived at its destination, Nova.",
      "Turn 18:  An Escort has arrived at its destination.",
      "Turn 53:  A Dreadnought has arrived at its destination.",
  };
  EXPECT_EQ(Events(), events);
}

// Pins the landing rule on its own: the distance is tested before the move, so a vessel lands on
// the turn after its distance has dropped to 1 or below, not on the move that takes it there.
TEST_F(MoveTest, ArrivalTurnFollowsTheSpeedOfEachTurn) {
  // Distance 2 at speed 1: 1 after the first turn, there at the second.
  const int a = LaunchCargo(f.Transports, f.TransportUpper, "Nova", 2);
  Turn();
  EXPECT_EQ(f.Transports[a].Dest.DistanceLeft, 1);
  EXPECT_EQ(f.Transports[a].Moving, kTrue);
  Turn();
  EXPECT_EQ(f.Transports[a].Moving, kFalse);
  // Distance 26 at speed 25: 1, then there.
  Research(Tech::PhotonPropulsions2);
  const int b = LaunchCargo(f.Transports, f.TransportUpper, "Nova", 26);
  Turn();
  EXPECT_EQ(f.Transports[b].Dest.DistanceLeft, 1);
  Turn();
  EXPECT_EQ(f.Transports[b].Moving, kFalse);
  EXPECT_EQ(f.Transports[b].Dest.DistanceLeft, 0);
  // Overshooting below 0 on the last move, then arriving with 0.
  const int c = LaunchCargo(f.Transports, f.TransportUpper, "Nova", 30);
  Turn();
  EXPECT_EQ(f.Transports[c].Dest.DistanceLeft, 5);
  // With 5 left the vessel is not there yet, although the speed is 25. It moves once more, to 5 -
  // 25 = -20, and needs a third turn to land. The landing resets the distance to 0.
  Turn();
  EXPECT_EQ(f.Transports[c].Dest.DistanceLeft, -20);
  // Between the overshoot and the landing the vessel is still in flight, so the turn estimate must
  // cope with a negative distance. It answers -1 here.
  EXPECT_EQ(TravelTurns(g, f.Transports[c].Dest.DistanceLeft), -1);
  Turn();
  EXPECT_EQ(f.Transports[c].Dest.DistanceLeft, 0);
  EXPECT_EQ(f.Transports[c].Moving, kFalse);
}

// Each of the four vessels has one reason to be skipped and otherwise looks ready to move or land,
// so a dropped check in the step shows up as a changed fleet.
TEST_F(MoveTest, IdleLostAndScanningVesselsAreNotTouched) {
  Probe& scanning = f.Probes[0];
  scanning.MissionCode = "PS Delos NW";
  scanning.Moving = kTrue;
  // The flag is still set and the distance is 0, as for a probe that has already reached its
  // target. A second arrival would put the countdown back to 31.
  scanning.ScanCountdown = 28;
  scanning.Dest.DistanceLeft = 0;
  Probe& nothing = f.Probes[1];
  nothing.Moving = kTrue;
  nothing.Dest.DistanceLeft = 40;  // mission "Nothing"
  // Distance 1 makes both lost vessels due this very turn. The cleared Exists flag is what must
  // stop the delivery and the landing.
  const int lost = LaunchCargo(f.Transports, f.TransportUpper, "Nova", 1);
  f.Transports[lost].Exists = kFalse;
  const int lostWar = LaunchWarship(f.Escorts, f.EscortUpper, "Samos", Sector::NorthEast, 1);
  f.Escorts[lostWar].Exists = kFalse;
  // A full copy, so the comparison after the turn covers every vessel field that Fleet's equality
  // looks at, not just the ones set above.
  const Fleet before = f;
  const auto colonies = g.Colonies;
  Turn();
  EXPECT_EQ(f, before);
  EXPECT_EQ(g.Colonies, colonies);
  EXPECT_TRUE(Events().empty());
}

// Stocks are 16-bit, so a plain sum could wrap to a negative number: 32000 + 30000 = 62000 would
// become -3536. The expected result is the ceiling of 32767 instead. People go just over the edge,
// 32760 + 100 = 32860, and end at the same ceiling.
TEST_F(MoveTest, DeliveredCargoStopsAtTheTopOfAStock) {
  Colony& nova = g.Colonies[1];
  nova.Ore = 32000;
  nova.People = 32760;
  // A stock may start below zero, and the delivery is then added as usual: -5 + 10 = 5.
  nova.Air = -5;
  const int t = LaunchCargo(f.Transports, f.TransportUpper, "Nova", 1);
  f.Transports[t].Ore = 30000;
  f.Transports[t].People = 100;
  f.Transports[t].Air = 10;
  Turn();
  EXPECT_EQ(nova.Ore, 32767);
  EXPECT_EQ(nova.People, 32767);
  EXPECT_EQ(nova.Air, 5);
}

// The step strips blanks at both ends of the relation words and leaves the one between the two
// words alone. This matters for the attacks, where a padded "  Peace Good  " still has to count as
// peace.
TEST_F(MoveTest, RelationWordsLoseTheirBlanks) {
  g.SEAMRelation = "War Passive         ";
  g.AASARebelRelation = "  Peace OK ";
  g.RebelSEAMRelation = "Never Met";
  g.AASASEAMRelation = "  Peace Good";  // blanks in front only
  Turn();
  EXPECT_EQ(g.SEAMRelation, "War Passive");
  EXPECT_EQ(g.AASARebelRelation, "Peace OK");
  EXPECT_EQ(g.AASASEAMRelation, "Peace Good");
  EXPECT_EQ(g.RebelSEAMRelation, "Never Met");
}

// ---- carriers ---------------------------------------------------------------------

TEST_F(MoveTest, CarrierToAnOwnColonyWhoseNameBeginsLikeAnEnemy) {
  // Raid targets are written as "SEAM: Name", "AASA: Name", "Aliens: Name" or "Rebels". An own
  // colony may begin with the same letters, so a carrier must not be sent into a raid on the
  // strength of the first few characters.
  for (const char* name : {"SEAMside", "AASA Rock", "Rebel Gulch", "Alien Rest"}) {
    // The four colonies share one planet and sector, so the cargo can reach the right one only by
    // its name.
    AddColony(name, "Crete", Sector::SouthWest, 10);
    const int c = LaunchCargo(f.Carriers, f.CarrierUpper, name, 1);
    f.Carriers[c].Ore = 15;
    // Windows and messages are checked per name and need an empty log. The event log is not
    // purged, which is why only its last entry is compared.
    player.log.clear();
    Turn();
    const Colony& dest = g.Colonies[static_cast<std::size_t>(g.FindColonyFirst(name))];
    EXPECT_EQ(dest.Ore, 15) << name;
    EXPECT_EQ(f.Carriers[c].Colony, name);
    EXPECT_EQ(f.Carriers[c].Planet, "Crete");
    EXPECT_TRUE(player.Lines("window").empty()) << name;
    EXPECT_TRUE(player.Messages().empty()) << name;
    EXPECT_EQ(Events().back(), "Turn " + std::to_string(g.TurnNumber) + ":  A Carrier has arrived at its destination.");
  }
}

// One ending of a carrier mission: what the window leaves behind and what the step must make of
// it. The texts are kept without the prefixes for the message picture and the turn, which the test
// adds.
struct CarrierCase {
  const char* word;
  const char* message;  // empty: none
  const char* event;    // empty: none
  // The window clears the vessel's Exists flag itself in these cases. The step has to report the
  // loss and leave the flag as it finds it.
  bool lost;
};

// The numbers do not mean the same in both groups: after a raid FAILURE 2 is the lost carrier,
// after CC it is FAILURE 1. Successes and losses leave an event, while failures that spare the
// carrier leave just the message. Texts are compared character for character, including capitals
// and spacing that differ between the nations.
const CarrierCase kCarrierCases[] = {
    {"SEAM RAID SUCCESS", "You successfully raid a SEAM colony.", "A Carrier successfully raids a SEAM colony.", false},
    {"SEAM RAID FAILURE 1", "You fail to raid a SEAM colony.  Fortunately, your Carrier was not destroyed.", "", false},
    {"SEAM RAID FAILURE 2", "You fail to raid a SEAM colony.  Unfortunately, your Carrier was destroyed.",
     "You lose your Carrier in a failed raiding mission.", true},
    {"AASA RAID SUCCESS", "You successfully raid an AASA colony.", "You raid an AASA colony.", false},
    {"AASA RAID FAILURE 1", "You fail to raid an AASA colony.  Fortunately, your Carrier was not destroyed.", "", false},
    {"AASA RAID FAILURE 2", "You fail to raid an AASA colony.  Unfortunately, your Carrier was destroyed.",
     "You lose your Carrier in a failed raiding mission.", true},
    {"ALIEN RAID SUCCESS", "You successfully raid an Alien colony.", "You raid an Alien colony.", false},
    {"ALIEN RAID FAILURE 1", "You fail to raid an alien colony.  Fortunately, your Carrier was not destroyed.", "",
     false},
    {"ALIEN RAID FAILURE 2", "You fail to raid an alien colony.  Unfortunately, your Carrier was destroyed.",
     "You lose your Carrier in a failed raiding mission.", true},
    {"REBEL RAID SUCCESS", "You successfully raid the URF colony.", "You raid the URF colony.", false},
    {"REBEL RAID FAILURE 1", "You fail to raid the URF colony.  Fortunately, your Carrier was not destroyed.", "",
     false},
    {"REBEL RAID FAILURE 2", "You fail to raid the URF colony.  Unfortunately, your Carrier was destroyed.",
     "You lose your Carrier in a failed raiding mission.", true},
    {"SEAM CC FAILURE 1", "You fail to capture a SEAM colony, and you lose your Carrier.",
     "You lose your Carrier in a failed mission to capture a colony.", true},
    {"SEAM CC FAILURE 2", "You fail to capture a SEAM colony.  Fortunately, your Carrier was not destroyed.", "",
     false},
    {"AASA CC FAILURE 1", "You fail to capture an AASA colony, and you lose your Carrier.",
     "You lose your Carrier in a failed mission to capture a colony.", true},
    {"AASA CC FAILURE 2", "You fail to capture an AASA colony. Fortunately, your Carrier was not destroyed.", "",
     false},
    {"ALIEN CC FAILURE 1", "You fail to capture an alien colony, and you lose your Carrier.",
     "You lose your Carrier in a failed mission to capture a colony.", true},
    {"ALIEN CC FAILURE 2", "You fail to capture an alien colony.  Fortunately, your Carrier was not destroyed.", "",
     false},
    {"REBEL CC FAILURE 1", "You fail to capture the URF colony, and you lose your Carrier.",
     "You lose your Carrier in a failed mission to capture a colony.", true},
    {"REBEL CC FAILURE 2", "You fail to capture the URF colony.  Fortunately, your Carrier was not destroyed.", "",
     false},
    {"RETREAT", "You retreat.", "", false},
    {"", "", "", false},  // a successful capture leaves no word
};

TEST_F(MoveTest, CarrierMissionTurnsTheWindowsWordIntoMessagesAndLosses) {
  AddSEAM("Eiffel", "Samos", "Central", 3);
  for (const CarrierCase& c : kCarrierCases) {
    player.log.clear();
    g.Events.Purge();
    // Each case launches a new carrier, because a lost one cannot fly again. Those of earlier
    // cases stay in the list with Moving cleared, so the one window expected below belongs to
    // index i.
    const int i = LaunchRaid("Plymouth", "SEAM: Eiffel", 1);
    // Runs inside Turn, at the moment the step opens the carrier window. It refers to i and c of
    // this round, so it has to be set again before the next Turn.
    onCarrier = [&](Game& game) {
      // What the window finds on entry.
      EXPECT_EQ(game.TempVariant.Number(), i);
      EXPECT_TRUE(game.TempVariant2.IsEmpty());
      CargoVessel& v = game.PlayerFleet.Carriers[static_cast<std::size_t>(i)];
      // In flight the home colony is kept in Dest.Planet and the target in Dest.Colony. By the
      // time the window opens the step has already moved the home name into Colony and cleared
      // Dest.Planet, so the carrier counts as home whatever the mission brings.
      EXPECT_EQ(v.Colony, "Plymouth");
      EXPECT_EQ(v.Dest.Colony, "SEAM: Eiffel");
      EXPECT_EQ(v.Dest.Planet, "None");
      v.Dest.Colony = "Eiffel";  // the window shortens it
      if (c.lost) v.Exists = kFalse;
      // For the empty word nothing is stored, so the step finds the variant still empty and must
      // show no message.
      if (*c.word) game.TempVariant2 = std::string(c.word);
    };
    // A value from earlier use must be cleared before the window opens. Otherwise a capture that
    // leaves no word would be reported with the old one.
    g.TempVariant2 = std::string("left over");
    Turn();
    const CargoVessel& v = f.Carriers[static_cast<std::size_t>(i)];
    EXPECT_EQ(player.Lines("window"), std::vector<std::string>{"window: frmCarrier"});
    std::vector<std::string> messages;
    if (*c.message) messages.push_back(std::string("message 1 picAdvisor: ") + c.message);
    EXPECT_EQ(player.Messages(), messages) << c.word;
    std::vector<std::string> events;
    if (*c.event) events.push_back("Turn " + std::to_string(g.TurnNumber) + ":  " + c.event);
    EXPECT_EQ(Events(), events) << c.word;
    EXPECT_EQ(v.Exists, c.lost ? kFalse : kTrue) << c.word;
    EXPECT_EQ(v.Moving, kFalse);
    EXPECT_EQ(v.Colony, "Plymouth");
    EXPECT_EQ(v.Planet, "Salamis");
    // The window has changed this field to "Eiffel" in the meantime, so the step must reset it
    // after the window closes, not just before it opens.
    EXPECT_EQ(v.Dest.Colony, "None");
    EXPECT_EQ(v.Dest.Planet, "None");
    EXPECT_EQ(v.Dest.DistanceLeft, 0);
  }
}

// A target can be gone in three ways: its entry is still listed but no longer exists, the rebel
// base is flagged as destroyed, or the name is not in the list. Each carrier then stands at its
// home colony, unharmed, without the mission window opening.
TEST_F(MoveTest, CarrierWhoseTargetIsGoneComesHome) {
  AddSEAM("Cork", "Samos", "Central", 3, kFalse);
  AddAASA("Ayr", "Delos", "Central", 3);
  SetRebelBase("Tempus", "Central", kFalse);
  AddAlien("Zed", "Argos", "Central", 2);
  const int gone1 = LaunchRaid("Nova", "SEAM: Cork", 1);     // destroyed
  const int gone2 = LaunchRaid("Plymouth", "Rebels", 1);     // the base destroyed
  const int gone3 = LaunchRaid("Plymouth", "AASA: Bree", 1);  // no such colony (compacted away)
  const int alive = LaunchRaid("Nova", "Aliens: Zed", 1);
  // Called for the living target alone. A call for one of the other three would fail on the index.
  onCarrier = [&](Game& game) {
    EXPECT_EQ(game.TempVariant.Number(), alive);
    game.TempVariant2 = std::string("RETREAT");
  };
  Turn();
  const std::string gone =
      "message 1 picAdvisor: The enemy colony you sent your Carrier to no longer exists.  Your Carrier will return "
      "to its source colony.";
  // Carriers are handled in list order, so the three notices come before the retreat of the one
  // launched last.
  EXPECT_EQ(player.Messages(), (std::vector<std::string>{gone, gone, gone, "message 1 picAdvisor: You retreat."}));
  EXPECT_EQ(player.Lines("window").size(), 1u);
  for (int i : {gone1, gone2, gone3, alive}) {
    const CargoVessel& v = f.Carriers[static_cast<std::size_t>(i)];
    EXPECT_EQ(v.Exists, kTrue);
    EXPECT_EQ(v.Moving, kFalse);
    EXPECT_EQ(v.Dest.Colony, "None");
  }
  EXPECT_EQ(f.Carriers[gone1].Colony, "Nova");
  EXPECT_EQ(f.Carriers[gone2].Colony, "Plymouth");
  EXPECT_TRUE(Events().empty());
}

// ---- warships ---------------------------------------------------------------------

struct WarCase {
  const char* name;
  int kind;  // 0 stealth fighter, 1 escort, 2 dreadnought
  const char* planet;
  Sector sector;
  const char* message;  // empty: no battle
  Int16 defender;
  // A code, not the kind: a stealth fighter gives 2, an escort 1 and a dreadnought 4.
  Int16 force;
};

TEST_F(MoveTest, WarshipArrivalsAttackByOccupantAndRelation) {
  // Several nations hold two colonies on one planet in different sectors, and Nova shares Samos
  // with SEAM, so planet and sector together must decide who is attacked. Levels 2 to 4 are
  // reported as small here, 6 and 7 as large; level 5 is not tried.
  AddAASA("Ayr", "Delos", "North West", 4);
  AddAASA("Bree", "Delos", "South West", 7);
  AddSEAM("Cork", "Samos", "Central", 2);
  AddSEAM("Dun", "Samos", "South East", 6);
  AddAlien("Xa", "Argos", "Central", 3);
  AddAlien("Xb", "Argos", "North West", 6);
  SetRebelBase("Tempus", "Central", kTrue);
  g.StoryState.ArraysNEDestroyed = kFalse;
  g.StoryState.ArraysCentralDestroyed = kFalse;
  g.StoryState.ArraysCountdown = 5;
  g.RebelRelation = "War Passive";
  g.SEAMRelation = "War Agressive";
  // Whole message texts are compared, so the fighter's attack on a small SEAM colony, which ends
  // in unspaced dots, is listed separately from the escort's.
  const WarCase cases[] = {
      {"empty sector", 0, "Crete", Sector::Central, "", 0, 0},
      {"small AASA", 1, "Delos", Sector::NorthWest, "You attack a small AASA colony with an Escort.  Combat begins . . .",
       Side::AASA, 1},
      {"large AASA", 2, "Delos", Sector::SouthWest,
       "You attack a large AASA colony with a Dreadnought.  Combat begins . . .", Side::AASA, 4},
      {"small SEAM by fighter", 0, "Samos", Sector::Central,
       "You attack a small SEAM colony with a Stealth Fighter.  Combat begins...", Side::SEAM, 2},
      {"small SEAM by escort", 1, "Samos", Sector::Central,
       "You attack a small SEAM colony with an Escort.  Combat begins . . .", Side::SEAM, 1},
      {"large SEAM", 0, "Samos", Sector::SouthEast,
       "You attack a large SEAM colony with a Stealth Fighter.  Combat begins . . .", Side::SEAM, 2},
      {"small alien", 1, "Argos", Sector::Central, "You attack a small alien colony with an Escort.  Combat begins . . .",
       Side::Aliens, 1},
      {"large alien", 2, "Argos", Sector::NorthWest,
       "You attack a large alien colony with a Dreadnought.  Combat begins . . .", Side::Aliens, 4},
      {"URF", 1, "Tempus", Sector::Central, "You attack the URF colony with an Escort.  Combat begins . . .", Side::URF,
       1},
      {"arrays NE", 0, "Thera", Sector::NorthEast,
       "You attack some large arrays with a Stealth Fighter.  There is a fleet of alien vessels awaiting you.  Combat "
       "begins . . .",
       Side::ArraysNE, 2},
      {"arrays central", 2, "Thera", Sector::Central,
       "You attack some large arrays with a Dreadnought.  There is a fleet of alien vessels awaiting you.  Combat "
       "begins . . .",
       Side::ArraysCentral, 4},
      {"own colony", 2, "Samos", Sector::NorthEast, "", 0, 0},
  };
  std::vector<Warship>* arrays[] = {&f.StealthFighters, &f.Escorts, &f.Dreadnoughts};
  Int16* uppers[] = {&f.StealthFighterUpper, &f.EscortUpper, &f.DreadnoughtUpper};
  for (const WarCase& c : cases) {
    player.log.clear();
    attacks.clear();
    // Distance 1 lands the ship on the next Turn. Ships from earlier cases stay parked beside
    // enemy colonies, and the single attack expected below also shows that a parked ship does not
    // start its battle again.
    const int i = LaunchWarship(*arrays[c.kind], *uppers[c.kind], c.planet, c.sector, 1);
    Turn();
    if (*c.message) {
      EXPECT_EQ(player.Messages(), std::vector<std::string>{std::string("message 2 picYouAttack: ") + c.message})
          << c.name;
      ASSERT_EQ(attacks.size(), 1u) << c.name;
      EXPECT_EQ(g.DefenderSide, c.defender) << c.name;
      EXPECT_EQ(g.AttackForce, c.force) << c.name;
      EXPECT_EQ(g.AttackingVessel, i) << c.name;
      // The step waited for the battle to end.
      EXPECT_EQ(player.Lines("close").size(), 1u) << c.name;
    } else {
      EXPECT_TRUE(player.Messages().empty()) << c.name;
      EXPECT_TRUE(attacks.empty()) << c.name;
    }
    const Warship& w = (*arrays[c.kind])[static_cast<std::size_t>(i)];
    EXPECT_EQ(w.Planet, c.planet);
    EXPECT_EQ(w.Sector, In(c.sector));
    // A ship gets a base only where the player owns the colony at that exact planet and sector.
    // Elsewhere it is parked with the colony "None", even after a battle.
    EXPECT_EQ(w.Colony, std::string(c.name) == "own colony" ? "Nova" : "None") << c.name;
  }
}

// Covers three different peace words and arrays that still stand but whose countdown has reached
// zero. The four escorts land in the same turn and are logged as usual, so a missing battle is not
// mistaken for a missing arrival.
TEST_F(MoveTest, NoBattleWithNationsAtPeaceOrArraysPastTheirTime) {
  AddAASA("Ayr", "Delos", "North West", 4);
  AddSEAM("Cork", "Samos", "Central", 2);
  SetRebelBase("Tempus", "Central", kTrue);
  g.StoryState.ArraysNEDestroyed = kFalse;
  g.StoryState.ArraysCountdown = 0;
  g.AASARelation = "Peace OK";
  g.SEAMRelation = "Peace Great";
  g.RebelRelation = "  Peace Good  ";  // trimmed first
  LaunchWarship(f.Escorts, f.EscortUpper, "Delos", Sector::NorthWest, 1);
  LaunchWarship(f.Escorts, f.EscortUpper, "Samos", Sector::Central, 1);
  LaunchWarship(f.Escorts, f.EscortUpper, "Tempus", Sector::Central, 1);
  LaunchWarship(f.Escorts, f.EscortUpper, "Thera", Sector::NorthEast, 1);
  Turn();
  EXPECT_TRUE(attacks.empty());
  EXPECT_TRUE(player.Messages().empty());
  EXPECT_EQ(Events().size(), 4u);
  // "Never Met" counts as hostile.
  g.AASARelation = "Never Met";
  // The first escort is still parked at Delos when the relation turns hostile. Just the new
  // arrival attacks, so the count is 1 and not 2.
  LaunchWarship(f.Escorts, f.EscortUpper, "Delos", Sector::NorthWest, 1);
  Turn();
  EXPECT_EQ(attacks.size(), 1u);
}

// The amount added to the countdown depends on ship and colony size: a dreadnought adds 5 at a
// large colony and 4 at a small one, the other two kinds 4 and 3. So 10 becomes 15 for a
// dreadnought at the level 6 colony. A count of 0 still grows, but -100 is left alone.
TEST_F(MoveTest, AlienAttacksBringTheStarDestroyerCloser) {
  AddAlien("Xa", "Argos", "Central", 4);
  AddAlien("Xb", "Argos", "North West", 6);
  const struct {
    int kind;
    Sector sector;
    Int16 before, after;
  } cases[] = {
      {2, Sector::NorthWest, 10, 15}, {2, Sector::Central, 10, 14}, {0, Sector::NorthWest, 10, 14},
      {0, Sector::Central, 10, 13},   {1, Sector::NorthWest, 0, 4},  {1, Sector::Central, 0, 3},
      {2, Sector::NorthWest, -100, -100},
  };
  std::vector<Warship>* arrays[] = {&f.StealthFighters, &f.Escorts, &f.Dreadnoughts};
  Int16* uppers[] = {&f.StealthFighterUpper, &f.EscortUpper, &f.DreadnoughtUpper};
  for (const auto& c : cases) {
    g.StoryState.StarDestroyerCountdown = c.before;
    LaunchWarship(*arrays[c.kind], *uppers[c.kind], "Argos", c.sector, 1);
    Turn();
    EXPECT_EQ(g.StoryState.StarDestroyerCountdown, c.after) << c.kind << " " << c.before;
  }
}

// The decoys come first in their lists: a destroyed colony at the very same place, and a living
// one on the same planet in another sector. A search that stops at the first match on the planet,
// or ignores Exists, gives the wrong target index.
TEST_F(MoveTest, BattleTargetIsTheLivingColonyAtThatPlace) {
  AddAASA("Ruin", "Delos", "Central", 4, kFalse);
  AddAASA("Elsewhere", "Delos", "North Polar", 4);
  const int living = AddAASA("Ayr", "Delos", "Central", 4);
  // Level 9 would count as large and add 4 for an escort, giving 24. The living colony of level 2
  // adds 3, hence the 23 expected at the end.
  AddAlien("Dead", "Argos", "Central", 9, kFalse);
  const int alien = AddAlien("Xa", "Argos", "Central", 2);
  g.StoryState.StarDestroyerCountdown = 20;
  LaunchWarship(f.Escorts, f.EscortUpper, "Delos", Sector::Central, 1);
  LaunchWarship(f.Escorts, f.EscortUpper, "Argos", Sector::Central, 1);
  Turn();
  ASSERT_EQ(attacks.size(), 2u);
  EXPECT_EQ(attacks[0], "attack side=1 force=1 target=" + std::to_string(living) + " vessel=0");
  EXPECT_EQ(attacks[1], "attack side=4 force=1 target=" + std::to_string(alien) + " vessel=1");
  // The small living alien colony's amount, not the ruin's.
  EXPECT_EQ(g.StoryState.StarDestroyerCountdown, 23);
}

// The escort is launched first, yet the fighter must fight first, so the order comes from the kind
// of ship and not from the launch.
TEST_F(MoveTest, TwoAttacksInOneTurnRunOneAfterTheOther) {
  AddAASA("Ayr", "Delos", "Central", 4);
  AddSEAM("Cork", "Samos", "Central", 4);
  LaunchWarship(f.Escorts, f.EscortUpper, "Samos", Sector::Central, 1);
  LaunchWarship(f.StealthFighters, f.StealthFighterUpper, "Delos", Sector::Central, 1);
  // The first battle's screens send the fighter home to Plymouth.
  onAttack = [&](Game& game) {
    player.log.push_back("battle " + std::to_string(game.DefenderSide));
    if (game.DefenderSide == Side::AASA) {
      Warship& w = game.PlayerFleet.StealthFighters[static_cast<std::size_t>(game.AttackingVessel)];
      w.Planet = "Salamis";
      w.Sector = In(Sector::Central);
    }
  };
  Turn();
  std::vector<std::string> order;
  for (const auto& l : player.log)
    if (l.rfind("battle", 0) == 0 || l.rfind("close", 0) == 0 || l.rfind("message", 0) == 0) order.push_back(l.substr(0, 12));
  // Lines are cut to 12 characters, enough to tell them apart. The second message comes after the
  // first "close", which proves that the step waits for one battle to end before it announces the
  // next.
  EXPECT_EQ(order, (std::vector<std::string>{"message 2 pi", "battle 1", "close: waite", "message 2 pi", "battle 2",
                                             "close: waite"}));
  // Stealth fighters come before escorts; the fighter is based where the battle left it.
  EXPECT_EQ(f.StealthFighters[0].Colony, "Plymouth");
  EXPECT_EQ(f.Escorts[0].Colony, "None");
}

}  // namespace
}  // namespace kv
