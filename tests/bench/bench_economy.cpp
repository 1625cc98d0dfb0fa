// The colony steps of one turn for 50 colonies at the five-turn step: defeat
// test, morale and money, every colony's economy, construction and factories.
#include <benchmark/benchmark.h>

#include "colony/Economy.h"
#include "common/EconomyFixture.h"
#include "common/ScriptedPlayer.h"

namespace {

void FiftyColonies(kv::Game& g) {
  using namespace kv;
  InitGameState(g);
  test::ClearGround(g.Colonies[0]);
  for (int i = 1; i < 50; ++i) test::AddColony(g, "Colony" + std::to_string(i), "Crete", i % 7);
  for (int i = 0; i < 50; ++i) {
    Colony& c = g.Colonies[i];
    test::PlaceBuildings(c, Tile::ControlCenter, 1);
    test::PlaceBuildings(c, Tile::Habitat, 4);
    test::PlaceBuildings(c, Tile::Plantation, 3);
    test::PlaceBuildings(c, Tile::AirGenerator, 3);
    test::PlaceBuildings(c, Tile::SolarPowerPlant, 3);
    test::PlaceBuildings(c, Tile::NuclearPowerPlant, 1);
    test::PlaceBuildings(c, Tile::Mine, 3);
    test::PlaceBuildings(c, Tile::StorageBay, 1);
    test::PlaceBuildings(c, Tile::SpacePort, 1);
    test::PlaceBuildings(c, Tile::RecreationFacility, 1);
    test::PlaceBuildings(c, Tile::Buisness, 2);
    test::PlaceBuildings(c, Tile::Bank, 1);
    test::PlaceBuildings(c, Tile::Factory, 1, 0, "Luxury");
    test::PlaceBuildings(c, Tile::Factory, 1, 0, "Transport");
    test::PlaceBuildings(c, Tile::Factory, 1, 0, "Escort");
    test::PlaceBuildings(c, Tile::Laboratory, 2, 3);  // under construction
    c.People = 300;
    c.Ore = c.Power = c.Food = c.Air = 300;
    c.ReproductionAllowed = i % 2 == 0 ? kTrue : kFalse;
    test::DockVessel(g, "Probe", c);
  }
  g.MonetaryGovernment = kTrue;
  g.IncomeTax = kTrue;
  g.AntiCrimeCampaign = kTrue;
  g.Money = 5000;
  g.TurnNumber = 199;       // unrest runs
  g.FiveTurnCounter = 4;    // this turn is the five-turn step
  g.ProductionCycle = 49;   // and the factories' cycle reaches 50
}

void BM_ColonyEconomy(benchmark::State& state) {
  kv::test::TestGame tg;
  kv::Game& g = tg.g;
  FiftyColonies(g);
  g.ui = nullptr;  // messages are only stored
  const kv::GameState start = g.State();
  for (auto _ : state) {
    kv::test::RunColonyTurn(g);
    benchmark::DoNotOptimize(g.Colonies.data());
    state.PauseTiming();
    g.State() = start;
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ColonyEconomy)->Unit(benchmark::kMicrosecond);

}  // namespace
