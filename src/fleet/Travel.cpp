#include "fleet/Travel.h"

#include <array>
#include <cstdlib>

#include "state/Codes.h"

namespace kv {

namespace {

// Distance from the star, in chart order (Kalvoris, Tempus, ... Argos).
constexpr std::array<int, kBodyCount> kRadius = {0, 25, 49, 65, 95, 136, 466, 466, 971, 1480, 1480, 2147};

// The travel table: rows the nine solid bodies in landing order, columns the
// twelve bodies in chart order; 0 on the body itself (no cell).
constexpr std::array<std::array<Int16, kBodyCount>, 9> kTable = {{
    //  Kalv  Temp  Delo  Cori  Sala  Samo  Thes  Cret  Ther  Pylo  Ares  Argo
    {{25, 0, 24, 40, 70, 111, 441, 441, 946, 1455, 1455, 2122}},            // Tempus
    {{49, 24, 0, 16, 46, 87, 417, 417, 922, 1431, 1431, 2098}},             // Delos
    {{65, 40, 16, 0, 30, 71, 401, 401, 906, 1415, 1415, 2082}},             // Corinthian Asteroids
    {{95, 70, 46, 30, 0, 44, 371, 371, 876, 1385, 1385, 2052}},             // Salamis
    {{136, 111, 87, 71, 41, 0, 330, 330, 835, 1344, 1344, 2011}},           // Samos
    {{466, 441, 417, 401, 371, 330, 1, 0, 505, 1014, 1014, 1681}},          // Crete
    {{971, 946, 922, 906, 876, 835, 505, 505, 0, 509, 509, 1176}},          // Thera
    {{1480, 1455, 1431, 1415, 1385, 1344, 1014, 1014, 509, 1, 0, 667}},     // Ares
    {{2147, 2122, 2098, 2082, 2052, 2011, 1681, 1681, 1176, 667, 667, 0}},  // Argos
}};

bool Researched(const GameState& g, int tech) { return g.Technologies.Researched(tech); }

// A moon and its planet: the radii are equal, the trip is 1.
bool MoonAndPlanet(int a, int b) {
  auto pair = [&](int x, int y) { return (a == x && b == y) || (a == y && b == x); };
  return pair(6, 7) || pair(9, 10);  // Theseus-Crete, Pylos-Ares
}

}  // namespace

std::optional<int> BodyRadius(std::string_view body) {
  const auto i = ChartIndex(body);
  if (!i) return std::nullopt;
  return kRadius[static_cast<std::size_t>(*i)];
}

Int16 TravelDistance(std::string_view from, std::string_view to) {
  const auto f = ChartIndex(from);
  const auto t = ChartIndex(to);
  const auto row = LandingIndex(from);
  if (row && t) return kTable[static_cast<std::size_t>(*row)][static_cast<std::size_t>(*t)];
  if (f && t && MoonAndPlanet(*f, *t)) return 1;
  // Off the table: the difference of the radii, an unknown body at the star.
  const int rf = f ? kRadius[static_cast<std::size_t>(*f)] : 0;
  const int rt = t ? kRadius[static_cast<std::size_t>(*t)] : 0;
  return static_cast<Int16>(std::abs(rf - rt));
}

Int16 PropulsionSpeed(const GameState& g) {
  if (Researched(g, Tech::PhotonPropulsions2)) return 25;
  if (Researched(g, Tech::PhotonPropulsions1)) return 14;
  if (Researched(g, Tech::IonPropulsions2)) return 6;
  if (Researched(g, Tech::IonPropulsions1)) return 4;
  if (Researched(g, Tech::ChemicalPropulsions2)) return 2;
  return 1;
}

Int16 LaunchAllowance(const GameState& g, LaunchKind kind, std::string_view from, std::string_view to) {
  if (kind == LaunchKind::CarrierToEnemyColony) {
    // 15 turns of travel at today's speed, taken as 15 / TravelTime(1).
    return Sat16(ToInt16(15.0 / TravelTime(g, 1.0)) + 1);
  }
  struct Row {
    int added;
    Int16 sameBody;
  };
  Row r{0, 1};
  switch (kind) {
    case LaunchKind::SpaceProbe:
    case LaunchKind::SurfaceProbe:
    case LaunchKind::NewColony: r = {0, 1}; break;
    case LaunchKind::Transport: r = {10, 2}; break;
    case LaunchKind::CarrierToOwnColony: r = {1, 2}; break;
    case LaunchKind::Escort: r = {7, 4}; break;
    case LaunchKind::StealthFighter: r = {1, 2}; break;
    case LaunchKind::Dreadnought: r = {7, 2}; break;
    case LaunchKind::Relaunch: r = {1, 2}; break;
    case LaunchKind::CarrierToEnemyColony: break;
  }
  if (from == to) return r.sameBody;
  return Sat16(TravelDistance(from, to) + r.added);
}

Int16 TravelTurns(const GameState& g, Int16 distance) {
  return ToInt16(IntFloor(static_cast<double>(distance) / PropulsionSpeed(g)));
}

double TravelTime(const GameState& g, double distance) { return distance / PropulsionSpeed(g); }

int TurnsToArrive(Int16 distance, Int16 speed) {
  if (speed < 1) speed = 1;
  int d = distance;
  int k = 1;
  while (d > 1) {
    d -= speed;
    ++k;
  }
  return k;
}

}  // namespace kv
