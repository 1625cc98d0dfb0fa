// One whole turn of a grown game: 50 colonies and 200 vessels.
#include <benchmark/benchmark.h>

#include "colony/Founding.h"
#include "common/ScriptedPlayer.h"
#include "game/FirstWorld.h"
#include "game/Turn.h"
#include "player/Interaction.h"

namespace {

// Replaces a fleet array with n vessels dealt out to the colonies in turn: vessel i goes to colony
// i % ColonyUpper. The array gets one blank entry past the last vessel, and upper holds n without
// it. The colonies must exist first, since the modulo divides by their number and the vessels copy
// their names and places.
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
    if (i % 4 == 0) {  // a quarter of them under way, far from their goal
      // The goal is the colony after the starting one: with 50 colonies, vessel 4 flies from
      // colony 4 to colony 5.
      const kv::Colony& to = g.Colonies[static_cast<std::size_t>((i + 1) % g.ColonyUpper)];
      arr[i].Moving = kv::kTrue;
      // Overwrites the colony set above, as a vessel under way is docked nowhere; its Planet and
      // Sector stay those of the start.
      arr[i].Colony = "None";
      arr[i].Dest.Colony = to.Name;
      arr[i].Dest.Planet = to.Planet;
      arr[i].Dest.Sector = to.Sector;
      arr[i].Dest.DistanceLeft = 30000;
    }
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
    // Twelve different tile codes, 5 to 16, one of each per colony.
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
    // Keep the colonies supplied and the calendar before unrest, so that every
    // turn is a full ordinary one.
    if (g.TurnNumber > 140) g.TurnNumber = 0;
    // Stocks, people and morale are reset inside the timing, so this short loop counts towards the
    // measured turn.
    for (int i = 0; i < g.ColonyUpper; ++i) {
      kv::Colony& c = g.Colonies[static_cast<std::size_t>(i)];
      c.Ore = c.Power = c.Food = c.Air = 5000;
      c.People = 120;
      c.Happiness = 80;
    }
    try {
      benchmark::DoNotOptimize(kv::RunTurn(g, kv::TurnForm::Timer));
    } catch (const kv::GameEnded&) {
      // A finished game arrives as an exception; catching it marks the benchmark as failed instead
      // of ending the whole program, and the break leaves the timing loop.
      state.SkipWithError("the game ended");
      break;
    }
  }
}
BENCHMARK(BM_Turn);

}  // namespace
