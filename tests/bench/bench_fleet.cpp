// The vessels' turn step with a fleet of 200 vessels in flight.
#include <benchmark/benchmark.h>

#include "common/ScriptedPlayer.h"
#include "fleet/Movement.h"
#include "state/Codes.h"

namespace {

// 200 vessels of every kind on long trips, so that each turn moves all of them.
void LaunchFleet(kv::Game& g) {
  using namespace kv;
  Fleet& f = g.PlayerFleet;
  auto launch = [](auto& arr, Int16& upper, int n, auto fill) {
    arr.clear();
    arr.resize(static_cast<std::size_t>(n) + 1);
    upper = static_cast<Int16>(n);
    for (int i = 0; i < n; ++i) {
      auto& v = arr[static_cast<std::size_t>(i)];
      v.Exists = kTrue;
      v.Moving = kTrue;
      v.Colony = "None";
      v.Dest.Planet = "Argos";
      v.Dest.Colony = "Plymouth";
      v.Dest.Sector = SectorFlags::Only(static_cast<int>(Sector::Central));
      v.Dest.DistanceLeft = static_cast<Int16>(20000 + i);
      fill(v);
    }
  };
  auto none = [](auto&) {};
  launch(f.Probes, f.ProbeUpper, 40, [](Probe& p) { p.MissionCode = "PP Argos"; });
  launch(f.Transports, f.TransportUpper, 40, none);
  launch(f.Carriers, f.CarrierUpper, 30, none);
  launch(f.StealthFighters, f.StealthFighterUpper, 30, none);
  launch(f.Escorts, f.EscortUpper, 30, none);
  launch(f.Dreadnoughts, f.DreadnoughtUpper, 30, none);
}

void BM_MoveVessels(benchmark::State& state) {
  kv::test::TestGame tg;
  kv::Game& g = tg.g;
  kv::InitGameState(g);
  g.ui = nullptr;
  g.Technologies.Set(kv::Tech::IonPropulsions1, -1);
  g.SEAMRelation = "War Passive         ";  // a loaded game's padded words
  LaunchFleet(g);
  int turns = 0;
  for (auto _ : state) {
    kv::MoveVessels(g);
    if (++turns == 4000) {  // relaunch before anyone arrives
      state.PauseTiming();
      LaunchFleet(g);
      turns = 0;
      state.ResumeTiming();
    }
  }
  benchmark::DoNotOptimize(g.PlayerFleet.Probes.data());
}
BENCHMARK(BM_MoveVessels);

// The worst turn: 200 transports arriving together, each unloading and
// writing its event line.
void BM_MoveVesselsAllArrive(benchmark::State& state) {
  kv::test::TestGame tg;
  kv::Game& g = tg.g;
  kv::InitGameState(g);
  g.ui = nullptr;
  auto& t = g.PlayerFleet.Transports;
  for (auto _ : state) {
    state.PauseTiming();
    t.assign(201, kv::CargoVessel{});
    g.PlayerFleet.TransportUpper = 200;
    for (int i = 0; i < 200; ++i) {
      t[static_cast<std::size_t>(i)].Exists = kv::kTrue;
      t[static_cast<std::size_t>(i)].Moving = kv::kTrue;
      t[static_cast<std::size_t>(i)].Dest.Colony = "Plymouth";
      t[static_cast<std::size_t>(i)].Dest.Planet = "Salamis";
      t[static_cast<std::size_t>(i)].Ore = 1;
    }
    state.ResumeTiming();
    kv::MoveVessels(g);
  }
  benchmark::DoNotOptimize(g.Colonies[0].Ore);
}
BENCHMARK(BM_MoveVesselsAllArrive);

}  // namespace
