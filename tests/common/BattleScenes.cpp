/*
 * Writes the shared battle scenes straight into the game's state: the enemy colonies and the
 * warships each get two entries, the first in use and the last blank.
 */
#include "common/BattleScenes.h"

namespace kv::test {

void PlymouthBesideSamos(Game& g) {
  Colony& c = g.Colonies[0];
  c.Name = "Plymouth";
  c.Planet = "Salamis";
  g.SEAMColonies.assign(2, RivalColony{});
  g.SEAMColonyUpper = 1;
  g.SEAMColonies[0] = RivalColony{"Samos", "Central", kTrue, "Cork", 3, 10, 12, 10, 5};
}

void DockOne(std::vector<Warship>& ships, Int16& upper, const std::string& colony, const std::string& planet) {
  ships.assign(2, Warship{});
  upper = 1;
  ships[0] = Warship{kTrue, colony, planet, {}, 0, {}, ""};
}

}  // namespace kv::test
