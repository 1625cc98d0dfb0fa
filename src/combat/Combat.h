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

// What a bombardment did, as the advisor box reports it.
struct BombardmentResult {
  int killed = 0;                  // the casualties drawn (the colony may have had fewer)
  std::vector<Int16> lostBuildings;  // tile codes, in the order destroyed
};

// BombardColony(ColonyIndex, Strength): the enemy kills colonists and flattens
// buildings (never the control center), the colony screen switches to the
// colony, and the advisor reports the damage.
BombardmentResult BombardColony(Game& g, int colonyIndex, int strength);

// The name the bombardment report gives a building ("Energy Shield 2" once the
// improved shield is researched).
std::string LostBuildingName(const Game& g, Int16 code);

}  // namespace kv
