// The enemy ships: their set-up by type and side, waypoints, the choice and
// charge of weapons, the move with its turns and mines, their fire and
// torpedoes, and hits up to the kill.
#include "combat/Battle.h"

#include <algorithm>
#include <cmath>

#include "combat/BattleRooms.h"
#include "combat/BattleSetUp.h"
#include "player/Interaction.h"

namespace kv {

using namespace battle;

// ---- enemy ships --------------------------------------------------------------------------


int EnemySide(const Game& g) { return g.AttackerSide == Side::Player ? g.DefenderSide : g.AttackerSide; }

// Gives the tech level of whichever side is not the player. A side with no case here, such as
// either of the arrays, gets 0, and its beams then have no level bonus and its ships recharge at
// the base rate.
int EnemyTechLevel(const Game& g) {
  switch (EnemySide(g)) {
    case Side::AASA: return g.AASATechLevel;
    case Side::SEAM: return g.SEAMTechLevel;
    case Side::URF: return g.RebelTechLevel;
    case Side::Aliens: return g.AlienTechLevel;
    default: return 0;
  }
}

namespace {
bool IsAlienType(int t) { return t >= 5 && t <= 7; }

// The weapon codes in the eight bays of each enemy ShipType.
std::array<Int16, 8> EnemyBays(int type) {
  // Bays beyond the listed ones stay 0, which is an empty bay. Every hull from 5 to 10 fills bays
  // 0 and 1, and EnemyPickWeapon relies on bay 1 for its fallback.
  switch (type) {
    case 5: return {3, 5, 0, 0, 0, 0, 0, 0};
    case 6: return {3, 5, 2, 4, 0, 0, 0, 0};
    case 7: return {3, 3, 3, 5, 5, 5, 2, 4};
    case 8: return {2, 2, 2, 4, 0, 0, 0, 0};
    case 9: return {2, 5, 0, 0, 0, 0, 0, 0};
    case 10: return {3, 5, 3, 5, 0, 0, 0, 0};
    default: return {};
  }
}
}  // namespace

// 1 turns the ship clockwise and 2 the other way. Any other value keeps the heading but still
// copies hull and heading to the image, so EnemyDoMovement calls this with 0 when it flies
// straight on.
void RotateEnemyShip(Game& g, int slot, int degs) {
  Battle& b = B(g);
  EnemyShip& e = b.EnemyShips[slot];
  if (degs == 1 || degs == 2) e.iHeading = TurnHeading(e.iHeading, degs == 1);
  if (e.ShipType >= 5 && e.ShipType <= 10) {
    EnemyImage& im = b.view.enemyImages[e.iIndex & 15];
    im.picType = e.ShipType;
    im.picHeading = e.iHeading;
  }
}

// Leaves the ship with a waypoint at least 100 pixels away, and returns only then or after the
// pass limit. It measures from CX and CY, so the position must be set first.
void EnemyMakeWaypoint(Game& g, int slot) {
  Battle& b = B(g);
  EnemyShip& e = b.EnemyShips[slot];
  for (int pass = 0;; ++pass) {
    g.rng.ReseedFromClock();
    const double d = RoundEven(Distance(e.CX, e.CY, e.WayX, e.WayY));
    // A waypoint nearer than 75 counts as reached. One farther off is still dropped in about one
    // call of 35, so that a ship does not hold the same course for ever.
    const bool redraw = d < 75 || g.rng.Below(35) == 19;
    if (redraw) {
      // Two draws in three head for where the player is now; the point is a snapshot and does not
      // follow the player afterwards.
      const int k = g.rng.Below(3);
      if (k < 2) {
        e.WayX = b.PlayerShip.CX;
        e.WayY = b.PlayerShip.CY;
      } else {
        // A random point; the generator runs on, so the points differ from call to call.
        e.WayX = static_cast<Int16>(32 + IntFloor((kFieldW - 64) * g.rng.Rnd()));
        e.WayY = static_cast<Int16>(32 + IntFloor((kFieldH - 64) * g.rng.Rnd()));
      }
    }
    if (Distance(e.CX, e.CY, e.WayX, e.WayY) >= 100) return;
    // Too near: putting the waypoint on the ship itself makes the next pass measure 0 and draw
    // again. At a distance of 80, for instance, the first test usually keeps the point, this one
    // rejects it, and the second pass redraws.
    e.WayX = e.CX;
    e.WayY = e.CY;
    if (pass >= 1000) {
      // Never loop for ever: the corner farthest from the ship.
      e.WayX = static_cast<Int16>(e.CX < kFieldW / 2 ? kFieldW - 32 : 32);
      e.WayY = static_cast<Int16>(e.CY < kFieldH / 2 ? kFieldH - 32 : 32);
      return;
    }
  }
}

// PickCount runs 1, 2, 3, 4, 0 and a choice is made only at 1, so the ship keeps its weapon for
// five calls at a time.
void EnemyPickWeapon(Game& g, int slot) {
  EnemyShip& e = B(g).EnemyShips[slot];
  e.PickCount = static_cast<Int16>(e.PickCount + 1);
  if (e.PickCount >= 5) e.PickCount = 0;
  if (e.PickCount != 1) return;
  int best = 0;
  double bestScore = -1;
  for (int i = 0; i < 8; ++i) {
    double base = 0;
    switch (e.Weapons[i]) {
      case Weapon::Laser1: base = 10; break;
      case Weapon::Laser2: base = 30; break;
      case Weapon::Laser3: base = 60; break;
      case Weapon::Ion2: base = 80; break;
      case Weapon::PhotonTorpedo1: base = 100; break;
      default: base = 0; break;
    }
    // The charge scales the base and a random 0 to 49 is added. A full Laser3 scores 60 to 109 and
    // a full Laser1 10 to 59, so the stronger weapon usually wins but not every time. At half
    // charge Laser3 drops to 30 to 79.
    const double score = base * e.WeaponPower[i] / 100.0 + g.rng.Below(50);
    // The strict comparison keeps the earlier bay on a tie, and the start value of -1 lets even a
    // score of 0 be taken.
    if (score > bestScore) {
      bestScore = score;
      best = i;
    }
  }
  // An empty bay can win on the random part alone, so the choice then falls back to bay 1.
  if (e.Weapons[best] == 0) best = 1;
  e.CurWeapon = static_cast<Int16>(best);
}

void EnemyCharge(Game& g, int slot) {
  EnemyShip& e = B(g).EnemyShips[slot];
  const int level = EnemyTechLevel(g);
  // Each call adds the tech level plus 6 to all eight bays, up to 100. At level 4 a bay at 85 goes
  // to 95 and then stops at 100.
  for (auto& p : e.WeaponPower) p = static_cast<Int16>(std::min(100, p + level + 6));
  if (g.rng.Below(5) == 1) e.iHitPoints = Sat16(e.iHitPoints + 2);
}

// Builds a fresh ship in slot i. The order matters: the position comes before the waypoint, the
// hit points before their copy, and bays and charges before the weapon choice at the end.
void InitializeEnemyShip(Game& g, int shipType, int i) {
  Battle& b = B(g);
  EnemyShip& e = b.EnemyShips[i];
  e.CX = static_cast<Int16>(300 + 30 * i);
  e.CY = 300;
  g.rng.ReseedFromClock();
  e.iHeading = static_cast<Int16>(45 * g.rng.Below(7));
  EnemyMakeWaypoint(g, i);
  e.ShipType = static_cast<Int16>(shipType);
  // Slot and image index are the same number here. Later code reaches the image and the explosions
  // through iIndex, not through the slot.
  e.iIndex = static_cast<Int16>(i);
  // The image shows this ship's hull from the start, not the one it showed last.
  b.view.enemyImages[i].visible = true;
  b.view.enemyImages[i].picType = e.ShipType;
  b.view.enemyImages[i].picHeading = e.iHeading;
  e.SpeedClass = 2;
  e.Existant = kTrue;
  e.iMaxHitPoints = EnemyBaseHitPoints(static_cast<Int16>(shipType));
  e.Weapons = EnemyBays(shipType);
  e.WeaponPower.fill(100);
  // The owner's tech level raises the hull's base hit points, by 5 a level or by 6 for the aliens.
  // A level 4 SEAM ship gets 20 more.
  switch (EnemySide(g)) {
    case Side::AASA: e.iMaxHitPoints = Sat16(e.iMaxHitPoints + 5 * g.AASATechLevel); break;
    case Side::SEAM: e.iMaxHitPoints = Sat16(e.iMaxHitPoints + 5 * g.SEAMTechLevel); break;
    case Side::URF: e.iMaxHitPoints = Sat16(e.iMaxHitPoints + 5 * g.RebelTechLevel); break;
    case Side::Aliens: e.iMaxHitPoints = Sat16(e.iMaxHitPoints + 6 * g.AlienTechLevel); break;
    default: break;
  }
  e.iHitPoints = e.iMaxHitPoints;
  // The torpedo stock goes by the hull type, not by the side that flies it, unlike the hit points
  // above.
  const int level = IsAlienType(shipType) ? g.AlienTechLevel
                : (shipType == 9 || shipType == 10) ? g.AASATechLevel
                                                    : g.SEAMTechLevel;
  // No torpedoes up to level 3, then the level less 2: 2 at level 4, 3 at level 5, 4 at level 6.
  e.TorpedoStock = static_cast<Int16>(level <= 3 ? 0 : level == 4 ? 2 : level - 2);
  e.frozenMs = 0;
  EnemyPickWeapon(g, i);
}

namespace {
// min is the charge a shot needs and cost what it takes. length is only how far the line is drawn,
// while range decides whether it can hit; for alien ion beams the two differ.
struct EnemyBeamRow { int min, cost, length, range, damage, colour; const char* sound; };
EnemyBeamRow EnemyBeam(int code, bool alien) {
  switch (code) {
    case Weapon::Laser1: return {1, 1, 200, 200, 1, 12, "QPL.Wav"};
    case Weapon::Laser2: return {2, 3, 400, 400, 3, 12, "QPL.Wav"};
    case Weapon::Laser3: return {4, 4, 600, 600, 6, alien ? 2 : 12, "QPL.Wav"};
    case Weapon::Ion1: return {4, 4, alien ? 300 : 150, 150, alien ? 8 : 7, alien ? 14 : 9, "QPL2.Wav"};
    case Weapon::Ion2: return {4, 4, alien ? 300 : 250, 250, alien ? 12 : 8, alien ? 13 : 9, "QPL2.Wav"};
    default: return {0, 0, 0, 0, 0, 0, ""};
  }
}
}  // namespace

// Fires the chosen beam along the ship's heading, not straight at the player. Whether it hits is
// worked out from the angle and distance between the two ships, separately from the drawn line.
void EnemyFireWeapon(Game& g, int slot) {
  if (IsTrue(g.LobbyActive)) return;
  Battle& b = B(g);
  EnemyShip& e = b.EnemyShips[slot];
  const YourShip& p = b.PlayerShip;
  bool upLeft = false;
  const double bearing = BattleBearing(e.CX, e.CY, p.CX, p.CY, &upLeft);
  // Heading 0 must count as 360 when the player is up and to the left. With a bearing of 345 the
  // difference is then 15 and the ship may fire; with plain 0 it would be -345.
  const double h = (upLeft && e.iHeading == 0) ? 360 : e.iHeading;
  const double delta = IntFloor(h - bearing);
  // The player must be within 23 degrees of the bow, and even then about one chance in four is
  // passed up.
  if (std::fabs(delta) > 23 || g.rng.Below(4) == 1) return;
  // Bonus damage from the tech level, rounded down: level 4 gives 2, so a Laser3 hit does 2 + 6 =
  // 8.
  const int a = static_cast<int>(IntFloor(0.6 * EnemyTechLevel(g)));
  const int bay = e.CurWeapon & 7;
  const int code = e.Weapons[bay];
  if (!Weapon::IsBeam(code)) return;
  const EnemyBeamRow r = EnemyBeam(code, IsAlienType(e.ShipType));
  if (e.WeaponPower[bay] < r.min) return;
  FireLaser(g, e.CX, e.CY, I16(IntFloor(e.CX + r.length * Sin(e.iHeading))),
            I16(IntFloor(e.CY - r.length * Cos(e.iHeading))), r.colour);
  PlaySoundEffect(g, r.sound);
  const double distance = Distance(e.CX, e.CY, p.CX, p.CY);
  // Distance times the sine of the angle is how far the player lies to the side of the beam, and
  // it must be under 20. At distance 200 an angle of 5 degrees gives about 17 and hits, while 10
  // degrees gives about 35 and misses.
  const bool hit = std::fabs(IntFloor(distance * Sin(delta))) < 20 && std::fabs(delta) <= 90 && IntFloor(distance) < r.range;
  // A miss costs the same charge as a hit.
  e.WeaponPower[bay] = static_cast<Int16>(e.WeaponPower[bay] - r.cost);
  if (hit) PlayerShipIsHit(g, a + r.damage);
}

void EnemyDoMovement(Game& g, int slot) {
  Battle& b = B(g);
  EnemyShip& e = b.EnemyShips[slot];
  // A frozen ship skips everything below, so it neither moves nor fires and its TickPhase stands
  // still.
  if (e.frozenMs > 0) return;
  // 1. Turn decision.
  bool upLeft = false;
  const double bearing = BattleBearing(e.CX, e.CY, e.WayX, e.WayY, &upLeft);
  double opposite = bearing + 180;
  if (opposite >= 360) opposite -= 360;
  const double h = (upLeft && e.iHeading == 0) ? 360 : e.iHeading;
  bool clockwise;
  // With the waypoint to the left, clockwise is right when the heading lies between the opposite
  // direction and the bearing. For a bearing of 270 the opposite is 90, so a ship heading 180
  // turns clockwise and one heading 45 the other way.
  if (e.WayX < e.CX) clockwise = h < bearing && h > opposite;
  else clockwise = h < bearing && h < opposite;
  const double delta = h - bearing;
  // 2. Cadence.
  const int phase = e.TickPhase;
  // The phase runs from 0 to 3. Speed class 2 moves in every phase, class 1 in two of the four and
  // class 0 in one, while the step itself is the same for all.
  auto cadence = [&](int sc) { return sc == 2 || (sc == 1 && (phase == 1 || phase == 2)) || (sc == 0 && phase == 0); };
  if (cadence(e.SpeedClass)) {
    // Within 40 degrees of the bearing the ship flies straight on, which keeps it from swinging to
    // and fro between two headings.
    if (delta > -40 && delta < 40) RotateEnemyShip(g, slot, 0);
    else RotateEnemyShip(g, slot, clockwise ? 1 : 2);
    // A step is 13 pixels and is rounded down on both axes: at heading 45 a ship at 100, 100 comes
    // to 109, 90.
    e.CX = Sat16(static_cast<long long>(IntFloor(e.CX + 13 * Sin(e.iHeading))));
    e.CY = Sat16(static_cast<long long>(IntFloor(e.CY - 13 * Cos(e.iHeading))));
  }
  // 5. Speed change.
  if (g.rng.Below(20) == 9) {
    if (g.rng.Below(2) == 0) e.SpeedClass = static_cast<Int16>(e.SpeedClass - 1);
    else e.SpeedClass = static_cast<Int16>(e.SpeedClass + 1);
    // A step below 0 or above 2 is taken back, so a ship at either end of the range may keep its
    // speed.
    e.SpeedClass = static_cast<Int16>(std::clamp<int>(e.SpeedClass, 0, 2));
  }
  // 6. Edges.
  if (e.CX < 16) e.CX = 16;
  if (e.CX + 16 > kFieldW) e.CX = static_cast<Int16>(kFieldW - 16);
  if (e.CY < 16) e.CY = 16;
  if (e.CY + 16 > kFieldH) e.CY = static_cast<Int16>(kFieldH - 16);
  // 7. Mines.
  for (int m = 0; m < kMineSlots; ++m) {
    AMine& mine = b.Mines[m];
    // The check comes after the edges, so it uses the position where the ship really ends up. Each
    // active mine counts, whichever ship touches it.
    if (!mine.bActive || !InContact(mine.CX, mine.CY, e.CX, e.CY)) continue;
    PlaySoundEffect(g, "QEX.Wav");
    b.view.Message = "An enemy ship has just ran into an antimatter mine.";
    SetMineActive(g, m, 0);
    // The ship stands still for four explosion frames. No hit points come off in this loop; the
    // explosion is given the slot and EnemyMine as what follows it.
    e.frozenMs = 4 * kExplosionFrameMs;
    StartExplosion(b, e.iIndex & 15, Explosion::After::EnemyMine, slot, e.iHeading);
  }
  // 8. Fire, 9. torpedo.
  const int sc = e.SpeedClass;
  // In class 0 each call draws anew, so the beam and the torpedo get separate chances. It uses the
  // speed class as it is after the change above.
  auto fireCadence = [&] {
    return sc == 2 || (sc == 1 && (phase == 1 || phase == 2)) || (sc == 0 && phase == 0 && g.rng.Below(5) == 1);
  };
  if (fireCadence()) EnemyFireWeapon(g, slot);
  // Above 20 hit points a launch has one chance in 50; at 20 or below it rises to one in 20.
  if (fireCadence() && e.TorpedoStock > 0 &&
      ((e.iHitPoints > 20 && g.rng.Below(50) == 3) || (e.iHitPoints <= 20 && g.rng.Below(20) == 0))) {
    // The first free slot takes the torpedo. With none free, nothing is launched and the stock is
    // kept.
    for (int t = 0; t < kEnemyTorpedoSlots; ++t) {
      EnemyTorpedo& ept = b.EnemyTorpedoes[t];
      if (ept.bActive) continue;
      PlaySoundEffect(g, "QPT.Wav");
      ept.CX = Sat16(static_cast<long long>(IntFloor(e.CX + 50 * Sin(e.iHeading))));
      ept.CY = Sat16(static_cast<long long>(IntFloor(e.CY - 50 * Cos(e.iHeading))));
      ept.TimeFlying = 7;
      // CurIndex has to be set before the switch, because SetEnemyTorpedoActive finds the image
      // through it.
      ept.CurIndex = static_cast<Int16>(t);
      SetEnemyTorpedoActive(g, t, true);
      e.TorpedoStock = static_cast<Int16>(e.TorpedoStock - 1);
      break;
    }
  }
  // 10. Phase.
  e.TickPhase = static_cast<Int16>(e.TickPhase >= 3 ? 0 : e.TickPhase + 1);
}

void EnemyIsHit(Game& g, int slot, int strength) {
  if (IsTrue(g.LobbyActive)) return;
  Battle& b = B(g);
  EnemyShip& e = b.EnemyShips[slot];
  e.iHitPoints = Sat16(e.iHitPoints - strength);
  // Existant makes the kill happen once: further hits on a destroyed ship only lower its points.
  if (e.iHitPoints <= 0 && e.Existant) {
    // The roster is not tied to the slots, so the first living entry of the same type is struck
    // off. The lobbies later read these entries to see who is left.
    for (auto& r : g.EnemyRoster) {
      if (r.ShipType == e.ShipType && IsTrue(r.Alive)) {
        r.Alive = kFalse;
        break;
      }
    }
    UnframeVisible(b);
    const int s = NextTargetSearch(g);
    if (s >= 0) ChooseTarget(g, s);
    b.view.Message = "An enemy ship has just been destroyed.";
    PlaySoundEffect(g, "QEX.Wav");
    e.Existant = kFalse;
    StartExplosion(b, e.iIndex & 15, Explosion::After::EnemyDeath, slot, e.iHeading);
    return;
  }
  UpdateTargetLabel(g);
}

}  // namespace kv
