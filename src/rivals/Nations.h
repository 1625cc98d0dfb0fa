// The rival nations at work: every turn they grow their colonies and found new
// ones, research, change their moods and relations, raid the player's colonies
// and trade with the nations at peace with the player.
#pragma once

#include <functional>
#include <span>

#include "state/Game.h"

namespace kv {

// ---- the rivals' part of a turn ---------------------------------------------------
// The whole rivals' step of a turn: the SEAM event roll, NationsTurn, then the
// growth and expansion of the SEAM, AASA and alien colonies (RivalsTurn runs it).
void GrowRivalNations(Game& g);

// Found one colony in the first free site of the nation's order of sites. The
// SEAM founder makes the event colony "Eiffel" on Crete instead for SEAM's
// experiment (`seamEvent`).
void FoundSEAMColony(Game& g, bool seamEvent = false);
void FoundAASAColony(Game& g);
void FoundAlienColony(Game& g);

// The LevelCountdown a rival colony gets on reaching a level (2 to 10); 0 for a
// level outside the table.
Int16 LevelCountdownFor(int level);

// ---- sites and the occupied-sector flags ---------------------------------------
// A sector of a body: its body in OccupancyOrder and its index in SectorOrder.
struct Site {
  int body = 0;
  int sector = 0;
  int Flag() const { return body * kSectorCount + sector; }
};
// The orders in which the nations try the sites for a new colony.
std::span<const Site> SEAMSites();
std::span<const Site> AASASites();
std::span<const Site> AlienSites();
std::span<const Site> SEAMEventSites();  // Crete only

// All 77 flags of OccupiedSectors to 0.
void ClearSectorOccupancy(Game& g);
// Sets the flag of every sector that holds a colony of any nation, the URF
// base, or that a colonising probe or one of the player's warships is in or
// bound for. Never clears a flag.
void MarkOccupiedSectors(Game& g);

// ---- the nations' turn -------------------------------------------------------------
// Parked-vessel losses, research, moods, the relations between the nations,
// their events with the player and raids, the vehicle-level floor and trade.
void NationsTurn(Game& g);
// The player's warships parked at a colony of that nation are lost; one
// advisor message tells of it.
void DestroyVesselsAtAASA(Game& g);
void DestroyVesselsAtSEAM(Game& g);
void DestroyVesselsAtRebels(Game& g);
// The peace dividend, paid on every fifth call (TradeCounter).
void TradeIncome(Game& g);

// The tech-level countdown a nation gets on reaching a level (2 to 14); 0 at 15.
Int16 TechCountdownFor(int level);
// Building tiles of a colony as a raid counts them: every tile that is not bare
// or cleared ground (0 to 4 and 50).
int RaidBuildingTiles(const Colony& c);
// The raid's picture message naming colony TargetColony, then the colony screen
// held, as a raid of `side` (1 AASA, 2 SEAM, 3 URF, 4 aliens) begins.
void AnnounceRaid(Game& g, Int16 side);
// Only a colony of at least 10 building tiles is raided.
bool WorthRaiding(const Colony& c);
// How many ships a raid of `side` (1 AASA, 2 SEAM, 3 URF, 4 aliens) on the
// player can bring now: from `least` to `most`; both 0 when that side raids
// nobody now (a nation gone or not at war with the player, the aliens gone or
// before turn 301).
struct RaidForces {
  int least = 0, most = 0;
};
RaidForces PossibleRaidForces(const GameState& g, Int16 side);

// The battle set-up a raid is handed to, with the hand-off values
// AttackerSide, DefenderSide 5, AttackForce and TargetColony set and the colony
// screen held: StartEnemyRaid of the space battle, unless a test or tool stands
// in for it here.
using EnemyRaidHandler = std::function<void(Game&, Int16 side, Int16 colonyIndex)>;
EnemyRaidHandler& EnemyRaidStarter();

}  // namespace kv
