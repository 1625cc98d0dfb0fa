// kv_play: a wave of the real-time battle, fought headless on the battle's
// own timers.
#include <sstream>
#include <string>

#include "PlayCommands.h"
#include "combat/Battle.h"

namespace kv::play {
namespace {

// Two script commands set up and play a battle without a window. "wave" fills the player's vessel
// and the enemy roster from its arguments and starts the fight; "battle" then moves it on by time,
// keys, abort or pause. Both act on the one battle that belongs to the game, and after an accepted
// command both print the player's messages first and then its state. A word that names no vessel
// gives 0, which "wave" treats as a wrong argument.
Int16 VesselType(const std::string& w) {
  if (w == "escort") return ShipType::Escort;
  if (w == "fighter") return ShipType::StealthFighter;
  if (w == "carrier") return ShipType::Carrier;
  if (w == "dreadnought") return ShipType::Dreadnought;
  return 0;
}

// None leaves the switch and shares the final return, so a value outside the list also reads
// "none".
const char* EndName(WaveEnd e) {
  switch (e) {
    case WaveEnd::Abort: return "abort";
    case WaveEnd::ShipLost: return "ship lost";
    case WaveEnd::WaveWon: return "wave won";
    case WaveEnd::None: break;
  }
  return "none";
}

void Show(Script& s) {
  const Battle& b = TheBattle(s.g);
  const YourShip& p = b.PlayerShip;
  // The bay number is printed as it stands, but masking with 3 keeps the index from 0 to 3: a 5
  // would read entry 1.
  s.out << "ship " << p.ShipType << " at " << p.CX << "," << p.CY << " heading " << p.Heading << " speed "
        << p.SpeedValue << " armor " << p.CurArmor << "/" << p.MaxArmor << " shields " << p.CurShields << "/"
        << p.MaxShields << " bays L" << p.CurLeftWeapon << "=" << p.LeftWeaponPower[p.CurLeftWeapon & 3] << " R"
        << p.CurRightWeapon << "=" << p.RightWeaponPower[p.CurRightWeapon & 3] << "\n";
  for (int i = 0; i < kEnemySlots; ++i) {
    const EnemyShip& e = b.EnemyShips[i];
    // Empty slots are skipped but the slot number is printed, so the numbers may have gaps and
    // still match the target line below.
    if (!e.Existant) continue;
    s.out << "enemy " << i << " type " << e.ShipType << " at " << e.CX << "," << e.CY << " heading " << e.iHeading
          << " hp " << e.iHitPoints << "/" << e.iMaxHitPoints << "\n";
  }
  int torpedoes = 0, enemyTorpedoes = 0, mines = 0;
  for (const auto& t : b.Torpedoes) torpedoes += t.bActive ? 1 : 0;
  for (const auto& t : b.EnemyTorpedoes) enemyTorpedoes += t.bActive ? 1 : 0;
  for (const auto& m : b.Mines) mines += m.bActive ? 1 : 0;
  s.out << "torpedoes " << torpedoes << " enemy torpedoes " << enemyTorpedoes << " mines " << mines << "\n";
  s.out << "target " << (b.CurrentTarget.bIsTarget ? std::to_string(b.CurrentTarget.slot) : "none") << ": "
        << b.view.TargetStatus << "\n";
  s.out << "status: " << b.view.Message << "\n";
  s.out << "timers " << (b.TimersRunning ? "running" : "stopped") << ", end " << EndName(b.LastEnd) << "\n";
}

// wave KIND ARMOR SHIELDS TYPE...: the player's vessel in slot 0 (full bays)
// against roster ships of the enemy types given, then the lobby's Start.
KV_PLAY_COMMAND("wave", [](Script& s, const std::string& args) {
  const auto w = Words(args);
  // Four words are the least: kind, armor, shields and one enemy type. Everything after the kind
  // must be a whole number, and all is checked before the game is touched, so a bad line changes
  // nothing.
  bool numbers = w.size() >= 4;
  for (std::size_t i = 1; i < w.size() && numbers; ++i) {
    int n = 0;
    numbers = WholeNumber(w[i], n);
  }
  if (!numbers || VesselType(w[0]) == 0) {
    s.Error("wave escort|fighter|carrier|dreadnought ARMOR SHIELDS TYPE...");
    return;
  }
  Game& g = s.g;
  CombatVessel& v = g.CombatVessels[0];
  // The vessel and the whole roster are reset, so nothing is left over from an earlier wave.
  v = CombatVessel{};
  v.Present = v.Alive = kTrue;
  v.ShipType = VesselType(w[0]);
  v.Armor = static_cast<Int16>(std::stoi(w[1]));
  v.Shields = static_cast<Int16>(std::stoi(w[2]));
  v.LeftWeaponPower.fill(100);
  v.RightWeaponPower.fill(100);
  for (auto& r : g.EnemyRoster) r = RosterShip{};
  // Enemy types start at the fourth word: "wave escort 50 20 1 2" puts type 1 in roster place 0
  // and type 2 in place 1. Types beyond the roster's size are dropped.
  for (std::size_t i = 3; i < w.size() && i - 3 < g.EnemyRoster.size(); ++i) {
    RosterShip& r = g.EnemyRoster[i - 3];
    r.Present = r.Alive = kTrue;
    r.ShipType = static_cast<Int16>(std::stoi(w[i]));
  }
  g.SelectedVessel = 0;
  g.LobbyActive = kFalse;
  const bool started = StartWave(g, g.CombatOrigin == 1 ? 30 : 10);
  s.out << (started ? "wave started" : "no wave") << "\n";
  s.Flush();
  Show(s);
});

// battle [run MS | key K... | abort | pause]: the wave as it stands, after
// MS milliseconds of its timers, keys (left right up down z x c v), Abort or Pause.
KV_PLAY_COMMAND("battle", [](Script& s, const std::string& args) {
  const auto w = Words(args);
  Game& g = s.g;
  int ms = 0;
  // A "run" with a missing, negative or malformed number matches no branch and ends in the usage
  // message. No words at all only shows the battle.
  if (!w.empty() && w[0] == "run" && w.size() == 2 && WholeNumber(w[1], ms) && ms >= 0) {
    RunBattleFor(g, ms);
  } else if (!w.empty() && w[0] == "key") {
    for (std::size_t i = 1; i < w.size(); ++i) {
      const std::string& k = w[i];
      // A single letter is sent as its capital, so "z" becomes the code of Z; a longer unknown
      // word is sent as 0.
      const int code = k == "left" ? BattleKey::Left : k == "right" ? BattleKey::Right : k == "up" ? BattleKey::Up
                       : k == "down" ? BattleKey::Down : k.size() == 1 ? std::toupper(k[0]) : 0;
      // A weapon change that the key asks for is begun and ended at once, with no choice made in
      // between, and ended only if it could begin.
      if (BattleKeyDown(g, code) == KeyResult::ChangeWeapons && BeginWeaponChange(g)) EndWeaponChange(g);
    }
  } else if (!w.empty() && w[0] == "abort") {
    AbortWave(g);
  } else if (!w.empty() && w[0] == "pause") {
    TogglePause(g);
  } else if (!w.empty()) {
    s.Error("battle [run MS | key K... | abort | pause]");
    return;
  }
  s.Flush();
  Show(s);
});

}  // namespace
}  // namespace kv::play
