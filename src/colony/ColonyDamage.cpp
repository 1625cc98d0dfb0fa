#include "colony/ColonyDamage.h"

#include <algorithm>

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

}  // namespace kv
