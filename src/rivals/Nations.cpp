// The nations' turn: what AASA, SEAM, the URF and the aliens do towards the
// player and towards one another every turn.
#include "rivals/Nations.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "combat/Combat.h"
#include "fleet/Sectors.h"
#include "player/Interaction.h"

namespace kv {

namespace {

int Draw(Game& g, int n) { return static_cast<int>(IntFloor(n * g.rng.Rnd())); }

template <class T>
std::size_t Walk(const std::vector<T>& a, Int16 upper) {
  return std::min<std::size_t>(a.size(), upper < 0 ? 0 : static_cast<std::size_t>(upper) + 1);
}

template <class C>
int CountLiving(const std::vector<C>& arr, Int16 upper) {
  int n = 0;
  for (std::size_t i = 0; i < Walk(arr, upper); ++i)
    if (IsTrue(arr[i].Exists)) ++n;
  return n;
}

bool Is(const Text& word, std::string_view w) { return word == w; }
bool AtWar(const Text& word) { return Is(word, Relation::WarAgressive) || Is(word, Relation::WarPassive); }

// The least ships of a raid by the relation word, to which a draw adds 0 or 1:
// 4 at War Agressive, 1 at War Passive, 0 (no raid) at peace or before contact.
int RaidBase(const Text& word) {
  if (Is(word, Relation::WarAgressive)) return 4;
  if (Is(word, Relation::WarPassive)) return 1;
  return 0;
}

constexpr int kMaxRaiders = 9;
constexpr int kAlienRaiders = 5;      // an alien raid brings 1 to 5 ships
constexpr int kAlienRaidsAfter = 300;  // and comes only after this turn

// ---- parked-vessel losses ----------------------------------------------------------

// The sectors of a nation's living colonies, body by body: outside of them the
// occupant query cannot answer with the nation's codes, so only vessels there
// need to ask it.
struct NationSites {
  std::array<const Text*, 16> planets{};
  std::array<std::uint8_t, 16> sectors{};  // one bit per sector of SectorOrder
  int count = 0;
  bool everywhere = false;  // more bodies than the table holds: ask for every vessel

  void Add(const Text& planet, const Text& sector) {
    const auto s = SectorIndexByName(sector);
    if (!s) return;
    for (int k = 0; k < count; ++k) {
      if (*planets[static_cast<std::size_t>(k)] == planet) {
        sectors[static_cast<std::size_t>(k)] |= static_cast<std::uint8_t>(1u << *s);
        return;
      }
    }
    if (count == static_cast<int>(planets.size())) {
      everywhere = true;
      return;
    }
    planets[static_cast<std::size_t>(count)] = &planet;
    sectors[static_cast<std::size_t>(count)] = static_cast<std::uint8_t>(1u << *s);
    ++count;
  }
  bool None() const { return count == 0 && !everywhere; }
  bool MayHold(const Text& planet, int sector) const {
    if (everywhere) return true;
    for (int k = 0; k < count; ++k)
      if ((sectors[static_cast<std::size_t>(k)] >> sector & 1u) != 0 && *planets[static_cast<std::size_t>(k)] == planet)
        return true;
    return false;
  }
};

// The sector of a vessel as the losses name it: the first flag set in the order
// North Polar, South Polar, North East, North West, South East, South West,
// Central; -1 for none.
int VesselSector(const SectorFlags& f) {
  static constexpr int kOrder[] = {6, 5, 2, 0, 3, 1, 4};
  for (int s : kOrder)
    if (IsTrue(f[s])) return s;
  return -1;
}

// Loses every warship whose sector the occupant query gives one of the nation's
// codes.
int LoseParked(Game& g, std::vector<Warship>& arr, Int16 upper, const NationSites& sites, int codeA, int codeB) {
  int lost = 0;
  for (std::size_t i = 0; i < Walk(arr, upper); ++i) {
    Warship& w = arr[i];
    if (!IsTrue(w.Exists)) continue;
    const int s = VesselSector(w.Sector);
    if (s < 0 || !sites.MayHold(w.Planet, s)) continue;
    const int code = SectorOccupantIcon(g, w.Planet, kSectorNames[static_cast<std::size_t>(s)]);
    if (code == codeA || code == codeB) {
      w.Exists = kFalse;
      ++lost;
    }
  }
  return lost;
}

void DestroyParked(Game& g, const NationSites& sites, int codeA, int codeB, const char* message) {
  if (sites.None()) return;
  Fleet& f = g.PlayerFleet;
  int lost = LoseParked(g, f.Escorts, f.EscortUpper, sites, codeA, codeB);
  lost += LoseParked(g, f.StealthFighters, f.StealthFighterUpper, sites, codeA, codeB);
  lost += LoseParked(g, f.Dreadnoughts, f.DreadnoughtUpper, sites, codeA, codeB);
  if (lost > 0) ShowMessage(g, 1, message, "picAdvisor");
}

NationSites LivingSites(const std::vector<RivalColony>& arr, Int16 upper) {
  NationSites sites;
  for (std::size_t i = 0; i < Walk(arr, upper); ++i)
    if (IsTrue(arr[i].Exists)) sites.Add(arr[i].Planet, arr[i].Sector);
  return sites;
}

// ---- research --------------------------------------------------------------------------

void Research(Int16& level, Int16& countdown) {
  if (countdown < 0 && level < 15) {
    level = Sat16(level + 1);
    if (const Int16 next = TechCountdownFor(level)) countdown = next;
  }
}

void RivalResearch(Game& g) {
  g.SEAMTechUpgrade = Sat16(g.SEAMTechUpgrade - g.SEAMColonyUpper);
  g.AASATechUpgrade = Sat16(g.AASATechUpgrade - g.AASAColonyUpper);
  g.AlienTechUpgrade = Sat16(g.AlienTechUpgrade - g.AlienColonyUpper);
  // The rebels trail the AASA by one level, taken before AASA's rise.
  g.RebelTechLevel = static_cast<Int16>(std::max(1, g.AASATechLevel - 1));
  Research(g.SEAMTechLevel, g.SEAMTechUpgrade);
  Research(g.AASATechLevel, g.AASATechUpgrade);
  Research(g.AlienTechLevel, g.AlienTechUpgrade);
  g.SEAMTechUpgrade = Sat16(g.SEAMTechUpgrade - 1);
  g.AASATechUpgrade = Sat16(g.AASATechUpgrade - 1);
  g.AlienTechUpgrade = Sat16(g.AlienTechUpgrade - 1);
}

// ---- moods ----------------------------------------------------------------------------

// One leader's mood: one turn in five it is pulled towards its rest value,
// otherwise it may wander by 1 to 4.
void DriftMood(Game& g, Int16& mood, int rest, int down, int up) {
  const int s = Draw(g, 5);
  if (s == 0) {
    mood = Sat16(mood > rest ? mood - down : mood + up);
    return;
  }
  const int d = Draw(g, 2) == 0 ? -1 : 1;
  if (Draw(g, 5) == 4) mood = Sat16(mood + s * d);
}

// ---- relations between the nations ---------------------------------------------------

const char* PairWord(int m) {
  if (m >= 80) return "Peace Great";
  if (m >= 70) return "Peace Good";
  if (m >= 55) return "Peace OK";
  if (m >= 40) return "War Passive";
  return "War Agressive";
}

enum class Nation { AASA, SEAM, URF };

void LoseVehicleLevel(Game& g, Nation n) {
  auto lower = [](std::vector<RivalColony>& arr, Int16 upper) {
    for (std::size_t i = 0; i < Walk(arr, upper); ++i)
      if (IsTrue(arr[i].Exists)) arr[i].VehicleLevel = Sat16(arr[i].VehicleLevel - 1);
  };
  switch (n) {
    case Nation::AASA: lower(g.AASAColonies, g.AASAColonyUpper); break;
    case Nation::SEAM: lower(g.SEAMColonies, g.SEAMColonyUpper); break;
    case Nation::URF: g.RebelBase.VehicleLevel = Sat16(g.RebelBase.VehicleLevel - 1); break;
  }
}

// Both words of the pair follow the mean of the two moods; at war the pair may
// clash, and the loser's colonies each lose a vehicle level.
void PairRelation(Game& g, Int16 moodA, Int16 moodB, Text& wordA, Text& wordB, int passiveSpan, int agressiveSpan,
                  Nation loserOnOne, Nation loserOtherwise) {
  const int m = static_cast<int>(IntFloor((moodA + moodB) / 2.0));
  wordA = PairWord(m);
  wordB = wordA;
  int span = 0;
  if (Is(wordA, Relation::WarPassive)) span = passiveSpan;
  else if (Is(wordA, Relation::WarAgressive)) span = agressiveSpan;
  if (span == 0 || Draw(g, span) != 4) return;
  LoseVehicleLevel(g, Draw(g, 2) == 1 ? loserOnOne : loserOtherwise);
}

// ---- raids ------------------------------------------------------------------------------

// Draws the raided colony: only colonies of at least 10 building tiles are
// raided; false when there is none. The blank last entry is never drawn.
bool DrawRaidTarget(Game& g) {
  const int drawable = std::min<int>(g.ColonyUpper, static_cast<int>(g.Colonies.size()));
  bool any = false;
  for (int i = 0; i < drawable && !any; ++i) any = WorthRaiding(g.Colonies[static_cast<std::size_t>(i)]);
  if (!any) return false;
  for (;;) {
    const int t = Draw(g, g.ColonyUpper);
    if (t < drawable && WorthRaiding(g.Colonies[static_cast<std::size_t>(t)])) {
      g.TargetColony = static_cast<Int16>(t);
      return true;
    }
  }
}

void LaunchRaid(Game& g, Int16 side) {
  g.AttackerSide = side;
  g.DefenderSide = Side::Player;
  if (EnemyRaidHandler& start = EnemyRaidStarter())
    start(g, side, g.TargetColony);
  else
    StartEnemyRaid(g, side, g.TargetColony);
  WaitWhileBusy(g);
}

long LevelSum(const std::vector<RivalColony>& arr, Int16 upper) {
  long s = 0;
  for (std::size_t i = 0; i < Walk(arr, upper); ++i)
    if (IsTrue(arr[i].Exists)) s += arr[i].Level;
  return s;
}

// The bonus of an AASA or SEAM raid: the nation's levels, cut down by chance.
int LevelBonus(Game& g, const std::vector<RivalColony>& arr, Int16 upper) {
  long s = LevelSum(arr, upper);
  do {
    s = static_cast<long>(RoundEven(IntFloor(static_cast<double>(s) * g.rng.Rnd()) / 5.0));
  } while (s > 10);
  return static_cast<int>(s);
}

// A raid by AASA, SEAM or the URF. False when no colony is worth raiding.
bool NationRaid(Game& g, Nation n, const Text& word) {
  static constexpr Int16 kSides[] = {Side::AASA, Side::SEAM, Side::URF};
  const Int16 side = kSides[static_cast<int>(n)];
  if (!DrawRaidTarget(g)) return false;
  AnnounceRaid(g, side);

  int base = RaidBase(word);
  if (base > 0) base += Draw(g, 2);
  int bonus = 0;
  switch (n) {
    case Nation::AASA: bonus = LevelBonus(g, g.AASAColonies, g.AASAColonyUpper); break;
    case Nation::SEAM: bonus = LevelBonus(g, g.SEAMColonies, g.SEAMColonyUpper); break;
    case Nation::URF: bonus = std::max(0, g.RebelBase.Level - 3); break;
  }
  g.AttackForce = static_cast<Int16>(std::min(kMaxRaiders, base + bonus));
  LaunchRaid(g, side);
  return true;
}

// ---- events with the player -------------------------------------------------------------

struct EventTable {
  int allianceSpan, allianceHit;
  int tradeSpan, tradeHit;
  int relationsSpan, relationsHit;
  int raidPassiveSpan, raidPassiveHit;
  int warSpan, warHit;
  int surrenderSpan, surrenderHit;
  int raidAgressiveSpan, raidAgressiveHit;
  const char* alliance;
  const char* trade;
  const char* relations;
  const char* war;
  const char* surrender;
};

constexpr EventTable kEvents[] = {
    {150, 146, 100, 57, 75, 54, 50, 49, 35, 34, 20, 19, 30, 29,
     "The AASA has just terminated the stategic alliance with you.", "The AASA has just closed trade lines.",
     "The AASA has just terminated official relations.  Perhaps you should manage your relations better, "
     "commander.",
     "The AASA have declared war on you.",
     "The AASA have surrendered to our superior forces.  I suggest you seize this opportunity to make peace."},
    {150, 89, 100, 56, 75, 26, 50, 49, 20, 19, 15, 0, 30, 29,
     "SEAM has just terminated the stategic alliance with you.", "SEAM has just closed trade lines.",
     "SEAM has just terminated official relations.  Perhaps you should manage your relations better, commander.",
     "SEAM has declared war on you.",
     "SEAM has surrendered to our superior forces.  I suggest you seize this opportunity to make peace."},
    {120, 1, 100, 1, 50, 1, 40, 39, 30, 29, 20, 19, 30, 29,
     "The Rebels have just terminated the stategic alliance with you.", "The Rebels have just closed trade lines.",
     "The Rebels have just terminated official relations.  Perhaps you should manage your relations better, "
     "commander.",
     "The Rebels have declared war on you.",
     "The Rebels have surrendered to our superior forces.  I suggest you seize this opportunity to make peace."},
};

// A draw of 1 in `span` that hits `hit`; the draw is made whatever the mood.
bool Roll(Game& g, int span, int hit) { return Draw(g, span) == hit; }

void Announce(Game& g, Text& word, const char* text, std::string_view newWord) {
  ShowMessage(g, 1, text, "picAdvisor");
  word = std::string(newWord);
}

// At most one event per nation and turn; no event changes a mood.
void PlayerEvents(Game& g, Nation n, Text& word, Int16 mood) {
  const EventTable& t = kEvents[static_cast<int>(n)];
  if (Is(word, Relation::PeaceGreat)) {
    if (Roll(g, t.allianceSpan, t.allianceHit) && mood > 67) Announce(g, word, t.alliance, Relation::PeaceGood);
  } else if (Is(word, Relation::PeaceGood)) {
    if (Roll(g, t.tradeSpan, t.tradeHit) && mood > 55) Announce(g, word, t.trade, Relation::PeaceOK);
  } else if (Is(word, Relation::PeaceOK)) {
    if (Roll(g, t.relationsSpan, t.relationsHit) && mood < 45) Announce(g, word, t.relations, Relation::WarPassive);
  } else if (Is(word, Relation::WarPassive)) {
    if (Roll(g, t.raidPassiveSpan, t.raidPassiveHit) && mood < 40) {
      NationRaid(g, n, word);  // a raid that finds no colony ends the turn's events as well
      return;
    }
    if (Roll(g, t.warSpan, t.warHit) && mood < 40) Announce(g, word, t.war, Relation::WarAgressive);
  } else if (Is(word, Relation::WarAgressive)) {
    if (Roll(g, t.surrenderSpan, t.surrenderHit) && mood > 40) {
      Announce(g, word, t.surrender, Relation::WarPassive);
      return;
    }
    if (Roll(g, t.raidAgressiveSpan, t.raidAgressiveHit)) NationRaid(g, n, word);
  }
}

void AlienRaid(Game& g) {
  bool raid = Roll(g, 150, 1) && g.TurnNumber > kAlienRaidsAfter;
  if (!raid) raid = Roll(g, 100, 3) && g.StoryState.AresProbesLost > 1 && g.TurnNumber > 375;
  if (!raid || !DrawRaidTarget(g)) return;
  AnnounceRaid(g, Side::Aliens);
  g.AttackForce = static_cast<Int16>(1 + Draw(g, kAlienRaiders));
  LaunchRaid(g, Side::Aliens);
}

void VehicleLevelFloor(Game& g) {
  auto floor = [](Int16& v) {
    if (v < 0) v = 1;
  };
  for (std::size_t i = 0; i < Walk(g.AASAColonies, g.AASAColonyUpper); ++i) floor(g.AASAColonies[i].VehicleLevel);
  for (std::size_t i = 0; i < Walk(g.SEAMColonies, g.SEAMColonyUpper); ++i) floor(g.SEAMColonies[i].VehicleLevel);
  floor(g.RebelBase.VehicleLevel);
}

void Pay(Game& g, const Text& word, Int16 mood, double stockDivisor, double moneyDivisor) {
  if (!Is(word, Relation::PeaceGood) && !Is(word, Relation::PeaceGreat)) return;
  // Trade never takes: a leader whose mood has fallen below 0 pays nothing.
  auto share = [&](double divisor) { return std::max(0LL, static_cast<long long>(IntFloor(mood / divisor * g.rng.Rnd()))); };
  if (!g.Colonies.empty()) {
    Colony& c = g.Colonies[0];
    for (Int16* stock : {&c.Ore, &c.Power, &c.Air, &c.Food}) *stock = Sat16(*stock + share(stockDivisor));
  }
  if (IsTrue(g.MonetaryGovernment)) g.Money = Sat32(static_cast<long long>(g.Money) + share(moneyDivisor));
}

}  // namespace

Int16 TechCountdownFor(int level) {
  switch (level) {
    case 2: return 275;
    case 3: return 313;
    case 4: return 369;
    case 5: return 453;
    case 6: return 580;
    case 7: return 770;
    default: return level >= 8 && level <= 14 ? Int16{1000} : Int16{0};
  }
}

int RaidBuildingTiles(const Colony& c) {
  int n = 0;
  for (Int16 code : c.Tiles)
    if (code != 0 && IsBuildingTile(code)) ++n;
  return n;
}

void AnnounceRaid(Game& g, Int16 side) {
  const std::string name = g.Colonies[static_cast<std::size_t>(g.TargetColony)].Name;
  switch (side) {
    case Side::AASA: ShowMessage(g, 2, "The AASA has just attacked one of your colonies: " + name + ".", "picAASA_A"); break;
    case Side::SEAM: ShowMessage(g, 2, "SEAM has just attacked one of your colonies: " + name + ".", "picSEAM_A"); break;
    case Side::URF: ShowMessage(g, 2, "The Rebels just attacked one of your colonies: " + name + ".", "picREBEL_A"); break;
    default: ShowMessage(g, 2, "The aliens have attacked you at " + name + ".", "picALIEN_A"); break;
  }
  DisableColonyScreen(g);
}

bool WorthRaiding(const Colony& c) { return RaidBuildingTiles(c) >= 10; }

RaidForces PossibleRaidForces(const GameState& g, Int16 side) {
  auto nation = [](const Text& word, bool lives, int bonusLeast, int bonusMost) -> RaidForces {
    const int base = RaidBase(word);
    if (!lives || base == 0) return {};
    return {std::min(kMaxRaiders, base + bonusLeast), std::min(kMaxRaiders, base + 1 + bonusMost)};
  };
  // Int(levels × r) is at most levels − 1; a fifth of it above 10 is drawn again,
  // so every share from 0 up to that fifth, but at most 10, can come out.
  auto levelBonusMost = [](long levels) {
    return levels < 1 ? 0 : static_cast<int>(std::min(10.0, RoundEven(static_cast<double>(levels - 1) / 5.0)));
  };
  switch (side) {
    case Side::AASA:
      return nation(g.AASARelation, CountLiving(g.AASAColonies, g.AASAColonyUpper) > 0, 0,
                    levelBonusMost(LevelSum(g.AASAColonies, g.AASAColonyUpper)));
    case Side::SEAM:
      return nation(g.SEAMRelation, CountLiving(g.SEAMColonies, g.SEAMColonyUpper) > 0, 0,
                    levelBonusMost(LevelSum(g.SEAMColonies, g.SEAMColonyUpper)));
    case Side::URF: {
      const int bonus = std::max(0, g.RebelBase.Level - 3);
      return nation(g.RebelRelation, IsTrue(g.RebelBase.Exists), bonus, bonus);
    }
    case Side::Aliens:
      if (CountLiving(g.AlienColonies, g.AlienColonyUpper) == 0 || g.TurnNumber <= kAlienRaidsAfter) return {};
      return {1, kAlienRaiders};
    default: return {};
  }
}

EnemyRaidHandler& EnemyRaidStarter() {
  static EnemyRaidHandler handler = [](Game& g, Int16 side, Int16 colonyIndex) {
    StartEnemyRaid(g, side, colonyIndex);
  };
  return handler;
}

void DestroyVesselsAtAASA(Game& g) {
  DestroyParked(g, LivingSites(g.AASAColonies, g.AASAColonyUpper), Occupant::AASASmall, Occupant::AASALarge,
                "Sir, our vessels that were parked in AASA colonies were destroyed.  This can be attributed to the "
                "fact that we are no longer at peace with the AASA.");
}

void DestroyVesselsAtSEAM(Game& g) {
  DestroyParked(g, LivingSites(g.SEAMColonies, g.SEAMColonyUpper), Occupant::SEAMSmall, Occupant::SEAMLarge,
                "Sir, our vessels that were parked in SEAM colonies were destroyed.  This can be attributed to the "
                "fact that we are no longer at peace with SEAM.");
}

void DestroyVesselsAtRebels(Game& g) {
  NationSites sites;
  if (IsTrue(g.RebelBase.Exists)) sites.Add(g.RebelBase.Planet, g.RebelBase.Sector);
  DestroyParked(g, sites, Occupant::RebelBase, Occupant::RebelBase,
                "Sir, our vessels that were parked in the Rebel's colony were destroyed.  This can be attributed to "
                "the fact that we are no longer at peace with the Rebels.");
}

void TradeIncome(Game& g) {
  g.TradeCounter = Sat16(g.TradeCounter + 1);
  if (g.TradeCounter != 5) return;
  g.TradeCounter = 0;
  Pay(g, g.AASARelation, g.AASAMood, 7, 5);
  Pay(g, g.SEAMRelation, g.SEAMMood, 7, 5);
  Pay(g, g.RebelRelation, g.RebelMood, 9, 9);
}

void NationsTurn(Game& g) {
  if (AtWar(g.AASARelation)) DestroyVesselsAtAASA(g);
  if (AtWar(g.SEAMRelation)) DestroyVesselsAtSEAM(g);
  if (AtWar(g.RebelRelation)) DestroyVesselsAtRebels(g);

  RivalResearch(g);
  g.rng.ReseedFromClock();

  DriftMood(g, g.SEAMMood, 45, 2, 2);
  DriftMood(g, g.AASAMood, 43, 2, 2);
  DriftMood(g, g.RebelMood, 40, 4, 1);
  g.AlienMood = Sat16(static_cast<long long>(IntFloor(g.TurnNumber * 0.1)));

  const bool aasa = CountLiving(g.AASAColonies, g.AASAColonyUpper) > 0;
  const bool aliens = CountLiving(g.AlienColonies, g.AlienColonyUpper) > 0;
  const bool seam = CountLiving(g.SEAMColonies, g.SEAMColonyUpper) > 0;
  const bool rebels = IsTrue(g.RebelBase.Exists);

  if (seam && aasa)
    PairRelation(g, g.SEAMMood, g.AASAMood, g.SEAMAASARelation, g.AASASEAMRelation, 30, 25, Nation::AASA,
                 Nation::SEAM);
  if (seam && rebels)
    PairRelation(g, g.SEAMMood, g.RebelMood, g.SEAMRebelRelation, g.RebelSEAMRelation, 32, 26, Nation::SEAM,
                 Nation::URF);
  if (rebels && aasa)
    PairRelation(g, g.RebelMood, g.AASAMood, g.RebelAASARelation, g.AASARebelRelation, 20, 15, Nation::AASA,
                 Nation::URF);
  g.rng.ReseedFromClock();

  if (aasa) PlayerEvents(g, Nation::AASA, g.AASARelation, g.AASAMood);
  if (seam) PlayerEvents(g, Nation::SEAM, g.SEAMRelation, g.SEAMMood);
  if (rebels) PlayerEvents(g, Nation::URF, g.RebelRelation, g.RebelMood);
  if (aliens) AlienRaid(g);

  VehicleLevelFloor(g);
  TradeIncome(g);
}

}  // namespace kv
