// Small scenes the battle tests share: the player's colony beside a SEAM
// colony, and warships docked for a raid or an attack.
#pragma once

#include <string>
#include <vector>

#include "state/Game.h"

namespace kv::test {

// Plymouth at Salamis, the player's first colony, beside SEAM's colony Samos.
void PlymouthBesideSamos(Game& g);
// A fleet array of two with one warship in it, at `colony` on `planet`.
void DockOne(std::vector<Warship>& ships, Int16& upper, const std::string& colony, const std::string& planet);

}  // namespace kv::test
