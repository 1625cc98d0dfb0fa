/*
 * Counts a colony's finished towers and lets them fire at the raiders, guns first and then
 * shields. Hits go to the first living raider in the roster, so damage gathers on one ship until
 * it falls. The rolls and roster changes are made here, while VolleyView shows and paces them.
 * EnemyRoster and AttackForce must be set before the volley starts.
 */
#include "combat/DefenceVolley.h"

#include <algorithm>

#include "player/Interaction.h"

namespace kv {

ColonyTowers CountColonyTowers(const GameState& g, int colonyIndex) {
  ColonyTowers t;
  if (colonyIndex < 0 || colonyIndex >= static_cast<int>(g.Colonies.size())) return t;
  const Colony& c = g.Colonies[static_cast<std::size_t>(colonyIndex)];
  const bool shields = g.Technologies.Researched(Tech::EnergyShield2Building);
  for (int i = 0; i < kTileCount; ++i) {
    if (c.Countdown[i] != 0) continue;
    if (c.Tiles[i] == Tile::GunTower) ++t.guns;
    if (shields && c.Tiles[i] == Tile::EnergyShield) ++t.shields;
  }
  return t;
}

namespace {

// The raiders searched: entries 0 to AttackForce (never past the roster).
int LastRaiderSlot(const GameState& g) {
  // Five raiders fill entries 0 to 4; entry 5 is searched too, but StartEnemyRaid has cleared it.
  return std::clamp<int>(g.AttackForce, 0, static_cast<int>(g.EnemyRoster.size()) - 1);
}

RosterShip* FirstLivingRaider(GameState& g) {
  for (int i = 0; i <= LastRaiderSlot(g); ++i) {
    RosterShip& r = g.EnemyRoster[static_cast<std::size_t>(i)];
    if (IsTrue(r.Present) && IsTrue(r.Alive)) return &r;
  }
  return nullptr;
}

void AllDestroyed(Game& g) {
  ShowMessage(g, 1, "You have destroyed all enemy ships with your colony defenses.", "picAdvisor");
}

}  // namespace

void RunColonyDefenceVolley(Game& g, VolleyView& view) {
  const ColonyTowers t = CountColonyTowers(g, g.TargetColony);
  const int guns = std::min(t.guns, 5);
  const int shields = std::min(t.shields, 5);

  for (int n = 0; n < 5 * guns; ++n) {
    // Five shots share a row: with two guns, shot 7 belongs to row 1.
    const int k = n / 5;
    view.ShowRow(false, k);
    PlaySoundEffect(g, "QLD.Wav");
    view.Pause();
    // Rolls of 0 to 2 out of 0 to 9 miss, so seven shots in ten hit.
    if (static_cast<int>(IntFloor(10 * g.rng.Rnd())) <= 2) {
      view.ShowResult(false, k, "Miss");
    } else {
      PlaySoundEffect(g, "QEX.Wav");
      view.ShowResult(false, k, "Hit");
      RosterShip* r = FirstLivingRaider(g);
      if (!r) return AllDestroyed(g);
      // A raider with 100 points falls to the third hit: 60, 20, then below 1.
      r->HitPoints = Sat16(r->HitPoints - 40);
      if (r->HitPoints < 1) {
        r->HitPoints = 0;
        view.ShowResult(false, k, "Ship Destroyed");
        r->Alive = kFalse;
      }
      if (!FirstLivingRaider(g)) return AllDestroyed(g);
    }
    view.Pause();
    view.HideResult(false, k);
  }

  for (int n = 0; n < 2 * shields; ++n) {
    const int k = n / 2;
    view.ShowRow(true, k);
    PlaySoundEffect(g, "QSH.Wav");
    view.Pause();
    if (static_cast<int>(IntFloor(5 * g.rng.Rnd())) <= 1) {
      view.ShowResult(true, k, "Miss");
    } else {
      PlaySoundEffect(g, "QEX.Wav");
      view.ShowResult(true, k, "Ship Deflected");
      RosterShip* r = FirstLivingRaider(g);
      if (!r) return AllDestroyed(g);
      // A deflection removes the raider whatever hit points it has left.
      r->HitPoints = 0;
      r->Alive = kFalse;
      if (!FirstLivingRaider(g)) return AllDestroyed(g);
    }
    view.Pause();
    view.HideResult(true, k);
  }

  if (!FirstLivingRaider(g)) AllDestroyed(g);
}

}  // namespace kv
