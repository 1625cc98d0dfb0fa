/*
 * Sets up a new colony in the last slot but one of Colonies, stocks it, and decides which names a
 * colony may bear. GenerateColonyGround has to run before ColonyUpper - 1 can be taken as the new
 * colony's index for InitColonyResources. One-time flags in the Game record make the first slot,
 * the starting buildings and the starting people happen once. The naming functions chain
 * separately: AskColonyName cleans each answer, checks it and repeats until the check passes.
 */
#include "colony/Founding.h"

#include "colony/ColonyMap.h"
#include "colony/ResourcePanel.h"
#include "player/Interaction.h"

namespace kv {

namespace {

// Int((last - first + 1) * r + first): one tile of a starting building's range.
int DrawTile(Game& g, int first, int last) {
  // With r from 0 up to but not including 1, both ends can come up: for 1..5, r = 0.5 gives 3.5,
  // so tile 3.
  return static_cast<int>(IntFloor((last - first + 1) * g.rng.Rnd() + first));
}

// One bare-ground look: 1 with probability 1/2, 2 with 1/4, 3 and 4 with 1/8.
Int16 DrawGround(Game& g) {
  // Each further draw happens only when the one before took its upper half: 0.7, 0.6, 0.2 give 2,
  // then 4, then 5, which is Ground3.
  int v = static_cast<int>(IntFloor(2 * g.rng.Rnd() + 1));
  if (v == 2) v = static_cast<int>(IntFloor(2 * g.rng.Rnd() + 3));
  if (v == 4) v = static_cast<int>(IntFloor(2 * g.rng.Rnd() + 5));
  if (v == 6) v = 7;
  switch (v) {
    case 1: return Tile::Ground1;
    case 3: return Tile::Ground2;
    case 5: return Tile::Ground3;
    default: return Tile::Ground4;
  }
}

// Keeps Colonies as long as ColonyUpper says (entries 0..ColonyUpper).
void KeepArrayInStep(Game& g) {
  // At least 1, so that ColonyUpper - 1 is a valid index.
  if (g.ColonyUpper < 1) g.ColonyUpper = 1;
  if (g.Colonies.size() != static_cast<std::size_t>(g.ColonyUpper) + 1)
    g.Colonies.resize(static_cast<std::size_t>(g.ColonyUpper) + 1);
}

}  // namespace

void GenerateColonyGround(Game& g) {
  g.rng.ReseedFromClock();
  KeepArrayInStep(g);
  if (IsTrue(g.FirstColonySlotUsed)) {
    const int k = AppendEntry(g.Colonies, g.ColonyUpper);
    // The former blank entry takes part in the turn steps (offline, People -1,
    // happiness of a campaign): a new colony starts from a clean record.
    g.Colonies[k] = Colony{};
  } else {
    g.FirstColonySlotUsed = kTrue;
  }
  const int k = g.ColonyUpper - 1;
  // Bound only after the append, which may reallocate the vector.
  Colony& c = g.Colonies[k];
  for (int i = 0; i < kTileCount; ++i) c.Tiles[i] = DrawGround(g);

  if (!IsTrue(g.StartingBuildingsPlaced)) {
    g.StartingBuildingsPlaced = kTrue;
    struct Start {
      Int16 code;
      int first, last;
    };
    // The ranges do not overlap, so no starting building replaces another, and none covers tile
    // 16.
    static constexpr Start kStart[] = {{Tile::SpacePort, 1, 5},        {Tile::Mine, 6, 13},
                                       {Tile::Habitat, 20, 30},        {Tile::SolarPowerPlant, 31, 40},
                                       {Tile::AirGenerator, 41, 46},   {Tile::Plantation, 47, 54}};
    for (const Start& s : kStart) c.Tiles[DrawTile(g, s.first, s.last)] = s.code;
  }
  c.Tiles[IsTrue(g.PlacingCapturedColony) ? 51 : 16] = Tile::ControlCenter;
}

void InitColonyResources(Game& g, int colonyIndex) {
  if (colonyIndex < 0 || colonyIndex >= static_cast<int>(g.Colonies.size())) return;
  Colony& c = g.Colonies[colonyIndex];
  c.Ore = 50;
  c.Power = 50;
  c.Air = 50;
  c.Food = 50;
  // Later colonies keep the People their entry already holds.
  if (!IsTrue(g.StartingPeopleGiven)) {
    c.People = 100;
    g.StartingPeopleGiven = kTrue;
  }
  // A colony always starts with its people counted and online.
  if (c.People < 0) c.People = 0;
  c.Offline = kFalse;
}

// ---- colony names --------------------------------------------------------------

std::string CleanColonyName(const std::string& typed) {
  std::string kept;
  kept.reserve(typed.size());
  for (char ch : typed) {
    // Where char is signed, bytes from 128 up would be negative and be dropped as control
    // characters.
    const auto u = static_cast<unsigned char>(ch);
    if (u < 32 || u == 127) continue;
    kept += ch;
  }
  return kept;
}

ColonyNameCheck CheckColonyName(const Game& g, const std::string& cleaned, int except) {
  // Length counts blanks and is tested first, so eleven blanks are TooLong, not Empty.
  if (cleaned.size() > static_cast<std::size_t>(kColonyNameMaxLength)) return ColonyNameCheck::TooLong;
  if (Trim(cleaned).empty()) return ColonyNameCheck::Empty;
  if (IsMarkerWord(Trim(cleaned))) return ColonyNameCheck::Taken;
  for (int i = 0; i <= g.ColonyUpper && i < static_cast<int>(g.Colonies.size()); ++i)
    if (i != except && g.Colonies[i].Name == cleaned) return ColonyNameCheck::Taken;
  return ColonyNameCheck::Ok;
}

std::string AskColonyName(Game& g, const std::string& prompt, const std::string& tooLongText) {
  for (;;) {
    const std::string name = CleanColonyName(AskLine(g, prompt, "Kalvoris", ""));
    switch (CheckColonyName(g, name)) {
      case ColonyNameCheck::Ok: return name;
      case ColonyNameCheck::TooLong:
        if (!tooLongText.empty()) ShowMessage(g, 0, tooLongText, "picNada");
        break;
      case ColonyNameCheck::Empty:
      case ColonyNameCheck::Taken: break;
    }
  }
}

}  // namespace kv
