/*
 * Runs one wave of a space battle, from placing the ships to writing the outcome back to the
 * chosen vessel. All functions share the one Battle object held by the game. StartWave sets up the
 * player's ship, up to four enemies and a first target, then starts the timers; RunBattleFor moves
 * time on and calls the Tick functions and AdvanceAnimations. Movement and fire lead to
 * PlayerShipIsHit or EnemyIsHit, and several effects of a hit wait until its explosion has played.
 * EndWave stops the timers, saves the ship or marks it dead, and calls back to the lobby; while
 * LobbyActive is set, the player's moves and shots and damage to either side are ignored.
 */
#include "combat/Battle.h"

#include <algorithm>
#include <cmath>

#include "combat/BattleSetUp.h"
#include "shell/Interaction.h"

namespace kv {

namespace {

// Headings are degrees growing clockwise from 0, which points up the screen. A step of d therefore
// adds d * Sin to x and subtracts d * Cos from y: heading 90 goes right and 180 goes down.
double Sin(double deg) { return std::sin(deg * kDegToRad); }
double Cos(double deg) { return std::cos(deg * kDegToRad); }
Int16 I16(double v) { return Sat16(static_cast<long long>(RoundEven(v))); }

Battle& B(Game& g) { return TheBattle(g); }

bool AnyExistant(const Battle& b) {
  for (const auto& e : b.EnemyShips)
    if (e.Existant) return true;
  return false;
}

// The meaning of slot depends on after: an enemy slot for EnemyMine and EnemyDeath, a torpedo slot
// for the two torpedo hits. Callers pass the enemy's picture index as image, or -1 when the
// player's ship is the one hit. AdvanceAnimations acts on after once the explosion's time is up.
void StartExplosion(Battle& b, int image, Explosion::After after, int slot, Int16 heading) {
  for (auto& x : b.explosions) {
    if (x.active) continue;
    x = Explosion{true, image, 0, after, slot, heading};
    return;
  }
  // Every entry busy: the pictures are skipped, what follows is not.
  b.explosions[0] = Explosion{true, image, 400, after, slot, heading};
}

const char* kShipStatusNone = "Ship Status: No ship selected";

}  // namespace

// Creates the battle on first use, so callers need no set-up step before asking for it.
Battle& TheBattle(Game& g) {
  if (!g.battle) g.battle = std::make_shared<Battle>();
  return *g.battle;
}

// ---- geometry -----------------------------------------------------------------------------

double BattleBearing(double cx, double cy, double tx, double ty, bool* upLeft) {
  // The angle t is measured from the horizontal, 0 to 90, and the quadrant then turns it into a
  // heading. A target 30 right and 30 up has t = 45 and gives 90 - 45 = 45. With dx at 0 a very
  // steep slope replaces the division, so straight up comes out just above 0 and straight down
  // just below 180; two equal points also read as nearly 180.
  const double dx = tx - cx, dy = ty - cy;
  const double t = (dx == 0 ? std::atan(100000.0) : std::atan(std::fabs(dy / dx))) * kRadToDeg;
  if (upLeft) *upLeft = tx < cx && ty < cy;
  if (tx < cx && ty < cy) return 270 + t;
  if (tx < cx) return 270 - t;
  if (ty < cy) return 90 - t;
  return 90 + t;
}

// A hit needs three things: the target lies less than 20 pixels to the side of the beam, not
// behind the ship, and within range. From (100, 100) with heading 90, a target at (200, 110) is
// about 6 degrees and 10 pixels off the line, so a beam of range 200 hits it.
bool BeamHits(int cx, int cy, int heading, int tx, int ty, int range) {
  bool upLeft = false;
  const double b = BattleBearing(cx, cy, tx, ty, &upLeft);
  double h = heading;
  // A heading of 0 is the same as 360, but a target up and to the left has a bearing between 270
  // and 360. At bearing 350 the difference becomes 10 instead of -350, which the 90 degree test
  // would reject.
  if (upLeft && heading == 0) h = 360;
  const double a = IntFloor(h - b);
  const double dx = tx - cx, dy = ty - cy;
  const double dist = std::sqrt(dx * dx + dy * dy);
  const double lateral = IntFloor(dist * Sin(a));
  return std::fabs(lateral) < 20 && std::fabs(a) <= 90 && IntFloor(dist) < range;
}

bool InContact(int x1, int y1, int x2, int y2) {
  const double dx = x1 - x2, dy = y1 - y2;
  return RoundEven(std::sqrt(dx * dx + dy * dy)) < 20;
}

// ---- beams -----------------------------------------------------------------------------------

void FireLaser(Game& g, int x1, int y1, int x2, int y2, int colour) {
  // With every line busy the beam is simply not drawn. The shot still counts, because the firing
  // functions work out hits on their own.
  for (auto& l : B(g).Lasers) {
    if (l.busy) continue;
    l = BeamLine{true, Sat16(x1), Sat16(y1), Sat16(x2), Sat16(y2), colour};
    return;
  }
}

void ClearLasers(Game& g) {
  for (auto& l : B(g).Lasers) l.busy = false;
}

// ---- target ------------------------------------------------------------------------------

std::string ShipStatusText(double p) {
  // The argument is a percentage and each bound is exclusive, so exactly 90 reads as mild damage,
  // not scratched. Exactly 0 is unknown and below 0 is destroyed. TickOneSecond compares the
  // stored text with the unknown wording to decide on a new target, so the two must be changed
  // together.
  if (p == 100) return "Ship Status: Undamaged";
  if (p > 90) return "Ship Status: Scratched";
  if (p > 70) return "Ship Status: Mild Damage";
  if (p > 50) return "Ship Status: Moderate Damage";
  if (p > 20) return "Ship Status: Heavy Damage";
  if (p > 10) return "Ship Status: Hull  Is Buckling";
  if (p > 0) return "Ship Status: About To Blow";
  if (p == 0) return "Ship Status: Unknown";
  return "Ship Status: Destroyed";
}

void ResetTarget(Game& g) {
  auto& t = B(g).CurrentTarget;
  t = TargeteShip{};
}

namespace {
// Types outside 5 to 10 leave the picture that is already there, which is why ChooseTarget clears
// it first.
void ShowTypePicture(Battle& b, int type) {
  if (type >= 5 && type <= 10) b.TargetPicture = static_cast<Int16>(type);
}
// Choosing a ship: frame, TargetedIndex, TargetedType(0), UpdateLabel.
void ChooseTarget(Game& g, int slot) {
  // Puts a frame on the new ship and leaves other frames alone; UnframeVisible is what takes those
  // off. The slot has to be set before the label is updated, since the label is worked out from
  // the current target's slot.
  Battle& b = B(g);
  b.enemyImages[slot].framed = true;
  SetTargetedIndex(g, slot);
  b.TargetPicture = 0;  // TargetedType 0 clears the picture
  UpdateTargetLabel(g);
}
void UnframeVisible(Battle& b) {
  for (auto& im : b.enemyImages)
    if (im.visible) im.framed = false;
}
// The search with its follow-up; false when there is no ship.
bool SearchAndChoose(Game& g) {
  const int s = NextTargetSearch(g);
  if (s < 0) {
    B(g).Message = "There are no more ships to  target.";
    return false;
  }
  ChooseTarget(g, s);
  return true;
}
}  // namespace

// The slot and the flag are set together, because weapons test the flag before they use the slot.
// The status text is left to UpdateTargetLabel.
void SetTargetedIndex(Game& g, int slot) {
  Battle& b = B(g);
  b.CurrentTarget.slot = static_cast<Int16>(slot);
  b.CurrentTarget.bIsTarget = kTrue;
  ShowTypePicture(b, b.EnemyShips[slot].ShipType);
}

void UpdateTargetLabel(Game& g) {
  Battle& b = B(g);
  const EnemyShip& e = b.EnemyShips[b.CurrentTarget.slot];
  // A slot never used has no hit points at all: it reads as unknown.
  const double p = e.iMaxHitPoints == 0 ? 0.0 : static_cast<double>(e.iHitPoints) / e.iMaxHitPoints * 100;
  b.TargetStatus = ShipStatusText(p);
  // A ship below 0 hit points is dropped as the target first and the flag is tested after that, so
  // the final text reflects the state after the reset.
  if (p < 0) ResetTarget(g);
  if (!b.CurrentTarget.bIsTarget) b.TargetStatus = kShipStatusNone;
  ShowTypePicture(b, b.EnemyShips[b.CurrentTarget.slot].ShipType);
}

// Looks from the slot after the current one to the end, then from 0 again. With ships in slots 0
// and 2 and the target at 0 it gives 2, and from 2 it comes back to 0. The second loop covers the
// current slot too, so a lone ship finds itself. The battle must already exist, since this reads
// it without creating it.
int NextTargetSearch(const Game& g) {
  const Battle& b = *g.battle;
  const int s = b.CurrentTarget.slot;
  for (int i = s + 1; i < kEnemySlots; ++i)
    if (b.EnemyShips[i].Existant) return i;
  for (int i = 0; i < kEnemySlots; ++i)
    if (b.EnemyShips[i].Existant) return i;
  return -1;
}

void NextTarget(Game& g) {
  UnframeVisible(B(g));
  SearchAndChoose(g);
}

void ClickEnemyImage(Game& g, int index) {
  Battle& b = B(g);
  // Only a visible image can be chosen; any other index leaves the target and the frames as they
  // are.
  if (index < 0 || index >= kEnemySlots || !b.enemyImages[index].visible) return;
  UnframeVisible(b);
  ChooseTarget(g, index);
}

// ---- return to the lobby ------------------------------------------------------------------

namespace {
void StopTimers(Battle& b) { b.TimersRunning = false; }
// The counter lets RunBattleFor notice a restart even when the timers were stopped and started
// again between two of its looks at the flag.
void StartTimers(Battle& b) {
  b.TimersRunning = true;
  ++b.timerStarts;
}

// Carries weapon charges, armour and shields over to the vessel, from which StartWave loads them
// again, so damage lasts from wave to wave. An index outside the vessel list saves nothing.
void WriteBack(Game& g) {
  Battle& b = B(g);
  if (g.SelectedVessel < 0 || g.SelectedVessel >= static_cast<int>(g.CombatVessels.size())) return;
  CombatVessel& v = g.CombatVessels[g.SelectedVessel];
  for (int i = 0; i < 4; ++i) {
    v.LeftWeaponPower[i] = b.PlayerShip.LeftWeaponPower[i];
    v.RightWeaponPower[i] = b.PlayerShip.RightWeaponPower[i];
  }
  v.Armor = b.PlayerShip.CurArmor;
  v.Shields = b.PlayerShip.CurShields;
}

// Timers and WaveRunning go off before the callback and the message. The tests of WaveRunning in
// PlayerShipIsHit and AdvanceAnimations then keep the same wave from being ended a second time
// meanwhile. A lost ship is marked dead and its state is not written back.
void EndWave(Game& g, WaveEnd cause) {
  Battle& b = B(g);
  StopTimers(b);
  b.WaveRunning = false;
  b.LastEnd = cause;
  if (cause == WaveEnd::ShipLost) {
    if (g.SelectedVessel >= 0 && g.SelectedVessel < static_cast<int>(g.CombatVessels.size()))
      g.CombatVessels[g.SelectedVessel].Alive = kFalse;
    PlaySoundEffect(g, "QEX2.Wav");
  } else {
    WriteBack(g);
  }
  // The lobby is told before the message is shown, and is given the cause of the end.
  if (b.onReturnToLobby) b.onReturnToLobby(g, cause);
  switch (cause) {
    case WaveEnd::Abort: ShowMessage(g, 0, "You fall back to take a breather.", "picAdvisor"); break;
    case WaveEnd::ShipLost: ShowMessage(g, 1, "Your vessel has been shot down.", "picAdvisor"); break;
    case WaveEnd::WaveWon:
      ShowMessage(g, 1, "Good shooting, sir.  You have destoyed all enemy ships in this wave.", "picAdvisor");
      break;
    case WaveEnd::None: break;
  }
}
}  // namespace

void AbortWave(Game& g) { EndWave(g, WaveEnd::Abort); }

// ---- the player's ship -------------------------------------------------------------------

void SetPlayerSpeed(Game& g, int v) {
  // Speed changes how often the ship moves, not how far. Speed 1 gives an interval of 250 ms,
  // speed 10 gives 25 ms, and 0 gives an interval of 0, which RunBattleFor takes as standing
  // still. Values outside 0 to 10 are clamped, so the key handler can add or subtract 1 without
  // checking.
  YourShip& s = B(g).PlayerShip;
  v = std::clamp(v, 0, 10);
  s.SpeedValue = static_cast<Int16>(v);
  B(g).CombatBars.SetSpeed(v);
  s.Interval = static_cast<Int16>(v == 0 ? 0 : 275 - 25 * v);
}

void RotatePlayerShip(Game& g, int n) {
  // Here 0 turns clockwise and 1 counterclockwise by 45 degrees, and other values just refresh the
  // picture. Headings stay multiples of 45 from 0 to 315: 315 + 45 wraps to 0, and 0 - 45 wraps to
  // 315.
  YourShip& s = B(g).PlayerShip;
  if (n == 0) {
    s.Heading = static_cast<Int16>(s.Heading + 45);
    if (s.Heading >= 360) s.Heading = 0;
  } else if (n == 1) {
    s.Heading = static_cast<Int16>(s.Heading - 45);
    if (s.Heading < 0) s.Heading = 315;
  }
  s.Picture = s.Heading;
}

// The ship type is taken from TempVariant2, so the caller has to store it there first, as
// StartWave does. Everything is set as for a fresh, undamaged ship; StartWave then puts the
// vessel's saved armour, shields and charges over it.
void InitializePlayerShip(Game& g) {
  Battle& b = B(g);
  YourShip& s = b.PlayerShip;
  SetPlayerSpeed(g, 0);
  s.CX = 61;
  s.CY = 211;
  s.ShipType = ToInt16(g.TempVariant2.Number());
  // Together with the turn on the next line this leaves the ship at heading 90, facing right, with
  // a matching picture.
  s.Heading = 45;
  RotatePlayerShip(g, 0);
  s.CurLeftWeapon = 0;
  s.CurRightWeapon = 0;
  s.LeftWeapons = {};
  s.RightWeapons = {};
  const auto& L = g.DefaultLoadout.Bay;
  auto code = [&](int byte) { return static_cast<Int16>(L[byte]); };
  // All ship types share one loadout table and each reads its own entries, even ones for the left
  // side and odd ones for the right. Bay 2 of a Dreadnought takes entries 12 and 13. Bays not set
  // here stay 0, which means empty.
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
  s.LeftWeaponPower.fill(100);
  s.RightWeaponPower.fill(100);
  // The lobbies count a ship without shield research as 1 so that their damage
  // line never divides by 0; the ship itself has no shields then.
  const Int16 shields = BestShields(g);
  s.MaxShields = shields == 1 ? 0 : shields;
  s.CurShields = s.MaxShields;
  s.MaxArmor = BestArmor(g);
  s.CurArmor = s.MaxArmor;
  const auto& T = g.Technologies;
  // Tested from the best technology down, so the first match wins. The result sets how fast
  // ChargePlayerShip refills beams and shields.
  s.Power = T.Researched(Tech::FusionReactor2)     ? 55
            : T.Researched(Tech::FusionReactor1)   ? 30
            : T.Researched(Tech::PlasmaGenerator2) ? 20
            : T.Researched(Tech::PlasmaGenerator1) ? 15
            : T.Researched(Tech::FuelCell2)        ? 10
                                                   : 5;
  s.iTarget = 0;
  s.frozenMs = 0;
}

namespace {
void DrawShieldArmorGauges(Battle& b) {
  const YourShip& s = b.PlayerShip;
  // The cast keeps the fraction that whole-number division would lose, and a ship whose maximum is
  // 0 shows an empty gauge instead of dividing by 0.
  b.CombatBars.Shields =
      BarGraphs::Percent(s.MaxShields == 0 ? 0.0 : static_cast<double>(s.CurShields) / s.MaxShields * 100);
  b.CombatBars.Armor =
      BarGraphs::Percent(s.MaxArmor == 0 ? 0.0 : static_cast<double>(s.CurArmor) / s.MaxArmor * 100);
}
}  // namespace

// One charging step, done each second and also at the start of a wave and after a weapon change.
// Shields gain 1 plus a tenth of Power, up to their maximum; with Power 30 that is 4. Armour is
// not repaired here.
void ChargePlayerShip(Game& g) {
  Battle& b = B(g);
  YourShip& s = b.PlayerShip;
  auto charge = [&](Int16 code, Int16& power) {
    // Beams, codes 1 to 5, regain a third of Power rounded down plus 2: 3 with Power 5, and 20
    // with Power 55, up to 100. Codes 6 to 9 are torpedoes, mines and drones, whose charge is a
    // stock and isn't refilled. An empty bay is kept at 100.
    if (code == 0) power = 100;
    else if (code >= 1 && code <= 5)
      power = static_cast<Int16>(std::min(100.0, RoundEven(power + IntFloor(s.Power / 3.0) + 2)));
  };
  for (int i = 0; i < 4; ++i) {
    charge(s.LeftWeapons[i], s.LeftWeaponPower[i]);
    charge(s.RightWeapons[i], s.RightWeaponPower[i]);
  }
  if (s.CurShields < s.MaxShields)
    s.CurShields = static_cast<Int16>(std::min<double>(s.MaxShields, RoundEven(s.CurShields + 1 + s.Power / 10.0)));
  DrawShieldArmorGauges(b);
  b.CombatBars.LWeps = BarGraphs::Percent(s.LeftWeaponPower[s.CurLeftWeapon & 3]);
  b.CombatBars.RWeps = BarGraphs::Percent(s.RightWeaponPower[s.CurRightWeapon & 3]);
}

// While there are shields they take the whole hit, and what goes beyond them is lost: 5 shields
// hit for 75 drop to 0 and the armour is untouched. Without shields, armour loses the damage
// divided by 1.5, so 75 costs 50.
void PlayerShipIsHit(Game& g, int damage) {
  if (IsTrue(g.LobbyActive)) return;
  Battle& b = B(g);
  YourShip& s = b.PlayerShip;
  if (s.CurShields > 0) {
    s.CurShields = static_cast<Int16>(std::max(0, s.CurShields - damage));
  } else {
    s.CurArmor = I16(IntFloor(s.CurArmor - damage / 1.5));
    const int v = g.SelectedVessel;
    // The vessel must still be alive and the wave running, so that further hits on a lost ship
    // don't end the wave again.
    if (s.CurArmor <= 0 && v >= 0 && v < static_cast<int>(g.CombatVessels.size()) && IsTrue(g.CombatVessels[v].Alive) &&
        b.WaveRunning)
      EndWave(g, WaveEnd::ShipLost);
  }
  DrawShieldArmorGauges(b);
}

// Runs on the ship's own timer, whose interval comes from the speed. One call moves it 10 pixels
// along its heading, or 5 for a Carrier, then tests for mines at the new place. A ship frozen by
// an explosion does neither.
void MovePlayerShip(Game& g) {
  if (IsTrue(g.LobbyActive)) return;
  Battle& b = B(g);
  YourShip& s = b.PlayerShip;
  if (s.frozenMs > 0) return;
  const double d = s.ShipType == ShipType::Carrier ? 5 : 10;
  s.CX = I16(IntFloor(s.CX + d * Sin(s.Heading)));
  if (s.Heading != 90) s.CY = I16(IntFloor(s.CY - d * Cos(s.Heading)));
  // The centre is held 16 pixels inside the field on every side, so a ship driven against an edge
  // slides along it or stops.
  if (s.CX < 16) s.CX = 16;
  if (s.CX + 16 > kFieldW) s.CX = I16(kFieldW - 16);
  if (s.CY < 16) s.CY = 16;
  if (s.CY + 16 > kFieldH) s.CY = I16(kFieldH - 16);
  // Mines don't record who laid them, so the player's own set this off too.
  for (int m = 0; m < kMineSlots; ++m) {
    AMine& mine = b.Mines[m];
    if (!mine.bActive || !InContact(mine.CX, mine.CY, s.CX, s.CY)) continue;
    PlayerShipIsHit(g, 75);
    b.Message = "You have just ran into an antimatter mine.";
    SetMineActive(g, m, 0);
    // The ship can't move for as long as the explosion plays, but it can still be turned. The
    // heading passed along here is put back when the explosion ends.
    s.frozenMs = 4 * kExplosionFrameMs;
    StartExplosion(b, -1, Explosion::After::PlayerMine, 0, s.Heading);
  }
}

namespace {
struct BeamRow { int min, cost, length, damage, colour; const char* sound; };
// The row number is the weapon code, with an unused row 0 so that codes 1 to 5 index directly. For
// the player's beams, length is both how far the line is drawn and how far it hits.
const BeamRow kPlayerBeams[6] = {{0, 0, 0, 0, 0, ""},
                                 {1, 1, 200, 1, 12, "QPL.Wav"},
                                 {2, 3, 400, 3, 12, "QPL.Wav"},
                                 {4, 4, 600, 6, 12, "QPL.Wav"},
                                 {4, 4, 150, 7, 9, "QPL2.Wav"},
                                 {8, 8, 200, 8, 9, "QPL2.Wav"}};
}  // namespace

// Codes 1 to 5 are beams that strike at once, 6, 7 and 9 launch homing projectiles at the current
// target, and 8 drops a mine. The references pick the bay, charge and gauge of the chosen side, so
// the rest works for both sides. An empty bay, code 0, does nothing.
void FirePlayerWeapon(Game& g, bool left) {
  if (IsTrue(g.LobbyActive)) return;
  Battle& b = B(g);
  YourShip& s = b.PlayerShip;
  const int bay = (left ? s.CurLeftWeapon : s.CurRightWeapon) & 3;
  const Int16 code = left ? s.LeftWeapons[bay] : s.RightWeapons[bay];
  Int16& charge = left ? s.LeftWeaponPower[bay] : s.RightWeaponPower[bay];
  Int16& gauge = left ? b.CombatBars.LWeps : b.CombatBars.RWeps;
  auto setGauge = [&] { gauge = BarGraphs::Percent(charge); };
  const double h = s.Heading;
  if (code >= 1 && code <= 5) {
    const BeamRow& r = kPlayerBeams[code];
    if (charge < r.min) return;
    FireLaser(g, s.CX, s.CY, I16(IntFloor(s.CX + r.length * Sin(h))), I16(IntFloor(s.CY - r.length * Cos(h))),
              r.colour);
    PlaySoundEffect(g, r.sound);
    // The beam isn't stopped by the first ship: every existing enemy on its line takes the full
    // damage.
    for (int i = 0; i <= 4; ++i) {
      const EnemyShip& e = b.EnemyShips[i];
      if (e.Existant && BeamHits(s.CX, s.CY, s.Heading, e.CX, e.CY, r.length)) EnemyIsHit(g, i, r.damage);
    }
    charge = static_cast<Int16>(charge - r.cost);
    setGauge();
    return;
  }
  if (code == 6 || code == 7 || code == 9) {
    const bool drone = code == 9;
    // For these weapons the charge is the remaining stock. A drone costs 50, so a full bay of 100
    // holds two.
    if (charge < 1) {
      charge = 0;
      setGauge();
      b.Message = drone ? "You have no remaining Nuclear Drones." : "You have no remaining photon torpedos.";
      return;
    }
    if (!b.CurrentTarget.bIsTarget) {
      b.Message = drone ? "To fire a Nuclear Drone, please select a target. (Press 'n')"
                        : "To fire a Photon Torpedo, please select a target. (Press 'n')";
      return;
    }
    // Stock, target and a free slot are all checked before anything is spent, so a refused launch
    // costs nothing. The loop stops at the first free slot because its condition also tests slot.
    int slot = -1;
    for (int i = 0; i < kTorpedoSlots && slot < 0; ++i)
      if (!b.Torpedoes[i].bActive) slot = i;
    if (slot < 0) {
      if (drone) b.Message = "Nuclear Drones can not be deployed at this time.";
      else if (code == 7 && left) b.Message = "Photon Torpedos cannot be deployed at this time.";
      else b.Message = "Photon Torpedos can not be deployed at this time.";
      return;
    }
    PlaySoundEffect(g, drone ? "QND.Wav" : "QPT.Wav");
    const int cost = code == 6 ? 7 : code == 7 ? (left ? 10 : 7) : 50;
    charge = static_cast<Int16>(charge - cost);
    PhotonTorpedo& t = b.Torpedoes[slot];
    // Starts 50 pixels ahead of the ship, in the direction it faces.
    t.CX = I16(IntFloor(s.CX + 50 * Sin(h)));
    t.CY = I16(IntFloor(s.CY - 50 * Cos(h)));
    t.TimeFlying = static_cast<Int16>(drone ? 100 : 5);
    t.iTargetShip = b.CurrentTarget.slot;
    // Has to be set before SetTorpedoActive, which uses it to find the picture to show.
    t.CurIndex = static_cast<Int16>(slot);
    if (drone) b.torpedoImages[slot].picture = 7;
    t.PhotonType = static_cast<Int16>(code == 6 ? 1 : code == 7 ? 2 : 3);
    SetTorpedoActive(g, slot, true);
    setGauge();
    return;
  }
  if (code == 8) {
    if (charge < 1) {
      charge = 0;
      setGauge();
      b.Message = "You have no remaining mines.";
      return;
    }
    int slot = -1;
    for (int i = 0; i < kMineSlots && slot < 0; ++i)
      if (!b.Mines[i].bActive) slot = i;
    if (slot < 0) {
      b.Message = "Mines can not be deployed at this time.";
      return;
    }
    PlaySoundEffect(g, "QND.Wav");
    charge = static_cast<Int16>(charge - (left ? 20 : 7));
    // Mines are laid 50 pixels behind the ship, well beyond the 20 pixels at which they go off. A
    // heading of 270 gives 450, which wraps to 90.
    double a = h + 180;
    if (a >= 360) a -= 360;
    AMine& m = b.Mines[slot];
    m.CX = I16(IntFloor(s.CX + 50 * Sin(a)));
    m.CY = I16(IntFloor(s.CY - 50 * Cos(a)));
    // SetMineActive takes the number of the mine's picture from TempVariant, so it must be stored
    // just before the call. Using the slot keeps picture and mine on the same number.
    g.TempVariant = static_cast<double>(slot);
    SetMineActive(g, slot, -1);
    setGauge();
  }
}

// ---- enemy ships --------------------------------------------------------------------------


int EnemySide(const Game& g) { return g.AttackerSide == Side::Player ? g.DefenderSide : g.AttackerSide; }

// Other sides count as level 0, so their beams get no extra damage and their weapons recharge at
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

// The numbers are weapon codes as EnemyBeam reads them, and 0 is an empty bay. Types not listed
// are unarmed. Each listed type has a weapon in bay 1, which EnemyPickWeapon falls back on.
std::array<Int16, 8> EnemyBays(int type) {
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

double Distance(double x1, double y1, double x2, double y2) {
  return std::sqrt((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2));
}
}  // namespace

// Here 1 turns clockwise and 2 counterclockwise, unlike RotatePlayerShip, where 0 and 1 do this.
// With 0 the heading stays and just the picture is brought up to date.
void RotateEnemyShip(Game& g, int slot, int degs) {
  Battle& b = B(g);
  EnemyShip& e = b.EnemyShips[slot];
  if (degs == 1) {
    e.iHeading = static_cast<Int16>(e.iHeading + 45);
    if (e.iHeading >= 360) e.iHeading = 0;
  } else if (degs == 2) {
    e.iHeading = static_cast<Int16>(e.iHeading - 45);
    if (e.iHeading < 0) e.iHeading = 315;
  }
  if (e.ShipType >= 5 && e.ShipType <= 10) {
    EnemyImage& im = b.enemyImages[e.iIndex & 15];
    im.picType = e.ShipType;
    im.picHeading = e.iHeading;
  }
}

void EnemyMakeWaypoint(Game& g, int slot) {
  Battle& b = B(g);
  EnemyShip& e = b.EnemyShips[slot];
  // A waypoint is redrawn when the ship is within 75 pixels of it, or by chance about once in 35
  // calls. Two draws in three aim at the player, the rest at a random point 32 pixels or more
  // inside the field.
  for (int pass = 0;; ++pass) {
    g.rng.ReseedFromClock();
    const double d = RoundEven(Distance(e.CX, e.CY, e.WayX, e.WayY));
    const bool redraw = d < 75 || g.rng.Below(35) == 19;
    if (redraw) {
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
    // A waypoint is accepted at 100 pixels or more. A nearer one is replaced by the ship's own
    // position, whose distance of 0 forces a new draw on the next pass. One at 80 pixels may thus
    // pass the first test, but is still replaced here.
    if (Distance(e.CX, e.CY, e.WayX, e.WayY) >= 100) return;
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

void EnemyPickWeapon(Game& g, int slot) {
  EnemyShip& e = B(g).EnemyShips[slot];
  // The count runs from 0 to 4 and a weapon is chosen when it reaches 1, so one call in five
  // chooses. As TickOneSecond calls this each second, an enemy keeps its weapon for about five
  // seconds.
  e.PickCount = static_cast<Int16>(e.PickCount + 1);
  if (e.PickCount >= 5) e.PickCount = 0;
  if (e.PickCount != 1) return;
  int best = 0;
  double bestScore = -1;
  for (int i = 0; i < 8; ++i) {
    double base = 0;
    switch (e.Weapons[i]) {
      case 1: base = 10; break;
      case 2: base = 30; break;
      case 3: base = 60; break;
      case 5: base = 80; break;
      case 6: base = 100; break;
      default: base = 0; break;
    }
    // Strength is scaled by charge, and chance adds up to 49. A full code 3 scores 60 to 109 and a
    // half-charged code 5 scores 40 to 89, so the stronger weapon often wins but not every time.
    const double score = base * e.WeaponPower[i] / 100.0 + g.rng.Below(50);
    if (score > bestScore) {
      bestScore = score;
      best = i;
    }
  }
  // An empty bay can win on the random part alone when the armed ones are low on charge.
  if (e.Weapons[best] == 0) best = 1;
  e.CurWeapon = static_cast<Int16>(best);
}

void EnemyCharge(Game& g, int slot) {
  EnemyShip& e = B(g).EnemyShips[slot];
  const int L = EnemyTechLevel(g);
  // Enemy bays gain 6 plus the side's tech level at each call, up to 100; level 4 gives 10.
  for (auto& p : e.WeaponPower) p = static_cast<Int16>(std::min(100, p + L + 6));
  if (g.rng.Below(5) == 1) e.iHitPoints = Sat16(e.iHitPoints + 2);
}

void InitializeEnemyShip(Game& g, int shipType, int i) {
  Battle& b = B(g);
  EnemyShip& e = b.EnemyShips[i];
  // Ships start in a row 30 pixels apart, so slot 2 begins at x = 360.
  e.CX = static_cast<Int16>(300 + 30 * i);
  e.CY = 300;
  g.rng.ReseedFromClock();
  e.iHeading = static_cast<Int16>(45 * g.rng.Below(7));
  // Measures from the ship's position and may aim at the player's, so both have to be set by now.
  // StartWave therefore sets up the player's ship before the enemies.
  EnemyMakeWaypoint(g, i);
  e.ShipType = static_cast<Int16>(shipType);
  e.iIndex = static_cast<Int16>(i);
  b.enemyImages[i].visible = true;
  e.SpeedClass = 2;
  e.Existant = kTrue;
  e.iMaxHitPoints = EnemyBaseHitPoints(static_cast<Int16>(shipType));
  e.Weapons = EnemyBays(shipType);
  e.WeaponPower.fill(100);
  // Tech adds to the base for the ship type: a level 3 SEAM ship gets 15 more hit points, a level
  // 3 alien ship 18. Current hit points are copied from the result afterwards.
  switch (EnemySide(g)) {
    case Side::AASA: e.iMaxHitPoints = Sat16(e.iMaxHitPoints + 5 * g.AASATechLevel); break;
    case Side::SEAM: e.iMaxHitPoints = Sat16(e.iMaxHitPoints + 5 * g.SEAMTechLevel); break;
    case Side::URF: e.iMaxHitPoints = Sat16(e.iMaxHitPoints + 5 * g.RebelTechLevel); break;
    case Side::Aliens: e.iMaxHitPoints = Sat16(e.iMaxHitPoints + 6 * g.AlienTechLevel); break;
    default: break;
  }
  e.iHitPoints = e.iMaxHitPoints;
  // The torpedo stock goes by the kind of ship, not by the side being fought: types 5 to 7 use the
  // alien level, 9 and 10 the AASA level, the others the SEAM level. Up to level 3 there are no
  // torpedoes; level 4 gives 2 and level 6 gives 4.
  const int T = IsAlienType(shipType) ? g.AlienTechLevel
                : (shipType == 9 || shipType == 10) ? g.AASATechLevel
                                                    : g.SEAMTechLevel;
  e.TorpedoStock = static_cast<Int16>(T <= 3 ? 0 : T == 4 ? 2 : T - 2);
  e.frozenMs = 0;
  EnemyPickWeapon(g, i);
}

namespace {
// Length is how far the beam is drawn and range how far it hits, and they can differ: an alien
// code 4 beam is drawn 300 pixels long but hits within 150.
struct EnemyBeamRow { int min, cost, length, range, damage, colour; const char* sound; };
EnemyBeamRow EnemyBeam(int code, bool alien) {
  switch (code) {
    case 1: return {1, 1, 200, 200, 1, 12, "QPL.Wav"};
    case 2: return {2, 3, 400, 400, 3, 12, "QPL.Wav"};
    case 3: return {4, 4, 600, 600, 6, alien ? 2 : 12, "QPL.Wav"};
    case 4: return {4, 4, alien ? 300 : 150, 150, alien ? 8 : 7, alien ? 14 : 9, "QPL2.Wav"};
    case 5: return {4, 4, alien ? 300 : 250, 250, alien ? 12 : 8, alien ? 13 : 9, "QPL2.Wav"};
    default: return {0, 0, 0, 0, 0, 0, ""};
  }
}
}  // namespace

void EnemyFireWeapon(Game& g, int slot) {
  if (IsTrue(g.LobbyActive)) return;
  Battle& b = B(g);
  EnemyShip& e = b.EnemyShips[slot];
  const YourShip& p = b.PlayerShip;
  bool upLeft = false;
  const double T = BattleBearing(e.CX, e.CY, p.CX, p.CY, &upLeft);
  const double h = (upLeft && e.iHeading == 0) ? 360 : e.iHeading;
  const double delta = IntFloor(h - T);
  // An enemy fires when the player is within 23 degrees of its nose, and even then holds fire
  // about one time in four. It doesn't turn to aim here; its heading comes from EnemyDoMovement.
  if (std::fabs(delta) > 23 || g.rng.Below(4) == 1) return;
  // Extra damage from tech, rounded down: level 4 gives 2, so a code 3 beam takes 6 + 2 = 8.
  const int a = static_cast<int>(IntFloor(0.6 * EnemyTechLevel(g)));
  const int bay = e.CurWeapon & 7;
  const int code = e.Weapons[bay];
  if (code < 1 || code > 5) return;
  const EnemyBeamRow r = EnemyBeam(code, IsAlienType(e.ShipType));
  if (e.WeaponPower[bay] < r.min) return;
  FireLaser(g, e.CX, e.CY, I16(IntFloor(e.CX + r.length * Sin(e.iHeading))),
            I16(IntFloor(e.CY - r.length * Cos(e.iHeading))), r.colour);
  PlaySoundEffect(g, r.sound);
  const double D = Distance(e.CX, e.CY, p.CX, p.CY);
  // The same test as BeamHits, seen from the enemy. The beam is drawn and its charge spent whether
  // or not it hits.
  const bool hit = std::fabs(IntFloor(D * Sin(delta))) < 20 && std::fabs(delta) <= 90 && IntFloor(D) < r.range;
  e.WeaponPower[bay] = static_cast<Int16>(e.WeaponPower[bay] - r.cost);
  if (hit) PlayerShipIsHit(g, a + r.damage);
}

void EnemyDoMovement(Game& g, int slot) {
  Battle& b = B(g);
  EnemyShip& e = b.EnemyShips[slot];
  // A ship held by a mine explosion skips the whole step: it neither turns, moves nor fires, and
  // its phase stands still.
  if (e.frozenMs > 0) return;
  // 1. Turn decision.
  bool upLeft = false;
  const double T = BattleBearing(e.CX, e.CY, e.WayX, e.WayY, &upLeft);
  double O = T + 180;
  if (O >= 360) O -= 360;
  const double h = (upLeft && e.iHeading == 0) ? 360 : e.iHeading;
  bool clockwise;
  if (e.WayX < e.CX) clockwise = h < T && h > O;
  else clockwise = h < T && h < O;
  const double delta = h - T;
  // 2. Cadence.
  const int phase = e.TickPhase;
  // TickPhase runs from 0 to 3. Class 2 moves on every tick, class 1 on two of four and class 0 on
  // one of four, so at 13 pixels a move they average 13, 6.5 and 3.25 pixels a tick.
  auto cadence = [&](int sc) { return sc == 2 || (sc == 1 && (phase == 1 || phase == 2)) || (sc == 0 && phase == 0); };
  if (cadence(e.SpeedClass)) {
    // Within 40 degrees of the waypoint's bearing the ship keeps its heading. Turns are 45
    // degrees, so trying to correct a small error would make it swing to and fro.
    if (delta > -40 && delta < 40) RotateEnemyShip(g, slot, 0);
    else RotateEnemyShip(g, slot, clockwise ? 1 : 2);
    e.CX = Sat16(static_cast<long long>(IntFloor(e.CX + 13 * Sin(e.iHeading))));
    e.CY = Sat16(static_cast<long long>(IntFloor(e.CY - 13 * Cos(e.iHeading))));
  }
  // 5. Speed change.
  if (g.rng.Below(20) == 9) {
    if (g.rng.Below(2) == 0) e.SpeedClass = static_cast<Int16>(e.SpeedClass - 1);
    else e.SpeedClass = static_cast<Int16>(e.SpeedClass + 1);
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
    if (!mine.bActive || !InContact(mine.CX, mine.CY, e.CX, e.CY)) continue;
    PlaySoundEffect(g, "QEX.Wav");
    b.Message = "An enemy ship has just ran into an antimatter mine.";
    // The mine goes at once so that it can't set off twice, while its damage of 75 is applied by
    // AdvanceAnimations when the explosion is over. Until then the ship stands still.
    SetMineActive(g, m, 0);
    e.frozenMs = 4 * kExplosionFrameMs;
    StartExplosion(b, e.iIndex & 15, Explosion::After::EnemyMine, slot, e.iHeading);
  }
  // 8. Fire, 9. torpedo.
  const int sc = e.SpeedClass;
  // For class 0 each call makes its own random draw, so the beam and the torpedo below are decided
  // separately.
  auto fireCadence = [&] {
    return sc == 2 || (sc == 1 && (phase == 1 || phase == 2)) || (sc == 0 && phase == 0 && g.rng.Below(5) == 1);
  };
  if (fireCadence()) EnemyFireWeapon(g, slot);
  // A ship with 20 hit points or fewer launches more readily, about one chance in 20 against one
  // in 50 for a healthier one. With all torpedo slots in use the stock isn't reduced.
  if (fireCadence() && e.TorpedoStock > 0 &&
      ((e.iHitPoints > 20 && g.rng.Below(50) == 3) || (e.iHitPoints <= 20 && g.rng.Below(20) == 0))) {
    for (int t = 0; t < kEnemyTorpedoSlots; ++t) {
      EnemyTorpedo& ept = b.EnemyTorpedoes[t];
      if (ept.bActive) continue;
      PlaySoundEffect(g, "QPT.Wav");
      ept.CX = Sat16(static_cast<long long>(IntFloor(e.CX + 50 * Sin(e.iHeading))));
      ept.CY = Sat16(static_cast<long long>(IntFloor(e.CY - 50 * Cos(e.iHeading))));
      ept.TimeFlying = 7;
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
  if (e.iHitPoints <= 0 && e.Existant) {
    // Roster entries aren't tied to battle slots, so the first living one of the same type is
    // marked dead. That keeps the number of survivors of each type right for the next wave.
    for (auto& r : g.EnemyRoster) {
      if (r.ShipType == e.ShipType && IsTrue(r.Alive)) {
        r.Alive = kFalse;
        break;
      }
    }
    UnframeVisible(b);
    const int s = NextTargetSearch(g);
    if (s >= 0) ChooseTarget(g, s);
    b.Message = "An enemy ship has just been destroyed.";
    PlaySoundEffect(g, "QEX.Wav");
    // Further hits during the explosion now just lower the hit points and can't kill the ship
    // again. Its picture stays until the explosion ends, and the test for a won wave is made there
    // as well.
    e.Existant = kFalse;
    StartExplosion(b, e.iIndex & 15, Explosion::After::EnemyDeath, slot, e.iHeading);
    return;
  }
  UpdateTargetLabel(g);
}

// ---- projectiles ------------------------------------------------------------------------

void SetTorpedoActive(Game& g, int slot, bool on) {
  // To switch a torpedo on, the caller fills in position, target and CurIndex first, as this only
  // sets flags and shows the picture. Switching it off clears the slot for the next launch.
  Battle& b = B(g);
  PhotonTorpedo& t = b.Torpedoes[slot];
  if (on) {
    t.bActive = true;
    t.exploding = false;
    b.torpedoImages[t.CurIndex & 15].visible = true;
    return;
  }
  t.CX = t.CY = -30;
  // The picture has to be hidden before CurIndex goes back to 0, or the wrong one would be hidden.
  b.torpedoImages[t.CurIndex & 15].visible = false;
  t.CurIndex = 0;
  t.bActive = false;
  t.TimeFlying = 0;
  t.iTargetShip = -1;
  t.PhotonType = 0;
  t.iAngle = 0;
  t.exploding = false;
}

void SetEnemyTorpedoActive(Game& g, int slot, bool on) {
  Battle& b = B(g);
  EnemyTorpedo& t = b.EnemyTorpedoes[slot];
  if (on) {
    t.bActive = true;
    t.exploding = false;
    b.enemyTorpedoImages[t.CurIndex % kEnemyTorpedoSlots].visible = true;
    return;
  }
  t.CX = t.CY = -30;
  b.enemyTorpedoImages[t.CurIndex % kEnemyTorpedoSlots].visible = false;
  t.CurIndex = 0;
  t.bActive = false;
  t.TimeFlying = 0;
  t.iAngle = 0;
  t.exploding = false;
}

// A value of -1 lays a mine and 0 removes it; others do nothing. The caller sets the position
// before laying. LifeLeft is counted down by TickOneSecond, so a mine that nobody touches lasts 10
// seconds.
void SetMineActive(Game& g, int slot, int value) {
  Battle& b = B(g);
  AMine& m = b.Mines[slot];
  if (value == 0) {
    m.CX = m.CY = -30;
    m.bActive = false;
    b.mineImages[m.CurIndex & 15].visible = false;
    m.CurIndex = 0;
  } else if (value == -1) {
    m.bActive = true;
    m.LifeLeft = 10;
    int s = static_cast<int>(g.TempVariant.Number());
    // A TempVariant that isn't a valid picture number falls back to the mine's own slot.
    if (s < 0 || s >= kMineSlots) s = slot;
    b.mineImages[s].visible = true;
    m.CurIndex = static_cast<Int16>(s);
  }
}

void ClearEnemyTorpedoes(Game& g) {
  for (int i = 0; i < kEnemyTorpedoSlots; ++i) SetEnemyTorpedoActive(g, i, false);
}

namespace {
// Step of a projectile: y stays at heading 90; held 16 pixels inside the field.
void StepProjectile(Int16& cx, Int16& cy, Int16 angle, double d) {
  cx = Sat16(static_cast<long long>(IntFloor(cx + d * Sin(angle))));
  if (angle != 90) cy = Sat16(static_cast<long long>(IntFloor(cy - d * Cos(angle))));
  // A projectile that reaches the edge isn't removed; it stays in the field and may still turn
  // back towards its target.
  if (cx < 16) cx = 16;
  if (cx > kFieldW - 16) cx = kFieldW - 16;
  if (cy < 16) cy = 16;
  if (cy > kFieldH - 16) cy = kFieldH - 16;
}

// The homing turn of both kinds of torpedo (a heading of 0 never counts as 360).
void HomingTurn(Int16& angle, int cx, int cy, int tx, int ty) {
  const double T = BattleBearing(cx, cy, tx, ty);
  double O = T + 180;
  if (O >= 360) O -= 360;
  bool clockwise;
  if (tx < cx) clockwise = angle < T && angle > O;
  else clockwise = angle < T && angle < O;
  const double diff = angle - T;
  // One call turns by at most 45 degrees and leaves an error below 40 alone. From angle 0 with the
  // target at bearing 100, two calls give 45 and then 90, and the third changes nothing.
  if (diff > -40 && diff < 40) return;
  if (clockwise) {
    angle = static_cast<Int16>(angle + 45);
    if (angle >= 360) angle = 0;
  } else {
    angle = static_cast<Int16>(angle - 45);
    if (angle < 0) angle = 315;
  }
}
}  // namespace

void MoveTorpedo(Game& g, int slot) {
  if (IsTrue(g.LobbyActive)) return;
  Battle& b = B(g);
  PhotonTorpedo& t = b.Torpedoes[slot];
  if (t.exploding) return;
  // Photon types 1 and 2 move 20 pixels a tick and the drone, type 3, moves 10. The angle was set
  // earlier by RotateTorpedo, which runs on the homing timer.
  StepProjectile(t.CX, t.CY, t.iAngle, t.PhotonType == 3 ? 10 : 20);
  if (t.iTargetShip < 0 || t.iTargetShip >= kEnemySlots) {
    SetTorpedoActive(g, slot, false);
    return;
  }
  const EnemyShip& e = b.EnemyShips[t.iTargetShip];
  if (Distance(t.CX, t.CY, e.CX, e.CY) >= 20) return;
  b.Message = "Your photon torpedo just hit an enemy ship.";
  const int target = t.iTargetShip;
  EnemyIsHit(g, target, t.PhotonType == 1 ? 10 : t.PhotonType == 2 ? 18 : 100);
  PlaySoundEffect(g, "QEX.Wav");
  // Stops movement and a second hit while the explosion plays. The slot stays active meanwhile, so
  // no new torpedo can take it.
  t.exploding = true;
  StartExplosion(b, b.EnemyShips[target].iIndex & 15, Explosion::After::TorpedoHit, slot, 0);
}

void RotateTorpedo(Game& g, int slot) {
  Battle& b = B(g);
  PhotonTorpedo& t = b.Torpedoes[slot];
  if (t.iTargetShip < 0 || t.iTargetShip >= kEnemySlots) return;
  const EnemyShip& e = b.EnemyShips[t.iTargetShip];
  HomingTurn(t.iAngle, t.CX, t.CY, e.CX, e.CY);
}

void MoveEnemyTorpedo(Game& g, int slot) {
  // In the lobby an enemy torpedo is removed, while the player's own are just left standing.
  if (IsTrue(g.LobbyActive)) {
    SetEnemyTorpedoActive(g, slot, false);
    return;
  }
  Battle& b = B(g);
  EnemyTorpedo& t = b.EnemyTorpedoes[slot];
  if (t.exploding) return;
  StepProjectile(t.CX, t.CY, t.iAngle, 23);
  const YourShip& p = b.PlayerShip;
  if (Distance(t.CX, t.CY, p.CX, p.CY) >= 20) return;
  b.Message = "An enemy Photon Torpedo has just hit you.";
  int damage = 0;
  switch (EnemySide(g)) {
    // The tech part is rounded down: level 4 gives 13 + 4 = 17. A side not listed does no damage,
    // though the explosion still plays.
    case Side::AASA: damage = 13 + static_cast<int>(IntFloor(1.2 * g.AASATechLevel)); break;
    case Side::SEAM: damage = 13 + static_cast<int>(IntFloor(1.2 * g.SEAMTechLevel)); break;
    case Side::URF: damage = 15; break;
    case Side::Aliens:
    case Side::ArraysNE:
    case Side::ArraysCentral: damage = 13 + static_cast<int>(IntFloor(1.2 * g.AlienTechLevel)); break;
    default: break;
  }
  if (damage > 0) PlayerShipIsHit(g, damage);
  PlaySoundEffect(g, "QEX.Wav");
  t.exploding = true;
  StartExplosion(b, -1, Explosion::After::EnemyTorpedoHit, slot, 0);
}

void RotateEnemyTorpedo(Game& g, int slot) {
  Battle& b = B(g);
  EnemyTorpedo& t = b.EnemyTorpedoes[slot];
  HomingTurn(t.iAngle, t.CX, t.CY, b.PlayerShip.CX, b.PlayerShip.CY);
}

namespace {
// FrameSkip lets the picture change on two calls out of three. Each type has three pictures in a
// row, so type 1 uses 0 to 2, type 2 uses 3 to 5 and the drone 6 to 8.
void TorpedoChangePic(Battle& b, PhotonTorpedo& t) {
  if (t.FrameNo >= 3) t.FrameNo = 0;
  if (t.FrameSkip >= 3) t.FrameSkip = 0;
  t.FrameSkip = static_cast<Int16>(t.FrameSkip + 1);
  if (t.FrameSkip == 1) return;
  b.torpedoImages[t.CurIndex & 15].picture = static_cast<Int16>(t.FrameNo + 3 * std::max(0, t.PhotonType - 1));
  t.FrameNo = static_cast<Int16>(t.FrameNo + 1);
}

void EnemyTorpedoChangePic(Game& g, Battle& b, EnemyTorpedo& t) {
  if (t.FrameNo >= 3) t.FrameNo = 0;
  // Changes on every second call here, against two out of three for the player's torpedoes.
  if (t.FrameSkip >= 2) t.FrameSkip = 0;
  t.FrameSkip = static_cast<Int16>(t.FrameSkip + 1);
  if (t.FrameSkip == 1) return;
  const int side = EnemySide(g);
  ProjectileImage& im = b.enemyTorpedoImages[t.CurIndex % kEnemyTorpedoSlots];
  if (side == Side::AASA || side == Side::SEAM || side == Side::URF) im.pictureSet = 1;
  else if (side == Side::Aliens || side == Side::ArraysNE || side == Side::ArraysCentral) im.pictureSet = 2;
  else im.pictureSet = 0;
  if (im.pictureSet != 0) {
    im.picture = t.FrameNo;
    im.visible = true;
  }
  t.FrameNo = static_cast<Int16>(t.FrameNo + 1);
}
}  // namespace

// ---- the timers -----------------------------------------------------------------------------

void TickPlayerShip(Game& g) { MovePlayerShip(g); }

void TickEnemyShips(Game& g) {
  Battle& b = B(g);
  // Cleared before the enemies fire, so beams drawn in this tick, and the player's after it, stay
  // in sight until the next one.
  ClearLasers(g);
  for (int i = 0; i < kEnemySlots; ++i)
    if (b.EnemyShips[i].Existant) EnemyDoMovement(g, i);
  for (int i = 0; i < kTorpedoSlots; ++i)
    if (b.Torpedoes[i].bActive) MoveTorpedo(g, i);
  for (int i = 0; i < kEnemyTorpedoSlots; ++i)
    if (b.EnemyTorpedoes[i].bActive) MoveEnemyTorpedo(g, i);
}

void TickHoming(Game& g) {
  Battle& b = B(g);
  for (int i = 0; i < kTorpedoSlots; ++i) {
    if (!b.Torpedoes[i].bActive) continue;
    RotateTorpedo(g, i);
    TorpedoChangePic(b, b.Torpedoes[i]);
  }
  for (int i = 0; i < kEnemyTorpedoSlots; ++i) {
    if (!b.EnemyTorpedoes[i].bActive) continue;
    RotateEnemyTorpedo(g, i);
    EnemyTorpedoChangePic(g, b, b.EnemyTorpedoes[i]);
  }
}

void TickOneSecond(Game& g) {
  Battle& b = B(g);
  for (int i = 0; i < kMineSlots; ++i) {
    AMine& m = b.Mines[i];
    if (!m.bActive) continue;
    m.LifeLeft = static_cast<Int16>(m.LifeLeft - 1);
    if (m.LifeLeft <= 0) SetMineActive(g, m.CurIndex & 15, 0);
    if (m.BlinkNo >= 2) m.BlinkNo = 0;
    b.mineImages[m.CurIndex & 15].picture = m.BlinkNo;
    m.BlinkNo = static_cast<Int16>(m.BlinkNo + 1);
  }
  for (int i = 0; i < kTorpedoSlots; ++i) {
    PhotonTorpedo& t = b.Torpedoes[i];
    if (!t.bActive) continue;
    t.TimeFlying = static_cast<Int16>(t.TimeFlying - 1);
    // TimeFlying drops by 1 each second. Type 1 starts at 5 and ends at 0, after 5 seconds; type 2
    // starts at 5 as well but runs on to -5, which makes 10. The drone isn't ended by time.
    if ((t.PhotonType == 1 && t.TimeFlying <= 0) || (t.PhotonType == 2 && t.TimeFlying <= -5))
      SetTorpedoActive(g, i, false);
  }
  for (int i = 0; i < kEnemyTorpedoSlots; ++i) {
    EnemyTorpedo& t = b.EnemyTorpedoes[i];
    if (!t.bActive) continue;
    t.TimeFlying = static_cast<Int16>(t.TimeFlying - 1);
    if (t.TimeFlying <= 0) SetEnemyTorpedoActive(g, i, false);
  }
  ChargePlayerShip(g);
  for (int i = 0; i < kEnemySlots; ++i) {
    if (!b.EnemyShips[i].Existant) continue;
    EnemyMakeWaypoint(g, i);
    EnemyPickWeapon(g, i);
    EnemyCharge(g, i);
  }
  if (g.rng.Below(3) == 0) UpdateTargetLabel(g);
  // Picks the next ship by itself when there is no target or the text says its state is unknown.
  if (!b.CurrentTarget.bIsTarget || b.TargetStatus == "Ship Status: Unknown") SearchAndChoose(g);
}

void AdvanceAnimations(Game& g, int ms) {
  Battle& b = B(g);
  if (ms <= 0) return;
  b.PlayerShip.frozenMs = std::max(0, b.PlayerShip.frozenMs - ms);
  for (auto& e : b.EnemyShips) e.frozenMs = std::max(0, e.frozenMs - ms);
  // An index is used because a follow-up can start another explosion in this same array: a mine's
  // damage may destroy the ship.
  for (std::size_t i = 0; i < b.explosions.size(); ++i) {
    Explosion& x = b.explosions[i];
    if (!x.active) continue;
    x.elapsedMs += ms;
    if (x.elapsedMs < 4 * kExplosionFrameMs) continue;
    // The entry is copied and freed before its follow-up runs, since a new explosion may take its
    // place at once and overwrite it.
    const Explosion done = x;
    x.active = false;
    switch (done.after) {
      case Explosion::After::EnemyMine:
        b.EnemyShips[done.slot].iHeading = done.heading;
        EnemyIsHit(g, done.slot, 75);
        break;
      case Explosion::After::EnemyDeath:
        b.enemyImages[done.image].visible = false;
        // The wave is won when the last explosion has played, not at the last hit. Several ships
        // dying together leave this to the first explosion that ends with no ship left, as EndWave
        // then clears WaveRunning.
        if (!AnyExistant(b) && !IsTrue(g.LobbyActive) && b.WaveRunning) EndWave(g, WaveEnd::WaveWon);
        break;
      case Explosion::After::TorpedoHit:
        if (b.Torpedoes[done.slot].bActive) SetTorpedoActive(g, done.slot, false);
        break;
      case Explosion::After::PlayerMine:
        b.PlayerShip.Heading = done.heading;
        b.PlayerShip.Picture = done.heading;
        break;
      case Explosion::After::EnemyTorpedoHit:
        // The two turns cancel out, 315 going to 0 and back to 315, so what remains is a picture
        // that matches the heading.
        RotatePlayerShip(g, 0);
        RotatePlayerShip(g, 1);
        if (b.EnemyTorpedoes[done.slot].bActive) SetEnemyTorpedoActive(g, done.slot, false);
        break;
      case Explosion::After::None: break;
    }
    // A follow-up may have ended the wave and shown the lobby; later entries
    // still run on the next call.
  }
}

// Steps through ms in slices of 10, moving animations first and then firing the timers that are
// due. Due times are kept for this call alone, so a timer whose period is longer than ms doesn't
// fire, and time left over isn't carried to the next call.
void RunBattleFor(Game& g, int ms) {
  Battle& b = B(g);
  // Next due time of each timer, relative to the start of this run.
  int starts = b.timerStarts;
  int interval = b.PlayerShip.Interval;
  long long dueYour = interval, dueEnemy = kEnemyTickMs, dueHoming = kHomingTickMs, dueSecond = kSecondTickMs;
  for (long long now = 0; now < ms; now += 10) {
    AdvanceAnimations(g, 10);
    const long long t = now + 10;
    // Animations run on while the timers are stopped. The due times go stale in a pause, but
    // restarting changes timerStarts and sets them all anew.
    if (!b.TimersRunning) continue;
    if (b.timerStarts != starts) {  // started again: every timer counts from now
      starts = b.timerStarts;
      dueYour = t + b.PlayerShip.Interval;
      dueEnemy = t + kEnemyTickMs;
      dueHoming = t + kHomingTickMs;
      dueSecond = t + kSecondTickMs;
      continue;
    }
    // A new speed starts the ship's wait afresh from this moment.
    if (b.PlayerShip.Interval != interval) {
      interval = b.PlayerShip.Interval;
      dueYour = t + interval;
    }
    // Fires on whole slices of 10 ms, so an interval of 25 comes due at 30, then at 60. An
    // interval of 0 keeps the ship from moving at all.
    if (interval > 0 && t >= dueYour) {
      TickPlayerShip(g);
      dueYour = t + interval;
    }
    // The flag is tested again before each timer, because the tick before it may have ended the
    // wave. Adding the period to the old due time, not to t, keeps the rate steady.
    if (b.TimersRunning && t >= dueEnemy) {
      TickEnemyShips(g);
      dueEnemy += kEnemyTickMs;
    }
    if (b.TimersRunning && t >= dueHoming) {
      TickHoming(g);
      dueHoming += kHomingTickMs;
    }
    if (b.TimersRunning && t >= dueSecond) {
      TickOneSecond(g);
      dueSecond += kSecondTickMs;
    }
  }
}

// ---- commands --------------------------------------------------------------------------------

KeyResult BattleKeyDown(Game& g, int key) {
  Battle& b = B(g);
  // During a pause all keys are ignored here, so ending the pause is up to the caller through
  // TogglePause.
  if (b.PausedCaption) return KeyResult::Ignored;
  switch (key) {
    case BattleKey::Left: RotatePlayerShip(g, 1); return KeyResult::Done;
    case BattleKey::Right: RotatePlayerShip(g, 0); return KeyResult::Done;
    case BattleKey::Up: SetPlayerSpeed(g, b.PlayerShip.SpeedValue + 1); return KeyResult::Done;
    case BattleKey::Down: SetPlayerSpeed(g, b.PlayerShip.SpeedValue - 1); return KeyResult::Done;
    case BattleKey::Z: FirePlayerWeapon(g, true); return KeyResult::Done;
    case BattleKey::X: FirePlayerWeapon(g, false); return KeyResult::Done;
    // Nothing is changed here: the caller opens the weapon choice and puts BeginWeaponChange and
    // EndWeaponChange around it.
    case BattleKey::C: return KeyResult::ChangeWeapons;
    case BattleKey::V: NextTarget(g); return KeyResult::Done;
    default: return KeyResult::Ignored;
  }
}

void TogglePause(Game& g) {
  Battle& b = B(g);
  if (!b.PausedCaption) {
    StopTimers(b);
    b.PausedCaption = true;
  } else {
    StartTimers(b);
    b.PausedCaption = false;
  }
}

// On false, during a pause, the caller must not go on to EndWeaponChange, which would start the
// timers while the pause caption is still up.
bool BeginWeaponChange(Game& g) {
  Battle& b = B(g);
  if (b.PausedCaption) return false;
  StopTimers(b);
  return true;
}

void EndWeaponChange(Game& g) {
  // Brings the gauges in line with the newly chosen bays, and gives one extra charging step as
  // well.
  ChargePlayerShip(g);
  StartTimers(B(g));
}

// ---- the start of a wave ----------------------------------------------------------------

bool StartWave(Game& g, int rosterSlots) {
  Battle& b = B(g);
  // A count beyond the roster is cut to its size and a negative one becomes 0, which places no
  // enemies.
  rosterSlots = std::clamp(rosterSlots, 0, static_cast<int>(g.EnemyRoster.size()));
  // 1. Mines, torpedoes and enemy torpedoes.
  for (int i = 0; i < kMineSlots; ++i) {
    b.mineImages[i] = ProjectileImage{};
    SetMineActive(g, i, 0);
  }
  for (int i = 0; i < kTorpedoSlots; ++i) {
    b.torpedoImages[i] = ProjectileImage{};
    SetTorpedoActive(g, i, false);
  }
  ClearEnemyTorpedoes(g);
  for (auto& x : b.explosions) x = Explosion{};
  ClearLasers(g);
  // 2. The player's ship.
  const int v = std::clamp<int>(g.SelectedVessel, 0, static_cast<int>(g.CombatVessels.size()) - 1);
  // There must be at least one combat vessel; an index outside the list is moved to the nearest
  // one in it.
  const CombatVessel& vessel = g.CombatVessels[v];
  g.TempVariant2 = static_cast<double>(vessel.ShipType);
  InitializePlayerShip(g);
  // 3. No enemy images yet.
  for (auto& im : b.enemyImages) {
    im.visible = false;
    im.framed = false;
  }
  ResetTarget(g);
  // 4. Armour, shields and bays from the vessel.
  b.PlayerShip.CurArmor = vessel.Armor;
  b.PlayerShip.CurShields = vessel.Shields;
  // Done before the saved charges are loaded, so beams begin with exactly what the vessel had and
  // gain nothing, while shields below their maximum do get one step.
  ChargePlayerShip(g);
  for (int i = 0; i < 4; ++i) {
    b.PlayerShip.RightWeaponPower[i] = vessel.RightWeaponPower[i];
    b.PlayerShip.LeftWeaponPower[i] = vessel.LeftWeaponPower[i];
  }
  // 5. The wave.
  for (auto& e : b.EnemyShips) e.Existant = kFalse;
  // Slots are filled without gaps, in roster order and with at most four ships. If entries 0, 2
  // and 5 are present and alive, they take slots 0, 1 and 2.
  int placed = 0;
  for (int r = 0; r < rosterSlots && placed < 4; ++r) {
    const RosterShip& rs = g.EnemyRoster[r];
    if (!IsTrue(rs.Present) || !IsTrue(rs.Alive)) continue;
    InitializeEnemyShip(g, rs.ShipType, placed);
    ++placed;
  }
  // 6-9. The first target.
  ResetTarget(g);
  UnframeVisible(b);
  const int s = NextTargetSearch(g);
  // With no enemy to fight the timers aren't started, and the caller learns of it from the result.
  if (s < 0) {
    b.Message = "There are no more ships to  target.";
    return false;
  }
  ChooseTarget(g, s);
  // Set before the timers start, since both ways of finishing a fight, by loss or by victory,
  // require it.
  b.WaveRunning = true;
  b.LastEnd = WaveEnd::None;
  StartTimers(b);
  return true;
}

}  // namespace kv
