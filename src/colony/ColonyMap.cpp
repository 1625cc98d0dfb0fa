/*
 * Turns one tile of a colony into the name of its picture and changes nothing in the game state.
 * Bad indices end in an empty view, a running countdown picks a construction frame, and a tile
 * with no countdown left is looked up by its code. The views point at string literals, so callers
 * may keep them.
 */
#include "colony/ColonyMap.h"

namespace kv {

std::string_view TilePictureName(const Game& g, int colonyIndex, int tile) {
  if (colonyIndex < 0 || colonyIndex >= static_cast<int>(g.Colonies.size()) || tile < 0 || tile >= kTileCount)
    return {};
  const Colony& c = g.Colonies[colonyIndex];
  const Int16 countdown = c.Countdown[tile];
  if (countdown > 0) {
    if (IsTrue(g.MonetaryGovernment)) {
      switch (countdown) {
        case 3: return "Construction";
        case 2: return "Construction2er";
        case 1: return "Construction3";
        // A five-turn site begun before the money economy: its first frame.
        default: return "Construction";
      }
    }
    // Without the money economy the last three turns share a frame: 5 gives the first, 4 the
    // second, 3 to 1 the third.
    switch (countdown) {
      case 5: return "Construction";
      case 4: return "Construction2er";
      case 1:
      case 2:
      case 3: return "Construction3";
      default: return {};
    }
  }
  // Picture numbers do not follow tile codes: code 1 shows Ground3, code 2 Ground1.
  switch (c.Tiles[tile]) {
    case 1: return "Ground3";
    case 2: return "Ground1";
    case 3: return "Ground2";
    case 4: return "Ground4";
    case Tile::Cleared: return "Ground5";
    case Tile::Habitat: return "Habitat";
    case Tile::Plantation: return "BioDome";
    case Tile::AirGenerator: return "Air";
    case Tile::SolarPowerPlant: return "PPSolar";
    case Tile::NuclearPowerPlant: return "PPNuclear";
    case Tile::AntimatterPowerPlant: return "PPAntiMatter";
    case Tile::Mine: return "Mine";
    case Tile::Laboratory: return "Lab";
    case Tile::ResearchCenter: return "Research";
    case Tile::Factory: return "Factory";
    case Tile::University: return "University";
    case Tile::RecreationFacility: return "RecCenter";
    case Tile::SpacePort: return "Docks";
    case Tile::StorageBay: return "Warehouse";
    case Tile::MedicalCenter: return "EMS";
    case Tile::EnergyShield:
      return g.Technologies.Researched(Tech::EnergyShield2Building) ? "ForceField2" : "ForceField";
    case Tile::GunTower: return "LaserDefences";
    case Tile::CommerceCenter: return "MarketPlace";
    case Tile::Buisness: return "Buisness";
    case Tile::Bank: return "Bank";
    // Tile 51 is where GenerateColonyGround puts a captured colony's control center.
    case Tile::ControlCenter: return tile == 51 ? "AControl" : "Control";
    default: return {};
  }
}

}  // namespace kv
