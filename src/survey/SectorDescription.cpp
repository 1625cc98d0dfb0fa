/*
 * Builds the text and picks the icons that a map shows for one sector of a solid body.
 * SectorMapView is the gate: while the sector's scan counter is 0 it answers with the unexplored
 * view. Past it, SectorDescription joins a terrain sentence from the two tables with a colony line
 * worked out from the game state. Each pass over the colonies may overwrite that line, so the
 * order of the passes is the order of precedence.
 */
#include "survey/SectorDescription.h"

#include <array>

#include "fleet/Sectors.h"

namespace kv {

namespace {
// The numbers in kTerrain depend on this order: a sentence inserted anywhere but at the end would
// change the text of the sectors that point past it.
constexpr std::array<const char*, 27> kSentences = {
    "This is a plain region.",
    "This is a mountainous region.",
    "This is an icy and mountainous region.",
    "This is a icy and mountainous region.",
    "This is a plain and icy region.",
    "This is a rocky region.",
    "This is a sandy region.",
    "This is a region highly populated with craters.",
    "This region has large rocky asteroids.",
    "This region has small rocky asteroids.",
    "This region has small smooth asteroids.",
    "This region has large rocky asteroids and small smooth asteroids.",
    "This region has small rocky asteroids and small smooth asteroids.",
    "The Filicus crater and mountain range are located here.",
    "The Ascagon lava pool is located here.",
    "A material known as Tetracarbonite was found here.",
    "The Kerron Shaft is located here.",
    "The Dorian mountain range is located here.",
    "The Heknoll mountain range is located here.",
    "The Gordov mountain range is located here.",
    "There is an icy and mountainous continent located here.",
    "This is an icy and mountainous region of a small continent.",
    "A small continent and large island community is located here.",
    "This is a mountainous region that is part of the main continent.",
    "The Southern Ocean and a part of a small continent are located here.",
    "The Southern Ocean and a plain region of the main continent are located here.",
    "The Central Ocean and a small island community are located here.",
};

// Entry n of sentence belongs to sector index n and holds a 1-based number into kSentences, so 0
// is not a valid entry.
struct Row {
  const char* body;
  std::array<int, 7> sentence;  // sector order
};
// The third number of Delos, 17, picks kSentences[16], the Kerron Shaft. A body without a row gets
// no terrain sentence.
constexpr std::array<Row, 10> kTerrain = {{
    {"Tempus", {14, 15, 2, 1, 16, 1, 1}},
    {"Delos", {2, 1, 17, 8, 1, 2, 2}},
    {"Corinthian Asteroids", {9, 12, 13, 9, 11, 10, 9}},
    {"Salamis", {2, 1, 2, 2, 1, 3, 3}},
    {"Salamis*", {24, 26, 23, 25, 27, 22, 21}},  // once terraformed
    {"Samos", {1, 2, 2, 1, 18, 3, 3}},
    {"Crete", {7, 7, 7, 7, 6, 6, 6}},
    {"Thera", {19, 2, 3, 2, 20, 4, 4}},
    {"Ares", {1, 1, 1, 2, 1, 1, 1}},
    {"Argos", {5, 5, 3, 3, 5, 3, 3}},
}};

// Sets line when arr has a colony in the sector whose Exists flag agrees with standing; without a
// match, line keeps what an earlier pass wrote. upper is the last index in use, not a count, so a
// negative one means an empty list.
template <class Arr>
void Holders(const Arr& arr, Int16 upper, std::string_view body, std::string_view sector, bool standing,
             std::string& line, const std::string& text) {
  for (int i = 0; i <= upper && i < static_cast<int>(arr.size()); ++i) {
    const auto& c = arr[i];
    if (c.Planet == body && c.Sector == sector && (standing ? IsTrue(c.Exists) : !IsTrue(c.Exists))) line = text;
  }
}
}  // namespace

std::string SectorDescription(const GameState& g, std::string_view body, std::string_view sector) {
  std::string terrain;
  const auto si = SectorIndexByName(sector);
  // The starred key serves only this lookup. The text is built from body, so the star is not
  // shown.
  const std::string key = body == "Salamis" && IsTrue(g.StoryState.TerraformDone) ? "Salamis*" : std::string(body);
  if (si) {
    for (const auto& r : kTerrain)
      if (key == r.body)
        terrain = std::string(body) + " " + std::string(sector) + ":  " + kSentences[r.sentence[*si] - 1];
  }
  if (body == "Thera" && ((sector == "North East" && !IsTrue(g.StoryState.ArraysNEDestroyed)) ||
                          (sector == "Central" && !IsTrue(g.StoryState.ArraysCentralDestroyed))))
    terrain += "  Strange arrays have been found here.";

  // From here the last match wins: destroyed colonies first, then standing SEAM, AASA, Alien and
  // Rebel ones, then ULSA. A sector with a destroyed SEAM colony and a standing Alien one reads
  // "Colony: Alien".
  std::string line;
  Holders(g.SEAMColonies, g.SEAMColonyUpper, body, sector, false, line, "Colony: Destroyed SEAM");
  Holders(g.AASAColonies, g.AASAColonyUpper, body, sector, false, line, "Colony: Destroyed AASA");
  Holders(g.AlienColonies, g.AlienColonyUpper, body, sector, false, line, "Colony: Destroyed Alien");
  const RebelColony& r = g.RebelBase;
  if (r.Planet == body && r.Sector == sector && !IsTrue(r.Exists)) line = "Colony: Destroyed Rebel";
  for (int i = 0; i <= g.SEAMColonyUpper && i < static_cast<int>(g.SEAMColonies.size()); ++i) {
    const auto& c = g.SEAMColonies[i];
    if (c.Planet == body && c.Sector == sector && IsTrue(c.Exists))
      line = (c.Name == "Rome" || c.Name == "Athens") ? "Colony: SEAM (Capital)" : "Colony: SEAM";
  }
  for (int i = 0; i <= g.AASAColonyUpper && i < static_cast<int>(g.AASAColonies.size()); ++i) {
    const auto& c = g.AASAColonies[i];
    if (c.Planet == body && c.Sector == sector && IsTrue(c.Exists))
      line = (c.Name == "New Tokyo" || c.Name == "Hong Kong") ? "Colony: AASA (Capital)" : "Colony: AASA";
  }
  Holders(g.AlienColonies, g.AlienColonyUpper, body, sector, true, line, "Colony: Alien");
  if (r.Planet == body && r.Sector == sector && IsTrue(r.Exists)) line = "Colony: Rebel";
  // A ULSA colony has a flag per sector instead of one sector name, so this pass needs the index
  // and is skipped for an unknown name.
  if (si)
    for (int i = 0; i <= g.ColonyUpper && i < static_cast<int>(g.Colonies.size()); ++i)
      if (g.Colonies[i].Planet == body && IsTrue(g.Colonies[i].Sector[*si])) line = "Colony: ULSA";
  if (line.empty()) line = "Colony: None";
  return terrain + "  " + line;
}

SectorView SectorMapView(const GameState& g, std::string_view body, std::string_view sector) {
  const auto block = SectorScanIndex(body);
  const auto index = SectorIndexByName(sector);
  // The counters lie in blocks of kSectorCount per body: with seven sectors, block 2 and sector 3
  // give entry 2 * 7 + 3 = 17. Both lookups are tested first, because an empty optional must not
  // be dereferenced.
  if (!block || !index ||
      g.ProbeKnowledge.SectorScans[static_cast<std::size_t>(*block * kSectorCount + *index)] == 0)
    return {1, -1, "Unknown:  sector unexplored."};
  return {SectorOccupantIcon(g, body, sector), SectorTerrainCode(g, body, sector), SectorDescription(g, body, sector)};
}

}  // namespace kv
