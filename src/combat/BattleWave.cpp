// The wave and its clock: the battlefield's geometry, the target, the timers'
// ticks in their order, the keys and buttons, the start of a wave and the
// return to the lobby.
#include "combat/Battle.h"

#include <algorithm>
#include <cmath>

#include "combat/BattleRooms.h"
#include "combat/BattleSetUp.h"
#include "player/Interaction.h"

namespace kv {

using namespace battle;

namespace {

// Tells whether the wave still has a ship; AdvanceAnimations asks it when a death explosion has
// finished.
bool AnyExistant(const Battle& b) {
  for (const auto& e : b.EnemyShips)
    if (e.Existant) return true;
  return false;
}

const char* kShipStatusNone = "Ship Status: No ship selected";

}  // namespace

namespace battle {

// Takes the first entry that is not active and starts it at 0 ms. AdvanceAnimations counts it up
// and carries out `after` with the slot and heading stored here, so both must already hold what
// that step needs.
void StartExplosion(Battle& b, int image, Explosion::After after, int slot, Int16 heading) {
  for (auto& x : b.explosions) {
    if (x.active) continue;
    x = Explosion{true, image, 0, after, slot, heading};
    return;
  }
  // Every entry busy: the pictures are skipped, what follows is not.
  b.explosions[0] = Explosion{true, image, 400, after, slot, heading};
}

}  // namespace battle

// The battle is created on first use and then kept in the game state, so later calls return the
// same object.
Battle& TheBattle(Game& g) {
  if (!g.battle) g.battle = std::make_shared<Battle>();
  return *g.battle;
}

// ---- geometry -----------------------------------------------------------------------------

double BattleBearing(double cx, double cy, double tx, double ty, bool* upLeft) {
  // The y axis points down and headings run clockwise from 0 at the top: right is 90, below 180,
  // left 270. The angle t is measured from the horizontal and added to or taken from 90 or 270 by
  // quadrant. A target 10 right and 10 up gives t = 45 and a bearing of 45.
  const double dx = tx - cx, dy = ty - cy;
  // With dx 0 there is no quotient to take; the arctangent of 100000 stands in for a right angle,
  // so a target straight above reads just over 0 and one straight below just under 180.
  const double t = (dx == 0 ? std::atan(100000.0) : std::atan(std::fabs(dy / dx))) * kRadToDeg;
  if (upLeft) *upLeft = tx < cx && ty < cy;
  if (tx < cx && ty < cy) return 270 + t;
  if (tx < cx) return 270 - t;
  if (ty < cy) return 90 - t;
  return 90 + t;
}

bool BeamHits(int cx, int cy, int heading, int tx, int ty, int range) {
  bool upLeft = false;
  const double b = BattleBearing(cx, cy, tx, ty, &upLeft);
  double h = heading;
  // Up and to the left the bearing lies between 270 and 360, so heading 0 has to count as 360;
  // otherwise the difference would come out near -360 and fail the 90 degree test.
  if (upLeft && heading == 0) h = 360;
  const double a = IntFloor(h - b);
  const double dx = tx - cx, dy = ty - cy;
  const double dist = std::sqrt(dx * dx + dy * dy);
  // The sideways miss distance of the beam. From (0, 0) with heading 90 to (100, 10) the bearing
  // is about 95.7, a is -6, the distance about 100.5 and the miss floors to -11: a hit for a range
  // above 100.
  const double lateral = IntFloor(dist * Sin(a));
  return std::fabs(lateral) < 20 && std::fabs(a) <= 90 && IntFloor(dist) < range;
}

bool InContact(int x1, int y1, int x2, int y2) {
  const double dx = x1 - x2, dy = y1 - y2;
  // The distance is rounded before the comparison, so contact reaches to just under 19.5: a
  // squared distance of 380 gives 19 and touches, 381 gives 20 and does not.
  return RoundEven(std::sqrt(dx * dx + dy * dy)) < 20;
}

// ---- target ------------------------------------------------------------------------------

std::string ShipStatusText(int hitPoints, int maxHitPoints) {
  // A slot never used has no hit points at all: it reads as unknown.
  if (maxHitPoints == 0) return "Ship Status: Unknown";
  // Indexed by DamageBand, so the order must follow that enumeration. Exactly 0 hit points is the
  // band Nothing and reads as unknown; only a negative value reads as destroyed.
  static constexpr const char* kWords[] = {"Ship Status: Undamaged",       "Ship Status: Scratched",
                                           "Ship Status: Mild Damage",     "Ship Status: Moderate Damage",
                                           "Ship Status: Heavy Damage",    "Ship Status: Hull  Is Buckling",
                                           "Ship Status: About To Blow",   "Ship Status: Unknown",
                                           "Ship Status: Destroyed"};
  return kWords[static_cast<int>(DamageBandOf(hitPoints, maxHitPoints))];
}

void ResetTarget(Game& g) {
  auto& t = B(g).CurrentTarget;
  t = TargeteShip{};
}

namespace {
// A type outside 5..10 leaves the picture already shown in place, which is why ChooseTarget clears
// it beforehand.
void ShowTypePicture(Battle& b, int type) {
  if (type >= 5 && type <= 10) b.view.TargetPicture = static_cast<Int16>(type);
}
}  // namespace

namespace battle {
// Choosing a ship: frame, TargetedIndex, TargetedType(0), UpdateLabel.
void ChooseTarget(Game& g, int slot) {
  Battle& b = B(g);
  b.view.enemyImages[slot].framed = true;
  SetTargetedIndex(g, slot);
  // SetTargetedIndex has just set the picture, and UpdateTargetLabel below sets it again; the
  // clearing between them matters for a type without a picture, which would otherwise keep the
  // previous ship's.
  b.view.TargetPicture = 0;  // TargetedType 0 clears the picture
  UpdateTargetLabel(g);
}
// Images that are not visible keep their frame flag; StartWave clears the flag on all of them.
void UnframeVisible(Battle& b) {
  for (auto& im : b.view.enemyImages)
    if (im.visible) im.framed = false;
}
}  // namespace battle

namespace {
// The search with its follow-up; false when there is no ship.
bool SearchAndChoose(Game& g) {
  // The result is a slot or -1. ChooseTarget uses it as an index without a check, so -1 must not
  // get past the test below.
  const int s = NextTargetSearch(g);
  if (s < 0) {
    B(g).view.Message = "There are no more ships to  target.";
    return false;
  }
  ChooseTarget(g, s);
  return true;
}
}  // namespace

void SetTargetedIndex(Game& g, int slot) {
  Battle& b = B(g);
  b.CurrentTarget.slot = static_cast<Int16>(slot);
  b.CurrentTarget.bIsTarget = kTrue;
  ShowTypePicture(b, b.EnemyShips[slot].ShipType);
}

void UpdateTargetLabel(Game& g) {
  Battle& b = B(g);
  const EnemyShip& e = b.EnemyShips[b.CurrentTarget.slot];
  b.view.TargetStatus = ShipStatusText(e.iHitPoints, e.iMaxHitPoints);
  // A ship below 0 hit points gives up the target here. The next test then replaces the status
  // text just written, and the slot is read afresh for the picture because the reset may have
  // changed it.
  if (e.iMaxHitPoints != 0 && DamageBandOf(e.iHitPoints, e.iMaxHitPoints) == DamageBand::Destroyed) ResetTarget(g);
  if (!b.CurrentTarget.bIsTarget) b.view.TargetStatus = kShipStatusNone;
  ShowTypePicture(b, b.EnemyShips[b.CurrentTarget.slot].ShipType);
}

// Looks from the slot after the current target to the end, then from slot 0. The second pass
// includes the current slot, so a lone remaining ship is found again. It reads g.battle directly,
// so TheBattle must have created the battle before.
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
  // Frames go before the search, so when no ship is left none stays framed.
  UnframeVisible(B(g));
  SearchAndChoose(g);
}

void ClickEnemyImage(Game& g, int index) {
  Battle& b = B(g);
  // Visibility decides here, not Existant: an image stays clickable until its death explosion ends
  // and hides it.
  if (index < 0 || index >= kEnemySlots || !b.view.enemyImages[index].visible) return;
  UnframeVisible(b);
  ChooseTarget(g, index);
}

// ---- return to the lobby ------------------------------------------------------------------

namespace {
void StopTimers(Battle& b) { b.TimersRunning = false; }
// The counter lets FollowTimers notice a stop and start that happen between two of its calls, when
// TimersRunning is true both times.
void StartTimers(Battle& b) {
  b.TimersRunning = true;
  ++b.timerStarts;
}

// Copies the charges, armour and shields into the selected vessel. A selection out of range is
// dropped, whereas StartWave clamps it into range.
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

}  // namespace

namespace battle {

void EndWave(Game& g, WaveEnd cause) {
  Battle& b = B(g);
  // Timers and WaveRunning go first, so nothing called further down finds a running wave, and a
  // second death explosion ending in the same pass cannot win the wave again.
  StopTimers(b);
  b.WaveRunning = false;
  b.LastEnd = cause;
  g.LobbyActive = kTrue;  // the lobby comes back in front: the battle stands still
  if (cause == WaveEnd::ShipLost) {
    // A lost ship is only marked as not alive; its charges, armour and shields are not written
    // back.
    if (g.SelectedVessel >= 0 && g.SelectedVessel < static_cast<int>(g.CombatVessels.size()))
      g.CombatVessels[g.SelectedVessel].Alive = kFalse;
    PlaySoundEffect(g, "QEX2.Wav");
  } else {
    WriteBack(g);
  }
  // The callback runs before the advisor's message and finds the vessel already updated.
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
}  // namespace battle

void AbortWave(Game& g) { EndWave(g, WaveEnd::Abort); }

// ---- the timers -----------------------------------------------------------------------------

void TickPlayerShip(Game& g) { MovePlayerShip(g); }

void TickEnemyShips(Game& g) {
  Battle& b = B(g);
  // The lasers of the previous tick go before anything moves. Ships then move ahead of both kinds
  // of torpedo, so the torpedo steps work with this tick's ship positions. Each flag is read at
  // its own turn, so something removed earlier in the tick is skipped.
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
    // The turn comes before the picture, so that the picture is chosen from the torpedo's new
    // state.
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
    // A mine with LifeLeft 3 goes to 2, then 1, and is removed on the third tick.
    m.LifeLeft = static_cast<Int16>(m.LifeLeft - 1);
    if (m.LifeLeft <= 0) {
      SetMineActive(g, m.CurIndex & 15, 0);
      continue;  // gone: its image blinks no more
    }
    // The picture shown alternates 0, 1, 0, 1: BlinkNo is raised after use and wraps when it
    // reaches 2. The mask keeps the image index within 0..15.
    if (m.BlinkNo >= 2) m.BlinkNo = 0;
    b.view.mineImages[m.CurIndex & 15].picture = m.BlinkNo;
    m.BlinkNo = static_cast<Int16>(m.BlinkNo + 1);
  }
  for (int i = 0; i < kTorpedoSlots; ++i) {
    PhotonTorpedo& t = b.Torpedoes[i];
    if (!t.bActive) continue;
    t.TimeFlying = static_cast<Int16>(t.TimeFlying - 1);
    // Type 1 ends when its time reaches 0, type 2 five ticks later at -5. A torpedo of another
    // type is not ended by this clock.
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
    // The order for each ship is waypoint, weapon, charge, so the weapon is picked with the charge
    // left from before this second.
    EnemyPickWeapon(g, i);
    EnemyCharge(g, i);
  }
  // The label is refreshed in one second out of three on average, so it can lag behind the ship's
  // hit points. A new target is sought when there is none or when the label reads as unknown.
  if (g.rng.Below(3) == 0) UpdateTargetLabel(g);
  if (!b.CurrentTarget.bIsTarget || b.view.TargetStatus == "Ship Status: Unknown") SearchAndChoose(g);
}

void AdvanceAnimations(Game& g, int ms) {
  Battle& b = B(g);
  if (ms <= 0) return;
  b.PlayerShip.frozenMs = std::max(0, b.PlayerShip.frozenMs - ms);
  for (auto& e : b.EnemyShips) e.frozenMs = std::max(0, e.frozenMs - ms);
  for (std::size_t i = 0; i < b.explosions.size(); ++i) {
    Explosion& x = b.explosions[i];
    if (!x.active) continue;
    x.elapsedMs += ms;
    if (x.elapsedMs < 4 * kExplosionFrameMs) continue;
    // The entry is copied and released before its follow-up runs, because that step may start
    // another explosion in this very entry. Releasing it afterwards would switch the new one off.
    const Explosion done = x;
    x.active = false;
    switch (done.after) {
      case Explosion::After::EnemyMine:
        // The heading stored with the explosion is put back before the 75 points of damage are
        // dealt.
        b.EnemyShips[done.slot].iHeading = done.heading;
        EnemyIsHit(g, done.slot, 75);
        break;
      case Explosion::After::EnemyDeath:
        b.view.enemyImages[done.image].visible = false;
        // The wave is won only once a death explosion has played out, and only while the wave runs
        // and the lobby is not active; a wave that has already ended is left alone.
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
        // The same two calls as the right and left arrow keys, one after the other.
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

namespace {
constexpr long long kNever = -1;

// Brings the clock's timers in line with the battle after a tick or a command,
// as the screen's timers follow the model: a start of the four timers restarts
// each from now, a new interval restarts the player ship's timer, stopped
// timers never fire.
void FollowTimers(Battle& b) {
  BattleClock& c = b.clock;
  // Without due times nothing fires, and the interval of -1 differs from any real one, so the next
  // start sets everything anew.
  if (!b.TimersRunning) {
    c.dueYour = c.dueEnemy = c.dueHoming = c.dueSecond = kNever;
    c.interval = -1;
    return;
  }
  const bool restarted = b.timerStarts != c.starts;
  c.starts = b.timerStarts;
  if (restarted) {
    c.dueEnemy = c.now + kEnemyTickMs;
    c.dueHoming = c.now + kHomingTickMs;
    c.dueSecond = c.now + kSecondTickMs;
  }
  const int interval = b.PlayerShip.Interval;
  // A changed interval counts from now, not from the last tick: at 1000 ms a change to 100 makes
  // the ship's tick due at 1100. An interval of 0 or less switches that timer off.
  if (restarted || interval != c.interval) c.dueYour = interval > 0 ? c.now + interval : kNever;
  c.interval = interval;
}

bool Due(long long due, long long now) { return due != kNever && due <= now; }
}  // namespace

// Steps the clock from one due moment to the next instead of by fixed amounts, so one long call
// catches up on every tick that came due within it. A moment equal to `end` still fires, and a
// negative ms counts as 0.
void RunBattleFor(Game& g, int ms) {
  Battle& b = B(g);
  BattleClock& c = b.clock;
  // The animation has its own due time, which FollowTimers does not touch, so explosions and
  // freezes run on while the four battle timers are stopped.
  if (c.dueFrame == kNever) c.dueFrame = c.now + kAnimationTickMs;
  const long long end = c.now + std::max(0, ms);
  for (;;) {
    FollowTimers(b);
    long long next = c.dueFrame;
    for (long long d : {c.dueYour, c.dueEnemy, c.dueHoming, c.dueSecond})
      if (d != kNever && d < next) next = d;
    if (next > end) break;
    c.now = next;
    // Timers due at the same moment fire in this order, each seeing what the
    // one before it did.
    if (Due(c.dueFrame, c.now)) {
      c.dueFrame += kAnimationTickMs;
      AdvanceAnimations(g, kAnimationTickMs);
      FollowTimers(b);
    }
    if (Due(c.dueYour, c.now)) {
      // The next due time is set before the tick. A tick that stops or restarts the timers makes
      // FollowTimers write new due times, and adding the period afterwards would spoil them. The
      // other timers follow the same order.
      c.dueYour += c.interval;
      TickPlayerShip(g);
      FollowTimers(b);
    }
    if (Due(c.dueEnemy, c.now)) {
      c.dueEnemy += kEnemyTickMs;
      TickEnemyShips(g);
      FollowTimers(b);
    }
    if (Due(c.dueHoming, c.now)) {
      c.dueHoming += kHomingTickMs;
      TickHoming(g);
      FollowTimers(b);
    }
    if (Due(c.dueSecond, c.now)) {
      c.dueSecond += kSecondTickMs;
      // No FollowTimers is needed here, since the loop begins with it.
      TickOneSecond(g);
    }
  }
  c.now = end;
}

// ---- commands --------------------------------------------------------------------------------

KeyResult BattleKeyDown(Game& g, int key) {
  Battle& b = B(g);
  // A paused battle accepts no key. For C nothing changes here; the result tells the caller to
  // open the weapon choice.
  if (b.view.PausedCaption) return KeyResult::Ignored;
  switch (key) {
    case BattleKey::Left: RotatePlayerShip(g, 1); return KeyResult::Done;
    case BattleKey::Right: RotatePlayerShip(g, 0); return KeyResult::Done;
    case BattleKey::Up: SetPlayerSpeed(g, b.PlayerShip.SpeedValue + 1); return KeyResult::Done;
    case BattleKey::Down: SetPlayerSpeed(g, b.PlayerShip.SpeedValue - 1); return KeyResult::Done;
    case BattleKey::Z: FirePlayerWeapon(g, true); return KeyResult::Done;
    case BattleKey::X: FirePlayerWeapon(g, false); return KeyResult::Done;
    case BattleKey::C: return KeyResult::ChangeWeapons;
    case BattleKey::V:
    case BattleKey::N: NextTarget(g); return KeyResult::Done;  // the torpedo hints name N
    default: return KeyResult::Ignored;
  }
}

void TogglePause(Game& g) {
  Battle& b = B(g);
  if (!b.view.PausedCaption) {
    StopTimers(b);
    b.view.PausedCaption = true;
  } else {
    // Leaving the pause restarts the timers only during a wave, and each then counts a full period
    // from now.
    if (b.WaveRunning) StartTimers(b);
    b.view.PausedCaption = false;
  }
}

// Returns false when time already stood still, so the caller can tell whether it was the one who
// stopped it.
bool HoldBattleTime(Game& g) {
  Battle& b = B(g);
  if (!b.TimersRunning) return false;
  StopTimers(b);
  return true;
}

void ResumeBattleTime(Game& g) {
  Battle& b = B(g);
  // An ended wave or a pause in force keeps the timers stopped, whoever asks.
  if (b.WaveRunning && !b.view.PausedCaption) StartTimers(b);
}

bool BeginWeaponChange(Game& g) {
  Battle& b = B(g);
  if (b.view.PausedCaption) return false;
  StopTimers(b);
  return true;
}

// Starts the timers without looking at the pause or the wave, so it belongs only after a
// BeginWeaponChange that returned true.
void EndWeaponChange(Game& g) {
  ChargePlayerShip(g);
  StartTimers(B(g));
}

// ---- the start of a wave ----------------------------------------------------------------

bool StartWave(Game& g, int rosterSlots) {
  Battle& b = B(g);
  rosterSlots = std::clamp(rosterSlots, 0, static_cast<int>(g.EnemyRoster.size()));
  // 1. Mines, torpedoes and enemy torpedoes.
  for (int i = 0; i < kMineSlots; ++i) {
    // The image is blanked before the slot is switched off, so no picture of the previous wave is
    // carried over.
    b.view.mineImages[i] = ProjectileImage{};
    SetMineActive(g, i, 0);
  }
  for (int i = 0; i < kTorpedoSlots; ++i) {
    b.view.torpedoImages[i] = ProjectileImage{};
    SetTorpedoActive(g, i, false);
  }
  ClearEnemyTorpedoes(g);
  for (auto& x : b.explosions) x = Explosion{};
  ClearLasers(g);
  // 2. The player's ship.
  const int v = std::clamp<int>(g.SelectedVessel, 0, static_cast<int>(g.CombatVessels.size()) - 1);
  const CombatVessel& vessel = g.CombatVessels[v];
  InitializePlayerShip(g, vessel.ShipType);
  // 3. No enemy images yet.
  for (auto& im : b.view.enemyImages) {
    im.visible = false;
    im.framed = false;
  }
  ResetTarget(g);
  // 4. Armour, shields and bays from the vessel.
  b.PlayerShip.CurArmor = vessel.Armor;
  b.PlayerShip.CurShields = vessel.Shields;
  // The vessel's bay charges are copied after this call, so they replace whatever it did to the
  // bays.
  ChargePlayerShip(g);
  for (int i = 0; i < 4; ++i) {
    b.PlayerShip.RightWeaponPower[i] = vessel.RightWeaponPower[i];
    b.PlayerShip.LeftWeaponPower[i] = vessel.LeftWeaponPower[i];
  }
  // 5. The wave.
  for (auto& e : b.EnemyShips) e.Existant = kFalse;
  int placed = 0;
  // Battle slots fill without gaps. With roster slots 1, 2 and 4 present and alive, those ships
  // take battle slots 0, 1 and 2; the fourth ship placed ends the search.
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
  // With no ship the timers are not started and WaveRunning and LobbyActive keep their values;
  // only the message tells of it.
  if (s < 0) {
    b.view.Message = "There are no more ships to  target.";
    return false;
  }
  ChooseTarget(g, s);
  b.WaveRunning = true;
  b.LastEnd = WaveEnd::None;
  b.view.PausedCaption = false;  // every wave starts unpaused
  g.LobbyActive = kFalse;   // the battle moves from here until the wave ends
  StartTimers(b);
  return true;
}

}  // namespace kv
