/*
 * Keeps one attack starter for the whole program, empty until installed, and calls it only when
 * set.
 */
#include "fleet/BattleHandOff.h"

namespace kv {

AttackStarter& PlayerAttackStarter() {
  static AttackStarter starter;
  return starter;
}

void HandOffPlayerAttack(Game& g) {
  if (auto& start = PlayerAttackStarter()) start(g);
}

}  // namespace kv
