// The rival colonies grow level by level, build up their fleets and, on their
// expansion day, found new colonies; SEAM's experiment on Crete begins here.
#include <algorithm>
#include <string>

#include "player/Interaction.h"
#include "rivals/Nations.h"

namespace kv {

namespace {

int Draw(Game& g, int n) { return static_cast<int>(IntFloor(n * g.rng.Rnd())); }

template <class C>
int CountLiving(const std::vector<C>& arr, Int16 upper) {
  const std::size_t n = std::min<std::size_t>(arr.size(), upper < 0 ? 0 : static_cast<std::size_t>(upper) + 1);
  int living = 0;
  for (std::size_t i = 0; i < n; ++i)
    if (IsTrue(arr[i].Exists)) ++living;
  return living;
}

// The odds base of a nation's expansion draw.
int OddsBase(int living) { return living >= 6 ? living : 2; }

// The first site of the order whose flag is not set, or nothing.
const Site* FirstFreeSite(const Game& g, std::span<const Site> order) {
  for (const Site& s : order)
    if (!IsTrue(g.OccupiedSectors[static_cast<std::size_t>(s.Flag())])) return &s;
  return nullptr;
}

// Steps common to every founding: the occupied sectors brought up to date, the
// array grown by one, the new colony at the former blank entry. Returns its
// index; the colony's site is still to be chosen.
template <class C>
int AppendColony(Game& g, std::vector<C>& arr, Int16& upper, const char* prefix) {
  ClearSectorOccupancy(g);
  MarkOccupiedSectors(g);
  // The entry at the upper index is the blank one: whatever a damaged array
  // holds beyond it is dropped before the new colony goes in.
  arr.resize(static_cast<std::size_t>(std::max<Int16>(upper, 0)) + 1);
  if (upper < 0) upper = 0;
  const int i = AppendEntry(arr, upper);
  C& c = arr[static_cast<std::size_t>(i)];
  c = C{};
  c.Name = prefix + std::to_string(i);
  c.Exists = kTrue;
  c.Level = 1;
  c.LevelCountdown = 55;
  c.VehicleLevel = 1;
  c.VehicleCountdown = 15;
  c.ExpansionDay = static_cast<Int16>(Draw(g, 99) + 1);
  return i;
}

template <class C>
void Place(const Game& g, C& c, std::span<const Site> order) {
  if (const Site* s = FirstFreeSite(g, order)) {
    c.Planet = std::string(kOccupancyOrder[static_cast<std::size_t>(s->body)]);
    c.Sector = std::string(kSectorNames[static_cast<std::size_t>(s->sector)]);
  } else {
    c.Planet = std::string(Marker::None);
    c.Sector = std::string(Marker::None);
    c.Exists = kFalse;
  }
}

template <class C>
void FoundOrdinary(Game& g, std::vector<C>& arr, Int16& upper, const char* prefix, std::span<const Site> order) {
  const int i = AppendColony(g, arr, upper, prefix);
  Place(g, arr[static_cast<std::size_t>(i)], order);
}

void FoundEiffel(Game& g) {
  const int i = AppendColony(g, g.SEAMColonies, g.SEAMColonyUpper, "New Seam Col ");
  RivalColony& c = g.SEAMColonies[static_cast<std::size_t>(i)];
  c.Name = "Eiffel";
  c.Level = 6;
  c.VehicleLevel = 20;
  Place(g, c, SEAMEventSites());
  if (!IsTrue(c.Exists)) return;  // Crete is full: the experiment never starts

  g.StoryState.NovaCountdown = 150;
  const auto crete = ProbeCountIndex("Crete");
  const auto theseus = ProbeCountIndex("Theseus");
  if (g.ProbeKnowledge.ProbeCount[static_cast<std::size_t>(*crete)] > 1 &&
      g.ProbeKnowledge.ProbeCount[static_cast<std::size_t>(*theseus)] > 1) {
    g.NovaWarned = kTrue;
    ShowMessage(g, 1,
                "Sir, our sensors have detected some very strange readings concerning Crete and Theseus.  There "
                "seems to be some sort of particle beam coming from a SEAM colony on Crete called Eiffel.  If this "
                "beam continues, within about 150 turns the whole solar system will become dust.  We must stop "
                "SEAM from carrying out this experiment!  We must either capture or destroy the colony, or find "
                "other means through the diplomatic channels.",
                "picAdvisor1");
  }
}

// One nation's growth walk. The bound is read when the walk begins, so a colony
// founded into the blank entry is still reached; the walk ends at the first
// entry that does not stand. Entries are addressed by index because a founding
// grows the array.
template <class C>
void GrowColonies(Game& g, std::vector<C>& arr, const Int16& upper, int drawSpan, int drawHit, void (*found)(Game&)) {
  const int last = upper;
  for (int i = 0; i <= last; ++i) {
    if (i >= static_cast<int>(arr.size())) break;
    if (!IsTrue(arr[static_cast<std::size_t>(i)].Exists)) break;
    {
      C& c = arr[static_cast<std::size_t>(i)];
      c.LevelCountdown = Sat16(c.LevelCountdown - 1);
      if (c.LevelCountdown <= 0) {
        if (c.Level < 10) c.Level = Sat16(c.Level + 1);
        if (const Int16 next = LevelCountdownFor(c.Level)) c.LevelCountdown = next;
      }
      c.VehicleCountdown = Sat16(c.VehicleCountdown - 1);
      if (c.VehicleCountdown <= 0) {
        if (c.VehicleLevel < 12) c.VehicleLevel = Sat16(c.VehicleLevel + 1);
        c.VehicleCountdown = 15;
      }
      if (c.Level < 2 || c.ExpansionDay != g.Turns() % 100) continue;
    }
    if (Draw(g, drawSpan) == drawHit) found(g);
  }
}

}  // namespace

Int16 LevelCountdownFor(int level) {
  static constexpr Int16 kTable[] = {60, 80, 85, 110, 135, 160, 185, 235, 50};
  return level >= 2 && level <= 10 ? kTable[level - 2] : Int16{0};
}

void FoundSEAMColony(Game& g, bool seamEvent) {
  if (seamEvent) {
    FoundEiffel(g);
    return;
  }
  FoundOrdinary(g, g.SEAMColonies, g.SEAMColonyUpper, "New Seam Col ", SEAMSites());
}

void FoundAASAColony(Game& g) { FoundOrdinary(g, g.AASAColonies, g.AASAColonyUpper, "New AASA Col ", AASASites()); }

void FoundAlienColony(Game& g) {
  FoundOrdinary(g, g.AlienColonies, g.AlienColonyUpper, "New ALIENS Col ", AlienSites());
}

void GrowRivalNations(Game& g) {
  const int cS = OddsBase(CountLiving(g.SEAMColonies, g.SEAMColonyUpper));
  const int cA = OddsBase(CountLiving(g.AASAColonies, g.AASAColonyUpper));
  const int cL = OddsBase(CountLiving(g.AlienColonies, g.AlienColonyUpper));

  // SEAM's experiment: once the player knows both Stealth Fighter and Ion
  // Propulsions 2, one turn in twenty on average, once per game.
  const int d = Draw(g, 20);
  if (g.Technologies.Researched(Tech::StealthFighter) && g.Technologies.Researched(Tech::IonPropulsions2) && d == 1 &&
      !IsTrue(g.StoryState.SEAMEventStarted)) {
    g.StoryState.SEAMEventStarted = kTrue;
    FoundSEAMColony(g, true);
  }

  NationsTurn(g);

  GrowColonies(g, g.SEAMColonies, g.SEAMColonyUpper, cS + 1, 1, [](Game& game) { FoundSEAMColony(game); });
  GrowColonies(g, g.AASAColonies, g.AASAColonyUpper, cA + 1, 2, FoundAASAColony);
  GrowColonies(g, g.AlienColonies, g.AlienColonyUpper, cL + 2, 2, FoundAlienColony);
}

}  // namespace kv
