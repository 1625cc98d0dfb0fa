// The research step of a grown game: 50 colonies full of laboratories,
// research centres and universities, partners at "Peace Great", a topic being
// researched (and, in the second case, completing on every turn).
#include <benchmark/benchmark.h>

#include "colony/Founding.h"
#include "common/ScriptedPlayer.h"
#include "game/FirstWorld.h"
#include "research/Research.h"

namespace {

// Builds the world both benchmarks start from. The newest colony sits at ColonyUpper - 1, so each
// one is named right after GenerateColonyGround adds it.
void GrownWorld(kv::Game& g) {
  kv::InitGameState(g);
  kv::BuildFirstWorld(g);
  for (int k = 1; k < 50; ++k) {
    kv::GenerateColonyGround(g);
    kv::Colony& c = g.Colonies[static_cast<std::size_t>(g.ColonyUpper - 1)];
    c.Name = "Colony " + std::to_string(k);
  }
  for (int i = 0; i < g.ColonyUpper; ++i) {
    kv::Colony& c = g.Colonies[static_cast<std::size_t>(i)];
    // Tiles 0 to 5 become laboratories, 6 to 9 research centres, 10 and 11 universities: 6, 4 and
    // 2 in each colony.
    for (int t = 0; t < 12; ++t) c.Tiles[t] = t < 6 ? kv::Tile::Laboratory : t < 10 ? kv::Tile::ResearchCenter : kv::Tile::University;
  }
  g.AASARelation = "Peace Great";
  g.SEAMRelation = "Peace Great";
  g.StoryState.MetAASA = kv::kTrue;
}

void BM_ResearchStep(benchmark::State& state) {
  kv::test::TestGame tg(11);
  kv::Game& g = tg.g;
  GrownWorld(g);
  g.Technologies.CurrentTopic = "Heavy Transports";
  for (auto _ : state) {
    // Put back on every pass, near the top of a signed 32-bit integer, so that the topic stays
    // unfinished and each pass measures the same work.
    g.Technologies.Set(kv::Tech::HeavyTransports, 2000000000);
    g.AASATechUpgrade = g.SEAMTechUpgrade = 0;
    kv::AdvanceResearch(g);
    benchmark::DoNotOptimize(g.Technologies);
  }
}
BENCHMARK(BM_ResearchStep);

void BM_ResearchStepWithCompletion(benchmark::State& state) {
  kv::test::TestGame tg(11);
  kv::Game& g = tg.g;
  GrownWorld(g);
  for (auto _ : state) {
    // The topic is chosen again on every pass because the step completes it: only 1 is left to
    // research.
    g.Technologies.CurrentTopic = "Laser Cannon 1";
    g.Technologies.Set(kv::Tech::LaserCannon1, 1);
    g.AASATechUpgrade = g.SEAMTechUpgrade = 0;
    kv::AdvanceResearch(g);
    // The ui stays attached here, so completion messages can reach the player's log; emptying it
    // stops it growing with the number of passes.
    tg.player.log.clear();
    benchmark::DoNotOptimize(g.Technologies);
  }
}
BENCHMARK(BM_ResearchStepWithCompletion);

}  // namespace
