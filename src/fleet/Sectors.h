// What occupies a sector of a body and what its ground looks like, as indexes
// into the 22 sector pictures (picIcons of the second picture store).
#pragma once

#include <string_view>

#include "state/Game.h"

namespace kv {

// Occupant codes (the pictures they index).
namespace Occupant {
inline constexpr int Empty = 0;
inline constexpr int AASASmall = 2, AASALarge = 3;
inline constexpr int AlienSmall = 4, AlienLarge = 5;
inline constexpr int SEAMSmall = 6, SEAMLarge = 7;
inline constexpr int OwnSmall = 8, OwnLarge = 9;
inline constexpr int Destroyed = 10;
inline constexpr int Arrays = 11;
inline constexpr int RebelBase = 17;
}  // namespace Occupant

// What stands in the sector: 0, 2 to 11 or 17. The last test that holds wins,
// so a living colony outranks a ruin, an own colony every rival one, and a
// standing array site on Thera everything. Reads only; never fails.
int SectorOccupantIcon(const GameState& g, std::string_view planet, std::string_view sector);

// The ground of the sector: 11 to 16, 19, 20 or 21. A body or sector outside
// the table (the star, a gas giant, a misspelt name) tells the player in a plain
// box and gives 0.
int SectorTerrainIcon(Game& g, std::string_view planet, std::string_view sector);
// The same without the box, for callers that handle the 0 themselves.
int SectorTerrainCode(const GameState& g, std::string_view planet, std::string_view sector);

}  // namespace kv
