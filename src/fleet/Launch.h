// The launches of the Vehicles window as rules: transports and carriers to the
// player's colonies (with cargo) or, for carriers, against an enemy colony;
// escorts, stealth fighters and dreadnoughts to any body and sector. Also the
// panel helpers the window builds on: idle vessels, destination lists, dock
// room and location texts.
#pragma once

#include <string>
#include <vector>

#include "state/Game.h"

namespace kv {

// A vessel is idle when it exists and is not under way.
template <class V>
bool IsIdle(const V& v) {
  return v.Exists == kTrue && v.Moving == kFalse;
}
template <class V>
int IdleCount(const std::vector<V>& arr, Int16 upper) {
  int n = 0;
  for (int i = 0; i <= upper && i < static_cast<int>(arr.size()); ++i) n += IsIdle(arr[static_cast<std::size_t>(i)]);
  return n;
}
// Index of the first idle vessel, or -1.
template <class V>
int FirstIdle(const std::vector<V>& arr, Int16 upper) {
  for (int i = 0; i <= upper && i < static_cast<int>(arr.size()); ++i)
    if (IsIdle(arr[static_cast<std::size_t>(i)])) return i;
  return -1;
}

// The cargo chosen on a panel, in icon order.
struct Cargo {
  Int16 Food = 0;
  Int16 Air = 0;
  Int16 Power = 0;
  Int16 Ore = 0;
  Int16 People = 0;
  friend bool operator==(const Cargo&, const Cargo&) = default;
};
inline constexpr Int16 kTransportCargoLimit = 20;  // of each resource
inline constexpr Int16 kCarrierCargoLimit = 60;

// The warship panels.
enum class WarshipClass { Escort, StealthFighter, Dreadnought };

enum class LaunchResult {
  Launched,
  Refused,         // the player was told why; nothing changed
  BadDestination,  // a destination that no list offers (a body or sector unknown)
};

// Free dock units of a colony: 20 per Space Port tile, less 1 per idle probe,
// 5 per idle transport, 4 per idle carrier and 10 per idle dreadnought based there.
int FreeDockSpace(const GameState& g, int colonyIndex);

// True while the virus holds Delos.
bool DelosQuarantined(const GameState& g);

// A carrier destination that names an enemy colony ("SEAM: ", "AASA: ",
// "Aliens: " and a name, or "Rebels"). The exact name of one of the player's
// own colonies is never an enemy target, whatever its first letters.
bool IsEnemyTarget(const GameState& g, const std::string& destination);

// The destination lists of the Transport and Carrier panels: the player's
// colonies in order (up to the first empty name) without the shown vessel's
// base, then "None"; the carrier list then adds the enemy colonies the probes
// have found. With no idle vessel the lists hold "None" alone.
std::vector<std::string> TransportDestinations(const GameState& g, const std::string& baseColony, bool anyIdle);
std::vector<std::string> CarrierDestinations(const GameState& g, const std::string& baseColony, bool anyIdle);
// Probes of Ares it takes before the alien colonies are offered to carriers.
inline constexpr Int16 kAlienTargetProbes = 2;

// The location of a warship: its body and the short code of its sector,
// "Salamis (Central)"; "(None)" when it has no sector.
std::string WarshipLocation(const Warship& w);

// Launches PlayerFleet.Transports(vessel) to the colony named `destination`
// with `load`. vessel -1 means no transport is idle. Each amount is held to
// 0..20 and to what the base colony has, so no stock goes below 0.
LaunchResult LaunchTransport(Game& g, int vessel, const std::string& destination, const Cargo& load);
// Launches PlayerFleet.Carriers(vessel) to an own colony (with cargo, 0..60 of
// each) or against an enemy colony (without).
LaunchResult LaunchCarrier(Game& g, int vessel, const std::string& destination, const Cargo& load);
// Launches a warship of the class to body `body`, sector `sector` (one flag set).
LaunchResult LaunchWarship(Game& g, WarshipClass kind, int vessel, const std::string& body,
                           const SectorFlags& sector);

}  // namespace kv
