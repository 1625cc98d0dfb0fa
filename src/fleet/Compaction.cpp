// Lost vessels and rival colonies keep their entry (Exists 0) until this pass
// drops them; it runs before every save and every hundredth turn.
#include "fleet/Compaction.h"

#include <algorithm>

namespace kv {

namespace {

// Keeps the living entries of 0..upper in their order, then one blank entry at
// the new upper index.
template <class T>
void Compact(std::vector<T>& arr, Int16& upper) {
  const std::size_t n = std::min<std::size_t>(arr.size(), upper < 0 ? 0 : static_cast<std::size_t>(upper) + 1);
  std::size_t kept = 0;
  for (std::size_t i = 0; i < n; ++i) {
    if (!IsTrue(arr[i].Exists)) continue;
    if (kept != i) arr[kept] = std::move(arr[i]);
    ++kept;
  }
  arr.resize(kept);
  arr.emplace_back();
  upper = static_cast<Int16>(kept);
}

}  // namespace

void CompactArrays(Game& g) {
  Fleet& f = g.PlayerFleet;
  Compact(f.Probes, f.ProbeUpper);
  Compact(f.Escorts, f.EscortUpper);
  Compact(f.StealthFighters, f.StealthFighterUpper);
  Compact(f.Dreadnoughts, f.DreadnoughtUpper);
  Compact(f.Carriers, f.CarrierUpper);
  Compact(g.AASAColonies, g.AASAColonyUpper);
  Compact(g.SEAMColonies, g.SEAMColonyUpper);
  Compact(g.AlienColonies, g.AlienColonyUpper);
}

}  // namespace kv
