/*
 * Hands a battle between the lobbies and the combat screen by opening windows, and supplies the
 * ship figures both sides work with. The best researched armour and shields are the common
 * measure: a refill sets a vessel to them, and the damage line weighs the vessel against them.
 * Nothing is cached, so each call follows the research state at that moment.
 */
#include "combat/BattleSetUp.h"

#include "player/Interaction.h"
#include "state/Windows.h"

namespace kv {

void StartCombatWave(Game& g) { OpenWindow(g, WindowId::Combat); }

void ReturnToLobby(Game& g) {
  // Any origin other than AttackLobby, an unset one included, leads to the defence lobby.
  OpenWindow(g, g.CombatOrigin == Origin::AttackLobby ? WindowId::AttackLobby : WindowId::DefenceLobby,
             WindowMode::Return);
}

Int16 EnemyBaseHitPoints(Int16 shipType) {
  switch (shipType) {
    case 5: return 100;
    case 6: return 150;
    case 7: return 200;
    case 8: return 95;
    case 9: return 65;
    case 10: return 100;
    default: return 0;
  }
}

Int16 BestShields(const GameState& g) {
  struct Row { int tech; Int16 value; };
  static constexpr Row kRows[] = {
      {Tech::PhasedEnergyShield4, 50}, {Tech::PhasedEnergyShield3, 44}, {Tech::PhasedEnergyShield2, 40},
      {Tech::PhasedEnergyShield1, 36}, {Tech::EnergyShield5, 20},       {Tech::EnergyShield4, 16},
      {Tech::EnergyShield3, 12},       {Tech::EnergyShield2, 10},       {Tech::EnergyShield1, 8}};
  // The first researched row wins, so the rows must stay in falling order of value.
  for (const Row& r : kRows)
    if (g.Technologies.Researched(r.tech)) return r.value;
  // Never 0: DamageText multiplies this into its denominator.
  return 1;
}

Int16 BestArmor(const GameState& g) {
  if (g.Technologies.Researched(Tech::AdvancedCompositeArmor)) return 140;
  if (g.Technologies.Researched(Tech::CarbonCarbonFiberArmor)) return 60;
  if (g.Technologies.Researched(Tech::TitaniumArmor)) return 32;
  return 20;
}

void RefillCombatVessel(const GameState& g, CombatVessel& v) {
  v.Armor = BestArmor(g);
  v.Shields = BestShields(g);
  v.LeftWeaponPower.fill(100);
  v.RightWeaponPower.fill(100);
}

DamageBand DamageBandOf(long long part, long long whole) {
  // Turning both signs keeps the ratio and lets the comparisons below hold: -95 of -100 becomes 95
  // of 100, Scratched.
  if (whole < 0) {
    part = -part;
    whole = -whole;
  }
  const long long d = 100 * part;  // compared with bound x whole
  if (d == 100 * whole) return DamageBand::Undamaged;
  if (d > 90 * whole) return DamageBand::Scratched;
  if (d > 70 * whole) return DamageBand::Mild;
  if (d > 50 * whole) return DamageBand::Moderate;
  if (d > 20 * whole) return DamageBand::Heavy;
  if (d > 10 * whole) return DamageBand::Buckling;
  if (d > 0) return DamageBand::AboutToBlow;
  if (d < 0) return DamageBand::Destroyed;
  // Reached only by a zero part of a nonzero whole; zero of zero has already matched Undamaged.
  return DamageBand::Nothing;
}

std::string DamageText(const GameState& g, const CombatVessel& v) {
  // D = (Armor / best armour x 2 + Shields / best shields) / 3 x 100, over one
  // common denominator.
  const long long armor = BestArmor(g), shields = BestShields(g);
  // Armour counts double. With bests of 60 and 8, a vessel at 30 and 8 gives 480 + 480 = 960 of
  // 1440, about 67 percent: Moderate.
  const long long part = 2LL * v.Armor * shields + static_cast<long long>(v.Shields) * armor;
  static constexpr const char* kWords[] = {"Damage: Undamaged",    "Damage: Scratched",         "Damage: Mild Damage",
                                           "Damage: Moderate Damage", "Damage: Heavy Damage",   "Damage: Hull  Is Buckling",
                                           "Damage: About To Blow", "Damage: Undamaged",        "Damage: Destroyed"};
  // The band is the index, so the words must keep the order of DamageBand.
  return kWords[static_cast<int>(DamageBandOf(part, 3 * armor * shields))];
}

std::string ShipTypeName(Int16 shipType) {
  switch (shipType) {
    case ShipType::Escort: return "Escort";
    case ShipType::StealthFighter: return "Stealth Fighter";
    case ShipType::Carrier: return "Carrier";
    case ShipType::Dreadnought: return "Dreadnought";
    default: return "None";
  }
}

}  // namespace kv
