#include "colony/Government.h"

#include <algorithm>

#include "shell/Interaction.h"

namespace kv {

namespace {
bool Probed(const Game& g, const char* body) {
  const auto i = ProbeCountIndex(body);
  return i && g.ProbeKnowledge.ProbeCount[*i] > 0;
}
template <class Arr>
bool AnyStanding(const Arr& a, Int16 upper) {
  for (int i = 0; i <= upper && i < static_cast<int>(a.size()); ++i)
    if (a[i].Exists == kTrue) return true;
  return false;
}
}  // namespace

PolicyBoxes PolicyValues(const Game& g) {
  PolicyBoxes v{};
  const int ci = g.SelectedColonyFirst();
  v[0] = ci < static_cast<int>(g.Colonies.size()) && g.Colonies[ci].ReproductionAllowed == kTrue;
  v[1] = g.EducationCampaign != 0;
  v[2] = g.AntiCrimeCampaign != 0;
  v[3] = g.BloodDrive != 0;
  v[4] = g.AnnualCelebration != 0;
  v[5] = g.MonetaryGovernment != 0;
  v[6] = g.IncomeTax != 0;
  return v;
}

PolicyBoxes PolicyEnabled(const Game& g) {
  const TechState& t = g.Technologies;
  return {true,
          g.TurnNumber > 100,
          g.TurnNumber > 300,
          t.Researched(Tech::MedicalCenter),
          g.StoryState.BoredomWarned != 0,
          t.Researched(Tech::Commercialization),
          t.Researched(Tech::Buisness) && g.MonetaryGovernment == kTrue};
}

std::vector<std::string> ContactParties(const Game& g) {
  std::vector<std::string> p;
  if (Probed(g, "Delos") && AnyStanding(g.AASAColonies, g.AASAColonyUpper)) p.emplace_back("AASA");
  if (Probed(g, "Samos") && AnyStanding(g.SEAMColonies, g.SEAMColonyUpper)) p.emplace_back("SEAM");
  const RebelColony& r = g.RebelBase;
  if (r.Exists == kTrue && ((r.Planet == "Corinthian Asteroids" && Probed(g, "Corinthian Asteroids")) ||
                            (r.Planet == "Tempus" && Probed(g, "Tempus"))))
    p.emplace_back("URF");
  if (g.StoryState.AliensFound != 0 && AnyStanding(g.AlienColonies, g.AlienColonyUpper)) p.emplace_back("Aliens");
  if (p.empty()) p.emplace_back("None");
  return p;
}

bool MeetParty(Game& g, const std::string& party) {
  auto meet = [&](Text& relation, Int16& met, const char* agency) {
    if (relation == Relation::NeverMet) relation = std::string(Relation::WarPassive);
    met = kTrue;
    g.CurrentTalk.Agency = agency;
    return true;
  };
  if (party == "AASA") return meet(g.AASARelation, g.StoryState.MetAASA, "AASA");
  if (party == "SEAM") return meet(g.SEAMRelation, g.StoryState.MetSEAM, "SEAM");
  if (party == "URF") return meet(g.RebelRelation, g.StoryState.MetURF, "Rebels");
  if (party == "Aliens") ShowMessage(g, 1, "Your attemp to communicate with the aliens has failed.", "picAdvisor1");
  return false;
}

void ApplyPolicies(Game& g, const PolicyBoxes& b) {
  const int ci = g.SelectedColonyFirst();
  if (ci < static_cast<int>(g.Colonies.size())) g.Colonies[ci].ReproductionAllowed = ToBool16(b[0]);
  g.EducationCampaign = ToBool16(b[1]);
  g.AntiCrimeCampaign = ToBool16(b[2]);
  g.BloodDrive = ToBool16(b[3]);
  g.AnnualCelebration = ToBool16(b[4]);
  if (b[5]) {
    if (g.MonetaryGovernment == 0)
      ShowMessage(g, 1,
                  "You have chosen to go with a monetary form of government.  This means that morale will be a great "
                  "deal higher, you will complete buildings faster, people will reproduce faster, and so on.  However, "
                  "money will then be a big part  of the game.  Buildings will cost money to build, etc.  Before you "
                  "proceed, you must have enough buisnesses, banks, and commerce centers to get commercialization off "
                  "its feet.  If you fail, commercialization will be terminated.",
                  "picAdvisor1");
    g.MonetaryGovernment = kTrue;
  } else {
    g.MonetaryGovernment = kFalse;
    g.Money = 0;
    g.MoneySurplus = Currency{};
    RefreshScreen(g, ScreenPart::ResourcePanel);
  }
  g.IncomeTax = ToBool16(b[6]);
}

}  // namespace kv
