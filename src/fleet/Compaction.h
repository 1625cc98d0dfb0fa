// Array compaction: dead vessels and rival colonies removed, in order.
#pragma once

#include "state/Game.h"

namespace kv {

void CompactArrays(Game& g);

}  // namespace kv
