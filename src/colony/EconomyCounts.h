// Building counts of one colony as the per-turn colony rules see them, and the
// room a colony's space ports have left for new vessels.
#pragma once

#include <array>

#include "state/Game.h"

namespace kv {

struct BuildingCounts {
  // Finished tiles (Countdown 0) per tile code 0..25; the rules read 5..24.
  std::array<int, 26> finished{};
  // Tiles whose code is none of 1..4 and 50, finished or not (construction
  // sites, the control center and a tile holding 0 count too).
  int total = 0;
  // Tiles of code 17, finished or not.
  int spacePorts = 0;
  int Finished(Int16 code) const { return finished[static_cast<std::size_t>(code)]; }
};

// Counts the 56 tiles of a colony.
BuildingCounts CountBuildings(const Colony& c);

// Room taken in a space port by one idle docked vessel of each kind.
inline constexpr int kDockRoomProbe = 1, kDockRoomTransport = 5, kDockRoomCarrier = 4,
                     kDockRoomStealthFighter = 3, kDockRoomDreadnought = 10, kDockRoomEscort = 0;

// 20 per Space Port tile (finished or not) + 10, less the room of the vessels
// idle at the colony (Exists -1, Moving 0, docked there by name).
int DockRoom(const Game& g, const Colony& c);

}  // namespace kv
