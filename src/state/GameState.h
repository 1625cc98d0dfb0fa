// The one game state: every record and variable that the windows and turn steps
// of the game read and write, in two parts: what a saved game holds
// (SavedState) and the running session (Session). At program start
// everything is 0 or empty; InitGameState gives the new-game values.
#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "state/EventsQueue.h"
#include "state/Records.h"
#include "state/Types.h"

namespace kv {

// The agency of the current diplomatic talk ("AASA", "SEAM" or "Rebels").
struct TalkingTo {
  Text Agency;
};

// What a saved game holds: every variable a slot's files keep, and only
// those (which file and record each goes into: state/SavedLayout.h). A load
// replaces it in one assignment.
struct SavedState {
  // ---- game records and arrays --------------------------------------------------
  StoryFlags StoryState;
  ScanCounts ProbeKnowledge;
  Fleet PlayerFleet;
  Loadout DefaultLoadout;
  TechState Technologies;
  std::vector<Colony> Colonies;
  Int16 ColonyUpper = 0;

  // ---- turn and time -------------------------------------------------------------------
  Int16 TurnNumber = 0;  // saved as 16 bits: stops at 32767
  Int16 FiveTurnCounter = 0;
  Int16 ProductionCycle = 0;
  Bool16 AutoTurn = 0;

  // ---- economy and policies --------------------------------------------------------------
  Int32 Money = 0;
  Currency MoneySurplus;
  Bool16 MonetaryGovernment = 0;
  Int16 OrePerMine = 0;
  Int16 PowerPerAntimatterPlant = 0;
  Int16 PowerPerNuclearPlant = 0;
  Int16 PowerPerSolarPlant = 0;
  Int16 AirPerAirGenerator = 0;
  Int16 FoodPerPlantation = 0;
  Bool16 EducationCampaign = 0;
  Bool16 AntiCrimeCampaign = 0;
  Bool16 BloodDrive = 0;
  Bool16 AnnualCelebration = 0;
  Bool16 IncomeTax = 0;
  Int16 TerraUnits = 0;

  // ---- colony screen and colony set-up ---------------------------------------------------
  Text SelectedColonyName;
  Int16 SelectedTile = 0;
  Bool16 FirstColonySlotUsed = 0;
  Bool16 StartingBuildingsPlaced = 0;
  Bool16 StartingPeopleGiven = 0;

  // ---- options and start-up values --------------------------------------------------------
  Bool16 GameInitialized = 0;
  Bool16 SoundEffectsOn = 0;
  Bool16 MusicOn = 0;
  Bool16 BackdropsOn = 0;
  Text ButtonStyleFile;
  Bool16 SpareFlag = 0;
  Text SpareText;
  std::array<Int16, 5> SpareRates{};

  // ---- story and battle state kept here ----------------------------------------------------
  Int16 AlienFleetNE = 0;
  Int16 AlienFleetCentral = 0;
  Int16 AsteroidCountdown = 0;
  // The story notes, in their saved order.
  std::array<Bool16, 4> TerraformNotes{};
  Bool16 NovaWarned = 0;
  Bool16 NovaWarned50 = 0;
  Bool16 NovaWarned6 = 0;
  Bool16 SEAMLeaderThreat = 0;
  Bool16 ArraysFired = 0;
  Bool16 ArraysWarned = 0;
  Bool16 AASAUprisingDone = 0;
  Bool16 VirusAnnounced = 0;
  Bool16 VirusDeathsTold = 0;
  Bool16 VirusReminded = 0;
  std::array<Bool16, 4> StarDestroyerNotes{};
  Bool16 NovaEarlyWarned = 0;

  // ---- objects and pictures --------------------------------------------------------------
  EventsQueue Events;

  // ---- rival nations ------------------------------------------------------------------------
  std::vector<RivalColony> AASAColonies;
  std::vector<RivalColony> SEAMColonies;
  std::vector<AlienColony> AlienColonies;
  Int16 AASAColonyUpper = 0;
  Int16 SEAMColonyUpper = 0;
  Int16 AlienColonyUpper = 0;
  RebelColony RebelBase;
  Int16 AASATechLevel = 0;
  Int16 SEAMTechLevel = 0;
  Int16 RebelTechLevel = 0;
  Int16 AlienTechLevel = 0;
  Int16 AlienTechUpgrade = 0;
  Int16 SEAMTechUpgrade = 0;
  Int16 AASATechUpgrade = 0;
  Text SEAMRelation;
  Text SEAMAASARelation;
  Text SEAMRebelRelation;
  Text AASARelation;
  Text AASASEAMRelation;
  Text AASARebelRelation;
  Text RebelRelation;
  Text RebelAASARelation;
  Text RebelSEAMRelation;
  Int16 AASAMood = 0;
  Int16 SEAMMood = 0;
  Int16 RebelMood = 0;
  Int16 AlienMood = 0;

  friend bool operator==(const SavedState&, const SavedState&) = default;
};

// The running session's own values, which no saved game keeps: modes of the
// colony screen, the music's choice, the hand-offs between windows and rule
// steps, the pictures, and the battle in progress.
struct Session {
  // ---- turn and time -------------------------------------------------------------------
  Int32 TurnClock = 0;  // the turns counted on past 32767 (a slot keeps TurnNumber)

  // ---- colony screen and colony set-up ---------------------------------------------------
  Bool16 BuildMode = 0;
  Bool16 DestroyMode = 0;
  Bool16 PlacingCapturedColony = 0;

  // ---- options and start-up values --------------------------------------------------------
  Int16 CurrentPlayList = 0;
  Int16 WSwitch = 0;
  Bool16 SkipFarewell = 0;

  // ---- hand-off values between windows and procedures -----------------------------------
  Tagged TempVariant;
  Tagged TempVariant2;
  Bool16 ModalWait = 0;
  Int16 MessageKind = 0;
  Text MessageText;
  Text MessagePicture;  // picture name in a picture store ("picAdvisor", ...)
  TalkingTo CurrentTalk;

  // ---- objects and pictures --------------------------------------------------------------
  std::array<Text, 32> BuildingPictures{};  // picture names of the Container store

  // ---- rival nations ------------------------------------------------------------------------
  std::array<Bool16, 77> OccupiedSectors{};
  Int16 TradeCounter = 0;

  // ---- battle hand-off -----------------------------------------------------------
  Int16 AttackerSide = 0;
  Int16 DefenderSide = 0;
  Int16 AttackForce = 0;
  Int16 TargetColony = 0;
  Int16 AttackingVessel = 0;
  Bool16 EquipFromCombat = 0;
  std::array<RosterShip, 30> EnemyRoster{};
  std::array<CombatVessel, 16> CombatVessels{};
  Bool16 RefillVessels = 0;   // the next lobby load refills armour, shields and bays
  Bool16 LobbyActive = 0;     // a lobby is the active window: the battle stands still
  Int16 CombatOrigin = 0;     // the lobby the combat screen hands back to: 1 attack, 2 defence
  Int16 SelectedVessel = 0;   // the CombatVessels slot that fights the next wave
  Int16 SurplusDefenders = 0;
};

struct GameState : SavedState, Session {
  // ---- helpers ---------------------------------------------------------------------------------
  // Index of the first / last colony named `name`, or -1.
  int FindColonyFirst(const std::string& name) const;
  int FindColonyLast(const std::string& name) const;
  // The colony shown on the colony screen (first match of SelectedColonyName),
  // falling back to colony 0 so that no window reads past the array.
  int SelectedColonyFirst() const;
  int SelectedColonyLast() const;
  // The turn number without the 16-bit limit: the turn step counts on past
  // 32767 here, so that what comes every 100th or 150th turn keeps coming.
  // Below the limit it is TurnNumber itself.
  Int32 Turns() const { return TurnNumber < 32767 ? TurnNumber : std::max<Int32>(TurnClock, 32767); }
  // The turn step's count: one turn more, the saved number held at 32767.
  void CountTurn() {
    TurnClock = Sat32(static_cast<long long>(Turns()) + 1);
    TurnNumber = Sat16(TurnClock);
  }
  // A world exists once the rivals are set up.
  bool WorldExists() const { return RebelBase.Name == "Shikoku"; }
  bool GameRunning() const { return AASATechLevel != 0; }
};

// Brings every flag of the state to -1 or 0 (any value but 0 becomes -1), so
// that a loaded or edited state reads the same in every rule and window.
void NormaliseFlags(GameState& s);

// Append an entry to an upper-index array: the blank entry at the old upper
// index becomes the new entry, a new blank entry follows. Returns its index.
template <class T>
int AppendEntry(std::vector<T>& arr, Int16& upper) {
  upper = Sat16(upper + 1);
  arr.resize(static_cast<std::size_t>(upper) + 1);
  return upper - 1;
}

}  // namespace kv
