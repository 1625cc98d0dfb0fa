/*
 * Decides what happens when a carrier reaches a rival colony. RunCarrierMission finds the target
 * from the carrier's destination text, then rolls either a raid, which brings goods to the
 * carrier's home colony, or a capture, which turns the target into a colony of the player.
 * CarrierDoIt wraps it for the window and passes the result word on. Finding the target shortens
 * the destination text in place, so a mission is to be run once for an arrival.
 */
#include "combat/CarrierMission.h"

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "colony/Founding.h"
#include "player/Interaction.h"
#include "state/Codes.h"

namespace kv {

namespace {

enum class Nation { SEAM, AASA, Aliens, URF };

std::string Word(Nation n) {
  switch (n) {
    case Nation::SEAM: return "SEAM";
    case Nation::AASA: return "AASA";
    case Nation::Aliens: return "ALIEN";
    case Nation::URF: return "REBEL";
  }
  return {};
}

// Gives an empty string when `from` lies at or past the end, where substr beyond the end would
// throw.
std::string Mid(const std::string& s, std::size_t from) { return from < s.size() ? s.substr(from) : std::string(); }

// What the raid and the capture work on: one rival colony's fields, whichever
// record kind holds them.
struct Target {
  // The pointers lead into the game's own records, so writes through them change the rival colony
  // at once. They hold only as long as the vector behind them is not resized; name, planet and
  // sector are copies.
  Nation nation;
  Bool16* exists;
  Int16* vehicleLevel;
  Int16* vehicleCountdown;
  Int16* levelCountdown;
  Int16* techUpgrade;  // nullptr for the URF
  std::string name;
  std::string planet;
  std::string sector;
};

template <class C>
Target From(Nation n, C& c, Int16* techUpgrade) {
  return {n, &c.Exists, &c.VehicleLevel, &c.VehicleCountdown, &c.LevelCountdown, techUpgrade, c.Name, c.Planet,
          c.Sector};
}

// Here `upper` is the last index in use, not a count, and the vector's size limits it as well. The
// first match wins among equal names.
template <class C>
int FirstNamed(const std::vector<C>& arr, Int16 upper, const std::string& name) {
  for (int i = 0; i <= upper && i < static_cast<int>(arr.size()); ++i)
    if (arr[static_cast<std::size_t>(i)].Name == name) return i;
  return 0;
}

// Reads the nation off the carrier's destination, shortening it to the bare
// colony name as it goes, and finds the target (index 0 when no name matches).
bool FindTarget(Game& g, Text& dest, Target& t, int& index) {
  // The nation is the destination's prefix, read once: a colony whose own name
  // begins like another nation's word ("SEAM: AASA Rock") stays that nation's.
  std::optional<Nation> nation;
  if (dest.compare(0, 4, "SEAM") == 0) {
    // Cuts the nation's word with its colon and space: "SEAM: Eiffel" becomes "Eiffel", the bare
    // name FirstNamed compares.
    dest = Mid(dest, 6);
    nation = Nation::SEAM;
  } else if (dest.compare(0, 4, "AASA") == 0) {
    dest = Mid(dest, 6);
    nation = Nation::AASA;
  } else if (dest.compare(0, 4, "Alie") == 0) {
    dest = Mid(dest, 8);
    nation = Nation::Aliens;
  } else if (dest.compare(0, 4, "Rebe") == 0) {
    // The text stays whole for this nation, which has a single base and needs no search by name.
    nation = Nation::URF;
  }
  if (!nation) return false;
  switch (*nation) {
    case Nation::SEAM:
      index = FirstNamed(g.SEAMColonies, g.SEAMColonyUpper, dest);
      // Since an unmatched name gives 0, this test catches only an empty list.
      if (index >= static_cast<int>(g.SEAMColonies.size())) return false;
      t = From(Nation::SEAM, g.SEAMColonies[static_cast<std::size_t>(index)], &g.SEAMTechUpgrade);
      return true;
    case Nation::AASA:
      index = FirstNamed(g.AASAColonies, g.AASAColonyUpper, dest);
      if (index >= static_cast<int>(g.AASAColonies.size())) return false;
      t = From(Nation::AASA, g.AASAColonies[static_cast<std::size_t>(index)], &g.AASATechUpgrade);
      return true;
    case Nation::Aliens:
      index = FirstNamed(g.AlienColonies, g.AlienColonyUpper, dest);
      if (index >= static_cast<int>(g.AlienColonies.size())) return false;
      t = From(Nation::Aliens, g.AlienColonies[static_cast<std::size_t>(index)], &g.AlienTechUpgrade);
      return true;
    case Nation::URF:
      index = 0;
      t = From(Nation::URF, g.RebelBase, nullptr);
      return true;
  }
  return false;
}

void Raise(Int16* field, int by) {
  // A null field is skipped, and the sum is saturated to 16 bits instead of wrapping round.
  if (field) *field = Sat16(*field + by);
}

// The raid; returns its result word.
std::string Raid(Game& g, CargoVessel& carrier, Target& t, int home) {
  // Vehicle level 3 counts as 8 for the Aliens. A carrier of strength 9 then succeeds in 8 cases
  // of 10, while one of strength 8 is not stronger and succeeds in only 2 of 5.
  const int defence = *t.vehicleLevel + (t.nation == Nation::Aliens ? 5 : 0);
  const bool success = defence < CarrierStrength(g) ? g.rng.Below(10) < 8 : g.rng.Below(5) >= 3;
  if (!success) {
    // One failed raid in four also costs the carrier; the number in the result word tells the two
    // outcomes apart.
    if (g.rng.Below(4) == 2) {
      carrier.Exists = kFalse;
      return Word(t.nation) + " RAID FAILURE 2";
    }
    return Word(t.nation) + " RAID FAILURE 1";
  }
  // The rival is set back by 0..9 and 0..5 on its two countdowns, and by 0..4 on its technology if
  // it has that field.
  Raise(t.vehicleCountdown, g.rng.Below(10));
  Raise(t.levelCountdown, g.rng.Below(6));
  if (t.techUpgrade) Raise(t.techUpgrade, g.rng.Below(5));
  const int loot = t.nation == Nation::Aliens ? 100 : t.nation == Nation::URF ? 20 : 30;
  Colony& h = g.Colonies[static_cast<std::size_t>(home)];
  for (Int16* stock : {&h.Ore, &h.Power, &h.Air, &h.Food}) Raise(stock, loot);
  // Only a countdown still running is lengthened; one at 0 or at the -1 that Capture sets stays as
  // it is.
  if (t.nation == Nation::SEAM && t.name == "Eiffel" && g.StoryState.NovaCountdown > 0) Raise(&g.StoryState.NovaCountdown, 3);
  return Word(t.nation) + " RAID SUCCESS";
}

// ---- capture -------------------------------------------------------------------
struct Placement {
  Int16 code;
  std::vector<int> tiles;
};

// Neither fixed layout uses tile 16, where the control centre stands, so LayBuildings can write
// them without a check.
const std::vector<Placement>& LayoutA() {
  static const std::vector<Placement> a = {
      {Tile::AirGenerator, {39, 47, 55}}, {Tile::Mine, {33, 41, 42}}, {Tile::Plantation, {5, 6, 7}},
      {Tile::NuclearPowerPlant, {29}},    {Tile::SolarPowerPlant, {32, 20}}, {Tile::Habitat, {8, 9, 17}},
      {Tile::StorageBay, {48}},           {Tile::Laboratory, {26}},      {Tile::Factory, {11}},
      {Tile::SpacePort, {27}}};
  return a;
}
const std::vector<Placement>& LayoutB() {
  static const std::vector<Placement> b = {
      {Tile::AirGenerator, {19, 27, 35}}, {Tile::Mine, {20, 28, 36}}, {Tile::Plantation, {21, 29, 37}},
      {Tile::NuclearPowerPlant, {22}},    {Tile::SolarPowerPlant, {30, 38}}, {Tile::Habitat, {11, 12, 13}},
      {Tile::StorageBay, {48}},           {Tile::Laboratory, {49}},      {Tile::Factory, {50}},
      {Tile::SpacePort, {51}}};
  return b;
}
// The nineteen buildings of a drawn layout, in the order they are placed.
constexpr std::array<Int16, 19> kDrawnBuildings = {
    Tile::AirGenerator, Tile::AirGenerator, Tile::AirGenerator, Tile::Mine,       Tile::Mine,
    Tile::Mine,         Tile::Plantation,   Tile::Plantation,   Tile::Plantation, Tile::NuclearPowerPlant,
    Tile::SolarPowerPlant, Tile::SolarPowerPlant, Tile::Habitat, Tile::Habitat,   Tile::Habitat,
    Tile::StorageBay,   Tile::Laboratory,   Tile::Factory,      Tile::SpacePort};

// A drawn tile from 0 to 54 for a building; the colony's control centre (tile
// 16) is never built over: such a draw is made again.
std::size_t DrawBuildingTile(Game& g, const Colony& c) {
  // The loop ends as soon as a tile other than the control centre is drawn, so at least one such
  // tile must exist among 0..54.
  for (;;) {
    const auto t = static_cast<std::size_t>(g.rng.Below(55));
    if (c.Tiles[t] != Tile::ControlCenter) return t;
  }
}

// Builds on the captured ground: two of the six draws give a fixed layout, the other four scatter
// the nineteen buildings. A scattered building may land on an earlier one, so fewer can remain.
void LayBuildings(Game& g, Colony& c, bool eiffel) {
  g.rng.ReseedFromClock();
  if (eiffel) {
    // The research centres go down first, so the buildings drawn afterwards may replace some of
    // them.
    for (int i = 0; i < 5; ++i) c.Tiles[DrawBuildingTile(g, c)] = Tile::ResearchCenter;
  } else {
    const int layout = g.rng.Below(6);
    if (layout <= 1) {
      for (const Placement& p : layout == 0 ? LayoutA() : LayoutB())
        for (int t : p.tiles) c.Tiles[static_cast<std::size_t>(t)] = p.code;
      return;
    }
  }
  for (Int16 code : kDrawnBuildings) c.Tiles[DrawBuildingTile(g, c)] = code;
}

void Capture(Game& g, Target& t) {
  struct Texts {
    const char* message;
    const char* event;
  };
  const Texts texts = t.nation == Nation::Aliens
                          ? Texts{"You capture an Alien colony.  Unfortunately, the Aliens have activated some sort of "
                                  "self-destruct that has eliminated all but their command center.",
                                  "You capture an Alien colony."}
                      : t.nation == Nation::URF
                          ? Texts{"You take over the Rebel colony.  You have complete control over it.",
                                  "You capture a Rebel colony."}
                      : t.nation == Nation::AASA
                          ? Texts{"You take over an AASA colony.  You now have complete control over it, as if it "
                                  "were your own.",
                                  "You capture an AASA colony."}
                          : Texts{"You take over a SEAM colony.", "You capture a SEAM colony."};
  ShowMessage(g, 1, texts.message, "picAdvisor");
  AddEvent(g, texts.event);
  *t.exists = kFalse;

  // The flag is raised only around the ground's creation and is lowered right after it, whatever
  // the nation.
  if (t.nation == Nation::Aliens) g.PlacingCapturedColony = kTrue;
  GenerateColonyGround(g);
  g.PlacingCapturedColony = kFalse;
  // The new colony is looked for just below ColonyUpper, so this must be read after
  // GenerateColonyGround has run.
  const int k = g.ColonyUpper - 1;
  InitColonyResources(g, k);
  {
    Colony& c = g.Colonies[static_cast<std::size_t>(k)];
    // Set after InitColonyResources, so these amounts replace its own.
    c.Ore = c.Power = c.Air = c.Food = 300;
    c.People = 250;
    const bool eiffel = t.nation == Nation::SEAM && t.name == "Eiffel";
    // An Alien colony gets no buildings, in keeping with the message that its other structures
    // destroyed themselves.
    if (t.nation != Nation::Aliens) LayBuildings(g, c, eiffel);
    if (eiffel) {
      // From here on Raid's test for a countdown above 0 fails, so later raids cannot set it going
      // again.
      g.StoryState.NovaCountdown = -1;
      ShowMessage(g, 1,
                  "Nice job, commander!!!  By capturing SEAM's colony, we were able to stop the particle beams aimed "
                  "at Theseus.  You have saved to solar system!",
                  "picAdvisor1");
    }
  }
  const std::string name =
      t.nation == Nation::SEAM
          ? AskColonyName(g, "Enter a name for your new colony  (that you just captured) at " + t.planet + ".",
                          "That name has too many letters.")
          : AskColonyName(g, "Enter a name for your new colony at " + t.planet + ".", "");  // only asks again
  // The colony is looked up again by index after the player has been asked for a name, instead of
  // keeping a reference across that question.
  Colony& c = g.Colonies[static_cast<std::size_t>(k)];
  c.Name = name;
  c.Planet = t.planet;
  // A sector name that is not recognised marks no sector, and the colony is founded all the same.
  if (const auto s = SectorIndexByName(t.sector)) c.Sector[*s] = kTrue;
  ShowMessage(g, 2, "Colony " + name + " has been established.", "picNewCol");
  RefreshScreen(g, ScreenPart::ColonyList);
}

}  // namespace

// Adds the codes of the two default bays, if they lie in 1..8, to the rank of the best shield
// researched. Codes 3 and 5 with EnergyShield2 as the best give 3 + 5 + 2 = 10; the highest
// possible is 25.
Int16 CarrierStrength(const GameState& g) {
  int s = 0;
  for (int bay = 0; bay < 2; ++bay) {
    const int code = g.DefaultLoadout.Bay[static_cast<std::size_t>(bay)];
    if (code >= 1 && code <= 8) s += code;
  }
  static constexpr std::array<std::pair<int, int>, 9> kShields = {{{Tech::PhasedEnergyShield4, 9},
                                                                   {Tech::PhasedEnergyShield3, 8},
                                                                   {Tech::PhasedEnergyShield2, 7},
                                                                   {Tech::PhasedEnergyShield1, 6},
                                                                   {Tech::EnergyShield5, 5},
                                                                   {Tech::EnergyShield4, 4},
                                                                   {Tech::EnergyShield3, 3},
                                                                   {Tech::EnergyShield2, 2},
                                                                   {Tech::EnergyShield1, 1}}};
  for (const auto& [tech, rank] : kShields) {
    if (g.Technologies.Researched(tech)) {
      s += rank;
      // Ranks run from best to worst and only the first one researched counts.
      break;
    }
  }
  return static_cast<Int16>(s);
}

std::string CarrierMissionText(const GameState& g, int carrier) {
  const auto& cs = g.PlayerFleet.Carriers;
  const std::string target =
      carrier >= 0 && carrier < static_cast<int>(cs.size()) ? cs[static_cast<std::size_t>(carrier)].Dest.Colony : "";
  return "A Carrier has arrived at an enemy colony, " + target +
         ".  You have the option to either perform a resouce raid or you may attempt to capture the colony.  Neither "
         "of these things are guaranteed to be sucessful.";
}

std::string RunCarrierMission(Game& g, int carrierIndex, CarrierChoice choice) {
  auto& carriers = g.PlayerFleet.Carriers;
  // This test comes before FindTarget, so a retreat leaves the destination text unshortened.
  if (carrierIndex < 0 || carrierIndex >= static_cast<int>(carriers.size()) || choice == CarrierChoice::Retreat)
    return "RETREAT";
  CargoVessel& carrier = carriers[static_cast<std::size_t>(carrierIndex)];
  Target t{};
  int targetIndex = 0;
  if (!FindTarget(g, carrier.Dest.Colony, t, targetIndex)) return "RETREAT";
  int home = g.FindColonyFirst(carrier.Colony);
  // A home colony that is not found is replaced by the first one, which then receives the loot.
  if (home < 0) home = 0;

  if (choice == CarrierChoice::ResourceRaid)
    return home < static_cast<int>(g.Colonies.size()) ? Raid(g, carrier, t, home) : std::string();
  const bool weak = *t.vehicleLevel <= (t.nation == Nation::Aliens ? 1 : 2);
  // The coin is tossed even against a target too strong to capture. A weak one falls in half of
  // the attempts.
  if (g.rng.Below(2) == 1 && weak) {
    Capture(g, t);
    return std::string();
  }
  // Of the attempts that fail, one in five loses the carrier. Against a weak target that makes 50
  // percent captured, 10 percent carrier lost and 40 percent carrier kept.
  if (g.rng.Below(5) == 1) {
    carrier.Exists = kFalse;
    return Word(t.nation) + " CC FAILURE 1";
  }
  return Word(t.nation) + " CC FAILURE 2";
}

void CarrierDoIt(Game& g, CarrierChoice choice) {
  // The window's hand-off with the vessels' turn step: the carrier's index
  // comes in TempVariant, the result word goes back in TempVariant2 (nothing
  // after a capture).
  const std::string word = RunCarrierMission(g, static_cast<int>(g.TempVariant.Number()), choice);
  // An empty word leaves TempVariant2 with the value it had before.
  if (!word.empty()) g.TempVariant2 = word;
}

}  // namespace kv
