// The first world of a new game, over the colony and the rival nations.
#pragma once

#include "state/Game.h"

namespace kv {

// The first world, as the colony screen's load makes it after InitGameState:
// the first colony's ground (drawn as colony 0), its stocks, and the rival
// nations. Ends with the resource panel refreshed.
void BuildFirstWorld(Game& g);

}  // namespace kv
