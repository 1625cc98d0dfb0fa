// Placeholder until the vessels' rules land.
#include "fleet/Movement.h"

namespace kv {
void MoveVessels(Game&) {}
}  // namespace kv
