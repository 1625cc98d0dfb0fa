// Projectiles and beams: the player's torpedoes and drones, the enemy
// torpedoes and the mines (switched on and off, moved, homing, their pictures),
// and the pool of beam lines.
#include "combat/Battle.h"

#include <algorithm>
#include <cmath>

#include "combat/BattleRooms.h"
#include "player/Interaction.h"

namespace kv {

using namespace battle;

// ---- beams -----------------------------------------------------------------------------------

void FireLaser(Game& g, int x1, int y1, int x2, int y2, int colour) {
  // Takes the first free line. When all are busy the beam is simply not drawn; the callers work
  // out hits themselves, so the damage does not depend on it.
  for (auto& l : B(g).Lasers) {
    if (l.busy) continue;
    l = BeamLine{true, Sat16(x1), Sat16(y1), Sat16(x2), Sat16(y2), colour};
    return;
  }
}

void ClearLasers(Game& g) {
  for (auto& l : B(g).Lasers) l.busy = false;
}

// ---- projectiles ------------------------------------------------------------------------

namespace {
// Switches a torpedo of either side on (its image shown) or off (back off the
// field, its image hidden, its flight forgotten).
template <class T>
void SwitchProjectile(T& t, ProjectileImage& image, bool on) {
  image.visible = on;
  t.bActive = on;
  t.exploding = false;
  // Switching on keeps position, flight time and index, so the caller must have set them before.
  if (on) return;
  t.CX = t.CY = -30;
  t.CurIndex = 0;
  t.TimeFlying = 0;
  t.iAngle = 0;
}
}  // namespace

void SetTorpedoActive(Game& g, int slot, bool on) {
  Battle& b = B(g);
  PhotonTorpedo& t = b.Torpedoes[slot];
  // The image is looked up through CurIndex before the call resets it to 0, so switching off hides
  // the right picture.
  SwitchProjectile(t, b.view.torpedoImages[t.CurIndex & 15], on);
  if (on) return;
  // Without a target RotateTorpedo leaves the torpedo alone, and MoveTorpedo switches it off.
  t.iTargetShip = -1;
  t.PhotonType = 0;
}

void SetEnemyTorpedoActive(Game& g, int slot, bool on) {
  Battle& b = B(g);
  EnemyTorpedo& t = b.EnemyTorpedoes[slot];
  SwitchProjectile(t, b.view.enemyTorpedoImages[t.CurIndex % kEnemyTorpedoSlots], on);
}

// 0 takes the mine away and -1 lays it; other values do nothing. The position must be set by the
// caller before laying.
void SetMineActive(Game& g, int slot, int value) {
  Battle& b = B(g);
  AMine& m = b.Mines[slot];
  if (value == 0) {
    m.CX = m.CY = -30;
    m.bActive = false;
    // Has to come before CurIndex is reset, or the wrong image would be hidden.
    b.view.mineImages[m.CurIndex & 15].visible = false;
    m.CurIndex = 0;
  } else if (value == -1) {
    m.bActive = true;
    m.LifeLeft = 10;
    b.view.mineImages[slot].visible = true;
    m.CurIndex = static_cast<Int16>(slot);
  }
}

void ClearEnemyTorpedoes(Game& g) {
  for (int i = 0; i < kEnemyTorpedoSlots; ++i) SetEnemyTorpedoActive(g, i, false);
}

namespace {
// Step of a projectile: y stays at heading 90; held 16 pixels inside the field.
void StepProjectile(Int16& cx, Int16& cy, Int16 angle, double d) {
  // Rounded down like the ships' moves: 20 pixels at heading 45 take 100, 100 to 114, 85. At the
  // edge a projectile is held, not removed.
  cx = Sat16(static_cast<long long>(IntFloor(cx + d * Sin(angle))));
  if (angle != 90) cy = Sat16(static_cast<long long>(IntFloor(cy - d * Cos(angle))));
  if (cx < 16) cx = 16;
  if (cx > kFieldW - 16) cx = kFieldW - 16;
  if (cy < 16) cy = 16;
  if (cy > kFieldH - 16) cy = kFieldH - 16;
}

// The homing turn of both kinds of torpedo (a heading of 0 never counts as 360).
void HomingTurn(Int16& angle, int cx, int cy, int tx, int ty) {
  const double bearing = BattleBearing(cx, cy, tx, ty);
  double opposite = bearing + 180;
  if (opposite >= 360) opposite -= 360;
  bool clockwise;
  // The same rule as for the enemy ships: with the target to the left at bearing 270, an angle of
  // 180 turns clockwise and one of 45 the other way.
  if (tx < cx) clockwise = angle < bearing && angle > opposite;
  else clockwise = angle < bearing && angle < opposite;
  const double diff = angle - bearing;
  // Nearly on course: less than 40 degrees off it flies straight, so it does not waver around the
  // bearing.
  if (diff > -40 && diff < 40) return;
  angle = TurnHeading(angle, clockwise);
}
}  // namespace

// Moves one step, then tests for a hit within 20 pixels of the target. Only the chosen target can
// be hit; other ships on the way are passed by.
void MoveTorpedo(Game& g, int slot) {
  if (IsTrue(g.LobbyActive)) return;
  Battle& b = B(g);
  PhotonTorpedo& t = b.Torpedoes[slot];
  // After a hit the torpedo stays where it is for its explosion and cannot hit again; switching it
  // on or off clears the flag.
  if (t.exploding) return;
  // A drone flies at half the speed of a torpedo but does 100 damage, against 10 or 18.
  StepProjectile(t.CX, t.CY, t.iAngle, t.PhotonType == 3 ? 10 : 20);
  if (t.iTargetShip < 0 || t.iTargetShip >= kEnemySlots) {
    SetTorpedoActive(g, slot, false);
    return;
  }
  const EnemyShip& e = b.EnemyShips[t.iTargetShip];
  if (Distance(t.CX, t.CY, e.CX, e.CY) >= 20) return;
  b.view.Message = "Your photon torpedo just hit an enemy ship.";
  // Kept apart because switching a torpedo off resets iTargetShip to -1, and the explosion below
  // still needs the slot.
  const int target = t.iTargetShip;
  EnemyIsHit(g, target, t.PhotonType == 1 ? 10 : t.PhotonType == 2 ? 18 : 100);
  PlaySoundEffect(g, "QEX.Wav");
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
  if (IsTrue(g.LobbyActive)) {
    // A lobby ends the flight of enemy torpedoes, whereas the player's own merely stand still.
    SetEnemyTorpedoActive(g, slot, false);
    return;
  }
  Battle& b = B(g);
  EnemyTorpedo& t = b.EnemyTorpedoes[slot];
  if (t.exploding) return;
  StepProjectile(t.CX, t.CY, t.iAngle, 23);
  const YourShip& p = b.PlayerShip;
  if (Distance(t.CX, t.CY, p.CX, p.CY) >= 20) return;
  b.view.Message = "An enemy Photon Torpedo has just hit you.";
  int damage = 0;
  switch (EnemySide(g)) {
    // 13 plus 1.2 a level, rounded down: level 4 gives 17 and level 5 gives 19. The URF torpedo
    // does a flat 15, whatever its level.
    case Side::AASA: damage = 13 + static_cast<int>(IntFloor(1.2 * g.AASATechLevel)); break;
    case Side::SEAM: damage = 13 + static_cast<int>(IntFloor(1.2 * g.SEAMTechLevel)); break;
    case Side::URF: damage = 15; break;
    case Side::Aliens:
    case Side::ArraysNE:
    case Side::ArraysCentral: damage = 13 + static_cast<int>(IntFloor(1.2 * g.AlienTechLevel)); break;
    default: break;
  }
  // A side without a case does no damage, but the torpedo still explodes and is used up.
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

namespace battle {
void TorpedoChangePic(Battle& b, PhotonTorpedo& t) {
  if (t.FrameNo >= 3) t.FrameNo = 0;
  if (t.FrameSkip >= 3) t.FrameSkip = 0;
  t.FrameSkip = static_cast<Int16>(t.FrameSkip + 1);
  // FrameSkip runs 1, 2, 3 and the first is skipped, so the picture changes in two calls out of
  // three.
  if (t.FrameSkip == 1) return;
  // Three pictures for each type: 0 to 2 for type 1, 3 to 5 for type 2, 6 to 8 for drones. The
  // lower limit keeps type 0 from giving a negative picture.
  b.view.torpedoImages[t.CurIndex & 15].picture = static_cast<Int16>(t.FrameNo + 3 * std::max(0, t.PhotonType - 1));
  t.FrameNo = static_cast<Int16>(t.FrameNo + 1);
}

void EnemyTorpedoChangePic(Game& g, Battle& b, EnemyTorpedo& t) {
  if (t.FrameNo >= 3) t.FrameNo = 0;
  // The count goes only to 2 here, so the picture changes in every second call.
  if (t.FrameSkip >= 2) t.FrameSkip = 0;
  t.FrameSkip = static_cast<Int16>(t.FrameSkip + 1);
  if (t.FrameSkip == 1) return;
  const int side = EnemySide(g);
  ProjectileImage& im = b.view.enemyTorpedoImages[t.CurIndex % kEnemyTorpedoSlots];
  if (side == Side::AASA || side == Side::SEAM || side == Side::URF) im.pictureSet = 1;
  else if (side == Side::Aliens || side == Side::ArraysNE || side == Side::ArraysCentral) im.pictureSet = 2;
  else im.pictureSet = 0;
  // For a side without a picture set, the old picture and visibility are left as they are, though
  // the frame still moves on.
  if (im.pictureSet != 0) {
    im.picture = t.FrameNo;
    im.visible = true;
  }
  t.FrameNo = static_cast<Int16>(t.FrameNo + 1);
}
}  // namespace battle

}  // namespace kv
