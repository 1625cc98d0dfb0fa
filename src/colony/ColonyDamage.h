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

// A colony's finished buildings of that tile code (construction countdown 0).
int FinishedBuildings(const Colony& c, Int16 code);
// The people a strike kills of the `drawn` toll: cut to 70 % (whole part) once
// and once more per finished Bank, then by a fifth under the Blood Drive.
int ShelteredToll(int drawn, int finishedBanks, bool bloodDrive);

// What a bombardment or a disaster did to a colony, for its report.
struct ColonyStrike {
  int killed = 0;
  std::vector<Int16> lostBuildings;  // tile codes, in the order they fell
  std::string name, planet;          // of the colony hit
  // "14 people were killed and 3 buildings were destoyed.  Buildings lost: ..."
  std::string toll;
};
// The tail a bombardment and a disaster share: `toDestroy` buildings flattened,
// `killed` people gone (never below none left), the colony screen switched to
// the colony, and the toll as the reports write it. The caller reports it.
ColonyStrike StrikeColony(Game& g, int colonyIndex, int killed, int toDestroy);

}  // namespace kv
