#include "research/Research.h"

#include <algorithm>

#include "colony/ColonyMap.h"
#include "shell/Interaction.h"

namespace kv {

namespace {

struct Labs {
  long long L = 0, C = 0, U = 0;
};

Labs CountLabs(const Game& g) {
  Labs n;
  const int last = std::min<int>(g.ColonyUpper, static_cast<int>(g.Colonies.size()) - 1);
  for (int i = 0; i <= last; ++i) {
    const Colony& c = g.Colonies[i];
    for (int t = 0; t < kTileCount; ++t) {
      if (c.Countdown[t] != 0) continue;
      switch (c.Tiles[t]) {
        case Tile::Laboratory: ++n.L; break;
        case Tile::ResearchCenter: ++n.C; break;
        case Tile::University: ++n.U; break;
        default: break;
      }
    }
  }
  if (g.EducationCampaign != 0) n.U += 2;
  // Each university compounds a tenth on laboratories and research centres.
  for (long long k = 0; k <= n.U; ++k) {
    if (n.L / 10 >= 1) n.L = Sat16(n.L + n.L / 10);
    if (n.C / 10 >= 1) n.C = Sat16(n.C + n.C / 10);
  }
  return n;
}

template <class T>
long long Standing(const std::vector<T>& arr, Int16 upper) {
  long long n = 0;
  const int last = std::min<int>(upper, static_cast<int>(arr.size()) - 1);
  for (int i = 0; i <= last; ++i)
    if (arr[i].Exists != 0) ++n;
  return n;
}

// Partners at "Peace Great" research beside the player: their own countdowns
// fall by a fifth of the player's laboratory work.
long long PartnerCentres(Game* g, const Game& cg, const Labs& n) {
  const long long x = static_cast<long long>(IntFloor(0.2 * static_cast<double>(3 * n.L + 7 * n.C)));
  long long extra = 0;
  if (cg.AASARelation == Relation::PeaceGreat) {
    if (g) g->AASATechUpgrade = Sat16(g->AASATechUpgrade - x);
    extra += Standing(cg.AASAColonies, cg.AASAColonyUpper);
  }
  if (cg.SEAMRelation == Relation::PeaceGreat) {
    if (g) g->SEAMTechUpgrade = Sat16(g->SEAMTechUpgrade - x);
    extra += Standing(cg.SEAMColonies, cg.SEAMColonyUpper);
  }
  return extra;
}

Int32 PointsOf(const Labs& n, long long partnerCentres) {
  const long long c = Sat16(n.C + partnerCentres);
  return Sat32(3 * n.L + 7 * c + 1);
}

void Complete(Game& g, int index) {
  g.Technologies.Set(index, -1);
  const std::string topic = g.Technologies.CurrentTopic;
  if (index == Tech::EnergyShield2Building) {
    ShowMessage(g, 1,
                "You have just researched the " + topic +
                    ".  All current Energy Shield I buildings will automatically be upgrated.",
                "picAdvisor1");
    const int shown = g.FindColonyFirst(g.SelectedColonyName);
    if (shown >= 0) DrawColonyMap(g, shown);
  } else {
    ShowMessage(g, 1, "You have just researched the " + topic + ".", "picAdvisor1");
  }
  g.Technologies.CurrentTopic = std::string(Marker::None);
  g.StoryState.TopicsResearched = Sat16(g.StoryState.TopicsResearched + 1);
  int weapon = 0;
  switch (index) {
    case Tech::LaserCannon1: weapon = 1; break;
    case Tech::LaserCannon2: weapon = 2; break;
    case Tech::LaserCannon3: weapon = 3; break;
    case Tech::IonCannon1: weapon = 4; break;
    case Tech::IonCannon2: weapon = 5; break;
    default: break;
  }
  if (weapon != 0)
    for (int b = 0; b < 12; ++b) g.DefaultLoadout.Bay[b] = static_cast<std::uint8_t>(weapon);
}

// One pass: points earned and spent on the current topic.
void Pass(Game& g) {
  const Labs n = CountLabs(g);
  const Int32 points = PointsOf(n, PartnerCentres(&g, g, n));
  const auto index = TechIndexByName(g.Technologies.CurrentTopic);
  if (!index) return;
  const Int32 left = g.Technologies.Get(*index);
  if (left <= 0) return;  // closed or already researched
  g.Technologies.Set(*index, Sat32(static_cast<long long>(left) - points));
  if (g.Technologies.Get(*index) < 1) Complete(g, *index);
}

}  // namespace

Int32 ResearchPoints(const Game& g) {
  const Labs n = CountLabs(g);
  return PointsOf(n, PartnerCentres(nullptr, g, n));
}

void AdvanceResearch(Game& g) {
  const std::string onEntry = g.Technologies.CurrentTopic;
  Pass(g);
  if (g.Technologies.CurrentTopic == onEntry) return;
  // A topic was completed: the Science window lets the player choose the next.
  // Without that window there is nothing to wait for.
  if (!g.ui || !g.ui->CanOpenWindow("Form5")) return;
  OpenWindow(g, "Form5");
  g.ModalWait = kTrue;
  WaitWhileBusy(g);
}

}  // namespace kv
