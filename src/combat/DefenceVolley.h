// The colony's own defences fire at the raiders before the battle: five laser
// shots per finished Gun Tower, two deflection tries per finished Energy Shield
// (once Energy Shield 2 (Building) is researched), at most five towers of each.
#pragma once

#include <string>

#include "state/Game.h"

namespace kv {

struct ColonyTowers {
  int guns = 0;     // finished Gun Towers (all, uncapped)
  int shields = 0;  // finished Energy Shields, 0 before Energy Shield 2 (Building)
};
ColonyTowers CountColonyTowers(const GameState& g, int colonyIndex);

// What the window shows while the volley runs: rows 0..4 of the gun half and
// of the shield half.
class VolleyView {
 public:
  virtual ~VolleyView() = default;
  // "Your lasers fire . . ." / "Your shields are activated . . ." of a row.
  virtual void ShowRow(bool shield, int row) = 0;
  // The row's result: "Miss", "Hit", "Ship Destroyed", "Ship Deflected".
  virtual void ShowResult(bool shield, int row, const std::string& text) = 0;
  virtual void HideResult(bool shield, int row) = 0;
  // A pause of one second that keeps serving window events.
  virtual void Pause() = 0;
};

// The whole volley on colony TargetColony against EnemyRoster 0..AttackForce:
// hits lower HitPoints and clear Alive. Ends with the advisor message once no
// raider is left alive.
void RunColonyDefenceVolley(Game& g, VolleyView& view);

}  // namespace kv
