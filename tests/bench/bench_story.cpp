// The story step of a turn in a grown game: 50 colonies of the player on every
// body, each with a dozen buildings, every thread of the story running (the
// nova, the arrays, the virus, the star destroyer) with its one-shot messages
// already given, so each turn tests every step and draws every disaster.
#include <benchmark/benchmark.h>

#include "colony/Founding.h"
#include "common/ScriptedPlayer.h"
#include "game/FirstWorld.h"
#include "rivals/Rivals.h"

namespace {

void BM_RunStoryEvents(benchmark::State& state) {
  kv::test::TestGame tg(21);
  kv::Game& g = tg.g;
  kv::InitGameState(g);
  kv::BuildFirstWorld(g);
  for (int k = 1; k < 50; ++k) {
    kv::GenerateColonyGround(g);
    const int i = g.ColonyUpper - 1;
    kv::InitColonyResources(g, i);
    kv::Colony& c = g.Colonies[static_cast<std::size_t>(i)];
    c.Name = "Colony " + std::to_string(k);
    c.Planet = std::string(kv::kLandingOrder[static_cast<std::size_t>(k % kv::kLandingOrder.size())]);
    c.Happiness = 80;
    for (int t = 0; t < 12; ++t) c.Tiles[static_cast<std::size_t>(t)] = static_cast<kv::Int16>(5 + t);
  }
  g.ui = nullptr;  // the rules alone: every message goes nowhere
  kv::StoryFlags& s = g.StoryState;
  g.NovaWarned = g.NovaEarlyWarned = g.NovaWarned50 = g.NovaWarned6 = g.SEAMLeaderThreat = kv::kTrue;
  g.ArraysWarned = g.VirusAnnounced = g.VirusReminded = kv::kTrue;
  g.StarDestroyerNotes.fill(kv::kTrue);
  s.VirusActive = kv::kTrue;
  for (auto _ : state) {
    g.TurnNumber = static_cast<kv::Int16>(g.TurnNumber >= 30000 ? 2 : g.TurnNumber + 1);
    s.NovaCountdown = 120;
    s.ArraysCountdown = 300;
    s.StarDestroyerCountdown = 350;
    s.VirusCountdown = 100;
    for (auto& c : g.Colonies) c.People = 1000;
    kv::RunStoryEvents(g);
    benchmark::DoNotOptimize(g.StoryState);
  }
}
BENCHMARK(BM_RunStoryEvents);

}  // namespace
