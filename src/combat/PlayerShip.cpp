// The player's ship: its set-up from the vessel and the loadout, speed and
// turns, the move and its mines, the recharge, hits, and the weapons of its
// bays (beams, torpedoes, drones, mines).
#include "combat/Battle.h"

#include <algorithm>
#include <cmath>

#include "combat/BattleRooms.h"
#include "combat/BattleSetUp.h"
#include "player/Interaction.h"

namespace kv {

using namespace battle;

// ---- the player's ship -------------------------------------------------------------------

void SetPlayerSpeed(Game& g, int v) {
  YourShip& s = B(g).PlayerShip;
  // The limit also protects the interval below: a speed of 11 would make it 0, the value of a ship
  // at rest, and 12 would make it negative.
  v = std::clamp(v, 0, 10);
  s.SpeedValue = static_cast<Int16>(v);
  B(g).CombatBars.SetSpeed(v);
  // A higher speed means a shorter interval: 250 at speed 1, 150 at 5 and 25 at 10. Speed 0 is a
  // case of its own, as the formula would give 275.
  s.Interval = static_cast<Int16>(v == 0 ? 0 : 275 - 25 * v);
}

void RotatePlayerShip(Game& g, int n) {
  YourShip& s = B(g).PlayerShip;
  // 0 turns one way and 1 the other, while RotateEnemyShip uses 1 and 2 for the same pair. Other
  // values only bring Picture in line with the heading.
  if (n == 0 || n == 1) s.Heading = TurnHeading(s.Heading, n == 0);
  s.Picture = s.Heading;
}

void InitializePlayerShip(Game& g, Int16 shipType) {
  Battle& b = B(g);
  YourShip& s = b.PlayerShip;
  SetPlayerSpeed(g, 0);
  s.CX = 61;
  s.CY = 211;
  s.ShipType = shipType;
  s.Heading = 45;
  // Turns the ship one step on from 45 and sets Picture along with it.
  RotatePlayerShip(g, 0);
  s.CurLeftWeapon = 0;
  s.CurRightWeapon = 0;
  // Cleared first because most hulls fill only some of the four bays on a side; a weapon from the
  // last battle must not stay in the others.
  s.LeftWeapons = {};
  s.RightWeapons = {};
  // Each hull has its own stretch of the loadout, with even bytes for the left side and odd ones
  // for the right. The Dreadnought's four pairs run from 8 and 9 to 14 and 15.
  const auto& bays = g.DefaultLoadout.Bay;
  auto code = [&](int byte) { return static_cast<Int16>(bays[byte]); };
  switch (s.ShipType) {
    case ShipType::Escort: s.LeftWeapons[0] = code(2); s.RightWeapons[0] = code(3); break;
    case ShipType::StealthFighter:
      s.LeftWeapons[0] = code(4); s.LeftWeapons[1] = code(6);
      s.RightWeapons[0] = code(5); s.RightWeapons[1] = code(7);
      break;
    case ShipType::Carrier: s.LeftWeapons[0] = code(0); s.RightWeapons[0] = code(1); break;
    case ShipType::Dreadnought:
      for (int i = 0; i < 4; ++i) {
        s.LeftWeapons[i] = code(8 + 2 * i);
        s.RightWeapons[i] = code(9 + 2 * i);
      }
      break;
    default: break;
  }
  // For a beam this is the charge, which grows back. For torpedoes, drones and mines it is the
  // whole supply, which ChargePlayerShip does not refill.
  s.LeftWeaponPower.fill(100);
  s.RightWeaponPower.fill(100);
  // The lobbies count a ship without shield research as 1 so that their damage
  // line never divides by 0; the ship itself has no shields then.
  const Int16 shields = BestShields(g);
  s.MaxShields = shields == 1 ? 0 : shields;
  s.CurShields = s.MaxShields;
  s.MaxArmor = BestArmor(g);
  s.CurArmor = s.MaxArmor;
  const auto& tech = g.Technologies;
  // Tested from the best reactor down, so the first match wins even when the lesser ones are
  // researched too. Power sets how fast beams and shields recover.
  s.Power = tech.Researched(Tech::FusionReactor2)     ? 55
            : tech.Researched(Tech::FusionReactor1)   ? 30
            : tech.Researched(Tech::PlasmaGenerator2) ? 20
            : tech.Researched(Tech::PlasmaGenerator1) ? 15
            : tech.Researched(Tech::FuelCell2)        ? 10
                                                   : 5;
  s.iTarget = 0;
  s.frozenMs = 0;
}

namespace {
// A maximum of 0 shows as an empty gauge and avoids a division by zero.
void DrawShieldArmorGauges(Battle& b) {
  const YourShip& s = b.PlayerShip;
  b.CombatBars.Shields =
      BarGraphs::Percent(s.MaxShields == 0 ? 0.0 : static_cast<double>(s.CurShields) / s.MaxShields * 100);
  b.CombatBars.Armor =
      BarGraphs::Percent(s.MaxArmor == 0 ? 0.0 : static_cast<double>(s.CurArmor) / s.MaxArmor * 100);
}
}  // namespace

void ChargePlayerShip(Game& g) {
  Battle& b = B(g);
  YourShip& s = b.PlayerShip;
  // A beam gains a third of Power, rounded down, plus 2, up to 100. Power 55 gives 18 + 2 = 20 a
  // call and Power 5 gives 1 + 2 = 3.
  auto charge = [&](Int16 code, Int16& power) {
    // An empty bay is shown as full. Codes that are neither empty nor beams keep what they have.
    if (code == Weapon::Empty) power = 100;
    else if (Weapon::IsBeam(code))
      power = static_cast<Int16>(std::min(100.0, RoundEven(power + IntFloor(s.Power / 3.0) + 2)));
  };
  for (int i = 0; i < 4; ++i) {
    charge(s.LeftWeapons[i], s.LeftWeaponPower[i]);
    charge(s.RightWeapons[i], s.RightWeaponPower[i]);
  }
  // The gain is 1 plus a tenth of Power, rounded after adding: with Power 30, shields of 20 go to
  // 24. Shields shot down to 0 recover in the same way, but armour does not.
  if (s.CurShields < s.MaxShields)
    s.CurShields = static_cast<Int16>(std::min<double>(s.MaxShields, RoundEven(s.CurShields + 1 + s.Power / 10.0)));
  DrawShieldArmorGauges(b);
  b.CombatBars.LWeps = BarGraphs::Percent(s.LeftWeaponPower[s.CurLeftWeapon & 3]);
  b.CombatBars.RWeps = BarGraphs::Percent(s.RightWeaponPower[s.CurRightWeapon & 3]);
}

void PlayerShipIsHit(Game& g, int damage) {
  if (IsTrue(g.LobbyActive)) return;
  Battle& b = B(g);
  YourShip& s = b.PlayerShip;
  // Any shield left takes the whole hit, and what exceeds it is lost: 5 points of shield stop even
  // a mine's 75, and the armour is not touched.
  if (s.CurShields > 0) {
    s.CurShields = static_cast<Int16>(std::max(0, s.CurShields - damage));
  } else {
    // Armour takes two thirds of the damage, and rounding down costs the odd fraction: 8 damage
    // brings 50 down to 44.
    s.CurArmor = I16(IntFloor(s.CurArmor - damage / 1.5));
    const int v = g.SelectedVessel;
    // Ends the wave only while one is running and the vessel still counts as alive, so another hit
    // in the same moment does not end it twice. The range test must come before the vessel is
    // looked up.
    if (s.CurArmor <= 0 && v >= 0 && v < static_cast<int>(g.CombatVessels.size()) && IsTrue(g.CombatVessels[v].Alive) &&
        b.WaveRunning)
      EndWave(g, WaveEnd::ShipLost);
  }
  DrawShieldArmorGauges(b);
}

void MovePlayerShip(Game& g) {
  if (IsTrue(g.LobbyActive)) return;
  Battle& b = B(g);
  YourShip& s = b.PlayerShip;
  if (s.frozenMs > 0) return;
  // A Carrier covers half the distance of the other hulls in each move.
  const double d = s.ShipType == ShipType::Carrier ? 5 : 10;
  s.CX = I16(IntFloor(s.CX + d * Sin(s.Heading)));
  // At heading 90 y is left alone, so a rounding remainder of the cosine cannot reach the floor.
  if (s.Heading != 90) s.CY = I16(IntFloor(s.CY - d * Cos(s.Heading)));
  if (s.CX < 16) s.CX = 16;
  if (s.CX + 16 > kFieldW) s.CX = I16(kFieldW - 16);
  if (s.CY < 16) s.CY = 16;
  if (s.CY + 16 > kFieldH) s.CY = I16(kFieldH - 16);
  for (int m = 0; m < kMineSlots; ++m) {
    AMine& mine = b.Mines[m];
    if (!mine.bActive || !InContact(mine.CX, mine.CY, s.CX, s.CY)) continue;
    // Without shields this takes 50 points of armour and may end the wave.
    PlayerShipIsHit(g, 75);
    b.view.Message = "You have just ran into an antimatter mine.";
    // Switching the mine off also moves it off the field, so it cannot strike again on the next
    // move.
    SetMineActive(g, m, 0);
    s.frozenMs = 4 * kExplosionFrameMs;
    // The player's ship has no enemy image, so -1 is passed where a hit enemy passes its image
    // index.
    StartExplosion(b, -1, Explosion::After::PlayerMine, 0, s.Heading);
  }
}

namespace {
struct BeamRow { int min, cost, length, damage, colour; const char* sound; };
// The weapon code is the index, and row 0 is there only to keep the numbers in step. IsBeam must
// be asked first, because other codes would read past the end.
const BeamRow kPlayerBeams[6] = {{0, 0, 0, 0, 0, ""},
                                 {1, 1, 200, 1, 12, "QPL.Wav"},
                                 {2, 3, 400, 3, 12, "QPL.Wav"},
                                 {4, 4, 600, 6, 12, "QPL.Wav"},
                                 {4, 4, 150, 7, 9, "QPL2.Wav"},
                                 {8, 8, 200, 8, 9, "QPL2.Wav"}};
}  // namespace

// Beams hit at once, while torpedoes, drones and mines are placed in a free slot and act later.
// The tests for supply, target and slot all come before anything is spent, so a refused shot costs
// nothing.
void FirePlayerWeapon(Game& g, bool left) {
  if (IsTrue(g.LobbyActive)) return;
  Battle& b = B(g);
  YourShip& s = b.PlayerShip;
  const int bay = (left ? s.CurLeftWeapon : s.CurRightWeapon) & 3;
  const Int16 code = left ? s.LeftWeapons[bay] : s.RightWeapons[bay];
  // References to the chosen side's charge and gauge, so the code below serves both sides. After
  // each change setGauge has to be called to show it.
  Int16& charge = left ? s.LeftWeaponPower[bay] : s.RightWeaponPower[bay];
  Int16& gauge = left ? b.CombatBars.LWeps : b.CombatBars.RWeps;
  auto setGauge = [&] { gauge = BarGraphs::Percent(charge); };
  const double h = s.Heading;
  if (Weapon::IsBeam(code)) {
    const BeamRow& r = kPlayerBeams[code];
    if (charge < r.min) return;
    FireLaser(g, s.CX, s.CY, I16(IntFloor(s.CX + r.length * Sin(h))), I16(IntFloor(s.CY - r.length * Cos(h))),
              r.colour);
    PlaySoundEffect(g, r.sound);
    // The beam does not stop at the first ship: each enemy on its line takes the full damage,
    // while the charge is paid once.
    for (int i = 0; i <= 4; ++i) {
      const EnemyShip& e = b.EnemyShips[i];
      if (e.Existant && BeamHits(s.CX, s.CY, s.Heading, e.CX, e.CY, r.length)) EnemyIsHit(g, i, r.damage);
    }
    charge = static_cast<Int16>(charge - r.cost);
    setGauge();
    return;
  }
  if (code == Weapon::PhotonTorpedo1 || code == Weapon::PhotonTorpedo2 || code == Weapon::NuclearDrone) {
    const bool drone = code == Weapon::NuclearDrone;
    if (charge < 1) {
      charge = 0;
      setGauge();
      b.view.Message = drone ? "You have no remaining Nuclear Drones." : "You have no remaining photon torpedos.";
      return;
    }
    if (!b.CurrentTarget.bIsTarget) {
      b.view.Message = drone ? "To fire a Nuclear Drone, please select a target. (Press 'n')"
                        : "To fire a Photon Torpedo, please select a target. (Press 'n')";
      return;
    }
    int slot = -1;
    for (int i = 0; i < kTorpedoSlots && slot < 0; ++i)
      if (!b.Torpedoes[i].bActive) slot = i;
    if (slot < 0) {
      if (drone) b.view.Message = "Nuclear Drones can not be deployed at this time.";
      else if (code == Weapon::PhotonTorpedo2 && left) b.view.Message = "Photon Torpedos cannot be deployed at this time.";
      else b.view.Message = "Photon Torpedos can not be deployed at this time.";
      return;
    }
    PlaySoundEffect(g, drone ? "QND.Wav" : "QPT.Wav");
    // The cost comes out of the starting 100. A drone costs 50, which allows two. PhotonTorpedo1
    // costs 7, and since 1 point is enough to fire, the 2 left after fourteen shots allow a
    // fifteenth.
    const int cost = code == Weapon::PhotonTorpedo1 ? 7 : code == Weapon::PhotonTorpedo2 ? (left ? 10 : 7) : 50;
    charge = static_cast<Int16>(charge - cost);
    PhotonTorpedo& t = b.Torpedoes[slot];
    t.CX = I16(IntFloor(s.CX + 50 * Sin(h)));
    t.CY = I16(IntFloor(s.CY - 50 * Cos(h)));
    t.TimeFlying = static_cast<Int16>(drone ? 100 : 5);
    t.iTargetShip = b.CurrentTarget.slot;
    // Set before SetTorpedoActive, which finds the image to show through CurIndex.
    t.CurIndex = static_cast<Int16>(slot);
    // Drones use pictures 6 to 8 in TorpedoChangePic, so 7 is one of their own until the animation
    // takes over.
    if (drone) b.view.torpedoImages[slot].picture = 7;
    // The type decides speed and damage in MoveTorpedo and the set of pictures.
    t.PhotonType = static_cast<Int16>(code == Weapon::PhotonTorpedo1 ? 1 : code == Weapon::PhotonTorpedo2 ? 2 : 3);
    SetTorpedoActive(g, slot, true);
    setGauge();
    return;
  }
  if (code == Weapon::AntimatterMine) {
    if (charge < 1) {
      charge = 0;
      setGauge();
      b.view.Message = "You have no remaining mines.";
      return;
    }
    int slot = -1;
    for (int i = 0; i < kMineSlots && slot < 0; ++i)
      if (!b.Mines[i].bActive) slot = i;
    if (slot < 0) {
      b.view.Message = "Mines can not be deployed at this time.";
      return;
    }
    PlaySoundEffect(g, "QND.Wav");
    charge = static_cast<Int16>(charge - (left ? 20 : 7));
    // Mines are dropped 50 pixels astern, out of the ship's path. A heading of 270 gives 450,
    // which is brought back to 90.
    double a = h + 180;
    if (a >= 360) a -= 360;
    AMine& m = b.Mines[slot];
    m.CX = I16(IntFloor(s.CX + 50 * Sin(a)));
    m.CY = I16(IntFloor(s.CY - 50 * Cos(a)));
    SetMineActive(g, slot, -1);
    setGauge();
  }
}

}  // namespace kv
