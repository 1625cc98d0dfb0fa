/*
 * Settles a won attack: the beaten colony is marked as gone or spared, and the attacking vessel is
 * sent to one of the player's colonies. The turn is held through ModalWait from the window's load
 * to its unload. The steps rely on DefenderSide, TargetColony, AttackForce and AttackingVessel
 * still holding the values of the attack. A destroyed colony stays in its list with Exists
 * cleared, so the indexes of the others do not shift, and a nation counts as gone once no entry
 * exists.
 */
#include "combat/DefeatedColony.h"

#include <algorithm>

#include "fleet/Travel.h"
#include "player/Interaction.h"

namespace kv {

void DefeatedColonyLoad(Game& g) { g.ModalWait = kTrue; }

// Unnamed entries are skipped, so a position in the result is not a colony index: with names at 0
// and 2 but none at 1, the second name belongs to colony 2. LaunchAttackingVessel therefore looks
// the colony up by name.
std::vector<std::string> OwnColonyNames(const GameState& g) {
  std::vector<std::string> names;
  const int last = std::min<int>(g.ColonyUpper, static_cast<int>(g.Colonies.size()) - 1);
  for (int i = 0; i <= last; ++i)
    if (!g.Colonies[static_cast<std::size_t>(i)].Name.empty()) names.push_back(g.Colonies[static_cast<std::size_t>(i)].Name);
  return names;
}

namespace {

template <class C>
bool AnyExists(const std::vector<C>& colonies, Int16 upper) {
  const int last = std::min<int>(upper, static_cast<int>(colonies.size()) - 1);
  for (int i = 0; i <= last; ++i)
    if (IsTrue(colonies[static_cast<std::size_t>(i)].Exists)) return true;
  return false;
}

// Gives null for an index outside the list, which lets the callers skip the colony. The pointer
// leads into the vector and holds only until that vector is resized.
template <class C>
C* Entry(std::vector<C>& colonies, int i) {
  return i >= 0 && i < static_cast<int>(colonies.size()) ? &colonies[static_cast<std::size_t>(i)] : nullptr;
}

void NationGone(Game& g, const char* message, const char* line) {
  ShowMessage(g, 1, message, "picAdvisor");
  AddEvent(g, line);
}

}  // namespace

void DestroyEnemyColony(Game& g) {
  PlaySoundEffect(g, "QEX2.Wav");
  TechState& t = g.Technologies;
  switch (g.DefenderSide) {
    case Side::SEAM:
      if (RivalColony* c = Entry(g.SEAMColonies, g.TargetColony)) {
        c->Exists = kFalse;
        // Of SEAM's colonies, just this one touches the story: its loss sets NovaCountdown as well
        // as clearing Exists.
        if (c->Name == "Eiffel") {
          g.StoryState.NovaCountdown = -1;
          ShowMessage(g, 1,
                      "Good job, sir.  You have just destroyed SEAM's colony, Eiffel.  Now that it is destroyed, "
                      "they can no longer continue their tests on Theseus.  Thus, you have averted the destruction "
                      "of the entire solar system.",
                      "picAdvisor1");
          AddEvent(g, "SEAM's colony, Eiffel, is destroyed");
        }
      }
      break;
    case Side::AASA:
      if (RivalColony* c = Entry(g.AASAColonies, g.TargetColony)) c->Exists = kFalse;
      break;
    case Side::URF: g.RebelBase.Exists = kFalse; break;
    case Side::Aliens: {
      if (AlienColony* c = Entry(g.AlienColonies, g.TargetColony)) c->Exists = kFalse;
      // The technology is granted only while its value is still 0, so destroying a further alien
      // colony neither resets it nor shows the message again.
      if (t.Get(Tech::AlienTechnology) == 0) {
        t.Set(Tech::AlienTechnology, 15000);
        ShowMessage(g, 2, "In the remains of the destroyed alien colony you discover some technology.",
                    "picYouKillAliens");
      }
      if (t.Get(Tech::AlienHistory) == 0) t.Set(Tech::AlienHistory, 10000);
      Int16& sd = g.StoryState.StarDestroyerCountdown;
      // Each alien colony destroyed puts the countdown back by 7, for example from 20 to 27. The
      // value -100 is a special mark and must not be shifted.
      if (sd != -100) sd = Sat16(sd + 7);
      // Exists was cleared above, so this already leaves out the colony just destroyed. When it
      // was the last one, -200 replaces whatever the countdown held, -100 included.
      if (!AnyExists(g.AlienColonies, g.AlienColonyUpper)) {
        sd = -200;
        ShowMessage(g, 1,
                    "All alien colonies have been destroyed.  There is no longer a threat of aliens in this solar "
                    "system.  They were not able to build their star desroyer, and thus not able to destroy the "
                    "solar system.",
                    "picAdvisor");
        AddEvent(g, "All alien colonies were destroyed.");
      }
      break;
    }
    default: break;
  }
  ShowMessage(g, 1, "You have just destroyed an enemy colony.", "picAdvisor");
  AddEvent(g, "An enemy colony was destroyed.");

  // These tests also depend on Exists having been cleared in the switch. The aliens are absent
  // because their last colony is announced in their own case.
  if (g.DefenderSide == Side::SEAM && !AnyExists(g.SEAMColonies, g.SEAMColonyUpper))
    NationGone(g, "Sir, SEAM has been destroyed.  We no longer have to deal with them.", "SEAM has been destroyed.");
  else if (g.DefenderSide == Side::AASA && !AnyExists(g.AASAColonies, g.AASAColonyUpper))
    NationGone(g, "Sir, the AASA have been destroyed.  We no longer have to deal with them.",
               "The AASA have been destroyed.");
  else if (g.DefenderSide == Side::URF && !IsTrue(g.RebelBase.Exists))
    NationGone(g, "Sir, the Rebels have been destroyed.  We no longer have to deal with them.",
               "The Rebels have been destroyed.");
}

void SpareEnemyColony(Game& g) { ShowMessage(g, 1, "You have spared the enemy colony.", "picAdvisor"); }

void LaunchAttackingVessel(Game& g, const std::string& colonyName) {
  // Colony 0 stays the destination when no name matches; if two colonies share a name, the lower
  // index wins.
  int dest = 0;
  const int last = std::min<int>(g.ColonyUpper, static_cast<int>(g.Colonies.size()) - 1);
  for (int i = 0; i <= last; ++i)
    if (g.Colonies[static_cast<std::size_t>(i)].Name == colonyName) {
      dest = i;
      break;
    }
  std::vector<Warship>* ships = nullptr;
  // AttackForce is read as the attacker's ship type, as in StartPlayerAttack; it picks the list in
  // which AttackingVessel is the index.
  switch (g.AttackForce) {
    case ShipType::Escort: ships = &g.PlayerFleet.Escorts; break;
    case ShipType::StealthFighter: ships = &g.PlayerFleet.StealthFighters; break;
    case ShipType::Dreadnought: ships = &g.PlayerFleet.Dreadnoughts; break;
    default: break;
  }
  Warship* vessel = ships && !g.Colonies.empty() && g.AttackingVessel >= 0 &&
                            g.AttackingVessel < static_cast<int>(ships->size())
                        ? &(*ships)[static_cast<std::size_t>(g.AttackingVessel)]
                        : nullptr;
  // A vessel shot down with the last defender no longer exists: nothing flies.
  if (vessel && !IsTrue(vessel->Exists)) return;
  if (vessel) {
    Warship& w = *vessel;
    const Colony& c = g.Colonies[static_cast<std::size_t>(dest)];
    // The allowance must be worked out first, because it needs the planet the vessel is leaving
    // and w.Planet is overwritten below.
    w.Dest.DistanceLeft = LaunchAllowance(g, LaunchKind::Relaunch, w.Planet, c.Planet);
    w.Moving = kTrue;
    w.Dest.Planet = c.Planet;
    w.Dest.Sector = c.Sector;
    // A vessel under way belongs to no colony or planet; its goal is kept in Dest alone.
    w.Colony = std::string(Marker::None);
    w.Planet = std::string(Marker::None);
    w.Sector = SectorFlags{};
    w.Orders = "Traveling";
  }
  PlaySoundEffect(g, "QLN.Wav");
  ShowMessage(g, 1, "You have just sent your vessel to " + colonyName + ".", "picAdvisor");
}

void DefeatedColonyUnload(Game& g) { g.ModalWait = kFalse; }

}  // namespace kv
