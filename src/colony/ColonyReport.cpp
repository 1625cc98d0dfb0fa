/*
 * Works out the lists, counts and labels reported about a colony, and sets or clears a factory's
 * project. A project is held as plain text in Products, one entry per tile, so its spelling must
 * match what IsProjectText accepts. Apart from the select and cancel functions, the code here just
 * reads the state.
 */
#include "colony/ColonyReport.h"

#include "colony/Building.h"

namespace kv {

std::vector<std::string> ProjectsOffered(const Game& g, const Colony& c) {
  const TechState& t = g.Technologies;
  std::vector<std::string> p;
  // Terra Units leave the list again once TerraformDone is set.
  if (c.Planet == "Salamis" && t.Researched(Tech::Terraformation) && !IsTrue(g.StoryState.TerraformDone))
    p.emplace_back("Terra Units");
  p.emplace_back("Luxury");
  p.emplace_back("Probe");
  p.emplace_back("Transport");
  if (t.Researched(Tech::Escort)) p.emplace_back("Escort");
  if (t.Researched(Tech::Carrier)) p.emplace_back("Carrier");
  if (t.Researched(Tech::StealthFighter)) p.emplace_back("Stealth Fighter");
  if (t.Researched(Tech::Dreadnought)) p.emplace_back("Dreadnought");
  return p;
}

// Tests the wording alone, not the research; ProjectsOffered does that.
bool IsProjectText(const std::string& s) {
  return s == "Luxury" || s == "Terra Units" || VesselKindByName(s).has_value();
}

namespace {
// Null for an index out of range. The pointer leads into Colonies, so it must not be kept across a
// resize.
Text* ProjectOf(Game& g, int colonyIndex, int tile) {
  if (colonyIndex < 0 || colonyIndex >= static_cast<int>(g.Colonies.size()) || tile < 0 || tile >= kTileCount)
    return nullptr;
  return &g.Colonies[static_cast<std::size_t>(colonyIndex)].Products[static_cast<std::size_t>(tile)];
}
}  // namespace

void SelectFactoryProject(Game& g, int colonyIndex, int tile, const std::string& project) {
  if (Text* p = ProjectOf(g, colonyIndex, tile); p && IsProjectText(project)) *p = project;
}

void CancelFactoryProject(Game& g, int colonyIndex, int tile) {
  if (Text* p = ProjectOf(g, colonyIndex, tile)) p->clear();
}

// Tested from the top down, so each limit closes the band above it: 95 is None, 94 and 75 are Low,
// 74 is Medium.
std::string CrimeText(Int16 h) {
  if (h >= 95) return "Crime: None";
  if (h >= 75) return "Crime: Low";
  if (h >= 45) return "Crime: Medium";
  if (h >= 20) return "Crime: High";
  if (h >= 0) return "Crime: Out of Control";
  return "Crime:";
}

Employment EmploymentOf(const Colony& c) {
  // Four jobs per building: a total of 10 gives 40 jobs, so 100 people split into 40 employed and
  // 60 unemployed.
  const int jobs = 4 * BuildingTotal(c);
  if (jobs >= c.People) return {c.People, 0};
  return {jobs, c.People - jobs};
}

std::array<int, 26> FinishedBuildingCounts(const Colony& c) {
  std::array<int, 26> n{};
  // The range test must come before the code is used as an index into the 26 counters.
  for (int i = 0; i < kTileCount; ++i)
    if (c.Tiles[i] >= 0 && c.Tiles[i] <= 25 && c.Countdown[i] == 0) ++n[static_cast<std::size_t>(c.Tiles[i])];
  return n;
}

int DockedIdle(const Game& g, VesselKind kind, const std::string& colony) {
  const Fleet& f = g.PlayerFleet;
  // The upper value is the last index in use, itself included; the size test guards against an
  // array shorter than that.
  auto count = [&](const auto& arr, Int16 upper) {
    int n = 0;
    for (int i = 0; i <= upper && i < static_cast<int>(arr.size()); ++i)
      if (IsTrue(arr[i].Exists) && !IsTrue(arr[i].Moving) && arr[i].Colony == colony) ++n;
    return n;
  };
  switch (kind) {
    case VesselKind::Transport: return count(f.Transports, f.TransportUpper);
    case VesselKind::Carrier: return count(f.Carriers, f.CarrierUpper);
    case VesselKind::Probe: return count(f.Probes, f.ProbeUpper);
    case VesselKind::Escort: return count(f.Escorts, f.EscortUpper);
    case VesselKind::StealthFighter: return count(f.StealthFighters, f.StealthFighterUpper);
    case VesselKind::Dreadnought: return count(f.Dreadnoughts, f.DreadnoughtUpper);
  }
  return 0;
}

std::string SectorLabelName(const SectorFlags& s) {
  const Sector order[] = {Sector::NorthPolar, Sector::SouthPolar, Sector::NorthEast, Sector::NorthWest,
                          Sector::Central,    Sector::SouthEast,  Sector::SouthWest};
  // The sector value indexes both the flags and kSectorNames, so their numbering must agree.
  for (Sector x : order)
    if (IsTrue(s[static_cast<int>(x)])) return std::string(kSectorNames[static_cast<int>(x)]);
  return {};
}

}  // namespace kv
