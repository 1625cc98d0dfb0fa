// The battle's ticks on a full battlefield: four enemy ships, sixteen torpedoes
// and drones, five enemy torpedoes, sixteen mines and the beams of a busy tick.
#include <benchmark/benchmark.h>

#include "combat/Battle.h"
#include "common/ScriptedPlayer.h"

namespace {

void FullBattlefield(kv::Game& g) {
  using namespace kv;
  g.SoundEffectsOn = kFalse;
  g.AttackerSide = Side::Aliens;
  g.DefenderSide = Side::Player;
  g.AlienTechLevel = 8;
  g.SelectedVessel = 0;
  g.CombatVessels[0] = CombatVessel{kTrue, kTrue, ShipType::Dreadnought, 0, 30000, 0, {100, 100, 100, 100},
                                    {100, 100, 100, 100}};
  g.DefaultLoadout.Bay = {0, 0, 0, 0, 0, 0, 0, 0, 3, 6, 5, 9, 8, 7, 2, 1};
  for (int i = 0; i < 4; ++i) g.EnemyRoster[i] = RosterShip{kTrue, kTrue, 7, 200};
  StartWave(g, 10);
  Battle& b = TheBattle(g);
  b.PlayerShip.MaxArmor = b.PlayerShip.CurArmor = 30000;
  for (auto& e : b.EnemyShips)
    if (e.Existant) e.iHitPoints = e.iMaxHitPoints = 30000;  // nobody dies while we measure
  for (int i = 0; i < kTorpedoSlots; ++i) {
    PhotonTorpedo& t = b.Torpedoes[i];
    t.CX = static_cast<Int16>(30 + 28 * i);
    t.CY = 40;
    t.TimeFlying = 100;
    t.PhotonType = static_cast<Int16>(1 + i % 3);
    t.iTargetShip = static_cast<Int16>(i % 4);
    t.CurIndex = static_cast<Int16>(i);
    SetTorpedoActive(g, i, true);
  }
  for (int i = 0; i < kEnemyTorpedoSlots; ++i) {
    EnemyTorpedo& t = b.EnemyTorpedoes[i];
    t.CX = static_cast<Int16>(420);
    t.CY = static_cast<Int16>(40 + 80 * i);
    t.TimeFlying = 7;
    t.CurIndex = static_cast<Int16>(i);
    SetEnemyTorpedoActive(g, i, true);
  }
  for (int i = 0; i < kMineSlots; ++i) {
    AMine& m = b.Mines[i];
    m.CX = static_cast<Int16>(20 + 30 * i);
    m.CY = static_cast<Int16>(kFieldH - 20);
    SetMineActive(g, i, -1);
  }
}

// One tick of the 90-ms timer: beams cleared, four ships steered, moved and
// firing, every torpedo moved and tested.
void BM_BattleTick(benchmark::State& state) {
  kv::test::TestGame tg;
  FullBattlefield(tg.g);
  const kv::Battle start = kv::TheBattle(tg.g);
  const auto roster = tg.g.EnemyRoster;
  int n = 0;
  for (auto _ : state) {
    if (++n == 50) {  // keep the field full: torpedoes that struck come back
      n = 0;
      kv::TheBattle(tg.g) = start;
      tg.g.EnemyRoster = roster;
    }
    kv::TickEnemyShips(tg.g);
    benchmark::DoNotOptimize(kv::TheBattle(tg.g).EnemyShips[0].CX);
  }
}
BENCHMARK(BM_BattleTick);

// One second of battle: eleven ship ticks, ten homing turns, the one-second
// work with its waypoints, and the player's ship at full speed.
void BM_BattleSecond(benchmark::State& state) {
  kv::test::TestGame tg;
  FullBattlefield(tg.g);
  kv::SetPlayerSpeed(tg.g, 10);
  const kv::Battle start = kv::TheBattle(tg.g);
  const auto roster = tg.g.EnemyRoster;
  for (auto _ : state) {
    kv::TheBattle(tg.g) = start;
    tg.g.EnemyRoster = roster;
    kv::RunBattleFor(tg.g, 1000);
    benchmark::DoNotOptimize(kv::TheBattle(tg.g).PlayerShip.CX);
  }
}
BENCHMARK(BM_BattleSecond);

}  // namespace
