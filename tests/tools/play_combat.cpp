// kv_play: the set-up of raids and attacks, the lobbies' ends and the beaten
// colony, as rules (the waves themselves are the battle's commands).
#include <string>

#include "PlayCommands.h"
#include "combat/Combat.h"
#include "combat/DefeatedColony.h"
#include "combat/Lobbies.h"

namespace kv::play {
namespace {

Int16 SideByName(const std::string& w) {
  if (w == "aasa") return Side::AASA;
  if (w == "seam") return Side::SEAM;
  if (w == "urf") return Side::URF;
  if (w == "aliens") return Side::Aliens;
  if (w == "arraysne") return Side::ArraysNE;
  if (w == "arrayscentral") return Side::ArraysCentral;
  return 0;
}

Int16 VesselByName(const std::string& w) {
  if (w == "escort") return ShipType::Escort;
  if (w == "fighter") return ShipType::StealthFighter;
  if (w == "dreadnought") return ShipType::Dreadnought;
  return 0;
}

bool Number(const std::string& w, int& n) {
  try {
    std::size_t used = 0;
    n = std::stoi(w, &used);
    return used == w.size();
  } catch (...) {
    return false;
  }
}

void Roster(Session& s) {
  std::string enemies, ours;
  for (int i = 0; i < 30; ++i) {
    const RosterShip& r = s.g.EnemyRoster[static_cast<std::size_t>(i)];
    if (r.Present == 0) continue;
    enemies += " " + std::to_string(r.ShipType) + (r.Alive != 0 ? "" : "x") + ":" + std::to_string(r.HitPoints);
  }
  for (int i = 0; i < 16; ++i) {
    const CombatVessel& v = s.g.CombatVessels[static_cast<std::size_t>(i)];
    if (v.Present != 0) ours += " " + std::to_string(v.ShipType) + (v.Alive != 0 ? "" : "x");
  }
  s.out << "enemy roster:" << (enemies.empty() ? " none" : enemies) << "\n";
  s.out << "our vessels:" << (ours.empty() ? " none" : ours) << "\n";
}

// raid SIDE COLONY FORCE: a raid of FORCE ships (1..9) on colony COLONY; the
// towers' window and the lobby are stand-ins that close at once.
KV_PLAY_COMMAND("raid", [](Session& s, const std::string& args) {
  const auto w = Words(args);
  int colony = 0;
  int force = 0;
  const Int16 side = w.size() == 3 ? SideByName(w[0]) : 0;
  if (side < 1 || side > 4 || !Number(w[1], colony) || !Number(w[2], force) || colony < 0 ||
      colony >= static_cast<int>(s.g.Colonies.size()) || force < 1 || force > 9) {
    s.Error("raid aasa|seam|urf|aliens COLONY FORCE(1..9)");
    return;
  }
  s.g.AttackerSide = side;
  s.g.DefenderSide = Side::Player;
  s.g.TargetColony = static_cast<Int16>(colony);
  s.g.AttackForce = static_cast<Int16>(force);
  StartEnemyRaid(s.g, side, colony);
  s.Flush();
  Roster(s);
});

// attack SIDE TARGET VESSELKIND INDEX: the player's warship attacks.
KV_PLAY_COMMAND("attack", [](Session& s, const std::string& args) {
  const auto w = Words(args);
  int target = 0;
  int index = 0;
  const Int16 side = w.size() == 4 ? SideByName(w[0]) : 0;
  const Int16 kind = w.size() == 4 ? VesselByName(w[2]) : 0;
  if (side == 0 || kind == 0 || !Number(w[1], target) || !Number(w[3], index) || target < 0 || index < 0) {
    s.Error("attack aasa|seam|urf|aliens|arraysne|arrayscentral TARGET escort|fighter|dreadnought INDEX");
    return;
  }
  s.g.AttackerSide = Side::Player;
  s.g.DefenderSide = side;
  s.g.TargetColony = static_cast<Int16>(target);
  s.g.AttackForce = kind;
  s.g.AttackingVessel = static_cast<Int16>(index);
  StartPlayerAttack(s.g);
  AttackLobbyLoad(s.g);
  s.Flush();
  Roster(s);
});

// lobby exit|surrender|retreat: how a lobby ends.
KV_PLAY_COMMAND("lobby", [](Session& s, const std::string& args) {
  const auto w = Words(args);
  if (w.size() != 1 || (w[0] != "exit" && w[0] != "surrender" && w[0] != "retreat")) {
    s.Error("lobby exit|surrender|retreat");
    return;
  }
  if (w[0] == "retreat") {
    const AttackOutcome o = AttackLobbyLeave(s.g);
    s.Flush();
    s.out << "outcome: "
          << (o == AttackOutcome::Beaten ? "beaten" : o == AttackOutcome::VesselLost ? "vessel lost" : "withdraw")
          << "\n";
    return;
  }
  DefenceLobbyLeave(s.g, w[0] == "surrender");
  DefenceLobbyUnload(s.g);
  s.Flush();
});

// beaten destroy|spare|send COLONYNAME: the defeated-colony window's buttons.
KV_PLAY_COMMAND("beaten", [](Session& s, const std::string& args) {
  const auto w = Words(args);
  if (w.empty() || (w[0] != "destroy" && w[0] != "spare" && w[0] != "send") || (w[0] == "send" && w.size() < 2)) {
    s.Error("beaten destroy|spare|send COLONYNAME");
    return;
  }
  if (w[0] == "destroy") DestroyEnemyColony(s.g);
  else if (w[0] == "spare") SpareEnemyColony(s.g);
  else {
    LaunchAttackingVessel(s.g, args.substr(args.find("send") + 5));
    DefeatedColonyUnload(s.g);
  }
  s.Flush();
});

}  // namespace
}  // namespace kv::play
