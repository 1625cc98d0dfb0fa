// The vehicle overview: its rows and the grid.
#include <gtest/gtest.h>

#include <QTableWidget>
#include <QTest>

#include "common/Grab.h"
#include "common/ScriptedPlayer.h"
#include "fleet/Overview.h"
#include "fleet/ui/VehicleOverview.h"
#include "ui/AniButton.h"

namespace kv {
namespace {

// Checks the vehicle overview at two levels: the text rows built from the fleet, and the grid
// window that displays them. Every test starts from a freshly initialised game, edits the fleet if
// needed, and then asks for the rows or opens the window.
struct OverviewFixture : ::testing::Test {
  test::TestGame tg;
  Game& g = tg.g;
  void SetUp() override { InitGameState(g); }
};

TEST_F(OverviewFixture, NewGameListsTwoProbesAndTheTransport) {
  const auto rows = VehicleOverviewRows(g);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0], (OverviewRow{"Probe 0", "Plymouth", "No", "None", "0", "Nothing", "N/A", "N/A", "N/A", "N/A", "N/A"}));
  EXPECT_EQ(rows[1][0], "Probe 1");
  EXPECT_EQ(rows[2], (OverviewRow{"Transport 0", "Plymouth", "No", "None", "0", "N/A", "0", "0", "0", "0", "0"}));
}

TEST_F(OverviewFixture, LostVesselsKeepTheOthersIndexesAndWarshipsShowSectors) {
  // Leaves the slot in place and only marks it empty, so no other vessel moves to a new index.
  g.PlayerFleet.Probes[1].Exists = 0;
  auto& sf = g.PlayerFleet.StealthFighters;
  sf.resize(2);
  // The upper bound is the last valid index, hence 1 for two slots. The second fighter and second
  // dreadnought are never marked as existing, so just four rows result.
  g.PlayerFleet.StealthFighterUpper = 1;
  sf[0] = Warship{kTrue, "None", "Thera", SectorFlags::Only(static_cast<int>(Sector::NorthEast)), 0, {}, "Traveling"};
  auto& dn = g.PlayerFleet.Dreadnoughts;
  dn.resize(2);
  g.PlayerFleet.DreadnoughtUpper = 1;
  dn[0].Exists = kTrue;
  dn[0].Colony = "None";
  dn[0].Planet = "None";
  dn[0].Moving = kTrue;
  dn[0].Dest = Destination{"None", "Ares", SectorFlags::Only(static_cast<int>(Sector::Central)), -3};
  const auto rows = VehicleOverviewRows(g);
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0][0], "Probe 0");
  EXPECT_EQ(rows[1][0], "Transport 0");
  EXPECT_EQ(rows[2][0], "Fighter 0");
  EXPECT_EQ(rows[2][1], "Thera, NE");
  EXPECT_EQ(rows[2][3], "None");  // written into the empty destination on the way
  EXPECT_EQ(sf[0].Dest.Planet, "None");
  EXPECT_EQ(rows[3][3], "Ares, Central");
  EXPECT_EQ(rows[3][2], "Yes");
  EXPECT_EQ(rows[3][4], "0");  // never a negative number of turns
}

TEST_F(OverviewFixture, GridHasHeadersRowsAndTwoBlankRows) {
  QWidget vehicles;
  vehicles.setObjectName("Form10");
  vehicles.setEnabled(false);
  auto* w = ui::OpenVehicleOverview(g);
  // One header row, three vessels and two blank rows make 6. Because the header is grid row 0,
  // overview row 2, the transport, is found at grid row 3.
  EXPECT_EQ(w->vesselGrid_->rowCount(), 1 + 3 + 2);
  EXPECT_EQ(w->vesselGrid_->item(0, 4)->text(), "Turns to Dest");
  EXPECT_EQ(w->vesselGrid_->item(3, 0)->text(), "Transport 0");
  test::SaveGrab(w, "Form12");
  QTest::mouseClick(w->closeButton_, Qt::LeftButton);
  // The overview was never handed this widget, so closing has to find it through the object name
  // set above.
  EXPECT_TRUE(vehicles.isEnabled());
}

}  // namespace
}  // namespace kv
