/*
 * Answers two questions about a named sector of a body: who occupies it and what its ground looks
 * like. The occupant is found by running passes over the colony arrays, the rebel base and the
 * story flags, each overwriting the result of the one before, so the order of the passes is the
 * ranking. The ground comes from a fixed table, except for two cells on Thera that depend on
 * whether their arrays still stand.
 */
#include "fleet/Sectors.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "player/Interaction.h"
#include "state/Codes.h"

namespace kv {

namespace {

// Entries 0..upper of an upper-index array, never past its end.
template <class T>
std::size_t Walk(const std::vector<T>& a, Int16 upper) {
  // A negative upper gives no entries, and testing it before the cast keeps -2 from becoming a
  // huge count. Upper 2 gives 3 entries, or 2 if the array holds only 2.
  return std::min<std::size_t>(a.size(), upper < 0 ? 0 : static_cast<std::size_t>(upper) + 1);
}

template <class T>
bool At(const T& c, std::string_view planet, std::string_view sector) {
  return c.Planet == planet && c.Sector == sector;
}

// Terrain by body (landing order) and sector (sector order: NW, SW, NE, SE, CE,
// SP, NP). The two array sites of Thera are filled in at the call.
constexpr int kArraysOrPlain = -1;
// Rows must match what LandingIndex returns and columns what SectorIndexByName returns. No cell
// holds 0, which leaves 0 free to mean that the lookup failed.
constexpr std::array<std::array<int, kSectorCount>, 9> kTerrain = {{
    //  NW  SW  NE  SE  CE  SP  NP
    {{12, 14, 12, 15, 15, 15, 15}},                          // Tempus
    {{12, 15, 15, 15, 15, 12, 12}},                          // Delos
    {{21, 21, 21, 21, 21, 21, 21}},                          // Corinthian Asteroids
    {{12, 15, 12, 12, 15, 13, 13}},                          // Salamis
    {{15, 12, 12, 15, 12, 13, 13}},                          // Samos
    {{20, 20, 20, 20, 19, 19, 19}},                          // Crete
    {{12, 12, kArraysOrPlain, 12, kArraysOrPlain, 13, 13}},  // Thera
    {{15, 15, 15, 12, 15, 15, 15}},                          // Ares
    {{16, 16, 13, 13, 16, 13, 13}},                          // Argos
}};

}  // namespace

int SectorOccupantIcon(const GameState& g, std::string_view planet, std::string_view sector) {
  int result = Occupant::Empty;

  // Ruins first, so that anything living in the same sector overrides them.
  for (std::size_t i = 0; i < Walk(g.SEAMColonies, g.SEAMColonyUpper); ++i)
    if (At(g.SEAMColonies[i], planet, sector) && !IsTrue(g.SEAMColonies[i].Exists)) result = Occupant::Destroyed;
  for (std::size_t i = 0; i < Walk(g.AASAColonies, g.AASAColonyUpper); ++i)
    if (At(g.AASAColonies[i], planet, sector) && !IsTrue(g.AASAColonies[i].Exists)) result = Occupant::Destroyed;
  for (std::size_t i = 0; i < Walk(g.AlienColonies, g.AlienColonyUpper); ++i)
    if (At(g.AlienColonies[i], planet, sector) && !IsTrue(g.AlienColonies[i].Exists)) result = Occupant::Destroyed;
  if (At(g.RebelBase, planet, sector) && !IsTrue(g.RebelBase.Exists)) result = Occupant::Destroyed;

  // Living owners are tested in separate passes after all the ruins, so a ruin late in one array
  // cannot hide a living colony found earlier. Level 4 still gives the small picture, level 5 the
  // large one.
  for (std::size_t i = 0; i < Walk(g.SEAMColonies, g.SEAMColonyUpper); ++i) {
    const RivalColony& c = g.SEAMColonies[i];
    if (At(c, planet, sector) && IsTrue(c.Exists)) result = c.Level < 5 ? Occupant::SEAMSmall : Occupant::SEAMLarge;
  }
  for (std::size_t i = 0; i < Walk(g.AASAColonies, g.AASAColonyUpper); ++i) {
    const RivalColony& c = g.AASAColonies[i];
    if (At(c, planet, sector) && IsTrue(c.Exists)) result = c.Level < 5 ? Occupant::AASASmall : Occupant::AASALarge;
  }
  for (std::size_t i = 0; i < Walk(g.AlienColonies, g.AlienColonyUpper); ++i) {
    const AlienColony& c = g.AlienColonies[i];
    if (At(c, planet, sector) && IsTrue(c.Exists)) result = c.Level < 5 ? Occupant::AlienSmall : Occupant::AlienLarge;
  }
  if (At(g.RebelBase, planet, sector) && IsTrue(g.RebelBase.Exists)) result = Occupant::RebelBase;

  // Own colonies keep a flag per sector instead of a sector name, so the name is turned into an
  // index first; an unknown name skips them. 249 people give the small picture, 250 the large one.
  if (const auto s = SectorIndexByName(sector)) {
    for (std::size_t i = 0; i < Walk(g.Colonies, g.ColonyUpper); ++i) {
      const Colony& c = g.Colonies[i];
      if (c.Planet == planet && IsTrue(c.Sector[*s])) result = c.People < 250 ? Occupant::OwnSmall : Occupant::OwnLarge;
    }
  }

  if (planet == "Thera" && ((sector == "North East" && !IsTrue(g.StoryState.ArraysNEDestroyed)) ||
                            (sector == "Central" && !IsTrue(g.StoryState.ArraysCentralDestroyed))))
    result = Occupant::Arrays;
  return result;
}

int SectorTerrainCode(const GameState& g, std::string_view planet, std::string_view sector) {
  const auto body = LandingIndex(planet);
  const auto s = SectorIndexByName(sector);
  if (!body || !s) return 0;
  const int code = kTerrain[static_cast<std::size_t>(*body)][static_cast<std::size_t>(*s)];
  if (code != kArraysOrPlain) return code;
  // Only two cells carry the marker, North East and Central on Thera, so anything that is not
  // North East here is Central.
  const Int16 destroyed =
      *s == static_cast<int>(Sector::NorthEast) ? g.StoryState.ArraysNEDestroyed : g.StoryState.ArraysCentralDestroyed;
  return destroyed == 0 ? Occupant::Arrays : 15;
}

int SectorTerrainIcon(Game& g, std::string_view planet, std::string_view sector) {
  const int code = SectorTerrainCode(g, planet, sector);
  // The box needs the mutable Game, while the lookup itself only reads. The 0 is still returned
  // afterwards, so callers must handle it.
  if (code == 0) {
    ShowMessage(g, 0,
                "There is no ground description for the sector \"" + std::string(sector) + "\" of \"" +
                    std::string(planet) + "\": only the nine solid bodies and their seven sectors have one.",
                "picNada");
  }
  return code;
}

}  // namespace kv
