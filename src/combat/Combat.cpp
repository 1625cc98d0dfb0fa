#include "combat/Combat.h"

#include <algorithm>

#include "colony/ColonyMap.h"
#include "colony/ResourcePanel.h"
#include "shell/Interaction.h"

namespace kv {

void StartPlayerAttack(Game& g) {
  if (g.AttackerSide != Side::Player) return;
  OpenWindow(g, "frmYouAttack");
}

std::string LostBuildingName(const Game& g, Int16 code) {
  if (code == Tile::EnergyShield && g.Technologies.Researched(Tech::EnergyShield2Building)) return "Energy Shield 2";
  return std::string(BuildingName(code));
}

BombardmentResult BombardColony(Game& g, int colonyIndex, int strength) {
  BombardmentResult res;
  if (colonyIndex < 0 || colonyIndex >= static_cast<int>(g.Colonies.size())) return res;
  if (strength < 0) strength = 0;

  int killed = static_cast<int>(IntFloor(5 * g.rng.Rnd())) + 15;
  int toDestroy = static_cast<int>(IntFloor(strength * g.rng.Rnd())) + 2;

  {
    const Colony& c = g.Colonies[colonyIndex];
    int banks = 0;
    for (int t = 0; t < kTileCount; ++t)
      if (c.Tiles[t] == Tile::Bank && c.Countdown[t] == 0) ++banks;
    for (int i = 0; i <= banks; ++i) killed = static_cast<int>(killed * 0.7);
    if (g.BloodDrive != 0) killed = static_cast<int>(killed * 0.8);

    int buildings = 0, destroyable = 0;
    for (int t = 0; t < kTileCount; ++t) {
      if (!IsBuildingTile(c.Tiles[t])) continue;
      ++buildings;
      if (c.Tiles[t] != Tile::ControlCenter) ++destroyable;
    }
    if (toDestroy > buildings - 1) toDestroy = buildings - 1;
    // A colony without a control center, or with more than one: the search
    // below must end, and nothing is destroyed twice.
    toDestroy = std::clamp(toDestroy, 0, destroyable);
  }

  Colony& c = g.Colonies[colonyIndex];
  while (static_cast<int>(res.lostBuildings.size()) < toDestroy) {
    const int t = g.rng.Below(kTileCount);
    const Int16 code = c.Tiles[t];
    if (!IsBuildingTile(code) || code == Tile::ControlCenter) continue;
    res.lostBuildings.push_back(code);
    c.Tiles[t] = Tile::Cleared;
  }
  c.People = static_cast<Int16>(std::max(0, c.People - killed));
  res.killed = killed;

  const std::string name = c.Name;
  const std::string planet = c.Planet;
  DrawColonyMap(g, colonyIndex);
  g.SelectedColonyName = name;
  RefreshScreen(g, ScreenPart::ColonyList);
  RefreshResourcePanel(g);

  std::string list;
  for (Int16 code : res.lostBuildings) list += LostBuildingName(g, code) + ", ";
  list = Trim(list);
  if (list.empty()) list = "None.";
  else list = list.substr(0, list.size() - 1) + ".";
  ShowMessage(g, 1,
              "The enemy has attacked our undefended colony, " + name + " at " + planet + ".  " +
                  std::to_string(killed) + " people were killed and " + std::to_string(res.lostBuildings.size()) +
                  " buildings were destoyed.  Buildings lost: " + list,
              "picAdvisor");
  return res;
}

}  // namespace kv
