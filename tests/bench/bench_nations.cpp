// The rival nations' step of a turn in a grown game: 50 colonies of the
// player, 90 warships parked among them, grown rival nations, and every nation
// at war with the player, so that the lost-vessel search runs each turn.
#include <benchmark/benchmark.h>

#include "colony/Founding.h"
#include "common/ScriptedPlayer.h"
#include "fleet/Compaction.h"
#include "game/FirstWorld.h"
#include "rivals/Nations.h"
#include "rivals/Rivals.h"

namespace {

void Park(std::vector<kv::Warship>& arr, kv::Int16& upper, int n, const kv::Game& g) {
  arr.assign(static_cast<std::size_t>(n) + 1, kv::Warship{});
  upper = static_cast<kv::Int16>(n);
  for (int i = 0; i < n; ++i) {
    const kv::Colony& c = g.Colonies[static_cast<std::size_t>(i % g.ColonyUpper)];
    arr[static_cast<std::size_t>(i)].Exists = kv::kTrue;
    arr[static_cast<std::size_t>(i)].Colony = c.Name;
    arr[static_cast<std::size_t>(i)].Planet = c.Planet;
    arr[static_cast<std::size_t>(i)].Sector = c.Sector;
  }
}

void BM_RivalsTurn(benchmark::State& state) {
  kv::test::TestGame tg(11);
  kv::Game& g = tg.g;
  kv::InitGameState(g);
  kv::BuildFirstWorld(g);
  g.Colonies[0].Planet = "Salamis";
  g.Colonies[0].Sector = kv::SectorFlags::Only(0);
  for (int k = 1; k < 50; ++k) {
    kv::GenerateColonyGround(g);
    const int i = g.ColonyUpper - 1;
    kv::InitColonyResources(g, i);
    kv::Colony& c = g.Colonies[static_cast<std::size_t>(i)];
    c.Name = "Colony " + std::to_string(k);
    c.Planet = std::string(kv::kLandingOrder[static_cast<std::size_t>(k % kv::kLandingOrder.size())]);
    c.Sector = kv::SectorFlags::Only(k % kv::kSectorCount);
    for (int t = 0; t < 12; ++t) c.Tiles[static_cast<std::size_t>(t)] = static_cast<kv::Int16>(5 + t);
  }
  kv::Fleet& f = g.PlayerFleet;
  Park(f.Escorts, f.EscortUpper, 30, g);
  Park(f.StealthFighters, f.StealthFighterUpper, 30, g);
  Park(f.Dreadnoughts, f.DreadnoughtUpper, 30, g);
  g.ui = nullptr;  // the rules alone, without windows
  const kv::EnemyRaidHandler saved = kv::EnemyRaidStarter();
  kv::EnemyRaidStarter() = [](kv::Game&, kv::Int16, kv::Int16) {};

  // Let the nations grow for a while first.
  for (int t = 1; t <= 400; ++t) {
    g.TurnNumber = static_cast<kv::Int16>(t);
    kv::RivalsTurn(g);
    if (t % 100 == 0) kv::CompactArrays(g);
  }
  for (auto _ : state) {
    g.TurnNumber = static_cast<kv::Int16>(g.TurnNumber >= 30000 ? 1 : g.TurnNumber + 1);
    g.AASARelation = g.SEAMRelation = g.RebelRelation = "War Passive";
    for (auto* arr : {&f.Escorts, &f.StealthFighters, &f.Dreadnoughts})
      for (auto& w : *arr) w.Exists = w.Colony.empty() ? kv::kFalse : kv::kTrue;
    kv::RivalsTurn(g);
    if (g.TurnNumber % 100 == 0) kv::CompactArrays(g);  // as the one-turn button does
  }
  state.counters["rival colonies"] =
      static_cast<double>(g.AASAColonyUpper + g.SEAMColonyUpper + g.AlienColonyUpper);
  kv::EnemyRaidStarter() = saved;
}
BENCHMARK(BM_RivalsTurn);

}  // namespace
