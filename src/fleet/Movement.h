// The vessels' turn step: movement, arrivals, deliveries and the hand-off of
// arriving warships and carriers to battle.
#pragma once

#include <string>

#include "state/Game.h"

namespace kv {

void MoveVessels(Game& g);

// Whom a warship (ShipType 1 Escort, 2 Stealth Fighter, 4 Dreadnought; `index`
// in its array) arriving at `planet`, `sector` ("North West") would attack: the
// defender's side and its colony index, side 0 for nobody.
struct ArrivalAttack {
  Int16 defender = 0;
  int targetColony = 0;
};
ArrivalAttack AttackOnArrival(const Game& g, Int16 shipType, int index, const std::string& planet,
                              const std::string& sector);
// That warship ends its voyage at its Dest this turn, as the vessels' step ends
// it: the arrival line, the attack on whoever lives there, its base.
void WarshipArrives(Game& g, Int16 shipType, int index);

}  // namespace kv
