// Colony fixtures for the tests, the benchmarks and kv_play: bare ground,
// buildings placed by code, docked vessels, and the colony steps of a turn.
#pragma once

#include <string>

#include "state/Game.h"

namespace kv::test {

// Every tile bare ground (code 1), nothing under construction, no projects.
void ClearGround(Colony& c);
// Appends a colony of bare ground named `name` (before the blank last entry);
// returns its index.
int AddColony(Game& g, const std::string& name, const std::string& planet = "Salamis",
              int sectorIndex = 4 /* Central */);
// Puts `count` buildings of `code` on the first bare tiles of the colony, each
// with the construction countdown and factory project given. Returns how many
// found room.
int PlaceBuildings(Colony& c, Int16 code, int count, Int16 countdown = 0, const std::string& product = "");
// An idle vessel of `kind` ("Probe", "Transport", ... as the factories name
// them) docked at the colony. Returns its index in its array.
int DockVessel(Game& g, const std::string& kind, const Colony& c);
// The vessels of `kind` in service and docked at the colony.
int CountDocked(const Game& g, const std::string& kind, const std::string& colony);
// The colony steps of one turn in the turn's order: turn and five-turn
// counters, defeat test, morale and money, every colony's economy (the blank
// last entry included), the five-turn reset, construction and factories.
void RunColonyTurn(Game& g);

}  // namespace kv::test
