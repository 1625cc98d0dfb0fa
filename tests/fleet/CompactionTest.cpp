// Compaction drops lost vessels and rival colonies and keeps the array shape.
#include <gtest/gtest.h>

#include "FleetFixture.h"
#include "fleet/Compaction.h"

namespace kv {
namespace {

using test::FleetTest;

// Fills the fleet and rival arrays with living, lost and blank entries, runs CompactArrays over
// the whole game and checks what is left. Upper index and vector size are checked together because
// they must shrink in step: the living move to the front in their old order and one blank entry
// follows them. Both tests also check data that has to come through untouched.
TEST_F(FleetTest, CompactionKeepsTheLivingInOrderWithABlankAtTheEnd) {
  Fleet& f = g.PlayerFleet;
  f.Probes.assign(4, Probe{});
  f.ProbeUpper = 3;
  f.Probes[0] = Probe{kTrue, "Plymouth", "Salamis", {}, "Nothing", 0, {}, 0};
  f.Probes[1].MissionCode = "dead one";
  f.Probes[2] = Probe{kTrue, "None", "Delos", {}, "PP Delos", kTrue, {"None", "Delos", {}, 0}, 28};
  CompactArrays(g);
  // Two of the four probes live, so the blank lands at index 2 and the upper index points at it:
  // size 3, upper 2.
  ASSERT_EQ(f.ProbeUpper, 2);
  ASSERT_EQ(f.Probes.size(), 3u);
  EXPECT_EQ(f.Probes[0].Colony, "Plymouth");
  EXPECT_EQ(f.Probes[1].MissionCode, "PP Delos");
  EXPECT_EQ(f.Probes[1].ScanCountdown, 28);
  EXPECT_EQ(f.Probes[2], Probe{});

  // Every escort lost: one blank entry.
  f.Escorts.assign(3, Warship{});
  f.Escorts[0].Exists = 0;
  f.Escorts[1].Exists = 0;
  f.EscortUpper = 2;
  // Transports never compact, lost ones included.
  f.Transports.assign(4, CargoVessel{});
  f.Transports[0].Exists = kTrue;
  f.Transports[2].Exists = kTrue;
  f.TransportUpper = 3;
  const auto transports = f.Transports;
  // A carrier beyond the upper index is not an entry.
  f.Carriers.assign(3, CargoVessel{});
  f.Carriers[0].Exists = kTrue;
  f.Carriers[2].Exists = kTrue;
  f.CarrierUpper = 1;
  CompactArrays(g);
  EXPECT_EQ(f.EscortUpper, 0);
  EXPECT_EQ(f.Escorts, std::vector<Warship>(1));
  EXPECT_EQ(f.TransportUpper, 3);
  EXPECT_EQ(f.Transports, transports);
  EXPECT_EQ(f.CarrierUpper, 1);
  EXPECT_EQ(f.Carriers.size(), 2u);
  EXPECT_EQ(f.Probes.size(), 3u);  // a second pass changes nothing
}

TEST_F(FleetTest, CompactionDropsDestroyedRivalColoniesButNotTheirBase) {
  AddAASA("Ayr", "Delos", "Central", 4);
  AddAASA("Bree", "Delos", "North West", 4, kFalse);
  AddAASA("Cole", "Delos", "South West", 4);
  AddSEAM("Dun", "Samos", "Central", 4, kFalse);
  AddAlien("Xa", "Argos", "Central", 4);
  AddAlien("Xb", "Argos", "Central", 4, kFalse);
  SetRebelBase("Tempus", "Central", kFalse);
  const auto colonies = g.Colonies;
  const int colonyUpper = g.ColonyUpper;
  CompactArrays(g);
  ASSERT_EQ(g.AASAColonyUpper, 2);
  EXPECT_EQ(g.AASAColonies[0].Name, "Ayr");
  EXPECT_EQ(g.AASAColonies[1].Name, "Cole");
  EXPECT_EQ(g.AASAColonies[2], RivalColony{});
  // The one SEAM colony is gone, yet a blank entry stays at index 0, so the array is not emptied.
  EXPECT_EQ(g.SEAMColonyUpper, 0);
  EXPECT_EQ(g.SEAMColonies.size(), 1u);
  EXPECT_EQ(g.AlienColonyUpper, 1);
  EXPECT_EQ(g.AlienColonies[0].Name, "Xa");
  // The base is a single record, not an array entry, so it keeps its name while Exists stays
  // false.
  EXPECT_EQ(g.RebelBase.Name, "Shikoku");
  EXPECT_EQ(g.RebelBase.Exists, kFalse);
  EXPECT_EQ(g.Colonies, colonies);
  EXPECT_EQ(g.ColonyUpper, colonyUpper);
}

}  // namespace
}  // namespace kv
