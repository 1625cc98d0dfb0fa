/*
 * Builds the rivals' starting state in the shared Game object and hands their per-turn work to
 * other modules. InitRivals sets the tech levels, then InitRelations writes moods and relation
 * words, then SetUpRivalColonies fills the colony lists. Only that last step draws random numbers,
 * so the order of its draws decides which start a given random sequence yields. The two turn
 * functions merely forward to RunStory and GrowRivalNations.
 */
#include "rivals/Rivals.h"

#include <algorithm>

#include "player/Interaction.h"
#include "rivals/Nations.h"
#include "rivals/Story.h"

namespace kv {

namespace {

// Int(n * r) + first
int Draw(Game& g, int n, int first = 0) { return static_cast<int>(IntFloor(n * g.rng.Rnd())) + first; }

// Fills a colony that exists from the first turn, with a vehicle countdown of 15. ExpansionDay is
// not set here; the caller draws it once the colony is in its list.
RivalColony Rival(const char* name, const char* planet, const std::string& sector, Int16 level, Int16 levelCountdown,
                  Int16 vehicleLevel) {
  RivalColony c;
  c.Planet = planet;
  c.Sector = sector;
  c.Exists = kTrue;
  c.Name = name;
  c.Level = level;
  c.LevelCountdown = levelCountdown;
  c.VehicleLevel = vehicleLevel;
  c.VehicleCountdown = 15;
  return c;
}

}  // namespace

void InitRivals(Game& g) {
  g.AASATechLevel = 1;
  g.AASATechUpgrade = 50;
  g.SEAMTechLevel = 1;
  g.SEAMTechUpgrade = 50;
  g.RebelTechLevel = 1;
  g.AlienTechLevel = 1;
  g.AlienTechUpgrade = 50;
  InitRelations(g);
  SetUpRivalColonies(g);
}

void InitRelations(Game& g) {
  g.AASAMood = 50;
  g.SEAMMood = 50;
  g.RebelMood = 50;
  g.AlienMood = 0;
  const std::string neverMet(Relation::NeverMet), warPassive(Relation::WarPassive);
  g.SEAMRelation = neverMet;
  g.SEAMAASARelation = warPassive;
  g.SEAMRebelRelation = warPassive;
  g.AASARelation = neverMet;
  g.AASASEAMRelation = warPassive;
  g.AASARebelRelation = warPassive;
  g.RebelRelation = neverMet;
  g.RebelAASARelation = warPassive;
  g.RebelSEAMRelation = warPassive;
}

void SetUpRivalColonies(Game& g) {
  // The Upper fields hold the highest index, not the count: 3 slots go with 2, and 7 with 6. The
  // last slot of each list stays a default RivalColony or AlienColony, as only the lower ones are
  // filled below.
  g.AASAColonies.assign(3, RivalColony{});
  g.SEAMColonies.assign(3, RivalColony{});
  g.AlienColonies.assign(7, AlienColony{});
  g.AlienColonyUpper = 6;
  g.AASAColonyUpper = 2;
  g.SEAMColonyUpper = 2;

  // The URF base: never in a South West sector.
  static constexpr const char* kRebelSectors[] = {"South Polar", "North Polar", "Central",
                                                  "North East",  "North West",  "South East"};
  RebelColony& r = g.RebelBase;
  r = RebelColony{};
  r.Name = "Shikoku";
  r.Exists = kTrue;
  r.Planet = Draw(g, 2, 1) == 1 ? "Tempus" : "Corinthian Asteroids";
  r.Sector = kRebelSectors[Draw(g, 6)];
  r.Level = 6;
  r.LevelCountdown = 135;
  r.VehicleLevel = 5;
  r.VehicleCountdown = 15;

  // AASA on Delos: the second colony keeps clear of New Tokyo's South West.
  static constexpr const char* kAASASectors[] = {"South Polar", "North Polar", "Central", "North East", "North West"};
  g.AASAColonies[0] = Rival("New Tokyo", "Delos", "South West", 2, 60, 2);
  g.AASAColonies[1] = Rival("Hong Kong", "Delos", kAASASectors[Draw(g, 5)], 1, 55, 0);
  // Int(99 * r) + 1: a roll of 0.5 gives Int(49.5) + 1 = 50, and a roll of 0 gives day 1.
  for (int i = 0; i < 2; ++i) g.AASAColonies[i].ExpansionDay = static_cast<Int16>(Draw(g, 99, 1));

  // SEAM on Samos: the second colony keeps clear of Rome's North West.
  static constexpr const char* kSEAMSectors[] = {"", "North Polar", "Central", "North East", "South West",
                                                 "South East"};
  g.SEAMColonies[0] = Rival("Rome", "Samos", "North West", 2, 60, 2);
  // The first index is 1 because slot 0 of the table is a blank entry. A roll of 0.5 gives
  // Int(2.5) + 1 = 3, "North East".
  g.SEAMColonies[1] = Rival("Athens", "Samos", kSEAMSectors[Draw(g, 5, 1)], 1, 55, 1);
  for (int i = 0; i < 2; ++i) g.SEAMColonies[i].ExpansionDay = static_cast<Int16>(Draw(g, 99, 1));

  g.AlienColonies[0] = Rival("Dsaioj", "Ares", "South Polar", 3, 80, 5);
  g.AlienColonies[1] = Rival("Enri", "Ares", "North East", 6, 135, 7);
  g.AlienColonies[2] = Rival("Vnowape", "Ares", "North West", 3, 80, 5);
  g.AlienColonies[3] = Rival("Tnkoo", "Ares", "South West", 4, 85, 5);
  g.AlienColonies[4] = Rival("Zierge", "Argos", "Central", 4, 85, 5);
  g.AlienColonies[5] = Rival("Adfals", "Thera", "North Polar", 4, 85, 5);
  for (int i = 0; i < 6; ++i) g.AlienColonies[i].ExpansionDay = static_cast<Int16>(Draw(g, 99, 1));
}

void RunStoryEvents(Game& g) { RunStory(g); }

void RivalsTurn(Game& g) { GrowRivalNations(g); }

}  // namespace kv
