/*
 * Opens research topics, turns laboratories into points and pays them off the current topic.
 * Technologies keeps one number per topic: 0 is closed, a positive number is the cost still to pay
 * and -1 is researched. AdvanceResearch calls Pass, which opens topics, counts the points and
 * spends them; when nothing is left to pay, Complete marks the topic and clears CurrentTopic, and
 * that change tells AdvanceResearch to run a second pass and open the Science window.
 * ResearchPoints works out the points without changing the game.
 */
#include "research/Research.h"

#include <algorithm>
#include <array>

#include "colony/ColonyMap.h"
#include "player/Interaction.h"
#include "state/Windows.h"

namespace kv {

namespace {

constexpr const char* kScience = "picAdvisor1";

// Indexed by the topic numbers of Tech, so a new topic needs its cost at the same place. No cost
// may be 0, because Open would then leave the topic looking closed.
constexpr std::array<Int32, kTechCount> kCosts = {
    1000,  10000, 5000,  15000, 500,   700,   900,   750,  950,   1000,  1500,  8000,  5000,  800,   3000,  3500,
    5000,  8000,  1000,  2000,  5000,  900,   1000,  1200, 1400,  1600,  2000,  2300,  2600,  3000,  2000,  4500,
    5000,  8000,  9000,  7000,  10000, 3500,  1500,  5500, 2500,  4000,  3000,  8000,  5000,  5000,  5000,  2000,
    5000,  9000,  50000, 50000, 15000, 2000,  500,   500,  10000, 15000, 10000, 15000, 20000, 3000,  1000};
// A list that is too short is filled up with zeros, so the last entry would be 0 and the build
// would stop. The order of the entries is not checked.
static_assert(kCosts[kTechCount - 1] == 1000, "one cost per topic");

constexpr const char* kStealthProbeAdvice =
    "Two of  our Probes to the planet Ares have exploded.  Thus, I think that we should develope stealth "
    "technology to attain more information on Ares.  There might be something very interesting there. . .";
constexpr const char* kMedicalAdvice =
    "Too many natural disasters have struck our colonies, and too many people have died becasue of them.  I "
    "have submitted plans to the science department for a medical center, to minimize natural disaster related "
    "deaths.";

bool Done(const Game& g, std::initializer_list<int> topics) {
  for (int t : topics)
    if (!g.Technologies.Researched(t)) return false;
  return true;
}

// An unknown body counts as never probed, so a rule that asks for a probe stays closed instead of
// failing.
Int16 Probed(const Game& g, std::string_view body) {
  const auto i = ProbeCountIndex(body);
  return i ? g.ProbeKnowledge.ProbeCount[static_cast<std::size_t>(*i)] : 0;
}

Int16 Scanned(const Game& g, std::string_view body, std::string_view sector) {
  const auto b = SectorScanIndex(body);
  const auto s = SectorIndexByName(sector);
  if (!b || !s) return 0;
  // The scans lie in one flat array with seven sectors to a body: body 2, sector 3 is entry 17.
  return g.ProbeKnowledge.SectorScans[static_cast<std::size_t>(*b * 7 + *s)];
}

// Writes the cost of a closed topic whose rule holds; true when it opened now.
bool Open(Game& g, int topic, bool when) {
  // Only a topic at 0 is written. Without this test each later pass would put a half-paid topic
  // back to its full cost and reopen a researched one. It also makes the result true only in the
  // pass that opens the topic, which OpenTopics uses to avoid repeating its advice.
  if (!when || g.Technologies.Get(topic) != 0) return false;
  g.Technologies.Set(topic, kCosts[static_cast<std::size_t>(topic)]);
  return true;
}

// ---- research points ----------------------------------------------------------------
struct Labs {
  long long L = 0, C = 0, U = 0;
};

Labs CountLabs(const Game& g) {
  Labs n;
  // ColonyUpper is the last index, not a count, and is capped by the real size; with no colonies
  // last is -1 and the loop does not run.
  const int last = std::min<int>(g.ColonyUpper, static_cast<int>(g.Colonies.size()) - 1);
  for (int i = 0; i <= last; ++i) {
    const Colony& c = g.Colonies[static_cast<std::size_t>(i)];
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
  n.L = Sat16(n.L);
  n.C = Sat16(n.C);
  n.U = Sat16(n.U);
  // The campaign works like two extra universities, which means up to two more rounds of growth
  // below.
  if (IsTrue(g.EducationCampaign)) n.U = Sat16(n.U + 2);
  // Each university compounds a tenth on laboratories and research centres;
  // ten or more of a kind earn the bonus once even without one. The counts stay
  // 16-bit: once both have stopped growing the rest of the rounds change nothing.
  for (long long k = 0; k <= n.U; ++k) {
    const long long l = n.L, c = n.C;
    // The tenth is rounded down: 20 laboratories and one university give two rounds, 20 to 22 to
    // 24, while 9 laboratories never grow.
    if (n.L / 10 >= 1) n.L = Sat16(n.L + n.L / 10);
    if (n.C / 10 >= 1) n.C = Sat16(n.C + n.C / 10);
    if (n.L == l && n.C == c) break;
  }
  return n;
}

template <class T>
long long Standing(const std::vector<T>& arr, Int16 upper) {
  long long n = 0;
  const int last = std::min<int>(upper, static_cast<int>(arr.size()) - 1);
  for (int i = 0; i <= last; ++i)
    if (IsTrue(arr[static_cast<std::size_t>(i)].Exists)) ++n;
  return n;
}

// Partners at "Peace Great" research beside the player: their own tech-upgrade
// countdowns fall by a fifth of the player's laboratory work, and each of their
// standing colonies counts as one more research centre.
long long PartnerCentres(Game* g, const Game& cg, const Labs& n) {
  // Taken from the grown counts, before the partners' centres and the extra point are added: 21
  // laboratories and 5 centres give 98, a fifth of that is 19.6, and x is 19.
  const long long x = static_cast<long long>(IntFloor(0.2 * static_cast<double>(3 * n.L + 7 * n.C)));
  long long extra = 0;
  if (cg.AASARelation == Relation::PeaceGreat) {
    // g is null when ResearchPoints only asks for the number; the countdown is then left alone,
    // but the colonies are still counted.
    if (g) g->AASATechUpgrade = Sat16(g->AASATechUpgrade - x);
    extra += Standing(cg.AASAColonies, cg.AASAColonyUpper);
  }
  if (cg.SEAMRelation == Relation::PeaceGreat) {
    if (g) g->SEAMTechUpgrade = Sat16(g->SEAMTechUpgrade - x);
    extra += Standing(cg.SEAMColonies, cg.SEAMColonyUpper);
  }
  return extra;
}

// 3L + 7C + 1, kept a 16-bit value (it saturates rather than wrapping).
Int32 PointsOf(const Labs& n, long long partnerCentres) {
  const long long c = Sat16(n.C + partnerCentres);
  // With 20 laboratories, 5 centres and 2 partner colonies this is 60 + 49 + 1 = 110. The 1 gives
  // some progress even without a laboratory.
  return Sat16(3 * n.L + 7 * c + 1);
}

// ---- completion --------------------------------------------------------------------------
std::string CompletionText(const Game& g, int index, const std::string& topic) {
  const std::string withArticle = "You have just researched the " + topic + ".";
  const std::string withoutArticle = "You have just researched " + topic + ".";
  switch (index) {
    case Tech::ChemicalPropulsions2:
    case Tech::IonPropulsions1:
    case Tech::IonPropulsions2:
    case Tech::PhotonPropulsions1:
    case Tech::PhotonPropulsions2:
    case Tech::TitaniumArmor:
    case Tech::CarbonCarbonFiberArmor:
    case Tech::AdvancedCompositeArmor:
    case Tech::Tetracarbonite:
    case Tech::SpaceExploration:
    case Tech::MassDestruction:
    case Tech::StealthTechnology:
    case Tech::VesselTechnology:
    case Tech::JetPropulsion:
    case Tech::Antimatter:
    case Tech::AlienTechnology: return withoutArticle;
    case Tech::LaserCannon3: return "You have just researfched the " + topic + ".";
    case Tech::EnergyShield2Building:
      return "You have just researched the " + topic +
             ".  All current Energy Shield I buildings will automatically be upgrated.";
    case Tech::HeavyTransports:
      return "You have just researched the " + topic +
             ".  Now that you have these, you can 'win the game' by researching 'Win Game' in the research window.";
    case Tech::AlienHistory:
      return "You have just researched " + topic +
             ".  This topic has proved to be very useful.  We have found information concerning Salamis's past.  "
             "You may view this report in the Solar Chart.";
    case Tech::Commercialization:
      return "You have just researched Commercialization.  You may now choose a monetary form of government in the "
             "Government window.";
    case Tech::Terraformation:
      return "You have just researched " + topic +
             ".  You can now use your factories to generate terra units, which, once above a certain level, will "
             "cause Salamis to become a habitable planet, much like Terra.  However, Salamis is the only eligible "
             "planet for terraformation.";
    case Tech::StealthProbe: return "You have just researched the " + topic + ".  You may now attempt to probe Ares.";
    case Tech::VirusCure:
      // Complete sets VirusOver only after this text is made, so the quarantine sentence appears
      // while the flag is still false.
      if (!IsTrue(g.StoryState.VirusOver))
        return "You have just researched the Virus Cure for Delos.  Now that we have a cure, the quarantine will be "
               "removed.";
      return withArticle;
    default: return withArticle;
  }
}

void Complete(Game& g, int index) {
  // -1 replaces whatever the payment left, which may be 0 or less. A 0 left standing would count
  // as closed, and OpenTopics could open the topic again at full cost.
  g.Technologies.Set(index, -1);
  if (index == Tech::AlienHistory) g.StoryState.AlienHistoryReport = kTrue;
  const std::string topic = g.Technologies.CurrentTopic;
  ShowMessage(g, 1, CompletionText(g, index, topic), kScience);
  if (index == Tech::EnergyShield2Building) {
    // The improved shield picture shows at once on the colony screen's map.
    const int shown = g.FindColonyFirst(g.SelectedColonyName);
    if (shown >= 0) DrawColonyMap(g, shown);
  }
  // AdvanceResearch compares CurrentTopic with its earlier value, so clearing it is the signal
  // that a topic was completed.
  g.Technologies.CurrentTopic = std::string(Marker::None);
  g.StoryState.TopicsResearched = Sat16(g.StoryState.TopicsResearched + 1);
  int weapon = 0;
  switch (index) {
    case Tech::LaserCannon1: weapon = 1; break;
    case Tech::LaserCannon2: weapon = 2; break;
    case Tech::LaserCannon3: weapon = 3; break;
    case Tech::IonCannon1: weapon = 4; break;
    case Tech::IonCannon2: weapon = 5; break;
    case Tech::VirusCure: g.StoryState.VirusOver = kTrue; break;
    default: break;
  }
  // A new cannon replaces what the Carrier, the Escort, the Stealth Fighter and
  // the Dreadnought's first four bays carried.
  if (weapon != 0)
    for (int b = 0; b < 12; ++b) g.DefaultLoadout.Bay[static_cast<std::size_t>(b)] = static_cast<std::uint8_t>(weapon);
}

// One pass: the opening rules, the points, and the current topic.
void Pass(Game& g) {
  OpenTopics(g);
  const Labs n = CountLabs(g);
  // The points are worked out before the topic is looked up, so the partners' countdowns fall even
  // when no topic is current.
  const Int32 points = PointsOf(n, PartnerCentres(&g, g, n));
  const auto index = TechIndexByName(g.Technologies.CurrentTopic);
  if (!index) return;
  const Int32 left = g.Technologies.Get(*index);
  if (left <= 0) return;  // closed or already researched: nothing to spend on
  // With 500 left, 110 points leave 390. With 100 left the result is -10, the topic is completed
  // and the extra 10 points are not carried over.
  g.Technologies.Set(*index, Sat32(static_cast<long long>(left) - points));
  if (g.Technologies.Get(*index) < 1) Complete(g, *index);
}

}  // namespace

Int32 TopicCost(int index) {
  if (index < 0 || index >= kTechCount) return 0;
  return kCosts[static_cast<std::size_t>(index)];
}

// May be called again and again, because Open leaves topics alone that are already open or
// researched. Opening a topic does not make it researched, so one call does not open a whole
// chain: the next link waits until Complete has run, and the rules do not depend on their order
// here.
void OpenTopics(Game& g) {
  using namespace Tech;
  const StoryFlags& s = g.StoryState;
  const bool met = IsTrue(s.MetSEAM) || IsTrue(s.MetAASA);
  // 1 to 5
  Open(g, VirusCure, IsTrue(s.VirusActive));
  Open(g, LaserCannon1, met);
  Open(g, TitaniumArmor, met);
  Open(g, VesselTechnology, met);
  Open(g, LaserCannon2, Done(g, {LaserCannon1}));
  Open(g, IonCannon1, Done(g, {LaserCannon1}));
  Open(g, LaserCannon3, Done(g, {LaserCannon1, LaserCannon2}));
  Open(g, IonCannon2, Done(g, {LaserCannon1, LaserCannon2, LaserCannon3, IonCannon1}));
  Open(g, GunTower, Done(g, {LaserCannon3, IonCannon2, PhotonTorpedo1}));
  Open(g, ChemicalPropulsions2, Done(g, {JetPropulsion}));
  Open(g, IonPropulsions1, Done(g, {JetPropulsion, ChemicalPropulsions2}));
  Open(g, IonPropulsions2, Done(g, {JetPropulsion, ChemicalPropulsions2, IonPropulsions1}));
  Open(g, PhotonPropulsions1, Done(g, {JetPropulsion, ChemicalPropulsions2, IonPropulsions1, IonPropulsions2}));
  Open(g, PhotonPropulsions2,
       Done(g, {JetPropulsion, ChemicalPropulsions2, IonPropulsions1, IonPropulsions2, PhotonPropulsions1}));
  // 6 to 18
  Open(g, SpaceExploration, Done(g, {PhotonPropulsions2, AlienHistory}));
  Open(g, HeavyTransports, Done(g, {SpaceExploration, AlienTechnology}));
  Open(g, CarbonCarbonFiberArmor, Done(g, {TitaniumArmor}));
  Open(g, AdvancedCompositeArmor, Done(g, {CarbonCarbonFiberArmor, Tetracarbonite}));
  Open(g, Escort, Done(g, {VesselTechnology, LaserCannon1}));
  Open(g, StealthTechnology, Done(g, {Escort}));
  Open(g, StealthFighter, Done(g, {StealthTechnology, TitaniumArmor}));
  // Losing two Ares probes is not enough by itself; the topic and its advice wait until
  // StealthTechnology is researched as well.
  if (Open(g, StealthProbe, s.AresProbesLost >= 2 && Done(g, {StealthTechnology})))
    ShowMessage(g, 1, kStealthProbeAdvice, kScience);
  Open(g, Carrier, Done(g, {StealthFighter, Subsystem2}));
  Open(g, Dreadnought, Done(g, {Carrier, FusionReactor1, AdvancedCompositeArmor, Subsystem3}));
  // Opens with the fourth disaster or from turn 451, whichever comes first.
  if (Open(g, MedicalCenter, s.Disasters > 3 || g.TurnNumber > 450)) ShowMessage(g, 1, kMedicalAdvice, kScience);
  Open(g, ResearchCenter, s.TopicsResearched > 5);
  Open(g, Terraformation, IsTrue(s.TerraformOffered) && Done(g, {AlienHistory, AlienTechnology}));
  // 19 to 29: the ship's shields, then the colony shields
  Open(g, EnergyShield1, Done(g, {TitaniumArmor}));
  Open(g, EnergyShield2, Done(g, {EnergyShield1}));
  Open(g, EnergyShield3, Done(g, {EnergyShield2}));
  Open(g, EnergyShield4, Done(g, {EnergyShield3}));
  Open(g, EnergyShield5, Done(g, {EnergyShield4}));
  Open(g, PhasedEnergyShield1, Done(g, {EnergyShield5}));
  Open(g, PhasedEnergyShield2, Done(g, {PhasedEnergyShield1}));
  Open(g, PhasedEnergyShield3, Done(g, {PhasedEnergyShield2}));
  Open(g, PhasedEnergyShield4, Done(g, {PhasedEnergyShield3}));
  Open(g, EnergyShieldBuilding, Done(g, {EnergyShield5}));
  Open(g, EnergyShield2Building, Done(g, {EnergyShieldBuilding, PhasedEnergyShield2}));
  // 30 to 41
  Open(g, PhotonTorpedo1, Done(g, {IonCannon1, IonPropulsions1}));
  Open(g, PhotonTorpedo2, Done(g, {PhotonTorpedo1, PhotonPropulsions1}));
  Open(g, MassDestruction, Done(g, {PhotonTorpedo2}));
  Open(g, NuclearDrone, Done(g, {MassDestruction, NuclearPowerPlant}));
  Open(g, Subsystem2, Done(g, {StealthFighter}));
  Open(g, Subsystem3, Done(g, {Subsystem2}));
  Open(g, RecreationFacility, IsTrue(s.BoredomWarned) || g.TurnNumber > 800);
  Open(g, University, Done(g, {RecreationFacility, ResearchCenter}));
  Open(g, Commercialization, Done(g, {University}));
  Open(g, Buisness, Done(g, {Commercialization}));
  Open(g, CommerceCenter, Done(g, {Commercialization}));
  Open(g, Bank, Done(g, {Buisness, CommerceCenter}));
  Open(g, Tetracarbonite, Scanned(g, "Tempus", "Central") > 0);
  // 42 to 49: power
  Open(g, PlasmaGenerator1, Done(g, {FuelCell2}) && Probed(g, "Theseus") > 0);
  Open(g, PlasmaGenerator2, Done(g, {PlasmaGenerator1}) && Probed(g, "Theseus") > 1);
  // AdvancedCompositeArmor needs Tetracarbonite, which needs a scan of the Central sector of
  // Tempus, so by these rules that scan also holds back fusion, nuclear power and the Dreadnought.
  Open(g, FusionReactor1, Done(g, {PlasmaGenerator2, AdvancedCompositeArmor}));
  Open(g, FusionReactor2, Done(g, {FusionReactor1}));
  Open(g, Antimatter, Probed(g, "Pylos") > 2);
  Open(g, AntimatterMine, Done(g, {Antimatter, MassDestruction}));
  Open(g, AntimatterPowerPlant, Done(g, {Antimatter, NuclearPowerPlant, FusionReactor2}));
  Open(g, NuclearPowerPlant, Done(g, {FusionReactor1}));
}

Int32 ResearchPoints(const Game& g) {
  const Labs n = CountLabs(g);
  return PointsOf(n, PartnerCentres(nullptr, g, n));
}

void AdvanceResearch(Game& g) {
  // Has to be a copy: a reference would follow CurrentTopic and the comparison below would never
  // see a change.
  const std::string onEntry = g.Technologies.CurrentTopic;
  Pass(g);
  if (g.Technologies.CurrentTopic == onEntry) return;
  // A topic was completed: what it unlocks opens now (no topic is current, so
  // no points are spent), then the Science window lets the player choose the
  // next topic; the turn goes on once it is closed.
  Pass(g);
  // Without that window there is nothing to wait for.
  if (!CanOpenWindow(g, WindowId::Science)) return;
  // OpenWindow does not wait for the player, so the flag and WaitWhileBusy hold the turn here
  // until the window is closed.
  OpenWindow(g, WindowId::Science);
  g.ModalWait = kTrue;
  WaitWhileBusy(g);
}

}  // namespace kv
