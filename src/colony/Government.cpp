/*
 * Moves the government's choices between the game state and its windows: seven policy boxes and
 * the parties open to talks. PolicyValues, PolicyEnabled and ApplyPolicies share one box order, 0
 * to 6, so a change to it must be made in all three. Party names from ContactParties are compared
 * as text by MeetParty and LeaderCaption, so their spelling must match as well.
 */
#include "colony/Government.h"

#include <algorithm>

#include "player/Interaction.h"

namespace kv {

namespace {
bool Probed(const Game& g, const char* body) {
  // A body without a probe counter counts as not probed.
  const auto i = ProbeCountIndex(body);
  return i && g.ProbeKnowledge.ProbeCount[*i] > 0;
}
template <class Arr>
bool AnyStanding(const Arr& a, Int16 upper) {
  for (int i = 0; i <= upper && i < static_cast<int>(a.size()); ++i)
    if (IsTrue(a[i].Exists)) return true;
  return false;
}
}  // namespace

PolicyBoxes PolicyValues(const Game& g) {
  PolicyBoxes v{};
  const int ci = g.SelectedColonyFirst();
  // Box 0 belongs to the selected colony; the other six hold for the whole government.
  v[0] = ci < static_cast<int>(g.Colonies.size()) && IsTrue(g.Colonies[ci].ReproductionAllowed);
  v[1] = IsTrue(g.EducationCampaign);
  v[2] = IsTrue(g.AntiCrimeCampaign);
  v[3] = IsTrue(g.BloodDrive);
  v[4] = IsTrue(g.AnnualCelebration);
  v[5] = IsTrue(g.MonetaryGovernment);
  v[6] = IsTrue(g.IncomeTax);
  return v;
}

PolicyBoxes PolicyEnabled(const Game& g) {
  const TechState& t = g.Technologies;
  // The turn limits are exclusive, so box 1 opens on turn 101. Income tax looks at the stored
  // government, so it stays shut until the monetary box has been applied.
  return {true,
          g.TurnNumber > 100,
          g.TurnNumber > 300,
          t.Researched(Tech::MedicalCenter),
          IsTrue(g.StoryState.BoredomWarned),
          t.Researched(Tech::Commercialization),
          t.Researched(Tech::Buisness) && IsTrue(g.MonetaryGovernment)};
}

std::vector<std::string> ContactParties(const Game& g) {
  std::vector<std::string> p;
  if (Probed(g, "Delos") && AnyStanding(g.AASAColonies, g.AASAColonyUpper)) p.emplace_back("AASA");
  if (Probed(g, "Samos") && AnyStanding(g.SEAMColonies, g.SEAMColonyUpper)) p.emplace_back("SEAM");
  const RebelColony& r = g.RebelBase;
  // The probe must have reached the very body the rebel base stands on; knowing the other one does
  // not help.
  if (IsTrue(r.Exists) && ((r.Planet == "Corinthian Asteroids" && Probed(g, "Corinthian Asteroids")) ||
                            (r.Planet == "Tempus" && Probed(g, "Tempus"))))
    p.emplace_back("URF");
  if (IsTrue(g.StoryState.AliensFound) && AnyStanding(g.AlienColonies, g.AlienColonyUpper)) p.emplace_back("Aliens");
  // Keeps the list from being empty. MeetParty answers this entry with false.
  if (p.empty()) p.emplace_back("None");
  return p;
}

bool MeetParty(Game& g, const std::string& party) {
  auto meet = [&](Text& relation, Int16& met, const char* agency) {
    // Only a first meeting changes the relation; one that has since moved on is left as it is.
    if (relation == Relation::NeverMet) relation = std::string(Relation::WarPassive);
    met = kTrue;
    g.CurrentTalk.Agency = agency;
    return true;
  };
  if (party == "AASA") return meet(g.AASARelation, g.StoryState.MetAASA, "AASA");
  if (party == "SEAM") return meet(g.SEAMRelation, g.StoryState.MetSEAM, "SEAM");
  // The talk's agency is "Rebels" here, although the party is listed as "URF".
  if (party == "URF") return meet(g.RebelRelation, g.StoryState.MetURF, "Rebels");
  if (party == "Aliens") ShowMessage(g, 1, "Your attemp to communicate with the aliens has failed.", "picAdvisor1");
  return false;
}

std::string LeaderCaption(const std::string& party) {
  if (party == "AASA") return "AASA Leader:";
  if (party == "SEAM") return "SEAM Leader:";
  if (party == "URF") return "URF Leader:";
  return {};
}

void ApplyPolicies(Game& g, const PolicyBoxes& b) {
  const int ci = g.SelectedColonyFirst();
  if (ci < static_cast<int>(g.Colonies.size())) g.Colonies[ci].ReproductionAllowed = ToBool16(b[0]);
  g.EducationCampaign = ToBool16(b[1]);
  g.AntiCrimeCampaign = ToBool16(b[2]);
  g.BloodDrive = ToBool16(b[3]);
  g.AnnualCelebration = ToBool16(b[4]);
  if (b[5]) {
    // Tested before the flag is set below, so the advisor speaks on the switch and not each time
    // the policies are applied.
    if (!IsTrue(g.MonetaryGovernment))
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
    // Leaving the money economy forfeits the money; applying with the box still ticked leaves it
    // alone.
    g.Money = 0;
    g.MoneySurplus = Currency{};
    RefreshScreen(g, ScreenPart::ResourcePanel);
  }
  // Stored as ticked even when the money economy has just ended; UpdateColonyEconomy clears it in
  // that case.
  g.IncomeTax = ToBool16(b[6]);
}

}  // namespace kv
