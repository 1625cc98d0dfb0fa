// After the player's attack: destroy or spare the beaten enemy colony, then
// send the attacking vessel to one of the player's colonies ("frmColDestroyed").
#pragma once

#include <string>
#include <vector>

#include "state/Game.h"

namespace kv {

// The window's load: the turn waits (ModalWait) until the vessel is sent.
void DefeatedColonyLoad(Game& g);
// The colony list: every colony 0..ColonyUpper with a name, in index order.
std::vector<std::string> OwnColonyNames(const GameState& g);
// "&Destroy It": the colony leaves its nation, with what that means for the story.
void DestroyEnemyColony(Game& g);
// "&Spare It".
void SpareEnemyColony(Game& g);
// "&Launch": the attacking vessel sets off for the colony of that name (colony
// 0 when none has it).
void LaunchAttackingVessel(Game& g, const std::string& colonyName);
// The window's unload: the turn goes on.
void DefeatedColonyUnload(Game& g);

}  // namespace kv
