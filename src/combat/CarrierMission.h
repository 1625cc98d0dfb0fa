// A carrier at an enemy colony: the resource raid, the capture or the retreat
// the player picks in the carrier window, and the word it leaves for the
// vessels' turn step in TempVariant2.
#pragma once

#include <string>

#include "state/Game.h"

namespace kv {

enum class CarrierChoice { ResourceRaid, CaptureColony, Retreat };

// The carrier's strength, 0 to 25: the weapon codes 1..8 of the Carrier's two
// default bays plus the rank of the best energy shield researched.
Int16 CarrierStrength(const GameState& g);

// The text the window shows for carrier `carrier` on arrival.
std::string CarrierMissionText(const GameState& g, int carrier);

// The mission of carrier `carrierIndex` of PlayerFleet.Carriers: the raid, the
// capture or the retreat. Returns the result word ("SEAM RAID SUCCESS", ...,
// "RETREAT"), or nothing after a successful capture, which founds a colony of
// the player.
std::string RunCarrierMission(Game& g, int carrierIndex, CarrierChoice choice);
// "&Do it" of the carrier window: the mission of carrier TempVariant, its
// result word left in TempVariant2 for the vessels' turn step.
void CarrierDoIt(Game& g, CarrierChoice choice);

}  // namespace kv
