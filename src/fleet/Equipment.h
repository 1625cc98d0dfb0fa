// The default weapons of the four combat classes: which weapons the bay lists
// offer, and reading and storing a class's loadout.
#pragma once

#include <string>
#include <vector>

#include "state/Game.h"

namespace kv {

enum class CombatClass : int { Escort = 0, Carrier = 1, StealthFighter = 2, Dreadnought = 3 };

// The class options' captions, by option index.
inline constexpr std::array<std::string_view, 4> kCombatClassNames = {"Escort", "Carrier", "Stealth Fighter",
                                                                      "Dreadnought"};
// The class option the Equip Vessels window opens on for a warship of that
// battle type (ShipType::Escort, ...): its own class; -1 (no class chosen)
// for any other value.
int EquipOptionOf(Int16 shipType);
// Bays of a class and the first DefaultLoadout byte of its run.
int BayCount(CombatClass c);
int FirstBayByte(CombatClass c);
// Whether the class option is shown: its vessel, or the Dreadnought, researched.
bool ClassOffered(const TechState& t, CombatClass c);

// The entries every bay list gets, in order: the best laser, the best ion
// weapon, the best torpedo, the mine; the Nuclear Drone only for lists that
// take it (Dreadnought bays 7 and 8).
std::vector<std::string> WeaponOffers(const TechState& t, bool withDrone);
// The best laser researched, or empty.
std::string BestLaser(const TechState& t);
// The code of a weapon text of a bay list, or 0 when it names no weapon that
// bay can take.
int WeaponCodeOf(const std::string& text, bool droneBay);
// The text of a stored code for that bay, or empty for 0 and unknown codes.
std::string WeaponTextOf(int code, bool droneBay);

}  // namespace kv
