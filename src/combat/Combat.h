// Space combat and conquest: the player's attack set-up and the bombardment of
// an undefended colony.
#pragma once

#include <string>
#include <vector>

#include "state/Game.h"

namespace kv {

// The attack of an arriving warship, by the battle hand-off values
// (AttackerSide 5, DefenderSide, AttackForce, TargetColony, AttackingVessel):
// opens the attack lobby "frmYouAttack" and returns at once; the caller waits
// with WaitWhileBusy.
void StartPlayerAttack(Game& g);

// A raid of `side` (1 AASA, 2 SEAM, 3 URF, 4 aliens) on colony TargetColony
// with AttackForce raiders (the caller sets AttackerSide, DefenderSide 5,
// AttackForce and TargetColony first; colonyIndex repeats TargetColony and is
// not used). The colony's towers fire first ("Form20"); then the undefended
// colony is bombarded, or the defence lobby "Form21" opens and the call returns
// with ModalWait set: the caller waits with WaitWhileBusy.
void StartEnemyRaid(Game& g, Int16 side, int colonyIndex);

// The colony screen given back by a rule (enabled, its auto-turn timer on when
// automatic turns are on, in front): the colony screen opened with
// WindowMode::Release.

// What a bombardment did, as the advisor box reports it.
struct BombardmentResult {
  int killed = 0;                  // the casualties drawn (the colony may have had fewer)
  std::vector<Int16> lostBuildings;  // tile codes, in the order destroyed
};

// BombardColony(ColonyIndex, Strength): the enemy kills colonists and flattens
// buildings (never the control center), the colony screen switches to the
// colony, and the advisor reports the damage.
BombardmentResult BombardColony(Game& g, int colonyIndex, int strength);
// The colony screen's double click on its planet label: the first colony is
// bombarded with strength 3, whatever colony is shown.
BombardmentResult BombardFromPlanetLabel(Game& g);


}  // namespace kv
