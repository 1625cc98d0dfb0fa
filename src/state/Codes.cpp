/*
 * Turns names used by the game into table indexes and answers yes-or-no questions about bodies,
 * marker words and relations. The index lookups share one template, IndexIn, which scans a table
 * and returns the position or nothing, so the order of each table is part of its meaning. The
 * technology tables are defined here, and the random engine gets its clock seed here too.
 */
#include "state/Codes.h"

#include <algorithm>
#include <chrono>

#include "state/Game.h"
#include "state/Random.h"

namespace kv {

std::string Trim(const std::string& s) {
  // Strips blanks only, so tabs and line ends stay; a string of nothing but blanks comes back
  // empty.
  const auto b = s.find_first_not_of(' ');
  if (b == std::string::npos) return {};
  const auto e = s.find_last_not_of(' ');
  return s.substr(b, e - b + 1);
}

namespace {
// The comparison is exact, including upper and lower case, and the first match wins.
template <std::size_t N>
std::optional<int> IndexIn(const std::array<std::string_view, N>& table, std::string_view name) {
  for (std::size_t i = 0; i < N; ++i)
    if (table[i] == name) return static_cast<int>(i);
  return std::nullopt;
}
}  // namespace

std::optional<int> SectorIndexByName(std::string_view name) { return IndexIn(kSectorNames, name); }
std::optional<int> SectorIndexByCode(std::string_view code) { return IndexIn(kSectorCodes, code); }
std::optional<int> ChartIndex(std::string_view body) { return IndexIn(kChartOrder, body); }
std::optional<int> LandingIndex(std::string_view body) { return IndexIn(kLandingOrder, body); }
// The orders differ, so an index fits only its own table: "Delos" is 2 in kChartOrder but 3 in
// kProbeCountOrder.
std::optional<int> ProbeCountIndex(std::string_view body) { return IndexIn(kProbeCountOrder, body); }
std::optional<int> SectorScanIndex(std::string_view body) { return IndexIn(kSectorScanOrder, body); }
std::optional<int> OccupancyIndex(std::string_view body) { return IndexIn(kOccupancyOrder, body); }
bool IsGasGiant(std::string_view body) { return body == "Theseus" || body == "Pylos"; }
bool IsStar(std::string_view body) { return body == "Kalvoris"; }

std::string_view BuildingName(Int16 code) {
  static constexpr std::array<std::string_view, 21> names = {
      "Habitat",       "Plantation",          "Air Generator", "Solar Power Plant", "Nuclear Power Plant",
      "Antimatter Power Plant", "Mine",        "Laboratory",    "Research Center",   "Factory",
      "University",    "Recreation Facility", "Space Port",    "Storage Bay",       "Medical Center",
      "Energy Shield", "Gun Tower",           "Commerce Center", "Buisness",        "Bank",
      "Control Center"};
  // Codes start at 5, the table at 0: code 20 gives names[15], "Energy Shield". The range check
  // keeps ground codes 1 to 4 and 50 from indexing outside the table.
  if (code < 5 || code > 25) return {};
  return names[static_cast<std::size_t>(code - 5)];
}

std::optional<VesselKind> VesselKindByName(std::string_view product) {
  // The cast holds only while kVesselKindNames lists the names in the order of the VesselKind
  // values.
  if (auto i = IndexIn(kVesselKindNames, product)) return static_cast<VesselKind>(*i);
  return std::nullopt;
}

// Positions must match the constants in namespace Tech, for example "Fuel Cell 2" at 30. An entry
// inserted in the middle would shift the index of every later one.
const std::array<std::string_view, kTechCount> kTechNames = {
    "Escort", "Carrier", "Stealth Fighter", "Dreadnought", "Laser Cannon 1", "Laser Cannon 2",
    "Laser Cannon 3", "Ion Cannon 1", "Ion Cannon 2", "Photon Torpedo 1", "Photon Torpedo 2",
    "Nuclear Drone", "Antimatter Mine", "Chemical Propulsions 2", "Ion Propulsions 1",
    "Ion Propulsions 2", "Photon Propulsions 1", "Photon Propulsions 2", "Titanium Armor",
    "Carbon-Carbon Fiber Armor", "Advanced Composite Armor", "Energy Shield 1", "Energy Shield 2",
    "Energy Shield 3", "Energy Shield 4", "Energy Shield 5", "Phased Energy Shield 1",
    "Phased Energy Shield 2", "Phased Energy Shield 3", "Phased Energy Shield 4", "Fuel Cell 2",
    "Plasma Generator 1", "Plasma Generator 2", "Fusion Reactor 1", "Fusion Reactor 2",
    "Nuclear Power Plant", "Antimatter Power Plant", "Research Center", "Recreation Facility",
    "University", "Medical Center", "Energy Shield (Building)", "Energy Shield 2 (Building)",
    "Gun Tower", "Commerce Center", "Buisness", "Bank", "Subsystem 2", "Subsystem 3",
    "Tetracarbonite", "Space Exploration", "Heavy Transports", "Mass Destruction",
    "Stealth Technology", "Vessel Technology", "Jet Propulsion", "Antimatter", "Alien Technology",
    "Alien History", "Commercialization", "Terraformation", "Stealth Probe", "Virus Cure"};

// None of these names occurs in kTechNames, so TechIndexByName returns nothing for them.
const std::array<std::string_view, 16> kStartingTechs = {
    "Fuel Cell 1", "Chemical Propulsions 1", "Steel Plating", "Probe", "Transport", "Control Center",
    "Air Generator", "Space Port", "Plantation", "Laboratory", "Habitat", "Mine",
    "Solar Power Plant", "Factory", "Storage Bay", "Subsystem 1"};

std::optional<int> TechIndexByName(std::string_view topic) { return IndexIn(kTechNames, topic); }

bool IsMarkerWord(std::string_view s) {
  return s == Marker::None || s == Marker::Nothing || s == Marker::ForceQuit || s == Marker::SeamEvent ||
         s == Marker::EmptySlot || s == Marker::EmptyEntry;
}

bool IsHostileRelation(std::string_view w) {
  // A word outside the Relation list counts as not hostile, just like the three peace words.
  return w == Relation::WarAgressive || w == Relation::WarPassive || w == Relation::NeverMet;
}

void Random::ReseedFromClock() {
  // While fixed_ is set the engine keeps its current sequence, and the call changes nothing.
  if (fixed_) return;
  engine_.seed(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
               static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
}

}  // namespace kv
