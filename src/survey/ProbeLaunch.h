// The Probe panel's three launches: a whole-body probe, a sector scan and a new
// colony, each of the panel's current probe to the body of its list and the
// sector of its map.
#pragma once

#include <string>

#include "state/Game.h"

namespace kv {

enum class ProbeMission { SpaceProbe, SurfaceProbe, NewColony };

// Launches PlayerFleet.Probes(probe) on `mission` to `body` (a name of the chart
// order) and, for the two sector missions, the sector(s) flagged in `sector`.
// Every refusal and every report is one plain advisor message. Returns true
// when the probe left.
bool LaunchProbe(Game& g, int probe, ProbeMission mission, const std::string& body, const SectorFlags& sector);

}  // namespace kv
