// The shared code tables: sector and body orders, tile codes, mission and marker
// words, vessel kinds, ship types, weapon codes and the technology index.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "state/Types.h"

namespace kv {

// ---- sectors -------------------------------------------------------------
inline constexpr int kSectorCount = 7;
enum class Sector : int { NorthWest = 0, SouthWest, NorthEast, SouthEast, Central, SouthPolar, NorthPolar };
inline constexpr std::array<std::string_view, 7> kSectorNames = {
    "North West", "South West", "North East", "South East", "Central", "South Polar", "North Polar"};
inline constexpr std::array<std::string_view, 7> kSectorCodes = {"NW", "SW", "NE", "SE", "CE", "SP", "NP"};
std::optional<int> SectorIndexByName(std::string_view name);  // "North West" -> 0
std::optional<int> SectorIndexByCode(std::string_view code);  // "NW" -> 0

// ---- bodies ----------------------------------------------------------------
inline constexpr int kBodyCount = 12;  // the star and its eleven bodies
// Body names in ChartOrder (ChartOrder number = index + 1).
inline constexpr std::array<std::string_view, 12> kChartOrder = {
    "Kalvoris", "Tempus", "Delos", "Corinthian Asteroids", "Salamis", "Samos",
    "Theseus",  "Crete",  "Thera", "Pylos",                "Ares",    "Argos"};
inline constexpr std::array<std::string_view, 9> kLandingOrder = {
    "Tempus", "Delos", "Corinthian Asteroids", "Salamis", "Samos", "Crete", "Thera", "Ares", "Argos"};
inline constexpr std::array<std::string_view, 12> kProbeCountOrder = {
    "Kalvoris", "Tempus", "Corinthian Asteroids", "Delos", "Salamis", "Samos",
    "Theseus",  "Crete",  "Pylos",                "Ares",  "Thera",   "Argos"};
inline constexpr std::array<std::string_view, 9> kSectorScanOrder = {
    "Tempus", "Corinthian Asteroids", "Delos", "Salamis", "Samos", "Crete", "Ares", "Thera", "Argos"};
inline constexpr std::array<std::string_view, 11> kOccupancyOrder = {
    "Tempus", "Delos", "Corinthian Asteroids", "Salamis", "Samos", "Theseus",
    "Crete",  "Pylos", "Ares",                 "Thera",   "Argos"};

// Index of a body in one of the orders above, or nothing for a body the order
// has no entry for (the star, the gas giants, an unknown name).
std::optional<int> ChartIndex(std::string_view body);        // 0..11 (ChartOrder - 1)
std::optional<int> LandingIndex(std::string_view body);      // 0..8
std::optional<int> ProbeCountIndex(std::string_view body);   // 0..11
std::optional<int> SectorScanIndex(std::string_view body);   // 0..8
std::optional<int> OccupancyIndex(std::string_view body);    // 0..10
bool IsGasGiant(std::string_view body);                      // Theseus, Pylos
bool IsStar(std::string_view body);                          // Kalvoris

// ---- tiles ----------------------------------------------------------------
inline constexpr int kTileCount = 56;  // 8 columns x 7 rows, index = row * 8 + column
inline constexpr int kMapColumns = 8;
inline constexpr int kMapRows = 7;
namespace Tile {
inline constexpr Int16 Ground1 = 1, Ground2 = 2, Ground3 = 3, Ground4 = 4;
inline constexpr Int16 Habitat = 5, Plantation = 6, AirGenerator = 7, SolarPowerPlant = 8,
                       NuclearPowerPlant = 9, AntimatterPowerPlant = 10, Mine = 11, Laboratory = 12,
                       ResearchCenter = 13, Factory = 14, University = 15, RecreationFacility = 16,
                       SpacePort = 17, StorageBay = 18, MedicalCenter = 19, EnergyShield = 20,
                       GunTower = 21, CommerceCenter = 22, Buisness = 23, Bank = 24, ControlCenter = 25;
inline constexpr Int16 Cleared = 50;
}  // namespace Tile
// A tile holds a building when its code is none of 1..4 and 50.
inline constexpr bool IsBuildingTile(Int16 code) { return !(code >= 1 && code <= 4) && code != Tile::Cleared; }
inline constexpr bool IsBareGround(Int16 code) { return (code >= 1 && code <= 4) || code == Tile::Cleared; }
// Building name of a tile code 5..25 as the Build dialog lists it ("Energy Shield"
// for 20); empty for ground.
std::string_view BuildingName(Int16 code);

// ---- vessels -------------------------------------------------------------------
enum class VesselKind : int { Transport = 0, Carrier, Probe, Escort, StealthFighter, Dreadnought };
inline constexpr std::array<std::string_view, 6> kVesselKindNames = {
    "Transport", "Carrier", "Probe", "Escort", "Stealth Fighter", "Dreadnought"};
std::optional<VesselKind> VesselKindByName(std::string_view product);

// Combat types of the player's vessels in battle.
namespace ShipType {
inline constexpr Int16 Escort = 1, StealthFighter = 2, Carrier = 3, Dreadnought = 4;
}

// ---- weapons -----------------------------------------------------------------------
inline constexpr std::array<std::string_view, 10> kWeaponNames = {
    "",           "Laser Cannon 1",   "Laser Cannon 2",   "Laser Cannon 3",  "Ion Pulsor 1",
    "Ion Pulsor 2", "Photon Torpedo 1", "Photon Torpedo 2", "Antimatter Mine", "Nuclear Drone"};

// ---- technologies ------------------------------------------------------------------
inline constexpr int kTechCount = 63;
extern const std::array<std::string_view, kTechCount> kTechNames;
std::optional<int> TechIndexByName(std::string_view topic);
namespace Tech {
inline constexpr int Escort = 0, Carrier = 1, StealthFighter = 2, Dreadnought = 3, LaserCannon1 = 4,
                     LaserCannon2 = 5, LaserCannon3 = 6, IonCannon1 = 7, IonCannon2 = 8,
                     PhotonTorpedo1 = 9, PhotonTorpedo2 = 10, NuclearDrone = 11, AntimatterMine = 12,
                     ChemicalPropulsions2 = 13, IonPropulsions1 = 14, IonPropulsions2 = 15,
                     PhotonPropulsions1 = 16, PhotonPropulsions2 = 17, TitaniumArmor = 18,
                     CarbonCarbonFiberArmor = 19, AdvancedCompositeArmor = 20, EnergyShield1 = 21,
                     EnergyShield2 = 22, EnergyShield3 = 23, EnergyShield4 = 24, EnergyShield5 = 25,
                     PhasedEnergyShield1 = 26, PhasedEnergyShield2 = 27, PhasedEnergyShield3 = 28,
                     PhasedEnergyShield4 = 29, FuelCell2 = 30, PlasmaGenerator1 = 31,
                     PlasmaGenerator2 = 32, FusionReactor1 = 33, FusionReactor2 = 34,
                     NuclearPowerPlant = 35, AntimatterPowerPlant = 36, ResearchCenter = 37,
                     RecreationFacility = 38, University = 39, MedicalCenter = 40,
                     EnergyShieldBuilding = 41, EnergyShield2Building = 42, GunTower = 43,
                     CommerceCenter = 44, Buisness = 45, Bank = 46, Subsystem2 = 47, Subsystem3 = 48,
                     Tetracarbonite = 49, SpaceExploration = 50, HeavyTransports = 51,
                     MassDestruction = 52, StealthTechnology = 53, VesselTechnology = 54,
                     JetPropulsion = 55, Antimatter = 56, AlienTechnology = 57, AlienHistory = 58,
                     Commercialization = 59, Terraformation = 60, StealthProbe = 61, VirusCure = 62;
}
// The sixteen starting technologies, always researched, without a counter.
extern const std::array<std::string_view, 16> kStartingTechs;

// ---- marker and relation words --------------------------------------------------------
namespace Marker {
inline constexpr std::string_view None = "None";
inline constexpr std::string_view Nothing = "Nothing";
inline constexpr std::string_view ForceQuit = "Force Quit";
inline constexpr std::string_view SeamEvent = "SEAM EVENT";
inline constexpr std::string_view EmptySlot = "**Empty**";
inline constexpr std::string_view EmptyEntry = "Empty";
}  // namespace Marker
// True for a word that can never be a colony name.
bool IsMarkerWord(std::string_view s);

namespace Relation {
inline constexpr std::string_view NeverMet = "Never Met";
inline constexpr std::string_view WarAgressive = "War Agressive";
inline constexpr std::string_view WarPassive = "War Passive";
inline constexpr std::string_view PeaceOK = "Peace OK";
inline constexpr std::string_view PeaceGood = "Peace Good";
inline constexpr std::string_view PeaceGreat = "Peace Great";
}  // namespace Relation
// Hostile towards the player: "War Agressive", "War Passive" or "Never Met".
bool IsHostileRelation(std::string_view word);

// Side codes of the battle hand-off.
namespace Side {
inline constexpr Int16 AASA = 1, SEAM = 2, URF = 3, Aliens = 4, Player = 5, ArraysNE = 6, ArraysCentral = 7;
}

}  // namespace kv
