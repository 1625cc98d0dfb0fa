// Placeholder until the compaction lands.
#include "fleet/Compaction.h"

namespace kv {
void CompactArrays(Game&) {}
}  // namespace kv
