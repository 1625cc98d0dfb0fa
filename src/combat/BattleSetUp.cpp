#include "combat/BattleSetUp.h"

#include "shell/Interaction.h"

namespace kv {

void StartCombatWave(Game& g) { OpenWindow(g, kCombatWindow); }

void ReturnToLobby(Game& g) {
  OpenWindow(g, g.CombatOrigin == Origin::AttackLobby ? kAttackLobbyReturn : kDefenceLobbyReturn);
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
  for (const Row& r : kRows)
    if (g.Technologies.Researched(r.tech)) return r.value;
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

std::string DamageText(const GameState& g, const CombatVessel& v) {
  const double d = (static_cast<double>(v.Armor) / BestArmor(g) * 2.0 +
                    static_cast<double>(v.Shields) / BestShields(g)) / 3.0 * 100.0;
  if (d == 100.0) return "Damage: Undamaged";
  if (d > 90.0) return "Damage: Scratched";
  if (d > 70.0) return "Damage: Mild Damage";
  if (d > 50.0) return "Damage: Moderate Damage";
  if (d > 20.0) return "Damage: Heavy Damage";
  if (d > 10.0) return "Damage: Hull  Is Buckling";
  if (d > 0.0) return "Damage: About To Blow";
  if (d < 0.0) return "Damage: Destroyed";
  return "Damage: Undamaged";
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
