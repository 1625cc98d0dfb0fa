// The hand-off of an arriving warship to the battle set-up: the battle side
// installs its StartPlayerAttack here, so the vessels' rules build and run
// before (and without) the battle screens.
#pragma once

#include <functional>

#include "state/Game.h"

namespace kv {

// Starts the player's attack from the battle hand-off values (AttackerSide,
// DefenderSide, AttackForce, TargetColony, AttackingVessel). It returns at once
// with the attack lobby open (ModalWait -1); the caller then waits.
using AttackStarter = std::function<void(Game&)>;
AttackStarter& PlayerAttackStarter();

// Calls the installed starter; without one no battle is fought.
void HandOffPlayerAttack(Game& g);

}  // namespace kv
