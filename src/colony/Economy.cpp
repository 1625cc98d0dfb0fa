// Placeholder until the colony simulation lands.
#include "colony/Economy.h"

namespace kv {
void CheckAllOffline(Game&) {}
void UpdateMoraleAndCommerce(Game&) {}
void UpdateColonyEconomy(Game&, int) {}
void AdvanceProduction(Game&) {}
}  // namespace kv
