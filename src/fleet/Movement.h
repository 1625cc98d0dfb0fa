// The vessels' turn step: movement, arrivals, deliveries and the hand-off of
// arriving warships and carriers to battle.
#pragma once

#include "state/Game.h"

namespace kv {

void MoveVessels(Game& g);

}  // namespace kv
