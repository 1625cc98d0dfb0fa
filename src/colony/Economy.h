// The colonies' rules of every turn: offline test, morale and money, the
// five-turn economy step, construction and factory output.
#pragma once

#include "state/Game.h"

namespace kv {

void CheckAllOffline(Game& g);
void UpdateMoraleAndCommerce(Game& g);
void UpdateColonyEconomy(Game& g, int colonyIndex);
void AdvanceProduction(Game& g);

}  // namespace kv
