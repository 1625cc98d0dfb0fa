/*
 * Sets up both kinds of space battle and settles raids on colonies that have no ships to defend
 * them. StartPlayerAttack and StartEnemyRaid turn the hand-off values in Game into battle slots:
 * enemies go into EnemyRoster, the player's vessels into CombatVessels, and then a lobby window
 * opens. A raid first lets the colony's towers fire, and with no vessel docked it goes straight to
 * BombardColony instead of a lobby. The slots must be cleared before they are filled, because the
 * lobbies later count dead and living ships from them.
 */
#include "combat/Combat.h"

#include <algorithm>

#include "colony/ColonyDamage.h"
#include "combat/BattleSetUp.h"
#include "combat/DefenceVolley.h"
#include "player/Interaction.h"
#include "state/Windows.h"

namespace kv {

namespace {

constexpr int kMaxDefenders = 29;

// The ship type of one enemy ship by its side; an alien colony defends with
// heavier ships than the aliens raid with.
Int16 EnemyShipType(Game& g, Int16 side, bool attack) {
  switch (side) {
    case Side::AASA: return static_cast<Int16>(g.rng.Below(2) + 9);
    case Side::SEAM: return 8;
    case Side::URF: return static_cast<Int16>(g.rng.Below(3) + 8);
    // An attacked alien colony draws from type 6 up, a raid from type 5 up.
    case Side::Aliens: return static_cast<Int16>(g.rng.Below(2) + (attack ? 6 : 5));
    default: return static_cast<Int16>(g.rng.Below(2) + 6);  // the arrays' alien fleets
  }
}

void FillRosterSlot(Game& g, int slot, Int16 side, bool attack) {
  RosterShip& r = g.EnemyRoster[static_cast<std::size_t>(slot)];
  r.Present = kTrue;
  r.Alive = kTrue;
  r.ShipType = EnemyShipType(g, side, attack);
  // Looked up from the type just drawn, so it must come after it.
  r.HitPoints = EnemyBaseHitPoints(r.ShipType);
}

template <class C>
bool Valid(const std::vector<C>& a, int i) {
  return i >= 0 && i < static_cast<int>(a.size());
}

// Caps the target's defenders at 29; the surplus moves to the nation's first
// existing colony (which may be the target itself: it then keeps them, and the
// roster still takes only 29).
template <class C>
int CapDefenders(GameState& g, std::vector<C>& colonies, Int16 upper) {
  // A target that does not exist gives no defenders and moves no surplus.
  if (!Valid(colonies, g.TargetColony)) return 0;
  C& target = colonies[static_cast<std::size_t>(g.TargetColony)];
  if (target.VehicleLevel > kMaxDefenders) {
    g.SurplusDefenders = static_cast<Int16>(target.VehicleLevel - kMaxDefenders);
    target.VehicleLevel = kMaxDefenders;
  }
  const int last = std::min<int>(upper, static_cast<int>(colonies.size()) - 1);
  for (int i = 0; i <= last; ++i) {
    C& c = colonies[static_cast<std::size_t>(i)];
    if (!IsTrue(c.Exists)) continue;
    // With 35 ships at the target and 10 at the first existing colony, the target drops to 29 and
    // the other rises to 16. If the target is itself that colony, it goes back to 35 and the
    // return value is still 29. Without a surplus this adds 0.
    c.VehicleLevel = Sat16(c.VehicleLevel + g.SurplusDefenders);
    break;
  }
  return std::min<int>(target.VehicleLevel, kMaxDefenders);
}

// A mood of 31 falls to 27, but 30 falls only to 29.
void LowerMood(Int16& mood) { mood = Sat16(mood - (mood > 30 ? 4 : 1)); }

}  // namespace

void StartPlayerAttack(Game& g) {
  if (g.AttackerSide != Side::Player) return;
  // AttackLobbyLeave counts each slot that is present but not alive as a destroyed defender, so
  // leftovers of an earlier battle would be taken off this target.
  for (RosterShip& r : g.EnemyRoster) r.Present = r.Alive = kFalse;
  // CapDefenders adds this value even when the target is under the cap, so an old surplus would
  // create ships.
  g.SurplusDefenders = 0;

  int defenders = 0;
  switch (g.DefenderSide) {
    case Side::AASA: defenders = CapDefenders(g, g.AASAColonies, g.AASAColonyUpper); break;
    case Side::SEAM: defenders = CapDefenders(g, g.SEAMColonies, g.SEAMColonyUpper); break;
    case Side::Aliens: defenders = CapDefenders(g, g.AlienColonies, g.AlienColonyUpper); break;
    case Side::URF:
      if (g.RebelBase.VehicleLevel > kMaxDefenders) {
        g.SurplusDefenders = static_cast<Int16>(g.RebelBase.VehicleLevel - kMaxDefenders);
        g.RebelBase.VehicleLevel = kMaxDefenders;  // URF has no other colony: the surplus is gone
      }
      defenders = g.RebelBase.VehicleLevel;
      break;
    case Side::ArraysNE: defenders = g.AlienFleetNE; break;
    case Side::ArraysCentral: defenders = g.AlienFleetCentral; break;
    default: break;
  }

  // Only the human nations have a mood to lose here; attacks on aliens or the arrays change none.
  if (g.DefenderSide == Side::AASA) LowerMood(g.AASAMood);
  else if (g.DefenderSide == Side::SEAM) LowerMood(g.SEAMMood);
  else if (g.DefenderSide == Side::URF) LowerMood(g.RebelMood);

  // The array fleets come in without the cap of 29, so this bound is what keeps them inside the
  // roster.
  defenders = std::clamp(defenders, 0, static_cast<int>(g.EnemyRoster.size()));
  for (int i = 0; i < defenders; ++i) FillRosterSlot(g, i, g.DefenderSide, true);

  CombatVessel& v = g.CombatVessels[0];
  v.Present = v.Alive = kTrue;
  v.Spare = 0;
  // In the player's attack AttackForce holds the ship type of the single attacking vessel; in a
  // raid the same field holds the number of raiders.
  v.ShipType = g.AttackForce;

  OpenWindow(g, WindowId::AttackLobby);
}

namespace {

// The player's vessels docked at the colony fill the battle slots, at most ten:
// Dreadnoughts, then Stealth Fighters, Carriers and Escorts.
template <class V>
void AddDocked(GameState& g, const std::vector<V>& ships, Int16 upper, Int16 type, const std::string& colony,
               int& slot) {
  const int last = std::min<int>(upper, static_cast<int>(ships.size()) - 1);
  for (int i = 0; i <= last && slot < 10; ++i) {
    const V& s = ships[static_cast<std::size_t>(i)];
    // A vessel under way is left out even if its Colony names this one.
    if (!IsTrue(s.Exists) || IsTrue(s.Moving) || s.Colony != colony) continue;
    // The slot counter is shared by the four calls in StartEnemyRaid, so each class continues
    // where the last one stopped and the limit of ten covers them together.
    CombatVessel& v = g.CombatVessels[static_cast<std::size_t>(slot++)];
    v.Present = v.Alive = kTrue;
    v.Spare = 0;
    v.ShipType = type;
  }
}

int LivingRaiders(const GameState& g) {
  int n = 0;
  for (int i = 0; i < 16; ++i)
    if (IsTrue(g.EnemyRoster[static_cast<std::size_t>(i)].Alive)) ++n;
  return n;
}

std::string RaidLine(Int16 side) {
  switch (side) {
    case Side::SEAM: return "SEAM attacked you at ";
    case Side::AASA: return "AASA attacked you at ";
    case Side::URF: return "The Rebels attacked you at ";
    default: return "The Aliens attacked you at ";
  }
}

}  // namespace

void StartEnemyRaid(Game& g, Int16 side, int colonyIndex) {
  (void)colonyIndex;  // TargetColony names the colony
  if (g.TargetColony < 0 || g.TargetColony >= static_cast<int>(g.Colonies.size())) return;
  const ColonyTowers towers = CountColonyTowers(g, g.TargetColony);

  for (int i = 0; i < 16; ++i) {
    RosterShip& r = g.EnemyRoster[static_cast<std::size_t>(i)];
    r.Present = r.Alive = kFalse;
    CombatVessel& v = g.CombatVessels[static_cast<std::size_t>(i)];
    v.Present = kFalse;
    v.Armor = v.Shields = 0;
  }
  // Written back because later steps read AttackForce again: 20 raiders become 15, in roster slots
  // 0 to 14.
  g.AttackForce = static_cast<Int16>(std::clamp<int>(g.AttackForce, 0, 15));
  for (int i = 0; i < g.AttackForce; ++i) FillRosterSlot(g, i, side, false);

  // A copy, so the name holds through the wait below, while other events are served.
  const std::string name = g.Colonies[static_cast<std::size_t>(g.TargetColony)].Name;
  const Fleet& f = g.PlayerFleet;
  int slots = 0;
  AddDocked(g, f.Dreadnoughts, f.DreadnoughtUpper, ShipType::Dreadnought, name, slots);
  AddDocked(g, f.StealthFighters, f.StealthFighterUpper, ShipType::StealthFighter, name, slots);
  AddDocked(g, f.Carriers, f.CarrierUpper, ShipType::Carrier, name, slots);
  AddDocked(g, f.Escorts, f.EscortUpper, ShipType::Escort, name, slots);

  if (towers.guns > 0 || towers.shields > 0) {
    // Raised before the window opens, since closing the window lowers it; raised afterwards it
    // could undo that and the wait would not end.
    g.TempVariant = true;
    OpenWindow(g, WindowId::ColonyDefence);
    // Until the player has read the window (its close clears the flag).
    if (g.TempVariant.Truth()) WaitWhile(g, [&g] { return g.TempVariant.Truth(); });
  }

  if (slots == 0) {
    // Only raiders that outlived the towers count, and their number becomes the strength of the
    // bombardment.
    g.AttackForce = static_cast<Int16>(LivingRaiders(g));
    if (g.AttackForce > 0) BombardColony(g, g.TargetColony, g.AttackForce);
    else ShowMessage(g, 1, "Sir, our colony defenses have managed to destroy all enemy vessels.", "picAdvisor");
    OpenWindow(g, WindowId::ColonyScreen, WindowMode::Release);
    return;
  }
  // The defence lobby still opens when the towers have shot down every raider; with a vessel alive
  // its button then reads "E&xit".
  if (LivingRaiders(g) == 0) OpenWindow(g, WindowId::ColonyScreen, WindowMode::Release);

  AddEvent(g, RaidLine(side) + name + ".");
  OpenWindow(g, WindowId::DefenceLobby);
}

BombardmentResult BombardColony(Game& g, int colonyIndex, int strength) {
  BombardmentResult res;
  if (colonyIndex < 0 || colonyIndex >= static_cast<int>(g.Colonies.size())) return res;
  if (strength < 0) strength = 0;

  // With Rnd from 0 to just under 1 this draws 15 to 19 casualties, before shelter is taken into
  // account.
  const int drawn = static_cast<int>(IntFloor(5 * g.rng.Rnd())) + 15;
  // Strength 4 gives 2 to 5 buildings by the same reckoning; strength 0 still gives 2.
  const int toDestroy = static_cast<int>(IntFloor(strength * g.rng.Rnd())) + 2;
  // The Banks are counted before any of them falls.
  const Colony& c = g.Colonies[colonyIndex];
  const int killed = ShelteredToll(drawn, FinishedBuildings(c, Tile::Bank), IsTrue(g.BloodDrive));

  const ColonyStrike s = StrikeColony(g, colonyIndex, killed, toDestroy);
  res.killed = s.killed;
  res.lostBuildings = s.lostBuildings;
  ShowMessage(g, 1,
              "The enemy has attacked our undefended colony, " + s.name + " at " + s.planet + ".  " + s.toll,
              "picAdvisor");
  return res;
}

BombardmentResult BombardFromPlanetLabel(Game& g) { return BombardColony(g, 0, 3); }

}  // namespace kv
