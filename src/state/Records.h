// The records of the game state, each record's fields in the game's own order
// for it. Which file and which record of a saved game a field goes into is the
// saved layout's business (state/SavedLayout.h), and that order is not this
// one: a slot keeps a vessel's two flags together in one file and each of its
// texts in a file of its own. Only what a slot stores as one block
// (SectorFlags, StoryFlags, ScanCounts, Loadout, TechState) keeps this order in
// the file.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "state/Codes.h"
#include "state/Types.h"

namespace kv {

// One sector of a body: seven flags in sector order, -1 on the sector meant.
struct SectorFlags {
  Bool16 NorthWest = 0;
  Bool16 SouthWest = 0;
  Bool16 NorthEast = 0;
  Bool16 SouthEast = 0;
  Bool16 Central = 0;
  Bool16 SouthPolar = 0;
  Bool16 NorthPolar = 0;

  // The flag of sector `i` (0 NorthWest .. 6 NorthPolar), through the members
  // themselves: seven named fields are not an array to index across.
  Bool16& operator[](int i) { return this->*Member(i); }
  Bool16 operator[](int i) const { return this->*Member(i); }
  // The flags' names, in sector order.
  static constexpr std::array<std::string_view, kSectorCount> kNames = {
      "NorthWest", "SouthWest", "NorthEast", "SouthEast", "Central", "SouthPolar", "NorthPolar"};
  static Bool16 SectorFlags::*Member(int i) {
    static constexpr std::array<Bool16 SectorFlags::*, kSectorCount> kInOrder = {
        &SectorFlags::NorthWest, &SectorFlags::SouthWest, &SectorFlags::NorthEast, &SectorFlags::SouthEast,
        &SectorFlags::Central,   &SectorFlags::SouthPolar, &SectorFlags::NorthPolar};
    return kInOrder[static_cast<std::size_t>(i)];
  }
  static SectorFlags Only(int sectorIndex) {
    SectorFlags f;
    f[sectorIndex] = kTrue;
    return f;
  }
  bool Any() const {
    for (int i = 0; i < kSectorCount; ++i)
      if (IsTrue((*this)[i])) return true;
    return false;
  }
  friend bool operator==(const SectorFlags&, const SectorFlags&) = default;
};
static_assert(sizeof(SectorFlags) == 14);

struct Destination {
  Text Colony;
  Text Planet;
  SectorFlags Sector;
  Int16 DistanceLeft = 0;
  friend bool operator==(const Destination&, const Destination&) = default;
};

struct Colony {
  Bool16 ReproductionAllowed = 0;
  Text Planet;
  SectorFlags Sector;
  Bool16 Offline = 0;
  std::array<Int16, kTileCount> Tiles{};
  std::array<Text, kTileCount> Products{};
  std::array<Int16, kTileCount> Countdown{};
  Int16 Happiness = 0;
  Text Name;
  Int16 Ore = 0;
  Int16 Power = 0;
  Int16 Food = 0;
  Int16 Air = 0;
  Int16 People = 0;
  Int16 OreSurplus = 0;
  Int16 PowerSurplus = 0;
  Int16 FoodSurplus = 0;
  Int16 AirSurplus = 0;
  friend bool operator==(const Colony&, const Colony&) = default;
};

struct CargoVessel {
  Bool16 Exists = 0;
  Text Colony;
  Text Planet;
  SectorFlags Sector;
  Bool16 Moving = 0;
  Destination Dest;
  Int16 Ore = 0;
  Int16 Power = 0;
  Int16 Air = 0;
  Int16 Food = 0;
  Int16 People = 0;
  friend bool operator==(const CargoVessel&, const CargoVessel&) = default;
};

struct Probe {
  Bool16 Exists = 0;
  Text Colony;
  Text Planet;
  SectorFlags Sector;
  Text MissionCode;
  Bool16 Moving = 0;
  Destination Dest;
  Int16 ScanCountdown = 0;
  friend bool operator==(const Probe&, const Probe&) = default;
};

struct Warship {
  Bool16 Exists = 0;
  Text Colony;
  Text Planet;
  SectorFlags Sector;
  Bool16 Moving = 0;
  Destination Dest;
  Text Orders;
  friend bool operator==(const Warship&, const Warship&) = default;
};

// The player's vessels: six arrays, then their upper indexes in the same order.
// Each array has entries 0..upper; the entry at the upper index is blank.
struct Fleet {
  std::vector<CargoVessel> Transports;
  std::vector<CargoVessel> Carriers;
  std::vector<Probe> Probes;
  std::vector<Warship> Escorts;
  std::vector<Warship> StealthFighters;
  std::vector<Warship> Dreadnoughts;
  Int16 TransportUpper = 0;
  Int16 CarrierUpper = 0;
  Int16 ProbeUpper = 0;
  Int16 EscortUpper = 0;
  Int16 StealthFighterUpper = 0;
  Int16 DreadnoughtUpper = 0;
  friend bool operator==(const Fleet&, const Fleet&) = default;
};

// Research state: the current topic and 63 counters. 0 not available, above 0
// the points still needed, -1 researched. Counters 50 and 51 are 32-bit.
struct TechState {
  Text CurrentTopic;
  std::array<Int16, 50> Counters0to49{};
  std::array<Int32, 2> Counters50to51{};
  std::array<Int16, 11> Counters52to62{};

  Int32 Get(int index) const {
    if (index < 50) return Counters0to49[index];
    if (index < 52) return Counters50to51[index - 50];
    return Counters52to62[index - 52];
  }
  void Set(int index, Int32 value) {
    if (index < 50) Counters0to49[index] = Sat16(value);
    else if (index < 52) Counters50to51[index - 50] = value;
    else Counters52to62[index - 52] = Sat16(value);
  }
  bool Researched(int index) const { return Get(index) < 0; }
  friend bool operator==(const TechState&, const TechState&) = default;
};

// What probes have learnt: 75 integers, 150 bytes, one block.
struct ScanCounts {
  std::array<Int16, 12> ProbeCount{};    // ProbeCountOrder
  std::array<Int16, 63> SectorScans{};   // SectorScanOrder block * 7 + sector
  friend bool operator==(const ScanCounts&, const ScanCounts&) = default;
};
static_assert(sizeof(ScanCounts) == 150);

// Story counters, one-shot flags and countdowns: 22 integers, 44 bytes, one block.
struct StoryFlags {
  Int16 AresProbesLost = 0;
  Int16 OnceInhabited = 0;
  Int16 Disasters = 0;
  Int16 TopicsResearched = 0;
  Int16 TerraformOffered = 0;
  Int16 MetAASA = 0;
  Int16 BoredomWarned = 0;
  Int16 MetSEAM = 0;
  Int16 MetURF = 0;
  Int16 AliensFound = 0;
  Int16 AASAScanGiven = 0;
  Int16 AlienHistoryReport = 0;
  Int16 TerraformDone = 0;
  Int16 SEAMEventStarted = 0;
  Int16 NovaCountdown = 0;
  Int16 ArraysNEDestroyed = 0;
  Int16 ArraysCentralDestroyed = 0;
  Int16 VirusOver = 0;
  Int16 VirusActive = 0;
  Int16 StarDestroyerCountdown = 0;
  Int16 ArraysCountdown = 0;
  Int16 VirusCountdown = 0;
  friend bool operator==(const StoryFlags&, const StoryFlags&) = default;
};
static_assert(sizeof(StoryFlags) == 44);

// Default weapons of the four combat classes: 16 one-byte weapon codes.
struct Loadout {
  std::array<std::uint8_t, 16> Bay{};
  friend bool operator==(const Loadout&, const Loadout&) = default;
};
static_assert(sizeof(Loadout) == 16);

// ---- the other nations' colonies ----------------------------------------------
// One colony of AASA, SEAM or the aliens: the three nations' colonies have
// the same fields (a slot keeps them in the same files by role).
struct RivalColony {
  Text Planet;
  Text Sector;  // a name of the sector order
  Bool16 Exists = 0;
  Text Name;
  Int16 Level = 0;
  Int16 LevelCountdown = 0;
  Int16 VehicleLevel = 0;
  Int16 VehicleCountdown = 0;
  Int16 ExpansionDay = 0;
  friend bool operator==(const RivalColony&, const RivalColony&) = default;
};
// The aliens' colonies by the name the game gives them.
using AlienColony = RivalColony;

struct RebelColony {
  Bool16 Exists = 0;
  Text Planet;
  Text Sector;
  Int16 Level = 0;
  Int16 LevelCountdown = 0;
  Text Name;
  Int16 VehicleLevel = 0;
  Int16 VehicleCountdown = 0;
  friend bool operator==(const RebelColony&, const RebelColony&) = default;
};

// ---- the battle hand-off (not saved) ---------------------------------------------------------
// One enemy ship of a battle: a raider in a raid, a defender in an attack.
struct RosterShip {
  Bool16 Present = 0;   // the slot belongs to this battle
  Bool16 Alive = 0;     // not yet destroyed
  Int16 ShipType = 0;   // 5 to 10
  Int16 HitPoints = 0;  // base hit points of the type; only the colony's tower volley lowers them
  friend bool operator==(const RosterShip&, const RosterShip&) = default;
};

// One of the player's ships of a battle.
struct CombatVessel {
  Bool16 Present = 0;
  Bool16 Alive = 0;
  Int16 ShipType = 0;  // 1 to 4
  Int16 Spare = 0;
  Int16 Armor = 0;     // carried from wave to wave
  Int16 Shields = 0;
  std::array<Int16, 4> LeftWeaponPower{};   // bay charges 0 to 100
  std::array<Int16, 4> RightWeaponPower{};
  friend bool operator==(const CombatVessel&, const CombatVessel&) = default;
};

}  // namespace kv
