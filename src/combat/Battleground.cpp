/*
 * Fills the battle's ground grid and names the picture for each cell. BattlegroundLayout first
 * sets the buildings, copied from a colony or scattered at random, then turns the cells still at 0
 * into bare ground. The codes are only meaningful together with the side, so BattlegroundPicture
 * must be given the side the grid was made for.
 */
#include "combat/Battleground.h"

#include <vector>

namespace kv {

namespace {

// Rounding gives 1..19, less one for the index: a draw of 0.5 becomes 10 and so cell 9. The two
// outermost values cover half as wide a stretch as the others and come up about half as often.
int RandomCell(Game& g) { return static_cast<int>(RoundEven(18 * g.rng.Rnd() + 1)) - 1; }

void Place(Game& g, BattlegroundGrid& grid, Int16 code) {
  const int x = RandomCell(g);
  const int y = RandomCell(g);
  // An occupied cell is simply overwritten, so fewer buildings than were placed may remain.
  grid[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = code;
}

Int16 BareGround(Game& g) {
  // 1 with one chance in 2, 2 in 4, 3 and 4 in 8 each.
  int d = g.rng.Below(2) + 1;
  // Each 2 or 4 is drawn again: 2 leads to 3 or 4, and 4 leads to 5 or 6, which the switch maps to
  // the ground codes.
  if (d == 2) d = g.rng.Below(2) + 3;
  if (d == 4) d = g.rng.Below(2) + 5;
  switch (d) {
    case 1: return 1;
    case 3: return 2;
    case 5: return 3;
    default: return 4;
  }
}

}  // namespace

BattlegroundGrid BattlegroundLayout(Game& g, Int16 side, Int16 sizeClass, Int16 colony) {
  BattlegroundGrid grid{};
  if (side < 1 || side > 6) return grid;
  g.rng.ReseedFromClock();
  using namespace Tile;
  static const std::vector<Int16> kSmall = {AirGenerator, AirGenerator, AirGenerator, Mine, Mine, Mine,
                                            Plantation, Plantation, Plantation, NuclearPowerPlant,
                                            SolarPowerPlant, SolarPowerPlant, Habitat, Habitat, Habitat,
                                            StorageBay, Laboratory, Factory, SpacePort};
  switch (side) {
    case 5:
      if (colony >= 0 && colony < static_cast<int>(g.Colonies.size())) {
        const Colony& c = g.Colonies[static_cast<std::size_t>(colony)];
        // Eight tiles make a row, starting at column 4 and row 6: tile 51 lands at column 7, row
        // 12. A colony index out of range leaves bare ground only.
        for (int t = 0; t < kTileCount; ++t)
          grid[static_cast<std::size_t>(4 + t % 8)][static_cast<std::size_t>(6 + t / 8)] = c.Tiles[t];
      }
      break;
    case 1:
    case 2:
    case 3:
      if (sizeClass == 1) {
        for (Int16 code : kSmall) Place(g, grid, code);
      } else {
        // The first fifteen entries end with the habitats; fourteen more follow below, 29
        // placements in all.
        for (int i = 0; i < 15; ++i) Place(g, grid, kSmall[static_cast<std::size_t>(i)]);
        for (Int16 code : {StorageBay, Laboratory, Factory, SpacePort, NuclearPowerPlant, SolarPowerPlant,
                           SolarPowerPlant, Habitat, Habitat, Habitat, StorageBay, Laboratory, Factory, SpacePort})
          Place(g, grid, code);
      }
      break;
    case 4:
      for (int i = 0; i < (sizeClass == 1 ? 20 : 36); ++i) Place(g, grid, static_cast<Int16>(10 + g.rng.Below(4)));
      break;
    case 6:
      for (int i = 0; i < 26; ++i) Place(g, grid, 13);
      break;
    default: break;
  }
  // This must come last, because 0 is the mark for a cell without a building.
  for (auto& column : grid)
    for (Int16& cell : column)
      if (cell == 0) cell = BareGround(g);
  return grid;
}

std::string BattlegroundPicture(const GameState& g, Int16 side, Int16 code, bool controlAt51) {
  switch (code) {
    case 1: return "Ground3";
    case 2: return "Ground1";
    case 3: return "Ground2";
    case 4: return "Ground4";
    default: break;
  }
  // Ground codes are shared by the sides and settled above. From 10 on the same number differs by
  // side: 13 is ADefense here, AArrays for side 6 and Research for a colony.
  if (side == 4) {
    switch (code) {
      case 10: return "AControl";
      case 11: return "ADock";
      case 12: return "ACivilian";
      case 13: return "ADefense";
      default: return {};
    }
  }
  if (side == 6) return code == 13 ? "AArrays" : std::string();
  switch (code) {
    case Tile::Cleared: return "Ground5";
    case 5: return "Habitat";
    case 6: return "BioDome";
    case 7: return "Air";
    case 8: return "PPSolar";
    case 9: return "PPNuclear";
    case 10: return "PPAntiMatter";
    case 11: return "Mine";
    case 12: return "Lab";
    case 13: return "Research";
    case 14: return "Factory";
    case 15: return "University";
    case 16: return "RecCenter";
    case 17: return "Docks";
    case 18: return "Warehouse";
    case 19: return "EMS";
    case 20: return g.Technologies.Researched(Tech::EnergyShield2Building) ? "ForceField2" : "ForceField";
    case 21: return "LaserDefences";
    case 22: return "MarketPlace";
    case 23: return "Buisness";
    case 24: return "Bank";
    case 25: return side == 5 && controlAt51 ? "AControl" : "Control";
    default: return {};
  }
}

}  // namespace kv
