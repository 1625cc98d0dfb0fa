// kv_bench: the benchmarks of every subsystem (run by hand, not by CI).
#include <benchmark/benchmark.h>

#include "common/ScriptedPlayer.h"

static void BM_InitGameState(benchmark::State& state) {
  for (auto _ : state) {
    kv::test::TestGame tg;
    kv::InitGameState(tg.g);
    benchmark::DoNotOptimize(tg.g.Colonies.data());
  }
}
BENCHMARK(BM_InitGameState);

BENCHMARK_MAIN();
