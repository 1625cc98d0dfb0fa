// The rules of the two battle lobbies: the defence lobby "Form21" between the
// waves of a raid, the attack lobby "frmYouAttack" between the waves of the
// player's attack. The windows call these; the combat screen fights the waves.
#pragma once

#include <string>

#include "state/Game.h"

namespace kv {

// Is any enemy ship of roster slots 0..slots-1 present and alive?
bool AnyLivingEnemy(const GameState& g, int slots);
// The first CombatVessels slot (0..15) present and alive, or -1.
int FirstLivingVessel(const GameState& g);

// ---- the defence lobby -----------------------------------------------------------------------
// Its load: ModalWait set, every vessel refilled once, CombatOrigin 2.
void DefenceLobbyLoad(Game& g);
// "&Start Combat": the selected vessel fights the next wave.
void DefenceLobbyStart(Game& g);
// "E&xit" or "Su&rrender": the ships lost leave the fleet; a surrender lets the
// raiders still alive bombard the colony.
void DefenceLobbyLeave(Game& g, bool surrender);
// Its unload: EquipFromCombat and RefillVessels cleared, ModalWait cleared.
void DefenceLobbyUnload(Game& g);
// What its middle button does: leave once every raider is destroyed and a ship
// of ours is still alive, otherwise surrender.
bool DefenceLobbySurrenders(const GameState& g);
// The caption that says it: "Su&rrender" or "E&xit".
std::string DefenceLobbyLeaveCaption(const GameState& g);

// ---- the attack lobby ------------------------------------------------------------------------
void AttackLobbyLoad(Game& g);
void AttackLobbyStart(Game& g);

enum class AttackOutcome {
  Beaten,      // no defender left: the defeated-colony window, destroy or spare
  VesselLost,  // the vessel is gone, defenders remain: the turn goes on
  Withdraw,    // the vessel retreats: the defeated-colony window's colony choice
};
// "&Retreat" or "&Exit": the defenders destroyed come off the target's ships,
// then the outcome. Beaten and Withdraw open "frmColDestroyed" (the arrays and a
// retreat at its colony choice, "frmColDestroyed:Launch").
AttackOutcome AttackLobbyLeave(Game& g);
// Whether that button retreats (the vessel and a defender still alive: the
// battle can go on) or only exits.
bool AttackLobbyCanRetreat(const GameState& g);
// Its caption: "&Retreat" or "&Exit".
std::string AttackLobbyLeaveCaption(const GameState& g);

// The battleground of the lobby's battle: Side 1..6, size class and colony.
struct BattlegroundArgs {
  Int16 side = 0;
  Int16 sizeClass = 0;
  Int16 colony = 0;
};
BattlegroundArgs AttackBattleground(const GameState& g);

}  // namespace kv
