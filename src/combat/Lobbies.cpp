/*
 * Carries a battle from one wave to the next and books its result when the player leaves. Loading
 * a lobby refills the vessels and sets ModalWait, starting a wave hands the selected vessel to
 * StartCombatWave, and leaving copies the losses from the battle slots to the fleets and colonies.
 * Until then the losses stand only in EnemyRoster and CombatVessels, which StartEnemyRaid or
 * StartPlayerAttack must have filled. ModalWait holds up the turn, so each way out has to clear it
 * or open a window that takes the wait over.
 */
#include "combat/Lobbies.h"

#include <algorithm>
#include <array>

#include "combat/BattleSetUp.h"
#include "combat/Combat.h"
#include "player/Interaction.h"
#include "state/Windows.h"

namespace kv {

bool AnyLivingEnemy(const GameState& g, int slots) {
  // Callers may ask for more slots than the roster has; the surplus is ignored, and a count of 0
  // or less finds no enemy.
  slots = std::clamp(slots, 0, static_cast<int>(g.EnemyRoster.size()));
  for (int i = 0; i < slots; ++i) {
    const RosterShip& r = g.EnemyRoster[static_cast<std::size_t>(i)];
    if (IsTrue(r.Present) && IsTrue(r.Alive)) return true;
  }
  return false;
}

int FirstLivingVessel(const GameState& g) {
  for (int i = 0; i < static_cast<int>(g.CombatVessels.size()); ++i) {
    const CombatVessel& v = g.CombatVessels[static_cast<std::size_t>(i)];
    if (IsTrue(v.Present) && IsTrue(v.Alive)) return i;
  }
  return -1;
}

namespace {

void StartWave(Game& g) {
  // Keeps the index inside the sixteen vessel slots before it is used on the next line.
  g.SelectedVessel = static_cast<Int16>(std::clamp<int>(g.SelectedVessel, 0, 15));
  g.TempVariant2 = static_cast<int>(g.CombatVessels[static_cast<std::size_t>(g.SelectedVessel)].ShipType);
  g.LobbyActive = kFalse;
  StartCombatWave(g);
}

// The fleet array of a ShipType and its upper index.
template <class F>
void WithClass(Fleet& f, Int16 type, F fn) {
  // The four fleet arrays hold different element types, so the work comes in as a generic callable
  // that is instantiated for each. For an unknown type it is not called at all.
  switch (type) {
    case ShipType::Escort: fn(f.Escorts, f.EscortUpper); break;
    case ShipType::StealthFighter: fn(f.StealthFighters, f.StealthFighterUpper); break;
    case ShipType::Dreadnought: fn(f.Dreadnoughts, f.DreadnoughtUpper); break;
    case ShipType::Carrier: fn(f.Carriers, f.CarrierUpper); break;
    default: break;
  }
}

}  // namespace

// ---- the defence lobby -----------------------------------------------------------------------

void DefenceLobbyLoad(Game& g) {
  g.ModalWait = kTrue;
  g.RefillVessels = kTrue;
  // The body clears the flag itself, so the refill runs once per load.
  while (IsTrue(g.RefillVessels)) {
    for (CombatVessel& v : g.CombatVessels) RefillCombatVessel(g, v);
    g.RefillVessels = kFalse;
  }
  g.CombatOrigin = Origin::DefenceLobby;
  g.LobbyActive = kTrue;
}

void DefenceLobbyStart(Game& g) { StartWave(g); }

void DefenceLobbyLeave(Game& g, bool surrender) {
  const std::string colony =
      g.TargetColony >= 0 && g.TargetColony < static_cast<int>(g.Colonies.size())
          ? g.Colonies[static_cast<std::size_t>(g.TargetColony)].Name
          : std::string();
  // Ten is the most that StartEnemyRaid docks into the slots.
  for (int i = 0; i < 10; ++i) {
    const CombatVessel& v = g.CombatVessels[static_cast<std::size_t>(i)];
    if (!IsTrue(v.Present) || IsTrue(v.Alive)) continue;
    WithClass(g.PlayerFleet, v.ShipType, [&](auto& ships, Int16 upper) {
      const int last = std::min<int>(upper, static_cast<int>(ships.size()) - 1);
      for (int k = 0; k <= last; ++k) {
        auto& s = ships[static_cast<std::size_t>(k)];
        // A battle slot does not remember which fleet entry it came from, so any existing vessel
        // of the same class at this colony stands for it. After two lost Escorts the first pass
        // clears one entry, and the second skips that one and clears the next.
        if (s.Colony == colony && IsTrue(s.Exists)) {
          s.Exists = kFalse;
          break;
        }
      }
    });
  }
  if (surrender) {
    int alive = 0;
    for (int i = 0; i < 16; ++i) {
      const RosterShip& r = g.EnemyRoster[static_cast<std::size_t>(i)];
      if (IsTrue(r.Present) && IsTrue(r.Alive)) ++alive;
    }
    // The raiders still alive set the strength, so shooting some down before surrendering lowers
    // the possible number of buildings lost.
    BombardColony(g, g.TargetColony, alive);
  }
}

void DefenceLobbyUnload(Game& g) {
  g.EquipFromCombat = kFalse;
  g.RefillVessels = kFalse;
  g.LobbyActive = kFalse;
  // This is what lets the caller of StartEnemyRaid, waiting on ModalWait, go on.
  g.ModalWait = kFalse;
}

// Leaving freely takes both a living vessel and no living raider. With no vessel left it counts as
// a surrender, even if the last raider fell too.
bool DefenceLobbySurrenders(const GameState& g) { return !(FirstLivingVessel(g) >= 0 && !AnyLivingEnemy(g, 16)); }

std::string DefenceLobbyLeaveCaption(const GameState& g) { return DefenceLobbySurrenders(g) ? "Su&rrender" : "E&xit"; }

// ---- the attack lobby ------------------------------------------------------------------------

void AttackLobbyLoad(Game& g) {
  g.ModalWait = kTrue;
  g.RefillVessels = kTrue;
  while (IsTrue(g.RefillVessels)) {
    RefillCombatVessel(g, g.CombatVessels[0]);
    g.RefillVessels = kFalse;
  }
  g.CombatOrigin = Origin::AttackLobby;
  g.SelectedVessel = 0;
  g.LobbyActive = kTrue;
}

void AttackLobbyStart(Game& g) {
  // StartPlayerAttack fills only slot 0, so the attacker is always that one.
  g.SelectedVessel = 0;
  StartWave(g);
}

namespace {

template <class C>
Int16* VehicleLevelOf(std::vector<C>& colonies, int i) {
  return i >= 0 && i < static_cast<int>(colonies.size()) ? &colonies[static_cast<std::size_t>(i)].VehicleLevel
                                                         : nullptr;
}

template <class C>
Int16 LevelOf(const std::vector<C>& colonies, int i) {
  return i >= 0 && i < static_cast<int>(colonies.size()) ? colonies[static_cast<std::size_t>(i)].Level : 0;
}

}  // namespace

// Books the losses of both sides first and picks the outcome afterwards. The win is tested before
// the loss, so a vessel that fell together with the last defender still gives Beaten.
AttackOutcome AttackLobbyLeave(Game& g) {
  g.LobbyActive = kFalse;
  int destroyed = 0;
  for (const RosterShip& r : g.EnemyRoster)
    if (IsTrue(r.Present) && !IsTrue(r.Alive)) ++destroyed;

  // Stays null for an unknown side or a target colony out of range, and then nothing is
  // subtracted.
  Int16* ships = nullptr;
  switch (g.DefenderSide) {
    case Side::AASA: ships = VehicleLevelOf(g.AASAColonies, g.TargetColony); break;
    case Side::SEAM: ships = VehicleLevelOf(g.SEAMColonies, g.TargetColony); break;
    case Side::URF: ships = &g.RebelBase.VehicleLevel; break;
    case Side::Aliens: ships = VehicleLevelOf(g.AlienColonies, g.TargetColony); break;
    case Side::ArraysNE: ships = &g.AlienFleetNE; break;
    case Side::ArraysCentral: ships = &g.AlienFleetCentral; break;
    default: break;
  }
  // The roster held at most the ships stationed there, so only the fallen are taken off: 12 ships
  // with 5 destroyed leave 7.
  if (ships) *ships = Sat16(*ships - destroyed);

  // A vessel shot down is gone from its fleet, whatever became of the defence.
  const bool lost = !IsTrue(g.CombatVessels[0].Alive);
  if (lost) {
    WithClass(g.PlayerFleet, g.CombatVessels[0].ShipType, [&](auto& fleetShips, Int16) {
      // AttackingVessel is an index within the array of the vessel's own class, which is why the
      // class is chosen by ShipType first.
      if (g.AttackingVessel >= 0 && g.AttackingVessel < static_cast<int>(fleetShips.size()))
        fleetShips[static_cast<std::size_t>(g.AttackingVessel)].Exists = kFalse;
    });
  }
  const bool arrays = g.DefenderSide == Side::ArraysNE || g.DefenderSide == Side::ArraysCentral;
  if (!AnyLivingEnemy(g, 30)) {
    if (arrays) {
      // The flag is set before both are tested below, so the second message appears whichever
      // array falls last.
      if (g.DefenderSide == Side::ArraysNE) g.StoryState.ArraysNEDestroyed = kTrue;
      else g.StoryState.ArraysCentralDestroyed = kTrue;
      ShowMessage(g, 1, "You have destroyed some of the arrays.", "picAdvisor");
      if (IsTrue(g.StoryState.ArraysNEDestroyed) && IsTrue(g.StoryState.ArraysCentralDestroyed))
        ShowMessage(g, 1, "Good job, sir, you have destroyed both arrays.  Samos is now safe from the alien theat.",
                    "picAdvisor");
    }
    // ModalWait stays set here and on a withdrawal, because the window opened next holds the turn
    // until the vessel is sent.
    OpenWindow(g, WindowId::DefeatedColony, arrays ? WindowMode::Launch : WindowMode::Show);
    return AttackOutcome::Beaten;
  }
  if (lost) {
    // No vessel is left to send anywhere, so the wait ends here and the colony screen is given
    // back.
    g.ModalWait = kFalse;
    OpenWindow(g, WindowId::ColonyScreen, WindowMode::Release);
    return AttackOutcome::VesselLost;
  }
  OpenWindow(g, WindowId::DefeatedColony, WindowMode::Launch);
  return AttackOutcome::Withdraw;
}

bool AttackLobbyCanRetreat(const GameState& g) { return IsTrue(g.CombatVessels[0].Alive) && AnyLivingEnemy(g, 30); }

std::string AttackLobbyLeaveCaption(const GameState& g) { return AttackLobbyCanRetreat(g) ? "&Retreat" : "&Exit"; }

BattlegroundArgs AttackBattleground(const GameState& g) {
  // Level 5 is still size class 1 and level 6 is class 2. A colony out of range has level 0 and so
  // counts as small.
  auto size = [](Int16 level) { return static_cast<Int16>(level < 6 ? 1 : 2); };
  switch (g.DefenderSide) {
    case Side::AASA: return {Side::AASA, size(LevelOf(g.AASAColonies, g.TargetColony)), g.TargetColony};
    case Side::SEAM: return {Side::SEAM, size(LevelOf(g.SEAMColonies, g.TargetColony)), g.TargetColony};
    case Side::URF: return {Side::URF, size(g.RebelBase.Level), g.TargetColony};
    case Side::Aliens: return {Side::Aliens, size(LevelOf(g.AlienColonies, g.TargetColony)), g.TargetColony};
    case Side::ArraysNE:
    // Both array sides share layout 6, which takes neither a size class nor a colony.
    case Side::ArraysCentral: return {6, 0, 0};
    // Side 0 is outside 1 to 6, so DrawBattleground leaves the picture as it was.
    default: return {0, 0, 0};
  }
}

}  // namespace kv
