// The probe results step of one turn with 200 probes, half of them scanning,
// and the Solar Chart's longest body description.
#include <benchmark/benchmark.h>

#include "common/ScriptedPlayer.h"
#include "survey/BodyDescription.h"
#include "survey/Survey.h"

namespace {

void ScanningProbes(benchmark::State& state) {
  using namespace kv;
  test::TestGame tg;
  Game& g = tg.g;
  InitGameState(g);
  g.PlayerFleet.Probes.assign(201, Probe{});
  g.PlayerFleet.ProbeUpper = 200;
  for (int i = 0; i < 200; ++i) {
    Probe& p = g.PlayerFleet.Probes[i];
    p.Exists = kTrue;
    p.Moving = i % 2 == 0 ? kTrue : kFalse;
    p.MissionCode = "PP Delos";
    p.Dest.Planet = "Delos";
  }
  for (auto _ : state) {
    // Every scanning probe keeps counting: none reaches its result.
    for (int i = 0; i < 200; i += 2) g.PlayerFleet.Probes[i].ScanCountdown = 31;
    ProcessProbeArrivals(g);
    benchmark::DoNotOptimize(g.PlayerFleet.Probes[0].ScanCountdown);
  }
}
BENCHMARK(ScanningProbes);

void SalamisDescription(benchmark::State& state) {
  using namespace kv;
  test::TestGame tg;
  InitGameState(tg.g);
  tg.g.ProbeKnowledge.ProbeCount[*ProbeCountIndex("Salamis")] = 5;
  tg.g.StoryState.AlienHistoryReport = kTrue;
  tg.g.StoryState.TerraformDone = kTrue;
  for (auto _ : state) benchmark::DoNotOptimize(BodyDescription(tg.g, "Salamis"));
}
BENCHMARK(SalamisDescription);

}  // namespace
