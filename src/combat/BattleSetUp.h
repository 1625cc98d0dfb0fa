// The battle hand-off: how the two lobbies, the colony defence window and the
// combat screen pass a battle to one another.
//
// The values themselves live in the game state (not saved): EnemyRoster (30
// RosterShip), CombatVessels (16 CombatVessel), AttackerSide, DefenderSide,
// AttackForce, TargetColony, AttackingVessel, RefillVessels, EquipFromCombat,
// LobbyActive, CombatOrigin, SelectedVessel.
//
// A wave: the lobby sets SelectedVessel (the attack lobby always 0),
// TempVariant2 = the ShipType of CombatVessels(SelectedVessel), clears
// LobbyActive and calls StartCombatWave. The combat screen "frmCombat" then
// clears its mines and torpedoes, sets up the player ship from that vessel
// (armour, shields, the eight bay charges), takes the first four roster slots
// that are Present and Alive (slots 0..9 for the defence lobby, 0..29 for the
// attack lobby: WaveRosterSlots) as its enemy ships, picks the first target and
// starts its timers; with no target it only says so on its message line.
//
// Back: for every enemy ship destroyed, the first living roster slot of that
// ShipType loses Alive; a lost player ship clears Alive of the selected vessel;
// a won wave and Abort write the bay charges, Armor and Shields back into it.
// Then the combat screen stops its timers, hides itself and calls
// ReturnToLobby, which brings the lobby named by CombatOrigin back to the front
// (the lobby redraws its lists and sets LobbyActive again).
#pragma once

#include "state/Game.h"

namespace kv {

// CombatOrigin: which lobby the combat screen gives the battle back to.
namespace Origin {
inline constexpr Int16 AttackLobby = 1, DefenceLobby = 2;
}

// A lobby is opened with WindowMode::Return to bring it back after a wave
// (nothing when that lobby is not open).

// The roster slots a wave draws from: 10 for the defence lobby, 30 for the attack.
inline int WaveRosterSlots(const GameState& g) { return g.CombatOrigin == Origin::AttackLobby ? 30 : 10; }

// Opens the combat screen "frmCombat" for the wave the lobby has prepared.
void StartCombatWave(Game& g);

// The combat screen is done with a wave (won, ship lost, Abort): the lobby named
// by CombatOrigin comes back to the front, if it is open.
void ReturnToLobby(Game& g);

// Base hit points of an enemy ShipType 5..10 (0 for any other).
Int16 EnemyBaseHitPoints(Int16 shipType);

// The best protection researched: shields 1..50, armour 20..140.
Int16 BestShields(const GameState& g);
Int16 BestArmor(const GameState& g);

// Armour, shields and all eight bays full.
void RefillCombatVessel(const GameState& g, CombatVessel& v);

// The lobbies' damage line ("Damage: Undamaged", ... "Damage: Destroyed") for a
// vessel's armour and shields.
std::string DamageText(const GameState& g, const CombatVessel& v);

// The damage words' bands of a share D = 100 x part / whole, judged in whole
// numbers so that a share exactly on a bound (90, 70, 50, 20, 10) falls into
// the lower band.
enum class DamageBand { Undamaged, Scratched, Mild, Moderate, Heavy, Buckling, AboutToBlow, Nothing, Destroyed };
DamageBand DamageBandOf(long long part, long long whole);
// "Escort", "Stealth Fighter", "Carrier", "Dreadnought" or "None".
std::string ShipTypeName(Int16 shipType);

}  // namespace kv
