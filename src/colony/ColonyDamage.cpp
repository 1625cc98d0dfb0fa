/*
 * Carries out a strike on a colony once its toll is known. StrikeColony flattens buildings, lowers
 * the population, switches the colony screen and then writes the report text, in that order, so
 * the screen is redrawn from the damaged colony. The tiles hit are drawn from the game's own
 * random generator.
 */
#include "colony/ColonyDamage.h"

#include <algorithm>
#include <string>

#include "colony/ColonyMap.h"
#include "colony/ResourcePanel.h"
#include "player/Interaction.h"

namespace kv {

std::vector<Int16> FlattenBuildings(Game& g, Colony& c, int toDestroy) {
  int buildings = 0, destroyable = 0;
  for (int t = 0; t < kTileCount; ++t) {
    if (!IsBuildingTile(c.Tiles[t])) continue;
    ++buildings;
    if (c.Tiles[t] != Tile::ControlCenter) ++destroyable;
  }
  // With 5 buildings, one of them the control center, a request for 9 becomes 4. With no buildings
  // the limit is -1, which the clamp below raises to 0.
  if (toDestroy > buildings - 1) toDestroy = buildings - 1;
  // A colony without a control center, or with more than one: never more than
  // there is to flatten.
  toDestroy = std::clamp(toDestroy, 0, destroyable);
  std::vector<Int16> lost;
  while (static_cast<int>(lost.size()) < toDestroy) {
    const int t = g.rng.Below(kTileCount);
    const Int16 code = c.Tiles[t];
    if (!IsBuildingTile(code) || code == Tile::ControlCenter) continue;
    lost.push_back(code);
    // Cleared ground no longer passes the building test, so a tile cannot fall twice.
    c.Tiles[t] = Tile::Cleared;
  }
  return lost;
}

std::string LostBuildingName(const Game& g, Int16 code) {
  if (code == Tile::EnergyShield && g.Technologies.Researched(Tech::EnergyShield2Building)) return "Energy Shield 2";
  return std::string(BuildingName(code));
}

std::string LostBuildingsList(const Game& g, const std::vector<Int16>& codes) {
  std::string list;
  for (Int16 code : codes) list += LostBuildingName(g, code) + ", ";
  list = Trim(list);
  // Must come before the cut below, which drops the comma after the last name and would wrap
  // around on an empty text.
  if (list.empty()) return "None.";
  return list.substr(0, list.size() - 1) + ".";
}

void ShowColonyHit(Game& g, int colonyIndex) {
  const std::string name = g.Colonies[colonyIndex].Name;
  DrawColonyMap(g, colonyIndex);
  g.SelectedColonyName = name;
  RefreshScreen(g, ScreenPart::ColonyList);
  RefreshResourcePanel(g);
}

int FinishedBuildings(const Colony& c, Int16 code) {
  int n = 0;
  for (int t = 0; t < kTileCount; ++t)
    if (c.Tiles[t] == code && c.Countdown[t] == 0) ++n;
  return n;
}

// A toll of 50 with one finished Bank and the Blood Drive becomes 35, then 24, then 19, rounded
// down after each cut.
int ShelteredToll(int drawn, int finishedBanks, bool bloodDrive) {
  int killed = drawn;
  for (int i = 0; i <= finishedBanks; ++i) killed = static_cast<int>(IntFloor(killed * 0.7));
  if (bloodDrive) killed = static_cast<int>(IntFloor(killed * 0.8));
  return killed;
}

ColonyStrike StrikeColony(Game& g, int colonyIndex, int killed, int toDestroy) {
  ColonyStrike s;
  Colony& c = g.Colonies[colonyIndex];
  s.lostBuildings = FlattenBuildings(g, c, toDestroy);
  // No shelter is worked out here: killed is taken as the final toll.
  c.People = static_cast<Int16>(std::max(0, c.People - killed));
  s.killed = killed;
  s.name = c.Name;
  s.planet = c.Planet;
  ShowColonyHit(g, colonyIndex);
  s.toll = std::to_string(killed) + " people were killed and " + std::to_string(s.lostBuildings.size()) +
           " buildings were destoyed.  Buildings lost: " + LostBuildingsList(g, s.lostBuildings);
  return s;
}

}  // namespace kv
