// What a bombardment and a natural disaster do alike to a colony: random
// buildings flattened to cleared ground, the list of what was lost, and the
// colony screen switched to the colony hit.
#pragma once

#include <string>
#include <vector>

#include "state/Game.h"

namespace kv {

// Flattens up to `toDestroy` random buildings (never the control center, and
// at least one building is left standing); returns their tile codes in the
// order they fell. Never more than there is to flatten, so the search ends.
std::vector<Int16> FlattenBuildings(Game& g, Colony& c, int toDestroy);
// A building's name as the reports give it ("Energy Shield 2" once that is
// researched).
std::string LostBuildingName(const Game& g, Int16 code);
// "Mine, Habitat." or "None.".
std::string LostBuildingsList(const Game& g, const std::vector<Int16>& codes);
// The colony screen shows the colony hit: its map, its name selected, the list
// and the resource panel.
void ShowColonyHit(Game& g, int colonyIndex);

}  // namespace kv
