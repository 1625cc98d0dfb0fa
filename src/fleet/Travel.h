// Travel between the bodies: the distance table in million miles, the speed of
// the best propulsion researched, the distance a launch stores and the turns a
// distance takes.
#pragma once

#include <optional>
#include <string_view>

#include "state/GameState.h"

namespace kv {

// Distance of a body from the star in million miles; nothing for a name that is
// no body of the system.
std::optional<int> BodyRadius(std::string_view body);

// The travel distance from a solid body to any other body, from the one table
// every launch uses. Outside the table (a start that is the star or a gas
// giant) it is the difference of the radii, a moon and its planet 1 apart; an
// unknown body counts as standing at the star, so the distance is always defined.
Int16 TravelDistance(std::string_view from, std::string_view to);

// Million miles per turn of the best propulsion researched: 1, 2, 4, 6, 14 or 25.
Int16 PropulsionSpeed(const GameState& g);

// The launches that set a travelling vessel's distance.
enum class LaunchKind {
  SpaceProbe,            // mission "PP"
  SurfaceProbe,          // mission "PS"
  NewColony,             // mission "CO"
  Transport,
  CarrierToOwnColony,
  CarrierToEnemyColony,
  Escort,
  StealthFighter,
  Dreadnought,
  Relaunch,              // a warship sent on from a defeated enemy colony
};

// The Dest.DistanceLeft a launch of `kind` from body `from` to body `to` stores:
// the table distance plus the kind's allowance, a fixed value on the same body,
// and 15 turns of travel plus 1 against an enemy colony whatever the bodies.
Int16 LaunchAllowance(const GameState& g, LaunchKind kind, std::string_view from, std::string_view to);

// The turns shown to the player: Int(distance / speed).
Int16 TravelTurns(const GameState& g, Int16 distance);
// The same quotient as a real number.
double TravelTime(const GameState& g, double distance);

// The turns a vessel launched with `distance` really takes at a constant speed:
// it arrives in the turn its distance left is 1 or less.
int TurnsToArrive(Int16 distance, Int16 speed);

}  // namespace kv
