/*
 * Turns a tile's building code into the texts and picture that describe it. BuildingInfoFor takes
 * the row for the code from a fixed table, gets the description from that row or from the building
 * catalogue, and then adjusts the result for the improved shield, for one control center tile and
 * for the money economy. The figures in the texts are fixed wording and are not computed from the
 * catalogue's costs. The game state is only read.
 */
#include "colony/BuildingInfo.h"

#include <array>

#include "colony/Building.h"

namespace kv {

namespace {
const char* M1 = "Maintenance: 1 Ore, 1 Power, 1 Air";
const char* M2 = "Maintenance: 1 Ore, 2 Power, 1 Air";
const char* M3 = "Maintenance: 2 Ore, 2 Power, 2 Air";
const char* M4 = "Maintenance: 2 Ore, 2 Power, 1 Air";
const char* M5 = "Maintenance: 1 Ore, 2 Power, 2 Air";
const char* M6 = "Maintenance: 1 Ore, 1 Power, 2 Air";
const char* M7 = "Maintenance: 0 Ore, 1 Power, 0 Air";
// A text changed here changes in every row that names it: this one serves the Habitat, the Mine
// and the Commerce Center, among others.
const char* N1 = "Needed To Build: 30 Ore, 25 Power, 15 Air";
const char* N2 = "Needed To Build: 30 Ore, 30 Power, 15 Air";
const char* N3 = "Needed To Build: 45 Ore, 40 Power, 20 Air";

// At least one of the last two pointers must be set. With both null, the catalogue search would
// build a string_view from a null pointer, which is not allowed.
struct Row {
  // Not read by the lookup, which goes by position; it shows which code the row belongs to.
  Int16 code;
  const char *building, *effect, *maint, *upkeep, *cost, *costSuffix, *picture;
  const char* ownDescription;  // nullptr: the Build dialog's description of `catalogueName`
  const char* catalogueName;
};

// Rows must stay in code order without gaps, because a row is found at code minus 5: the Mine,
// code 11, is at index 6. A further code needs a row here, a larger array size and a wider range
// test in BuildingInfoFor.
const std::array<Row, 21> kRows = {{
    {5, "Building: Habitat", "Effect: Houses 100 humans", M1, " 2 MU", N1, ", 40 MU", "Habitat", nullptr, "Habitat"},
    {6, "Building: Plantation", "Effect: Produces 105 food per 5 turns", M1, " 1 MU", N1, ", 40 MU", "BioDome", nullptr, "Plantation"},
    {7, "Building: Air Generator", "Effect: Pruduces 105 air per 5 turns", M1, " 1 MU", N1, ", 40 MU", "Air", nullptr, "Air Generator"},
    {8, "Building: Solar Power Plant", "Effect: Produces 15 power per 5 turns", M1, " 1 MU", N1, ", 40 MU", "PPSolar", nullptr, "Solar Power Plant"},
    {9, "Building: Nuclear Power Plant", "Effect: Pruduces 25 power per 5 turns", M2, " 3 MU",
     "Needed To Build: 40 Ore, 40 Power, 40 Air", ", 80 MU", "PPNuclear", nullptr, "Nuclear Power Plant"},
    {10, "Building: Antimatter Power Plant", "Effect: Pruduces 40 power per 5 turns", M3, " 8 MU",
     "Needed To Build: 50 Ore, 50 Power, 20 Air", ", 200 MU", "PPAntiMatter", nullptr, "Antimatter Power Plant"},
    {11, "Building: Mine", "Effect: Mines 15 ore per 5 turns", M1, " 1 MU", N1, ", 40 MU", "Mine", nullptr, "Mine"},
    {12, "Building: Laboratory", "Effect: Generates 3 science points per turn", M2, " 3 MU",
     "Needed To Build: 35 Ore, 35 Power, 15 Air", ", 50 MU", "Lab", nullptr, "Laboratory"},
    {13, "Building: Research Center", "Effect: Gerates 9 science points per turn", M3, " 5 MU", N3, ", 75 MU", "Research",
     "This building researches 300% faster than the laboratory, though it takes more to build and maintain.", nullptr},
    {14, "Building: Factory", "Effect: Used to build vessels or luxury items", M4, " 3 MU",
     "Needed To Build: 35 Ore, 30 Power, 15 Air", ", 45 MU", "Factory", nullptr, "Factory"},
    {15, "Building: University", "Effect: Increases the science output", M1, " 3 MU", N2, ", 80 MU", "University", nullptr, "University"},
    {16, "Building: Recreation Facility", "Effect: Increases happiness", M1, " 1 MU", N1, ", 45 MU", "RecCenter", nullptr,
     "Recreation Facility"},
    {17, "Building: Space Port", "Effect: Used to store and launch vessels", M3, " 5 MU", N3, ", 90 MU", "Docks", nullptr, "Space Port"},
    {18, "Building: Storage Bay", "Effect: Stores 250 of each resource", M7, " 1 MU",
     "Needed To Build: 35 Ore, 20 Power, 10 Air", ", 35 MU", "Warehouse", nullptr, "Storage Bay"},
    {19, "Building: Medical Center", "Effect: Minimized effects from disasters", M6, " 3 MU", N2, ", 45 MU", "EMS", nullptr,
     "Medical Center"},
    {20, "Building: Energy Shield", "Effect: Protects against the elements", M2, " 5 MU",
     "Needed To Build: 40 Ore,  35 Power, 15 Air", ", 100 MU", "ForceField", nullptr, "Energy Shield"},
    {21, "Building: Gun Tower", "Effect: Used to defend colonies", M2, " 8 MU", "Needed To Build: 40 Ore, 35 Power, 15 Air",
     ", 110 MU", "LaserDefences",
     "These buildings fire at approaching enemy vessels.  Their powerful lasers and photon torpedo launchers are "
     "powerful enough to destroy small enemy craft with only one shot.  Power: 40  Shots: 5",
     nullptr},
    {22, "Building: Commerce Center", "Effect: Generates 15 revenue", M5, " 3 MU", N1, ", 75 MU", "MarketPlace", nullptr,
     "Commerce Center"},
    {23, "Building: Buisness", "Effect: Generates 10 revenue", M5, " 3 MU", N1, ", 75 MU", "Buisness", nullptr, "Buisness"},
    {24, "Building: Bank", "Effect: Stores money", M5, " 3 MU", N2, ", 75 MU", "Bank",
     "This building allows 150 more money units to be stored.", nullptr},
    {25, "Building: Control Center", "Effect: Colony command", M1, " 2 MU", "Needed To Build: N/A", "", "Control",
     "The Control Center is automatically built when you form a new colony.  It can hold 50 people, has a small "
     "amount of space allocated for vessels, and can hold 75 of each resource.",
     nullptr},
}};
}  // namespace

std::optional<BuildingInfoText> BuildingInfoFor(const Game& g, const Colony& c, int tile) {
  if (tile < 0 || tile >= kTileCount) return std::nullopt;
  const Int16 code = c.Tiles[tile];
  // Guards the table index: codes 5 to 25 give 0 to 20, the bounds of the 21 rows. The countdown
  // is not tested, so a construction site gets the texts of its finished building.
  if (code < 5 || code > 25) return std::nullopt;
  const Row& r = kRows[static_cast<std::size_t>(code - 5)];
  BuildingInfoText t;
  t.building = r.building;
  t.effect = r.effect;
  t.maintenance = r.maint;
  t.cost = r.cost;
  t.picture = r.picture;
  // The row's own description wins. Otherwise the catalogue is searched by name, and a name not
  // found there leaves the description empty.
  if (r.ownDescription) t.description = r.ownDescription;
  else if (const auto* item = CatalogueItemByName(r.catalogueName)) t.description = std::string(item->description);
  const bool shield2 = g.Technologies.Researched(Tech::EnergyShield2Building);
  // Both shield items put the same code on the tile, so research alone decides which shield is
  // described, even for one built earlier. Maintenance and cost keep the row's texts.
  if (code == Tile::EnergyShield && shield2) {
    t.building = "Building: Energy Shield 2";
    t.effect = "Effect: Protects against the elements and attacts";
    t.picture = "ForceField2";
    t.description =
        "This building creates an energy shield around our colonies to protect them from the elements (lava spills, "
        "avalanches, meteorite storms, etc.)  With the recent research this shield has been modified to protect us "
        "from attacks as well.  All current energy shield buildings will be automatically upgraded.";
  }
  // A control center on tile 51 gets another picture; on any other tile the row's picture stays.
  if (code == Tile::ControlCenter && tile == 51) t.picture = "AControl";
  // The suffixes bring their own separators: for the Habitat " 2 MU" follows "1 Air" and ", 40 MU"
  // follows "15 Air". The control center's cost suffix is empty, so its cost stays N/A.
  if (IsTrue(g.MonetaryGovernment)) {
    t.maintenance += r.upkeep;
    t.cost += r.costSuffix;
  }
  return t;
}

}  // namespace kv
