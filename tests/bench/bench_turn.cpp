// One whole turn of a grown game: 50 colonies and 200 vessels.
#include <benchmark/benchmark.h>

#include "colony/Founding.h"
#include "colony/Turn.h"
#include "common/ScriptedPlayer.h"

namespace {

template <class V>
void Dock(std::vector<V>& arr, kv::Int16& upper, int n, const kv::Game& g) {
  arr.assign(static_cast<std::size_t>(n) + 1, V{});
  upper = static_cast<kv::Int16>(n);
  for (int i = 0; i < n; ++i) {
    const kv::Colony& c = g.Colonies[static_cast<std::size_t>(i % g.ColonyUpper)];
    arr[i].Exists = kv::kTrue;
    arr[i].Colony = c.Name;
    arr[i].Planet = c.Planet;
    arr[i].Sector = c.Sector;
  }
}

void BM_Turn(benchmark::State& state) {
  kv::test::TestGame tg(7);
  kv::Game& g = tg.g;
  kv::InitGameState(g);
  kv::BuildFirstWorld(g);
  for (int k = 1; k < 50; ++k) {
    kv::GenerateColonyGround(g);
    const int i = g.ColonyUpper - 1;
    kv::InitColonyResources(g, i);
    kv::Colony& c = g.Colonies[i];
    c.Name = "Colony " + std::to_string(k);
    c.Planet = std::string(kv::kLandingOrder[k % kv::kLandingOrder.size()]);
    c.Sector = kv::SectorFlags::Only(k % kv::kSectorCount);
    c.People = 120;
    for (int t = 0; t < 12; ++t) c.Tiles[t] = static_cast<kv::Int16>(5 + t);
  }
  kv::Fleet& f = g.PlayerFleet;
  Dock(f.Transports, f.TransportUpper, 40, g);
  Dock(f.Carriers, f.CarrierUpper, 30, g);
  Dock(f.Probes, f.ProbeUpper, 40, g);
  Dock(f.Escorts, f.EscortUpper, 30, g);
  Dock(f.StealthFighters, f.StealthFighterUpper, 30, g);
  Dock(f.Dreadnoughts, f.DreadnoughtUpper, 30, g);
  g.ui = nullptr;  // the rules alone, without windows
  for (auto _ : state) {
    if (g.TurnNumber > 30000) g.TurnNumber = 0;
    benchmark::DoNotOptimize(kv::RunTurn(g, kv::TurnForm::Timer));
  }
}
BENCHMARK(BM_Turn);

}  // namespace
