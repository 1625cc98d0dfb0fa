// The vessels' turn step: every moving vessel either closes in on its
// destination by the propulsion speed or arrives there this turn.
#include "fleet/Movement.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <string_view>

#include "combat/Combat.h"
#include "fleet/Sectors.h"
#include "fleet/Travel.h"
#include "player/Interaction.h"
#include "state/Codes.h"
#include "state/Windows.h"

namespace kv {

namespace {

// Written into the destination fields when a voyage ends, and into a warship's Colony when it has
// no base.
const std::string kNone(Marker::None);

// Entries 0..upper of an upper-index array, never past its end.
template <class T>
int Count(const std::vector<T>& a, Int16 upper) {
  // The upper index is inclusive: 4 means five entries, -1 means none, and an array of three
  // entries with upper 4 still gives 3. Loops call this again on each pass, so they keep to the
  // array even if a battle changes it.
  return static_cast<int>(std::min<std::size_t>(a.size(), upper < 0 ? 0 : static_cast<std::size_t>(upper) + 1));
}

std::string_view Left(std::string_view s, std::size_t n) { return s.substr(0, std::min(n, s.size())); }
// The offset counts from 0, and a text too short for it gives an empty string where substr would
// throw.
std::string Mid(const std::string& s, std::size_t from) { return from < s.size() ? s.substr(from) : std::string(); }

void TrimInPlace(Text& t) {
  // The empty test comes first because front and back need at least one character.
  if (!t.empty() && (t.front() == ' ' || t.back() == ' ')) t = Trim(t);
}

// A moving vessel closes in: true when it is there this turn.
template <class V>
bool Arrives(const Game& g, V& v) {
  // The turn that brings the distance to 1 or below still counts as travel; arrival follows on the
  // next call. With distance 10 and speed 4 the steps are 6, 2, -2, and the fourth call returns
  // true. The distance can thus end below zero, which is why the callers reset it to 0.
  if (v.Dest.DistanceLeft > 1) {
    v.Dest.DistanceLeft = Sat16(v.Dest.DistanceLeft - PropulsionSpeed(g));
    return false;
  }
  return true;
}

// The player's colony named `name` (the blank entry at the upper index is never
// one), or -1.
int OwnColony(const Game& g, const std::string& name) {
  // The loop stops before the upper index, unlike Count, which includes it. The match is exact,
  // and the first colony of that name wins.
  const int n = std::min<int>(g.ColonyUpper, static_cast<int>(g.Colonies.size()));
  for (int i = 0; i < n; ++i)
    if (g.Colonies[i].Name == name) return i;
  return -1;
}

// Cargo unloaded into a colony's stocks; a full stock stops at 32767.
void Deliver(Game& g, const CargoVessel& v) {
  // The colony is looked up by the vessel's current Colony, so the caller must have copied the
  // destination there first. If no own colony has that name, nothing is credited. A stock of 32760
  // receiving 20 units ends at 32767.
  const int i = OwnColony(g, v.Colony);
  if (i < 0) return;
  Colony& c = g.Colonies[static_cast<std::size_t>(i)];
  c.Ore = Sat16(c.Ore + v.Ore);
  c.Power = Sat16(c.Power + v.Power);
  c.Air = Sat16(c.Air + v.Air);
  c.Food = Sat16(c.Food + v.Food);
  c.People = Sat16(c.People + v.People);
}

// ---- probes --------------------------------------------------------------------
bool OnMission(const Probe& p) {
  // Only the first two letters count, in either case, so a code such as "ps1" qualifies. The cast
  // to unsigned char is needed because toupper is undefined for negative char values.
  std::string code(Left(p.MissionCode, 2));
  for (char& ch : code) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return code == "PP" || code == "PS" || code == "CO";
}

void MoveProbes(Game& g) {
  Fleet& f = g.PlayerFleet;
  for (int i = 0; i < Count(f.Probes, f.ProbeUpper); ++i) {
    Probe& p = f.Probes[static_cast<std::size_t>(i)];
    // Moving stays set while a probe scans, so a countdown other than 0 is what keeps a probe that
    // has arrived from arriving again and restarting its scan.
    if (p.ScanCountdown != 0 || !IsTrue(p.Exists) || !IsTrue(p.Moving) || !OnMission(p)) continue;
    if (!Arrives(g, p)) continue;
    // There: the scan begins; the probe stays on its mission until it is done.
    p.Dest.DistanceLeft = 0;
    p.ScanCountdown = 31;
    p.Planet = p.Dest.Planet;
  }
}

// ---- transports ------------------------------------------------------------------
void MoveTransports(Game& g) {
  Fleet& f = g.PlayerFleet;
  for (int i = 0; i < Count(f.Transports, f.TransportUpper); ++i) {
    CargoVessel& t = f.Transports[static_cast<std::size_t>(i)];
    if (!IsTrue(t.Exists) || !IsTrue(t.Moving) || !Arrives(g, t)) continue;
    t.Dest.DistanceLeft = 0;
    t.Moving = kFalse;
    t.Planet = t.Dest.Planet;
    // The destination must be copied before it is reset to none below, since both the event text
    // and Deliver read the colony from this field.
    t.Colony = t.Dest.Colony;
    t.Sector = t.Dest.Sector;
    t.Dest.Planet = kNone;
    AddEvent(g, "A Transport has arrived at its destination, " + t.Colony + ".");
    t.Dest.Colony = kNone;
    Deliver(g, t);
  }
}

// ---- carriers --------------------------------------------------------------------
struct CarrierOutcome {
  // Compared as a whole with the word found in TempVariant2 after the carrier window closes, so
  // the spelling must match exactly.
  std::string_view word;
  std::string_view message;
  std::string_view event;  // empty: no event line
  // True makes CarrierMission clear the carrier's Exists; the entry itself stays in the array
  // until compaction.
  bool lost;
};

constexpr std::string_view kRaidLost = "You lose your Carrier in a failed raiding mission.";
constexpr std::string_view kCaptureLost = "You lose your Carrier in a failed mission to capture a colony.";

// The numbering runs opposite ways: for raids FAILURE 2 loses the carrier, for captures (CC)
// FAILURE 1 does. There is no row for a successful capture, and a word that matches no row brings
// no message, no event and no loss here.
constexpr std::array<CarrierOutcome, 21> kOutcomes = {{
    {"SEAM RAID SUCCESS", "You successfully raid a SEAM colony.", "A Carrier successfully raids a SEAM colony.", false},
    {"SEAM RAID FAILURE 1", "You fail to raid a SEAM colony.  Fortunately, your Carrier was not destroyed.", "", false},
    {"SEAM RAID FAILURE 2", "You fail to raid a SEAM colony.  Unfortunately, your Carrier was destroyed.", kRaidLost, true},
    {"AASA RAID SUCCESS", "You successfully raid an AASA colony.", "You raid an AASA colony.", false},
    {"AASA RAID FAILURE 1", "You fail to raid an AASA colony.  Fortunately, your Carrier was not destroyed.", "", false},
    {"AASA RAID FAILURE 2", "You fail to raid an AASA colony.  Unfortunately, your Carrier was destroyed.", kRaidLost, true},
    {"ALIEN RAID SUCCESS", "You successfully raid an Alien colony.", "You raid an Alien colony.", false},
    {"ALIEN RAID FAILURE 1", "You fail to raid an alien colony.  Fortunately, your Carrier was not destroyed.", "", false},
    {"ALIEN RAID FAILURE 2", "You fail to raid an alien colony.  Unfortunately, your Carrier was destroyed.", kRaidLost, true},
    {"REBEL RAID SUCCESS", "You successfully raid the URF colony.", "You raid the URF colony.", false},
    {"REBEL RAID FAILURE 1", "You fail to raid the URF colony.  Fortunately, your Carrier was not destroyed.", "", false},
    {"REBEL RAID FAILURE 2", "You fail to raid the URF colony.  Unfortunately, your Carrier was destroyed.", kRaidLost, true},
    {"SEAM CC FAILURE 1", "You fail to capture a SEAM colony, and you lose your Carrier.", kCaptureLost, true},
    {"SEAM CC FAILURE 2", "You fail to capture a SEAM colony.  Fortunately, your Carrier was not destroyed.", "", false},
    {"AASA CC FAILURE 1", "You fail to capture an AASA colony, and you lose your Carrier.", kCaptureLost, true},
    {"AASA CC FAILURE 2", "You fail to capture an AASA colony. Fortunately, your Carrier was not destroyed.", "", false},
    {"ALIEN CC FAILURE 1", "You fail to capture an alien colony, and you lose your Carrier.", kCaptureLost, true},
    {"ALIEN CC FAILURE 2", "You fail to capture an alien colony.  Fortunately, your Carrier was not destroyed.", "", false},
    {"REBEL CC FAILURE 1", "You fail to capture the URF colony, and you lose your Carrier.", kCaptureLost, true},
    {"REBEL CC FAILURE 2", "You fail to capture the URF colony.  Fortunately, your Carrier was not destroyed.", "", false},
    {"RETREAT", "You retreat.", "", false},
}};

// Is the target of a carrier's mission still standing?
bool TargetStands(const Game& g, const std::string& target) {
  // The first four letters pick the nation and the rest is the colony's name: "SEAM: " and "AASA:
  // " take 6 characters, "Aliens: " takes 8. A name that is not in the list counts as fallen, and
  // any other prefix is taken as the rebel base.
  const std::string_view side = Left(target, 4);
  auto living = [](const auto& arr, Int16 upper, const std::string& name) {
    for (int i = 0; i < Count(arr, upper); ++i)
      if (arr[static_cast<std::size_t>(i)].Name == name) return IsTrue(arr[static_cast<std::size_t>(i)].Exists);
    return false;
  };
  if (side == "SEAM") return living(g.SEAMColonies, g.SEAMColonyUpper, Mid(target, 6));
  if (side == "AASA") return living(g.AASAColonies, g.AASAColonyUpper, Mid(target, 6));
  if (side == "Alie") return living(g.AlienColonies, g.AlienColonyUpper, Mid(target, 8));
  return IsTrue(g.RebelBase.Exists);  // "Rebe"
}

void CarrierMission(Game& g, int index) {
  // Looks the carrier up afresh at each use. A reference held across the message and the modal
  // window would dangle if the array were reallocated in the meantime.
  auto carrier = [&]() -> CargoVessel& { return g.PlayerFleet.Carriers[static_cast<std::size_t>(index)]; };
  // Emptied first, so that a word left from an earlier mission cannot be taken for the result of
  // this one.
  g.TempVariant2.Clear();
  // On a mission against an enemy, Dest.Planet holds the name of the carrier's home colony and not
  // a body, so it goes into Colony here.
  carrier().Colony = carrier().Dest.Planet;  // home again at once
  carrier().Dest.Planet = kNone;
  // Tells the carrier window which carrier is meant, so it has to be set before the window opens.
  g.TempVariant = index;

  if (!TargetStands(g, carrier().Dest.Colony)) {
    ShowMessage(g, 1,
                "The enemy colony you sent your Carrier to no longer exists.  Your Carrier will return to its "
                "source colony.",
                "picAdvisor");
  } else {
    OpenWindow(g, WindowId::Carrier);  // modal: the raid, the capture or the retreat
    // The window is modal, so the result word is there once OpenWindow has returned.
    const std::string word = g.TempVariant2.Text();
    for (const CarrierOutcome& o : kOutcomes) {
      if (word != o.word) continue;
      ShowMessage(g, 1, std::string(o.message), "picAdvisor");
      if (o.lost) carrier().Exists = kFalse;
      if (!o.event.empty()) AddEvent(g, std::string(o.event));
      break;
    }
  }
  // Cleared last, because the target test above and the mission itself need the enemy colony's
  // name.
  carrier().Dest.Colony = kNone;
}

bool EnemyTarget(const Game& g, const std::string& dest) {
  // A colony of the player's own whose name merely begins like an enemy word
  // is still an own colony.
  if (OwnColony(g, dest) >= 0) return false;
  // Four letters are enough to tell the targets apart: "Aliens: " begins with "Alie" and "Rebels"
  // with "Rebe".
  const std::string_view side = Left(dest, 4);
  return side == "SEAM" || side == "AASA" || side == "Rebe" || side == "Alie";
}

void MoveCarriers(Game& g) {
  for (int i = 0; i < Count(g.PlayerFleet.Carriers, g.PlayerFleet.CarrierUpper); ++i) {
    CargoVessel& c = g.PlayerFleet.Carriers[static_cast<std::size_t>(i)];
    if (!IsTrue(c.Exists) || !IsTrue(c.Moving) || !Arrives(g, c)) continue;
    // The voyage is ended before the kinds of destination part ways, so a carrier on a mission is
    // no longer under way when its window opens.
    c.Dest.DistanceLeft = 0;
    c.Moving = kFalse;
    if (EnemyTarget(g, c.Dest.Colony)) {
      CarrierMission(g, i);
      // The carrier is already back home, so the docking and unloading below do not apply. The
      // reference c is not used after the mission, which may have changed the array.
      continue;
    }
    c.Planet = c.Dest.Planet;
    // Deliver finds the colony through this field, so it must be set before the cargo is unloaded.
    c.Colony = c.Dest.Colony;
    c.Sector = c.Dest.Sector;
    c.Dest.Planet = kNone;
    c.Dest.Colony = kNone;
    Deliver(g, c);
    AddEvent(g, "A Carrier has arrived at its destination.");
  }
}

// ---- warships --------------------------------------------------------------------
struct WarshipKind {
  // Pointers to the Fleet members let one set of routines serve all three warship arrays.
  std::vector<Warship> Fleet::*ships;
  Int16 Fleet::*upper;
  std::string_view arrival;
  std::string_view phrase;
  Int16 shipType;
  Int16 alienSmall, alienLarge;  // added to the star destroyer's countdown
};

// The order is also the order of movement: stealth fighters, then escorts, then dreadnoughts, with
// each battle fought as its ship arrives.
constexpr std::array<WarshipKind, 3> kWarships = {{
    {&Fleet::StealthFighters, &Fleet::StealthFighterUpper, "A Stealth Fighter has arrived at its destination.",
     "a Stealth Fighter", ShipType::StealthFighter, 3, 4},
    {&Fleet::Escorts, &Fleet::EscortUpper, "An Escort has arrived at its destination.", "an Escort",
     ShipType::Escort, 3, 4},
    {&Fleet::Dreadnoughts, &Fleet::DreadnoughtUpper, "A Dreadnought has arrived at its destination.",
     "a Dreadnought", ShipType::Dreadnought, 4, 5},
}};

// The sector a warship stands in: its first flag in the order NP, SP, NE, NW,
// SE, SW, CE ("" when none is set).
std::string_view FirstSector(const SectorFlags& s) {
  static constexpr std::array<Sector, 7> kOrder = {Sector::NorthPolar, Sector::SouthPolar, Sector::NorthEast,
                                                  Sector::NorthWest,  Sector::SouthEast,  Sector::SouthWest,
                                                  Sector::Central};
  // The order decides only when several flags are set: with both North Polar and Central set, the
  // result is North Polar.
  for (Sector x : kOrder)
    if (s[static_cast<int>(x)] != 0) return kSectorNames[static_cast<std::size_t>(x)];
  return {};
}

// The first living colony of a nation at that place, or -1.
template <class T>
int LivingAt(const std::vector<T>& arr, Int16 upper, const std::string& planet, std::string_view sector) {
  for (int i = 0; i < Count(arr, upper); ++i) {
    const T& c = arr[static_cast<std::size_t>(i)];
    // Body and sector must both match. A result of -1 means that the chart shows a colony but no
    // living entry stands there, and Arrive then starts no fight.
    if (IsTrue(c.Exists) && c.Planet == planet && c.Sector == sector) return i;
  }
  return -1;
}

struct Attack {
  std::string_view target;  // the target phrase
  // Stays 0 when nobody is attacked, which callers test before anything else.
  Int16 defender = 0;
  // An index into the defender's colony array, or -1 when no living colony was found. The rebel
  // base and the arrays have no such list and use 0.
  int targetColony = 0;
};

// Whom a warship arriving at `code` attacks; defender 0 when nobody.
Attack ChooseAttack(const Game& g, int code, const Warship& w, std::string_view sector) {
  const auto& story = g.StoryState;
  // AASA, SEAM and the URF are attacked only while the relation with them is hostile, while alien
  // colonies are attacked without such a test. In all other cases the empty result lets the ship
  // simply take up its place.
  switch (code) {
    case Occupant::AASASmall:
    case Occupant::AASALarge:
      if (!IsHostileRelation(g.AASARelation)) return {};
      return {code == Occupant::AASASmall ? "a small AASA colony" : "a large AASA colony", Side::AASA,
              LivingAt(g.AASAColonies, g.AASAColonyUpper, w.Planet, sector)};
    case Occupant::AlienSmall:
    case Occupant::AlienLarge:
      return {code == Occupant::AlienSmall ? "a small alien colony" : "a large alien colony", Side::Aliens,
              LivingAt(g.AlienColonies, g.AlienColonyUpper, w.Planet, sector)};
    case Occupant::SEAMSmall:
    case Occupant::SEAMLarge:
      if (!IsHostileRelation(g.SEAMRelation)) return {};
      return {code == Occupant::SEAMSmall ? "a small SEAM colony" : "a large SEAM colony", Side::SEAM,
              LivingAt(g.SEAMColonies, g.SEAMColonyUpper, w.Planet, sector)};
    case Occupant::RebelBase:
      if (!IsHostileRelation(g.RebelRelation)) return {};
      return {"the URF colony", Side::URF, 0};
    case Occupant::Arrays:
      // The arrays are a target only while their countdown is above 0, and each of the two sites
      // only until its own destroyed flag is set.
      if (story.ArraysCountdown <= 0) return {};
      if (sector == "North East" && !IsTrue(story.ArraysNEDestroyed)) return {"some large arrays", Side::ArraysNE, 0};
      if (sector == "Central" && !IsTrue(story.ArraysCentralDestroyed)) return {"some large arrays", Side::ArraysCentral, 0};
      return {};
    default: return {};
  }
}

std::string AttackMessage(const WarshipKind& k, const Attack& a) {
  const std::string vessel(k.phrase);
  // Both array sites share this text, which also announces the waiting alien fleet and therefore
  // does not use the target phrase.
  if (a.defender == Side::ArraysNE || a.defender == Side::ArraysCentral)
    return "You attack some large arrays with " + vessel +
           ".  There is a fleet of alien vessels awaiting you.  Combat begins . . .";
  if (k.shipType == ShipType::StealthFighter && a.target == "a small SEAM colony")
    return "You attack a small SEAM colony with a Stealth Fighter.  Combat begins...";
  return "You attack " + std::string(a.target) + " with " + vessel + ".  Combat begins . . .";
}

void Fight(Game& g, const WarshipKind& k, int index, const Attack& a) {
  ShowMessage(g, 2, AttackMessage(k, a), "picYouAttack");
  // An attack on aliens lengthens the countdown before the battle, whatever its outcome; a
  // countdown of -100 is left alone. A stealth fighter against a level 4 colony adds 3, a
  // dreadnought against a level 5 colony adds 5. The index is valid here because Arrive has ruled
  // out -1.
  if (a.defender == Side::Aliens && g.StoryState.StarDestroyerCountdown != -100) {
    const AlienColony& target = g.AlienColonies[static_cast<std::size_t>(a.targetColony)];
    g.StoryState.StarDestroyerCountdown =
        Sat16(g.StoryState.StarDestroyerCountdown + (target.Level < 5 ? k.alienSmall : k.alienLarge));
  }
  // These five values are the hand-off to the battle set-up, so all of them must be in place
  // before StartPlayerAttack is called.
  g.AttackingVessel = static_cast<Int16>(index);
  g.AttackerSide = Side::Player;
  g.DefenderSide = a.defender;
  g.AttackForce = k.shipType;
  g.TargetColony = static_cast<Int16>(a.targetColony);
  StartPlayerAttack(g);
  // StartPlayerAttack returns as soon as the lobby is open. Waiting here holds back the remaining
  // vessels and the ship's basing until the battle is over.
  WaitWhileBusy(g);
}

// A warship based at the first own colony in its body and sector, else nowhere.
void Base(Game& g, Warship& w) {
  const int n = Count(g.Colonies, g.ColonyUpper);
  for (int i = 0; i < n; ++i) {
    const Colony& c = g.Colonies[static_cast<std::size_t>(i)];
    if (c.Planet != w.Planet) continue;
    for (int s = 0; s < kSectorCount; ++s) {
      // One shared sector flag on the same body is enough, and the first such colony in array
      // order becomes the base.
      if (c.Sector[s] != 0 && w.Sector[s] != 0) {
        w.Colony = c.Name;
        return;
      }
    }
  }
  w.Colony = kNone;
}

// The warship ends its voyage at its destination: whoever lives there is
// attacked, then the ship is based.
void Arrive(Game& g, const WarshipKind& k, int i) {
  Fleet& f = g.PlayerFleet;
  // Fetches the ship by index, because the battle may change the array and leave the reference w
  // invalid. After Fight only this lookup is used, and only once the index has been checked again.
  auto ship = [&](int n) -> Warship& { return (f.*k.ships)[static_cast<std::size_t>(n)]; };
  Warship& w = ship(i);
  AddEvent(g, std::string(k.arrival));
  w.Moving = kFalse;
  w.Dest.DistanceLeft = 0;
  // Position and sector must be in place before the choice of attack, which looks up the occupant
  // at the ship's new place.
  w.Planet = w.Dest.Planet;
  w.Sector = w.Dest.Sector;
  w.Dest.Planet = kNone;
  w.Dest.Colony = kNone;
  const std::string_view sector = FirstSector(w.Sector);
  const Attack a = ChooseAttack(g, SectorOccupantIcon(g, w.Planet, sector), w, sector);
  // Two things are needed for a fight: somebody to attack, and a target index that is not -1.
  if (a.defender != 0 && a.targetColony >= 0) Fight(g, k, i, a);
  // The battle screens may have sent the ship on; it is based all the same.
  if (i < Count(f.*k.ships, f.*k.upper)) Base(g, ship(i));
}

// The result points into the constant table, so it stays valid; a ship type outside the three
// warship kinds gives nullptr.
const WarshipKind* KindOf(Int16 shipType) {
  for (const WarshipKind& k : kWarships)
    if (k.shipType == shipType) return &k;
  return nullptr;
}

void MoveWarships(Game& g, const WarshipKind& k) {
  Fleet& f = g.PlayerFleet;
  // The count and the reference are taken anew on each pass, since an arrival can run a whole
  // battle. A ship sent on from that battle is not moved again in this pass, because the loop goes
  // on to the next index.
  for (int i = 0; i < Count(f.*k.ships, f.*k.upper); ++i) {
    Warship& w = (f.*k.ships)[static_cast<std::size_t>(i)];
    if (IsTrue(w.Exists) && IsTrue(w.Moving) && Arrives(g, w)) Arrive(g, k, i);
  }
}

}  // namespace

// Answers what a ship would attack at the given place without changing the game. An unknown type,
// an index out of range or a place with nobody to fight gives the empty result.
ArrivalAttack AttackOnArrival(const Game& g, Int16 shipType, int index, const std::string& planet,
                              const std::string& sector) {
  const WarshipKind* k = KindOf(shipType);
  if (!k || index < 0 || index >= Count(g.PlayerFleet.*k->ships, g.PlayerFleet.*k->upper)) return {};
  // A copy, so the real ship keeps its position. Only the body is replaced, because ChooseAttack
  // reads nothing else from the ship and takes the sector as its own argument.
  Warship w = (g.PlayerFleet.*k->ships)[static_cast<std::size_t>(index)];
  w.Planet = planet;
  const Attack a = ChooseAttack(g, SectorOccupantIcon(g, planet, sector), w, sector);
  if (a.defender == 0 || a.targetColony < 0) return {};
  return {a.defender, a.targetColony};
}

// Carries out the arrival at once, without looking at Moving or the distance left. The ship's Dest
// must already hold the body and sector, since Arrive copies them into its position.
void WarshipArrives(Game& g, Int16 shipType, int index) {
  const WarshipKind* k = KindOf(shipType);
  if (k && index >= 0 && index < Count(g.PlayerFleet.*k->ships, g.PlayerFleet.*k->upper)) Arrive(g, *k, index);
}

void MoveVessels(Game& g) {
  // Trimmed before any vessel moves, because the warships' choice of attack tests three of these
  // texts for hostility.
  for (Text* t : {&g.SEAMRelation, &g.SEAMAASARelation, &g.SEAMRebelRelation, &g.AASARelation,
                  &g.AASASEAMRelation, &g.AASARebelRelation, &g.RebelRelation, &g.RebelAASARelation,
                  &g.RebelSEAMRelation})
    TrimInPlace(*t);
  MoveProbes(g);
  MoveTransports(g);
  MoveCarriers(g);
  // Warships come last, so cargo has been unloaded and carrier missions settled before the first
  // battle of the turn begins.
  for (const WarshipKind& k : kWarships) MoveWarships(g, k);
}

}  // namespace kv
