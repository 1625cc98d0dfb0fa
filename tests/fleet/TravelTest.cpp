// The travel table, the propulsion speeds, the launch allowances and the turns
// shown to the player.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "FleetFixture.h"
#include "fleet/Travel.h"
#include "state/Codes.h"

namespace kv {
namespace {

using test::FleetTest;

// Rows: the nine solid bodies; columns: the twelve bodies in chart order; -1
// where from and to are the same body.
constexpr std::array<std::array<int, 12>, 9> kExpected = {{
    {{25, -1, 24, 40, 70, 111, 441, 441, 946, 1455, 1455, 2122}},
    {{49, 24, -1, 16, 46, 87, 417, 417, 922, 1431, 1431, 2098}},
    {{65, 40, 16, -1, 30, 71, 401, 401, 906, 1415, 1415, 2082}},
    {{95, 70, 46, 30, -1, 44, 371, 371, 876, 1385, 1385, 2052}},
    {{136, 111, 87, 71, 41, -1, 330, 330, 835, 1344, 1344, 2011}},
    {{466, 441, 417, 401, 371, 330, 1, -1, 505, 1014, 1014, 1681}},
    {{971, 946, 922, 906, 876, 835, 505, 505, -1, 509, 509, 1176}},
    {{1480, 1455, 1431, 1415, 1385, 1344, 1014, 1014, 509, 1, -1, 667}},
    {{2147, 2122, 2098, 2082, 2052, 2011, 1681, 1681, 1176, 667, 667, -1}},
}};

TEST(TravelTable, EveryCellOfTheTable) {
  for (std::size_t r = 0; r < kLandingOrder.size(); ++r) {
    for (std::size_t c = 0; c < kChartOrder.size(); ++c) {
      if (kExpected[r][c] < 0) continue;
      EXPECT_EQ(TravelDistance(kLandingOrder[r], kChartOrder[c]), kExpected[r][c])
          << kLandingOrder[r] << " -> " << kChartOrder[c];
    }
  }
}

TEST(TravelTable, OnlySalamisAndSamosDifferByDirection) {
  for (auto a : kLandingOrder)
    for (auto b : kLandingOrder) {
      if (a == b) continue;
      const bool pair = (a == "Salamis" && b == "Samos") || (a == "Samos" && b == "Salamis");
      EXPECT_EQ(TravelDistance(a, b) != TravelDistance(b, a), pair) << a << " / " << b;
    }
  EXPECT_EQ(TravelDistance("Salamis", "Samos"), 44);
  EXPECT_EQ(TravelDistance("Samos", "Salamis"), 41);
}

TEST(TravelTable, RadiiAndStartsOffTheTable) {
  EXPECT_EQ(BodyRadius("Kalvoris"), 0);
  EXPECT_EQ(BodyRadius("Crete"), BodyRadius("Theseus"));
  EXPECT_EQ(BodyRadius("Argos"), 2147);
  EXPECT_FALSE(BodyRadius("Atlantis").has_value());
  // A moon and its planet are 1 apart whichever way.
  EXPECT_EQ(TravelDistance("Theseus", "Crete"), 1);
  EXPECT_EQ(TravelDistance("Pylos", "Ares"), 1);
  EXPECT_EQ(TravelDistance("Kalvoris", "Thera"), 971);
  // An unknown body stands at the star: a defined distance, never garbage.
  EXPECT_EQ(TravelDistance("None", "Argos"), 2147);
  EXPECT_EQ(TravelDistance("Tempus", "Nowhere"), 25);
  EXPECT_EQ(TravelDistance("", ""), 0);
}

struct SpeedCase {
  std::vector<int> researched;
  Int16 speed;
};

TEST_F(FleetTest, PropulsionSpeedTakesTheBestResearched) {
  const SpeedCase cases[] = {
      {{}, 1},
      {{Tech::ChemicalPropulsions2}, 2},
      {{Tech::IonPropulsions1}, 4},
      {{Tech::IonPropulsions1, Tech::IonPropulsions2}, 6},
      {{Tech::PhotonPropulsions1}, 14},
      {{Tech::IonPropulsions1, Tech::PhotonPropulsions2}, 25},
      {{Tech::PhotonPropulsions2, Tech::ChemicalPropulsions2}, 25},
  };
  for (const SpeedCase& c : cases) {
    g.Technologies = TechState{};
    for (int t : c.researched) Research(t);
    EXPECT_EQ(PropulsionSpeed(g), c.speed);
  }
  // A topic still in progress (counter above 0) does not count.
  g.Technologies = TechState{};
  g.Technologies.Set(Tech::PhotonPropulsions2, 40);
  EXPECT_EQ(PropulsionSpeed(g), 1);
}

TEST_F(FleetTest, LaunchAllowanceByKind) {
  struct Case {
    LaunchKind kind;
    const char* from;
    const char* to;
    Int16 expected;
  };
  const Case cases[] = {
      {LaunchKind::SpaceProbe, "Tempus", "Kalvoris", 25},
      {LaunchKind::SpaceProbe, "Salamis", "Salamis", 1},
      {LaunchKind::SurfaceProbe, "Corinthian Asteroids", "Delos", 16},
      {LaunchKind::NewColony, "Crete", "Thera", 505},
      {LaunchKind::NewColony, "Thera", "Thera", 1},
      {LaunchKind::Transport, "Salamis", "Samos", 54},
      {LaunchKind::Transport, "Samos", "Salamis", 51},
      {LaunchKind::Transport, "Salamis", "Salamis", 2},
      {LaunchKind::CarrierToOwnColony, "Argos", "Tempus", 2123},
      {LaunchKind::CarrierToOwnColony, "Delos", "Delos", 2},
      {LaunchKind::Escort, "Tempus", "Thera", 953},
      {LaunchKind::Escort, "Tempus", "Tempus", 4},
      {LaunchKind::StealthFighter, "Thera", "Samos", 836},
      {LaunchKind::StealthFighter, "Ares", "Ares", 2},
      {LaunchKind::Dreadnought, "Argos", "Tempus", 2129},
      {LaunchKind::Dreadnought, "Crete", "Crete", 2},
      {LaunchKind::Relaunch, "Delos", "Salamis", 47},
      {LaunchKind::Relaunch, "Samos", "Samos", 2},
      {LaunchKind::CarrierToEnemyColony, "Salamis", "Salamis", 16},
      {LaunchKind::CarrierToEnemyColony, "Tempus", "Argos", 16},
  };
  for (const Case& c : cases)
    EXPECT_EQ(LaunchAllowance(g, c.kind, c.from, c.to), c.expected) << c.from << " -> " << c.to;
  // Against an enemy colony the trip is 15 turns at today's speed, plus 1.
  Research(Tech::PhotonPropulsions1);
  EXPECT_EQ(LaunchAllowance(g, LaunchKind::CarrierToEnemyColony, "Tempus", "Argos"), 15 * 14 + 1);
}

TEST_F(FleetTest, TravelTurnsIsTheWholeQuotient) {
  EXPECT_EQ(TravelTurns(g, 0), 0);
  EXPECT_EQ(TravelTurns(g, 2), 2);
  EXPECT_DOUBLE_EQ(TravelTime(g, 3.0), 3.0);
  Research(Tech::PhotonPropulsions2);
  EXPECT_EQ(TravelTurns(g, 26), 1);
  EXPECT_EQ(TravelTurns(g, 24), 0);
  EXPECT_EQ(TravelTurns(g, -20), -1);  // a vessel overshooting in its last turn
  EXPECT_DOUBLE_EQ(TravelTime(g, 1.0), 0.04);
  g.Technologies = TechState{};
  Research(Tech::PhotonPropulsions1);
  EXPECT_EQ(TravelTurns(g, 30), 2);
}

// The estimate against the turns a vessel really takes: equal at speed 1, one
// turn short when the distance leaves a remainder of 0 or 1, two otherwise.
TEST_F(FleetTest, TurnsShownAgainstTurnsTaken) {
  EXPECT_EQ(TurnsToArrive(2, 1), 2);
  EXPECT_EQ(TurnsToArrive(26, 25), 2);
  EXPECT_EQ(TurnsToArrive(30, 14), 4);
  EXPECT_EQ(TurnsToArrive(1, 6), 1);
  EXPECT_EQ(TurnsToArrive(-3, 6), 1);
  const std::array<int, 6> techs = {-1, Tech::ChemicalPropulsions2, Tech::IonPropulsions1, Tech::IonPropulsions2,
                                    Tech::PhotonPropulsions1, Tech::PhotonPropulsions2};
  for (int t : techs) {
    g.Technologies = TechState{};
    if (t >= 0) Research(t);
    const Int16 speed = PropulsionSpeed(g);
    for (Int16 d = 2; d < 3000; d = static_cast<Int16>(d + 7)) {
      const int shown = TravelTurns(g, d);
      const int taken = TurnsToArrive(d, speed);
      const int expectedGap = speed == 1 ? 0 : (d % speed <= 1 ? 1 : 2);
      ASSERT_EQ(taken - shown, expectedGap) << "distance " << d << " speed " << speed;
    }
    // The carrier against an enemy colony: 16 turns, shown as 16 at speed 1, 15 above.
    const Int16 raid = LaunchAllowance(g, LaunchKind::CarrierToEnemyColony, "Salamis", "Samos");
    EXPECT_EQ(TurnsToArrive(raid, speed), 16);
    EXPECT_EQ(TravelTurns(g, raid), speed == 1 ? 16 : 15);
  }
}

}  // namespace
}  // namespace kv
