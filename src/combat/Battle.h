// The real-time battle: one of the player's vessels against a wave of at most
// four enemy ships on a 510 x 438 battlefield. The combat screen drives this
// model from its four timers (player ship, enemy ships and projectiles, homing,
// the one-second work) and paints what it holds; keys become commands. Time is
// passed in, randomness comes from g.rng, so a wave can be fought headless.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "state/Game.h"

namespace kv {

// ---- battlefield ------------------------------------------------------------------------
inline constexpr int kFieldW = 510;  // inner drawing area of the battlefield box
inline constexpr int kFieldH = 438;
inline constexpr double kDegToRad = 0.017453292;
inline constexpr double kRadToDeg = 57.2957;

inline constexpr int kEnemySlots = 16;
inline constexpr int kTorpedoSlots = 16;
inline constexpr int kEnemyTorpedoSlots = 5;
inline constexpr int kMineSlots = 16;
inline constexpr int kBeamLines = 31;

// Timer intervals in milliseconds.
inline constexpr int kEnemyTickMs = 90;
inline constexpr int kHomingTickMs = 100;
inline constexpr int kSecondTickMs = 1000;
inline constexpr int kExplosionFrameMs = 100;  // four frames of Exploder(0..3)
inline constexpr int kAnimationTickMs = 20;    // the screen counts explosion frames this often

// Bearing from (cx, cy) to (tx, ty), degrees clockwise from up. `upLeft` tells
// that the target lies left of and above the shooter (where a heading of 0 is
// compared as 360).
double BattleBearing(double cx, double cy, double tx, double ty, bool* upLeft = nullptr);
// The beam hit test of a shooter at (cx, cy) heading `heading` against a target.
bool BeamHits(int cx, int cy, int heading, int tx, int ty, int range);
// Two combatants touch when their centres are nearer than 20 pixels (rounded).
bool InContact(int x1, int y1, int x2, int y2);

// ---- the combat objects ----------------------------------------------------------------

// The weapon code a bay holds (a byte of the loadout).
namespace Weapon {
enum Code : Int16 {
  Empty = 0,
  Laser1 = 1, Laser2 = 2, Laser3 = 3,  // the three laser cannons
  Ion1 = 4, Ion2 = 5,                  // the two ion cannons
  PhotonTorpedo1 = 6, PhotonTorpedo2 = 7,
  AntimatterMine = 8,
  NuclearDrone = 9,
};
// Codes 1 to 5 fire a beam.
constexpr bool IsBeam(int code) { return code >= Laser1 && code <= Ion2; }
}  // namespace Weapon

// The gauges of the right column, as last drawn.
struct BarGraphs {
  Int16 G_Speed = 0;
  Int16 Shields = 0, Armor = 0, LWeps = 0, RWeps = 0;  // percentages
  void SetSpeed(int v) { G_Speed = static_cast<Int16>(v); }
  static Int16 Percent(double v) { return ToInt16(v < 0 ? 0 : v); }
};

// The player's vessel.
struct YourShip {
  Int16 ShipType = 0;
  Int16 CurLeftWeapon = 0, CurRightWeapon = 0;
  Int16 MaxShields = 0, CurShields = 0;
  Int16 MaxArmor = 0, CurArmor = 0;
  Int16 Power = 0;
  Int16 iTarget = 0;
  Int16 CX = 61, CY = 211;
  Int16 SpeedValue = 0;
  Int16 Heading = 90;
  Int16 Interval = 0;  // of the player ship's timer; 0 stands it still
  std::array<Int16, 4> LeftWeapons{}, RightWeapons{};        // bay codes
  std::array<Int16, 4> LeftWeaponPower{}, RightWeaponPower{}; // bay charges
  Int16 Picture = 90;   // the heading whose hull picture the image shows
  int frozenMs = 0;     // inside its own mine explosion: no movement
};

struct EnemyShip {
  Int16 CX = 0, CY = 0;
  Int16 ShipType = 0;
  Int16 iHitPoints = 0, iMaxHitPoints = 0;
  Int16 iIndex = 0;
  Bool16 Existant = 0;
  Int16 SpeedClass = 2;
  Int16 iHeading = 0;
  Int16 CurWeapon = 0;
  std::array<Int16, 8> Weapons{};
  std::array<Int16, 8> WeaponPower{};
  Int16 TorpedoStock = 0;
  Int16 WayX = 0, WayY = 0;
  Int16 TickPhase = 0;  // runs on from wave to wave
  Int16 PickCount = 0;  // runs on from wave to wave
  int frozenMs = 0;     // inside its mine explosion: no movement of its own
};

// A player's photon torpedo or nuclear drone.
struct PhotonTorpedo {
  Int16 iAngle = 0;
  Int16 CX = -30, CY = -30;
  Int16 PhotonType = 0;  // 1, 2 torpedoes, 3 drone
  Int16 TimeFlying = 0;
  Int16 iTargetShip = -1;
  Int16 CurIndex = 0;
  bool bActive = false;
  Int16 FrameNo = 0, FrameSkip = 0;
  bool exploding = false;  // its hit is being shown; it waits to be switched off
};

// An enemy photon torpedo, homing on the player's ship.
struct EnemyTorpedo {
  Int16 iAngle = 0;
  Int16 CX = -30, CY = -30;
  Int16 TimeFlying = 0;
  Int16 CurIndex = 0;
  bool bActive = false;
  Int16 FrameNo = 0, FrameSkip = 0;
  bool exploding = false;
};

struct AMine {
  Int16 CX = -30, CY = -30;
  Int16 CurIndex = 0;
  bool bActive = false;
  Int16 LifeLeft = 0;
  Int16 BlinkNo = 0;
};

// The selected enemy ship and the target panel.
struct TargeteShip {
  Bool16 bIsTarget = 0;
  Int16 slot = 0, type = 0, hitPoints = 0;
};

struct BeamLine {
  bool busy = false;
  Int16 x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int colour = 12;  // 16-colour palette index
};

// What the images on the battlefield show (the screen paints from this).
struct EnemyImage {
  bool visible = false;
  bool framed = false;
  Int16 picType = 0;  // 5..10, 0 no picture yet
  Int16 picHeading = 0;
};
struct ProjectileImage {
  bool visible = false;
  Int16 picture = 0;  // torpedo: imgTorpedoSource index; enemy torpedo: frame; mine: 0/1
  Int16 pictureSet = 1;  // enemy torpedo: 1 imgEnemyPT1, 2 imgEnemyPT2
};

// An explosion shown on a ship's image, and what follows it.
struct Explosion {
  enum class After { None, EnemyMine, EnemyDeath, TorpedoHit, PlayerMine, EnemyTorpedoHit };
  bool active = false;
  int image = 0;  // 0..15 enemy image, -1 the player's ship
  int elapsedMs = 0;
  After after = After::None;
  int slot = 0;         // enemy slot, torpedo slot or enemy torpedo slot
  Int16 heading = 0;    // the heading put back afterwards
};

enum class WaveEnd { None, Abort, ShipLost, WaveWon };

// Battle time for a headless run: one clock from the first wave on, on which
// every timer of the combat screen fires at its own multiples from its last
// start, exactly as the screen's timers do (due times in ms, -1 stopped).
struct BattleClock {
  long long now = 0;
  long long dueYour = -1, dueEnemy = -1, dueHoming = -1, dueSecond = -1;
  long long dueFrame = -1;  // the explosion frames' timer, which always runs
  int starts = -1;          // the start of the four timers last followed
  int interval = -1;        // the player ship's interval last followed
};

// Keys of the combat screen by their key codes.
namespace BattleKey {
inline constexpr int Left = 37, Up = 38, Right = 39, Down = 40, Z = 90, X = 88, C = 67, V = 86, N = 78;
}
enum class KeyResult { Ignored, Done, ChangeWeapons };

// What the combat screen shows beside the model: the images on the field, the
// message line, the target panel and the pause caption. The rules write it as
// they go, so a headless battle shows the same; the screen only paints from
// it.
struct BattleView {
  std::array<EnemyImage, kEnemySlots> enemyImages{};
  std::array<ProjectileImage, kTorpedoSlots> torpedoImages{};
  std::array<ProjectileImage, kEnemyTorpedoSlots> enemyTorpedoImages{};
  std::array<ProjectileImage, kMineSlots> mineImages{};
  std::string Message = "Combat Begins. . .";              // lblMessanger
  std::string TargetStatus = "Ship Status:  Undamaged";    // lblTargetedShipStatus
  Int16 TargetPicture = 0;                                  // imgTargetedShip: type 5..10 or 0
  bool PausedCaption = false;  // btnPause reads "Un&Pause": keys and Change are ignored
};

struct Battle {
  YourShip PlayerShip;
  BarGraphs CombatBars;
  std::array<EnemyShip, kEnemySlots> EnemyShips{};
  std::array<PhotonTorpedo, kTorpedoSlots> Torpedoes{};
  std::array<EnemyTorpedo, kEnemyTorpedoSlots> EnemyTorpedoes{};
  std::array<AMine, kMineSlots> Mines{};
  TargeteShip CurrentTarget;
  std::array<BeamLine, kBeamLines> Lasers{};

  std::array<Explosion, 32> explosions{};

  // What the screen shows.
  BattleView view;

  // Timers and states of the wave.
  bool TimersRunning = false;
  bool WaveRunning = false;
  WaveEnd LastEnd = WaveEnd::None;
  int timerStarts = 0;         // counts every start of the four timers
  BattleClock clock;           // battle time of the headless driver

  // The screen's part of a return to the lobby: bring BGScene and the lobby to
  // the front (called before the advisor message).
  std::function<void(Game&, WaveEnd)> onReturnToLobby;
};

// The one set of combat objects, created on first use, kept for the whole run.
Battle& TheBattle(Game& g);

// ---- the wave ------------------------------------------------------------------------

// The lobby's Start: resets mines, torpedoes and enemy torpedoes, sets the
// player's ship up from CombatVessels(SelectedVessel), the wave from the first
// four living roster ships of slots 0 .. rosterSlots-1, and the first target.
// Returns true and starts the timers when there was a ship to target; otherwise
// writes "There are no more ships to  target." and starts nothing.
bool StartWave(Game& g, int rosterSlots);
// The Abort button: back to the lobby.
void AbortWave(Game& g);

// ---- the four timers and the passing of time -----------------------------------------------
void TickPlayerShip(Game& g);    // YourS
void TickEnemyShips(Game& g);    // tmrEnemyShip, every 90 ms
void TickHoming(Game& g);        // tmrThirdSecond, every 100 ms
void TickOneSecond(Game& g);     // tmrOneSecond
// Explosion frames: advances them by `ms` and carries out what follows each.
void AdvanceAnimations(Game& g, int ms);
// Headless driver: `ms` milliseconds more of battle time on the battle's one
// clock; each timer fires at its interval counted from its last start (which a
// pause, a weapon change or a new speed restarts), the explosion frames every
// 20 ms. Two runs of 500 ms are one run of 1000 ms.
void RunBattleFor(Game& g, int ms);

// ---- commands ------------------------------------------------------------------------------
KeyResult BattleKeyDown(Game& g, int keyCode);
void TogglePause(Game& g);
// The weapon change: false while paused; otherwise the timers stop.
bool BeginWeaponChange(Game& g);
// After the change window closed: one recharge, the timers start again.
void EndWeaponChange(Game& g);
// Battle time held while the player answers a question over the battle (the
// timers stop); true when they were running. Resume starts them again unless
// the wave has ended or is paused meanwhile.
bool HoldBattleTime(Game& g);
void ResumeBattleTime(Game& g);
// A click on enemy image `index` (hidden images take no clicks).
void ClickEnemyImage(Game& g, int index);
// V: drop every frame and target the next ship.
void NextTarget(Game& g);

// ---- the player's ship ----------------------------------------------------------------------
void InitializePlayerShip(Game& g, Int16 shipType);
void SetPlayerSpeed(Game& g, int v);
void RotatePlayerShip(Game& g, int n);  // 0 clockwise, 1 anticlockwise
void MovePlayerShip(Game& g);
void FirePlayerWeapon(Game& g, bool left);
void ChargePlayerShip(Game& g);
void PlayerShipIsHit(Game& g, int damage);

// ---- enemy ships -------------------------------------------------------------------------
void InitializeEnemyShip(Game& g, int shipType, int slot);
void EnemyMakeWaypoint(Game& g, int slot);
void EnemyPickWeapon(Game& g, int slot);
void EnemyCharge(Game& g, int slot);
void EnemyDoMovement(Game& g, int slot);
void EnemyFireWeapon(Game& g, int slot);
void EnemyIsHit(Game& g, int slot, int strength);
void RotateEnemyShip(Game& g, int slot, int degs);  // 1 clockwise, 2 anticlockwise
int EnemySide(const Game& g);
int EnemyTechLevel(const Game& g);

// ---- target ------------------------------------------------------------------------------
void ResetTarget(Game& g);
void SetTargetedIndex(Game& g, int slot);
void UpdateTargetLabel(Game& g);
int NextTargetSearch(const Game& g);  // -1 when no ship exists
// The target panel's status line for a ship's hit points of its most.
std::string ShipStatusText(int hitPoints, int maxHitPoints);

// ---- projectiles ------------------------------------------------------------------------
void SetTorpedoActive(Game& g, int slot, bool on);
void SetEnemyTorpedoActive(Game& g, int slot, bool on);
void SetMineActive(Game& g, int slot, int value);  // -1 arms mine `slot` with its own image, 0 removes
void ClearEnemyTorpedoes(Game& g);
void MoveTorpedo(Game& g, int slot);
void RotateTorpedo(Game& g, int slot);
void MoveEnemyTorpedo(Game& g, int slot);
void RotateEnemyTorpedo(Game& g, int slot);

// ---- beams ---------------------------------------------------------------------------------
void FireLaser(Game& g, int x1, int y1, int x2, int y2, int colour);
void ClearLasers(Game& g);

}  // namespace kv
