// The launches of the Vehicles window as rules: transports and carriers to the
// player's colonies (with cargo) or, for carriers, against an enemy colony;
// escorts, stealth fighters and dreadnoughts to any body and sector. Also the
// panel helpers the window builds on: idle vessels, destination lists, dock
// room and location texts.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "state/Game.h"

namespace kv {

// A vessel is idle when it exists and is not under way.
template <class V>
bool IsIdle(const V& v) {
  return IsTrue(v.Exists) && !IsTrue(v.Moving);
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

// The cargo loading step of one icon (a press, or a move with the button held):
// a left press adds a unit while the limit and the base colony's stock of that
// resource allow, a right press takes one off.
enum class CargoResource { Food, Air, Power, Ore, People };
enum class CargoStepResult {
  Hint,     // no destination chosen yet: the hint is shown, nothing changes
  Stopped,  // at 0 (right) or at the limit (left): nothing changes, the icon is not held
  Done,     // the step ran (the amount may be unchanged when the stock is short)
};
CargoStepResult CargoStep(const GameState& g, Cargo& load, CargoResource resource, int button, Int16 limit,
                          const std::string& baseColony, bool destinationChosen);
Int16& CargoAmount(Cargo& load, CargoResource resource);
Int16 CargoTotal(const Cargo& load);

// Stepping a panel through the idle vessels of its kind with its arrows:
// `position` is the 1-based rank shown, `current` the index of the shown vessel.
// Each returns the index of the vessel the search met (-1 when none; the panel
// then shows "(None)"), or -2 when the arrow does nothing at this position.
template <class V>
int StepForward(const std::vector<V>& arr, Int16 upper, Int16& position, Int16& current) {
  const int n = IdleCount(arr, upper);
  if (position == n) return -2;
  position = static_cast<Int16>(position + 1);
  for (int i = current + 1; i <= upper && i < static_cast<int>(arr.size()); ++i) {
    if (i >= 0 && IsIdle(arr[static_cast<std::size_t>(i)])) {
      current = static_cast<Int16>(i);
      return i;
    }
  }
  return -1;
}
template <class V>
int StepBack(const std::vector<V>& arr, Int16& position, Int16& current) {
  if (position <= 1) return -2;
  position = static_cast<Int16>(position - 1);
  for (int i = std::min<int>(current - 1, static_cast<int>(arr.size()) - 1); i >= 0; --i) {
    if (IsIdle(arr[static_cast<std::size_t>(i)])) {
      current = static_cast<Int16>(i);
      return i;
    }
  }
  return -1;
}

// The tabs of the Vehicles window, one per vessel kind.
enum VehicleTab : int { kTabProbe = 0, kTabTransport = 1, kTabCarrier = 2, kTabEscort = 3, kTabFighter = 4, kTabDreadnought = 5 };
inline constexpr int kVehicleTabCount = 6;
// The topic whose research shows a tab (Carrier, Escort, Stealth Fighter,
// Dreadnought); -1 for the Probe and Transport tabs, which are always shown.
int VehicleTabTopic(VehicleTab tab);
// Whether the window shows the tab: only a shown tab's panel can launch.
bool VehicleTabShown(const TechState& t, VehicleTab tab);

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
// The bodies of the Probe panel's list (the star and the eleven bodies, chart
// order) and of the three warship panels' lists (the nine solid bodies).
std::vector<std::string> ProbeDestinations();
std::vector<std::string> WarshipDestinations();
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
