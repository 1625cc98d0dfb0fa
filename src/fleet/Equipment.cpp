/*
 * Maps each combat class to its run of weapon bays and turns researched technology into the weapon
 * names a bay list offers. WeaponOffers builds those names, WeaponCodeOf turns a chosen name into
 * a code, and WeaponTextOf turns a code back into a name. Both conversions go through kWeaponNames
 * by exact text, so an offered name that differs from its table entry would come back as code 0.
 */
#include "fleet/Equipment.h"

namespace kv {

int EquipOptionOf(Int16 shipType) {
  switch (shipType) {
    case ShipType::Escort: return static_cast<int>(CombatClass::Escort);
    case ShipType::Carrier: return static_cast<int>(CombatClass::Carrier);
    case ShipType::StealthFighter: return static_cast<int>(CombatClass::StealthFighter);
    case ShipType::Dreadnought: return static_cast<int>(CombatClass::Dreadnought);
    default: return -1;
  }
}

int BayCount(CombatClass c) {
  switch (c) {
    case CombatClass::Escort: return 2;
    case CombatClass::Carrier: return 2;
    case CombatClass::StealthFighter: return 4;
    case CombatClass::Dreadnought: return 8;
  }
  return 0;
}

// The runs lie end to end without overlap: Carrier 0..1, Escort 2..3, Stealth Fighter 4..7,
// Dreadnought 8..15. A larger BayCount for one class therefore means moving the start of the runs
// behind it.
int FirstBayByte(CombatClass c) {
  switch (c) {
    case CombatClass::Escort: return 2;
    case CombatClass::Carrier: return 0;
    case CombatClass::StealthFighter: return 4;
    case CombatClass::Dreadnought: return 8;
  }
  return 0;
}

// Dreadnought research shows all four classes, even one whose own topic is not researched.
bool ClassOffered(const TechState& t, CombatClass c) {
  if (t.Researched(Tech::Dreadnought)) return true;
  switch (c) {
    case CombatClass::Escort: return t.Researched(Tech::Escort);
    case CombatClass::Carrier: return t.Researched(Tech::Carrier);
    case CombatClass::StealthFighter: return t.Researched(Tech::StealthFighter);
    case CombatClass::Dreadnought: return false;
  }
  return false;
}

std::string BestLaser(const TechState& t) {
  if (t.Researched(Tech::LaserCannon3)) return "Laser Cannon 3";
  if (t.Researched(Tech::LaserCannon2)) return "Laser Cannon 2";
  if (t.Researched(Tech::LaserCannon1)) return "Laser Cannon 1";
  return {};
}

std::vector<std::string> WeaponOffers(const TechState& t, bool withDrone) {
  std::vector<std::string> out;
  if (auto laser = BestLaser(t); !laser.empty()) out.push_back(laser);
  if (t.Researched(Tech::IonCannon2)) out.emplace_back("Ion Pulsor 2");
  else if (t.Researched(Tech::IonCannon1)) out.emplace_back("Ion Pulsor 1");
  if (t.Researched(Tech::PhotonTorpedo2)) out.emplace_back("Photon Torpedo 2");
  else if (t.Researched(Tech::PhotonTorpedo1)) out.emplace_back("Photon Torpedo 1");
  if (t.Researched(Tech::AntimatterMine)) out.emplace_back("Antimatter Mine");
  if (withDrone && t.Researched(Tech::NuclearDrone)) out.emplace_back("Nuclear Drone");
  return out;
}

int WeaponCodeOf(const std::string& text, bool droneBay) {
  // Entry 0 is not searched, because 0 is the answer for no match; entry 9 is tried only for a
  // drone bay.
  for (int code = 1; code <= 8; ++code)
    if (kWeaponNames[code] == text) return code;
  if (droneBay && text == kWeaponNames[9]) return 9;
  return 0;
}

std::string WeaponTextOf(int code, bool droneBay) {
  if (code >= 1 && code <= 8) return std::string(kWeaponNames[code]);
  if (code == 9 && droneBay) return std::string(kWeaponNames[9]);
  return {};
}

}  // namespace kv
