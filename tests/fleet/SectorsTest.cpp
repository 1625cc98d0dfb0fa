// What occupies a sector and what its ground looks like.
#include <gtest/gtest.h>

#include "FleetFixture.h"
#include "fleet/Sectors.h"
#include "state/Codes.h"

namespace kv {
namespace {

using test::FleetTest;

// Pins the integer codes that SectorOccupantIcon and SectorTerrainIcon give for a body name and a
// sector name. The tests change the fixture's game state, then ask again, so the expectations run
// in order and later ones rely on earlier edits. Occupant codes follow from colonies, rival
// colonies, the rebel base and the Thera array flags, with a fixed precedence when several share a
// sector. Terrain codes come from a table, except that a standing array replaces both kinds of
// code. A terrain lookup that fails returns 0 and logs one message.
TEST_F(FleetTest, OccupantOfAnEmptySectorAndOfOwnColonies) {
  EXPECT_EQ(SectorOccupantIcon(g, "Samos", "South Polar"), 0);
  EXPECT_EQ(SectorOccupantIcon(g, "Samos", "North East"), 8);  // Nova, 100 people
  // The larger-colony icon starts at exactly 250 people: 250 gives 9, while 249 falls back to 8.
  g.Colonies[1].People = 250;
  EXPECT_EQ(SectorOccupantIcon(g, "Samos", "North East"), 9);
  g.Colonies[1].People = 249;
  EXPECT_EQ(SectorOccupantIcon(g, "Samos", "North East"), 8);
  // Names are compared exactly, case included.
  EXPECT_EQ(SectorOccupantIcon(g, "samos", "North East"), 0);
  EXPECT_EQ(SectorOccupantIcon(g, "Samos", "north east"), 0);
  EXPECT_EQ(SectorOccupantIcon(g, "Kalvoris", "Central"), 0);
}

TEST_F(FleetTest, OccupantOfRivalColoniesByLevel) {
  // The last number is the colony's level. For AASA and alien colonies the icon changes between
  // levels 4 and 5 (2 to 3, and 4 to 5); the SEAM samples, 1 and 9, leave their own boundary open.
  AddAASA("Ayr", "Delos", "North West", 4);
  AddAASA("Bree", "Delos", "South West", 5);
  AddSEAM("Cork", "Samos", "Central", 1);
  AddSEAM("Dun", "Samos", "South East", 9);
  AddAlien("Xa", "Argos", "Central", 4);
  AddAlien("Xb", "Argos", "North Polar", 5);
  SetRebelBase("Tempus", "Central", kTrue);
  const struct {
    const char* planet;
    const char* sector;
    int code;
  } cases[] = {
      {"Delos", "North West", 2},  {"Delos", "South West", 3}, {"Samos", "Central", 6},
      {"Samos", "South East", 7},  {"Argos", "Central", 4},    {"Argos", "North Polar", 5},
      {"Tempus", "Central", 17},   {"Delos", "Central", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(SectorOccupantIcon(g, c.planet, c.sector), c.code) << c.planet << " " << c.sector;
  // Only the flag is cleared, so the base keeps its place on Tempus and is drawn with 10, the code
  // a ruined colony gets, instead of 17.
  g.RebelBase.Exists = kFalse;
  EXPECT_EQ(SectorOccupantIcon(g, "Tempus", "Central"), 10);
}

TEST_F(FleetTest, OccupantRanksLivingOverRuinsAndOwnOverRivals) {
  // A ruined AASA colony and a living SEAM colony in one sector: the SEAM colony.
  AddSEAM("Cork", "Delos", "Central", 2);
  // The trailing kFalse makes this colony a ruin. It is added after the living one, so the answer
  // must not depend on which was added last.
  AddAASA("Ayr", "Delos", "Central", 2, kFalse);
  EXPECT_EQ(SectorOccupantIcon(g, "Delos", "Central"), 6);
  // A ruin alone.
  AddAlien("Xa", "Delos", "North Polar", 3, kFalse);
  EXPECT_EQ(SectorOccupantIcon(g, "Delos", "North Polar"), 10);
  // A living alien colony and an own colony: the own colony.
  AddAlien("Xb", "Crete", "South West", 3);
  AddColony("Outpost", "Crete", Sector::SouthWest, 100);
  EXPECT_EQ(SectorOccupantIcon(g, "Crete", "South West"), 8);
}

TEST_F(FleetTest, TheraArraysOutrankEverythingWhileTheyStand) {
  // kFalse means the arrays still stand. The colony of 300 people would give 9 in the North East,
  // so getting 11 there shows that the array wins over an own colony.
  g.StoryState.ArraysNEDestroyed = kFalse;
  g.StoryState.ArraysCentralDestroyed = kFalse;
  AddColony("Thera One", "Thera", Sector::NorthEast, 300);
  for (const char* s : {"North East", "Central"}) {
    EXPECT_EQ(SectorOccupantIcon(g, "Thera", s), 11) << s;
    EXPECT_EQ(SectorTerrainIcon(g, "Thera", s), 11) << s;
  }
  for (const char* s : {"North West", "South West", "South East", "South Polar", "North Polar"})
    EXPECT_NE(SectorOccupantIcon(g, "Thera", s), 11) << s;
  // Each site has its own flag. With only this one destroyed, the North East shows the colony (9)
  // and its table terrain (15), while Central stays at 11.
  g.StoryState.ArraysNEDestroyed = kTrue;
  EXPECT_EQ(SectorOccupantIcon(g, "Thera", "North East"), 9);
  EXPECT_EQ(SectorTerrainIcon(g, "Thera", "North East"), 15);
  EXPECT_EQ(SectorOccupantIcon(g, "Thera", "Central"), 11);
  g.StoryState.ArraysCentralDestroyed = kTrue;
  EXPECT_EQ(SectorOccupantIcon(g, "Thera", "Central"), 0);
  EXPECT_EQ(SectorTerrainIcon(g, "Thera", "Central"), 15);
  EXPECT_TRUE(player.Messages().empty());
}

TEST_F(FleetTest, TerrainOfEverySector) {
  // Rows in the order North Polar, South Polar, North East, North West, South
  // East, South West, Central (both array sites destroyed).
  const char* sectors[] = {"North Polar", "South Polar", "North East", "North West", "South East", "South West",
                           "Central"};
  // The position in codes matches the position in sectors, so reordering one means reordering the
  // other.
  const struct {
    const char* body;
    int codes[7];
  } rows[] = {
      {"Tempus", {15, 15, 12, 12, 15, 14, 15}},
      {"Delos", {12, 12, 15, 12, 15, 15, 15}},
      {"Corinthian Asteroids", {21, 21, 21, 21, 21, 21, 21}},
      {"Salamis", {13, 13, 12, 12, 12, 15, 15}},
      {"Samos", {13, 13, 12, 15, 15, 12, 12}},
      {"Crete", {19, 19, 20, 20, 20, 20, 19}},
      {"Thera", {13, 13, 15, 12, 12, 12, 15}},
      {"Ares", {15, 15, 15, 15, 12, 15, 15}},
      {"Argos", {13, 13, 13, 16, 13, 16, 16}},
  };
  for (const auto& r : rows)
    for (int s = 0; s < 7; ++s) EXPECT_EQ(SectorTerrainIcon(g, r.body, sectors[s]), r.codes[s]) << r.body << " " << sectors[s];
  EXPECT_TRUE(player.Messages().empty());
}

TEST_F(FleetTest, TerrainOutsideTheTableSaysWhatWentWrong) {
  for (const auto& [body, sector] : {std::pair{"Pylos", "Central"}, std::pair{"Kalvoris", "North Polar"},
                                     std::pair{"Samos", "Middle"}}) {
    // Emptied on each pass so that the single message counted below belongs to this lookup alone.
    player.log.clear();
    EXPECT_EQ(SectorTerrainIcon(g, body, sector), 0);
    // An assertion that stops the test, because the next line reads element 0.
    ASSERT_EQ(player.Messages().size(), 1u);
    const std::string m = player.Messages()[0];
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // prefix check.
    EXPECT_EQ(m.rfind("message 0 ", 0), 0u) << m;
    EXPECT_NE(m.find(body), std::string::npos) << m;
    EXPECT_NE(m.find(sector), std::string::npos) << m;
    EXPECT_EQ(m.find("contact"), std::string::npos) << m;
  }
  EXPECT_EQ(SectorTerrainCode(g, "Theseus", "Central"), 0);
}

}  // namespace
}  // namespace kv
