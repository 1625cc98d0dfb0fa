// What the rooms of the battle share (the wave, the player's ship, the enemy
// ships, projectiles and beams): the battle's arithmetic and the few steps
// that cross from one room into another. For the battle's own files only.
#pragma once

#include <cmath>

#include "combat/Battle.h"

namespace kv::battle {

inline double Sin(double deg) { return std::sin(deg * kDegToRad); }
inline double Cos(double deg) { return std::cos(deg * kDegToRad); }
// A real value stored into a 16-bit field: rounded half to even, saturated.
inline Int16 I16(double v) { return Sat16(static_cast<long long>(RoundEven(v))); }
inline Battle& B(Game& g) { return TheBattle(g); }
// A heading turned by 45 degrees (clockwise or anticlockwise), kept in 0..315.
inline Int16 TurnHeading(Int16 heading, bool clockwise) {
  const int h = heading + (clockwise ? 45 : -45);
  return static_cast<Int16>(h >= 360 ? 0 : h < 0 ? 315 : h);
}
inline double Distance(double x1, double y1, double x2, double y2) {
  return std::sqrt((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2));
}

// An explosion shown on enemy image `image` (-1 the player's ship) for four
// frames, then what follows it.
void StartExplosion(Battle& b, int image, Explosion::After after, int slot, Int16 heading);
// Choosing a ship: its frame, TargetedIndex, TargetedType(0), UpdateLabel.
void ChooseTarget(Game& g, int slot);
// Every visible enemy image loses its frame.
void UnframeVisible(Battle& b);
// The return to the lobby: timers stopped, the vessel written back, the
// lobby in front and the advisor's word.
void EndWave(Game& g, WaveEnd cause);
// The next picture of a torpedo's or an enemy torpedo's flight (homing timer).
void TorpedoChangePic(Battle& b, PhotonTorpedo& t);
void EnemyTorpedoChangePic(Game& g, Battle& b, EnemyTorpedo& t);

}  // namespace kv::battle
