// The ground under a battle: a 19 x 19 grid of cells, the player's own colony
// in the middle of it, or a random layout of typical buildings for the enemy
// colonies and the arrays.
#pragma once

#include <array>
#include <string>

#include "state/Game.h"

namespace kv {

inline constexpr int kBattlegroundCells = 19;
inline constexpr int kBattlegroundCellPx = 29;
// Codes by column then row (x, y 0..18 for the cells 1..19).
using BattlegroundGrid = std::array<std::array<Int16, kBattlegroundCells>, kBattlegroundCells>;

// Side 1..3 a human nation's colony, 4 an alien colony (size class 1 small, else
// large), 5 the player's colony `colony`, 6 the arrays; any other side leaves
// the grid empty (all 0). Reseeds the random source from the clock first.
BattlegroundGrid BattlegroundLayout(Game& g, Int16 side, Int16 sizeClass, Int16 colony);

// The Container picture of a cell; `controlAt51` marks the player's control
// centre on colony tile 51. Empty for a code the side does not draw.
std::string BattlegroundPicture(const GameState& g, Int16 side, Int16 code, bool controlAt51 = false);

}  // namespace kv
