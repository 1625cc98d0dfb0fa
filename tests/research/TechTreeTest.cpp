// The technology tree: every opening rule, with each of its conditions taken
// away in turn, and the rule that a topic opens once and never closes again.
#include <gtest/gtest.h>

#include <functional>
#include <iterator>

#include "colony/Founding.h"
#include "common/ScriptedPlayer.h"
#include "game/FirstWorld.h"
#include "research/Research.h"

namespace kv {
namespace {

using namespace Tech;
using Setup = std::function<void(Game&)>;

// Checks which conditions open each research topic, at what cost, and that an open topic keeps its
// counter. One table lists the opening rules and another, written out separately, the costs; the
// main test walks the rules, rebuilds the game for every case, calls OpenTopics and reads the
// topic's counter. A rule must open its topic when everything holds and leave it at 0 when one
// researched topic or the story condition is taken away. The remaining tests cover new games,
// advisor messages and the effect of a turn.
struct Rule {
  int topic;
  std::vector<int> needs;  // researched topics
  Setup extra = nullptr;   // the non-research part of the condition
  Setup undo = nullptr;    // takes that part away again
};

// Sets the number of probes sent to a body, found by name. The index comes back as an optional and
// is dereferenced unchecked, so the name must be one that ProbeCountIndex knows.
void Probes(Game& g, const char* body, Int16 n) {
  g.ProbeKnowledge.ProbeCount[static_cast<std::size_t>(*ProbeCountIndex(body))] = n;
}

const std::vector<Rule>& Rules() {
  // A topic listed twice, such as Medical Center, has alternative conditions, and each row must
  // open it alone. The undo parts stop just short of the limit where there is one: 4 disasters
  // open Medical Center and 3 don't, turn 451 does and 450 doesn't. Jet Propulsion, Fuel Cell 2,
  // Alien Technology and Alien History have no row, as no rule here opens them.
  static const std::vector<Rule> rules = {
      {VirusCure, {}, [](Game& g) { g.StoryState.VirusActive = kTrue; }, [](Game& g) { g.StoryState.VirusActive = 0; }},
      {LaserCannon1, {}, [](Game& g) { g.StoryState.MetSEAM = kTrue; }, [](Game& g) { g.StoryState.MetSEAM = 0; }},
      {TitaniumArmor, {}, [](Game& g) { g.StoryState.MetAASA = kTrue; }, [](Game& g) { g.StoryState.MetAASA = 0; }},
      {VesselTechnology, {}, [](Game& g) { g.StoryState.MetAASA = 5; }, [](Game& g) { g.StoryState.MetAASA = 0; }},
      {LaserCannon2, {LaserCannon1}},
      {IonCannon1, {LaserCannon1}},
      {LaserCannon3, {LaserCannon1, LaserCannon2}},
      {IonCannon2, {LaserCannon1, LaserCannon2, LaserCannon3, IonCannon1}},
      {GunTower, {LaserCannon3, IonCannon2, PhotonTorpedo1}},
      {ChemicalPropulsions2, {JetPropulsion}},
      {IonPropulsions1, {JetPropulsion, ChemicalPropulsions2}},
      {IonPropulsions2, {JetPropulsion, ChemicalPropulsions2, IonPropulsions1}},
      {PhotonPropulsions1, {JetPropulsion, ChemicalPropulsions2, IonPropulsions1, IonPropulsions2}},
      {PhotonPropulsions2, {JetPropulsion, ChemicalPropulsions2, IonPropulsions1, IonPropulsions2, PhotonPropulsions1}},
      {SpaceExploration, {PhotonPropulsions2, AlienHistory}},
      {HeavyTransports, {SpaceExploration, AlienTechnology}},
      {CarbonCarbonFiberArmor, {TitaniumArmor}},
      {AdvancedCompositeArmor, {CarbonCarbonFiberArmor, Tetracarbonite}},
      {Escort, {VesselTechnology, LaserCannon1}},
      {StealthTechnology, {Escort}},
      {StealthFighter, {StealthTechnology, TitaniumArmor}},
      {StealthProbe, {StealthTechnology}, [](Game& g) { g.StoryState.AresProbesLost = 2; },
       [](Game& g) { g.StoryState.AresProbesLost = 1; }},
      {Carrier, {StealthFighter, Subsystem2}},
      {Dreadnought, {Carrier, FusionReactor1, AdvancedCompositeArmor, Subsystem3}},
      {MedicalCenter, {}, [](Game& g) { g.StoryState.Disasters = 4; }, [](Game& g) { g.StoryState.Disasters = 3; }},
      {MedicalCenter, {}, [](Game& g) { g.TurnNumber = 451; }, [](Game& g) { g.TurnNumber = 450; }},
      {ResearchCenter, {}, [](Game& g) { g.StoryState.TopicsResearched = 6; },
       [](Game& g) { g.StoryState.TopicsResearched = 5; }},
      {Terraformation, {AlienHistory, AlienTechnology}, [](Game& g) { g.StoryState.TerraformOffered = kTrue; },
       [](Game& g) { g.StoryState.TerraformOffered = 0; }},
      {EnergyShield1, {TitaniumArmor}},
      {EnergyShield2, {EnergyShield1}},
      {EnergyShield3, {EnergyShield2}},
      {EnergyShield4, {EnergyShield3}},
      {EnergyShield5, {EnergyShield4}},
      {PhasedEnergyShield1, {EnergyShield5}},
      {PhasedEnergyShield2, {PhasedEnergyShield1}},
      {PhasedEnergyShield3, {PhasedEnergyShield2}},
      {PhasedEnergyShield4, {PhasedEnergyShield3}},
      {EnergyShieldBuilding, {EnergyShield5}},
      {EnergyShield2Building, {EnergyShieldBuilding, PhasedEnergyShield2}},
      {PhotonTorpedo1, {IonCannon1, IonPropulsions1}},
      {PhotonTorpedo2, {PhotonTorpedo1, PhotonPropulsions1}},
      {MassDestruction, {PhotonTorpedo2}},
      {NuclearDrone, {MassDestruction, NuclearPowerPlant}},
      {Subsystem2, {StealthFighter}},
      {Subsystem3, {Subsystem2}},
      // Only exactly -1 counts as the boredom warning.
      {RecreationFacility, {}, [](Game& g) { g.StoryState.BoredomWarned = kTrue; },
       [](Game& g) { g.StoryState.BoredomWarned = kFalse; }},
      {RecreationFacility, {}, [](Game& g) { g.TurnNumber = 801; }, [](Game& g) { g.TurnNumber = 800; }},
      {University, {RecreationFacility, ResearchCenter}},
      {Commercialization, {University}},
      {Buisness, {Commercialization}},
      {CommerceCenter, {Commercialization}},
      {Bank, {Buisness, CommerceCenter}},
      {Tetracarbonite, {},
       [](Game& g) { g.ProbeKnowledge.SectorScans[static_cast<std::size_t>(*SectorScanIndex("Tempus") * 7 + 4)] = 1; },
       [](Game& g) {
         // Each body takes seven consecutive entries, so sector s of body b is at b * 7 + s, and
         // only sector 4 of Tempus counts. After clearing, the near misses are filled with 3,
         // which would expose a rule that reads the wrong sector or the neighbouring body.
         g.ProbeKnowledge.SectorScans.fill(0);
         // Every other sector of Tempus, and Central of the next body, do not count.
         for (int s = 0; s < 7; ++s)
           if (s != 4) g.ProbeKnowledge.SectorScans[static_cast<std::size_t>(*SectorScanIndex("Tempus") * 7 + s)] = 3;
         g.ProbeKnowledge.SectorScans[static_cast<std::size_t>(*SectorScanIndex("Corinthian Asteroids") * 7 + 4)] = 3;
       }},
      {PlasmaGenerator1, {FuelCell2}, [](Game& g) { Probes(g, "Theseus", 1); }, [](Game& g) { Probes(g, "Theseus", 0); }},
      {PlasmaGenerator2, {PlasmaGenerator1}, [](Game& g) { Probes(g, "Theseus", 2); },
       [](Game& g) { Probes(g, "Theseus", 1); }},
      {FusionReactor1, {PlasmaGenerator2, AdvancedCompositeArmor}},
      {FusionReactor2, {FusionReactor1}},
      {Antimatter, {}, [](Game& g) { Probes(g, "Pylos", 3); }, [](Game& g) { Probes(g, "Pylos", 2); }},
      {AntimatterMine, {Antimatter, MassDestruction}},
      {AntimatterPowerPlant, {Antimatter, NuclearPowerPlant, FusionReactor2}},
      {NuclearPowerPlant, {FusionReactor1}},
  };
  return rules;
}

// What each topic costs, in the order of the counters.
struct Cost {
  const char* topic;
  // 32 bits wide, because 50000 doesn't fit a signed 16-bit integer, which ends at 32767.
  Int32 cost;
};
// The row number is the topic's index, so rows must stay in counter order. The figures are written
// out here instead of being taken from TopicCost, so that a changed cost in the game makes a test
// fail.
constexpr Cost kCosts[] = {
    {"Escort", 1000},
    {"Carrier", 10000},
    {"Stealth Fighter", 5000},
    {"Dreadnought", 15000},
    {"Laser Cannon 1", 500},
    {"Laser Cannon 2", 700},
    {"Laser Cannon 3", 900},
    {"Ion Cannon 1", 750},
    {"Ion Cannon 2", 950},
    {"Photon Torpedo 1", 1000},
    {"Photon Torpedo 2", 1500},
    {"Nuclear Drone", 8000},
    {"Antimatter Mine", 5000},
    {"Chemical Propulsions 2", 800},
    {"Ion Propulsions 1", 3000},
    {"Ion Propulsions 2", 3500},
    {"Photon Propulsions 1", 5000},
    {"Photon Propulsions 2", 8000},
    {"Titanium Armor", 1000},
    {"Carbon-Carbon Fiber Armor", 2000},
    {"Advanced Composite Armor", 5000},
    {"Energy Shield 1", 900},
    {"Energy Shield 2", 1000},
    {"Energy Shield 3", 1200},
    {"Energy Shield 4", 1400},
    {"Energy Shield 5", 1600},
    {"Phased Energy Shield 1", 2000},
    {"Phased Energy Shield 2", 2300},
    {"Phased Energy Shield 3", 2600},
    {"Phased Energy Shield 4", 3000},
    {"Fuel Cell 2", 2000},
    {"Plasma Generator 1", 4500},
    {"Plasma Generator 2", 5000},
    {"Fusion Reactor 1", 8000},
    {"Fusion Reactor 2", 9000},
    {"Nuclear Power Plant", 7000},
    {"Antimatter Power Plant", 10000},
    {"Research Center", 3500},
    {"Recreation Facility", 1500},
    {"University", 5500},
    {"Medical Center", 2500},
    {"Energy Shield (Building)", 4000},
    {"Energy Shield 2 (Building)", 3000},
    {"Gun Tower", 8000},
    {"Commerce Center", 5000},
    {"Buisness", 5000},
    {"Bank", 5000},
    {"Subsystem 2", 2000},
    {"Subsystem 3", 5000},
    {"Tetracarbonite", 9000},
    {"Space Exploration", 50000},
    {"Heavy Transports", 50000},
    {"Mass Destruction", 15000},
    {"Stealth Technology", 2000},
    {"Vessel Technology", 500},
    {"Jet Propulsion", 500},
    {"Antimatter", 10000},
    {"Alien Technology", 15000},
    {"Alien History", 10000},
    {"Commercialization", 15000},
    {"Terraformation", 20000},
    {"Stealth Probe", 3000},
    {"Virus Cure", 1000},
};
// Stops the build when a topic is added without a cost row, and keeps indexing by topic number
// within the table.
static_assert(std::size(kCosts) == kTechCount);

// The cost of a topic as the table above gives it, found by the topic's name.
Int32 CostOf(int topic) {
  // Searching by name keeps the rule test independent of the row order, which TheCostsOfTheTree
  // checks separately.
  for (const Cost& c : kCosts)
    if (kTechNames[static_cast<std::size_t>(topic)] == c.topic) return c.cost;
  // The 0 returned next is also the counter of a closed topic, so a missing name has to be
  // reported as a failure or the comparison could pass by accident.
  ADD_FAILURE() << "no cost for " << kTechNames[static_cast<std::size_t>(topic)];
  return 0;
}

struct TreeFixture : ::testing::Test {
  test::TestGame tg;
  Game& g = tg.g;
  void SetUp() override { Reset(); }
  void Reset() {
    // Replaces the whole state before initialising it, so that story flags, probe counts and
    // counters set for one rule can't help to open the topic of the next. The log is cleared last,
    // after the world is built.
    g.State() = GameState{};
    InitGameState(g);
    BuildFirstWorld(g);
    tg.player.log.clear();
  }
};

TEST_F(TreeFixture, ANewGameOpensOnlyJetPropulsionAndFuelCell2) {
  EXPECT_EQ(g.Technologies.CurrentTopic, "");
  // Just two counters start above 0, each at its topic's full cost; every other topic is closed.
  for (int t = 0; t < kTechCount; ++t)
    EXPECT_EQ(g.Technologies.Get(t), t == JetPropulsion ? 500 : t == FuelCell2 ? 2000 : 0) << kTechNames[t];
  // With no story event and nothing newly researched, a pass over the rules must open nothing more
  // and send no message.
  OpenTopics(g);
  for (int t = 0; t < kTechCount; ++t) {
    if (t == JetPropulsion || t == FuelCell2) continue;
    EXPECT_EQ(g.Technologies.Get(t), 0) << kTechNames[t];
  }
  EXPECT_TRUE(tg.player.log.empty());
}

TEST_F(TreeFixture, EveryRuleOpensItsTopicAtItsCostAndNeedsEachOfItsConditions) {
  for (const Rule& r : Rules()) {
    const std::string name(kTechNames[static_cast<std::size_t>(r.topic)]);
    // Builds the state for one case: all needed topics researched except leaveOut, with the story
    // part either applied or undone. It starts from a reset game, so cases don't depend on each
    // other.
    auto prepare = [&](int leaveOut, bool withExtra) {
      Reset();
      // Closes the two topics a new game has open, so that a rule needing one of them, like
      // Chemical Propulsions 2, gets it only from the loop below.
      g.Technologies.Set(JetPropulsion, 0);
      g.Technologies.Set(FuelCell2, 0);
      for (int n : r.needs)
        if (n != leaveOut) g.Technologies.Set(n, -1);
      if (r.extra && withExtra) r.extra(g);
      if (r.undo && !withExtra) r.undo(g);
    };
    // -2 matches no topic index, so nothing is left out and every condition holds.
    prepare(-2, true);
    OpenTopics(g);
    // A newly opened topic has its whole cost still to pay, so the counter must equal the cost
    // exactly.
    EXPECT_EQ(g.Technologies.Get(r.topic), CostOf(r.topic)) << name;
    for (int n : r.needs) {
      // Each need is removed alone while the others stay researched, so a rule that forgot to test
      // this one would still open its topic and fail here.
      prepare(n, true);
      g.Technologies.Set(n, 7);  // open but not researched counts as not researched
      OpenTopics(g);
      EXPECT_EQ(g.Technologies.Get(r.topic), 0) << name << " without " << kTechNames[static_cast<std::size_t>(n)];
    }
    if (r.extra) {
      // All research is in place and just the story part is undone. The undo sets a near miss
      // instead of leaving the default, which tests the limit itself.
      prepare(-2, false);
      OpenTopics(g);
      EXPECT_EQ(g.Technologies.Get(r.topic), 0) << name << " without its story condition";
    }
  }
}

TEST_F(TreeFixture, TheCostsOfTheTree) {
  // Every counter in its place, under its name, at its cost.
  for (int t = 0; t < kTechCount; ++t) {
    const Cost& c = kCosts[static_cast<std::size_t>(t)];
    EXPECT_EQ(kTechNames[static_cast<std::size_t>(t)], c.topic) << t;
    // Names and indexes must lead back to each other, since the window and the current topic work
    // with names while the counters use indexes.
    EXPECT_EQ(TechIndexByName(c.topic), t) << c.topic;
    EXPECT_EQ(TopicCost(t), c.cost) << c.topic;
  }
  // Indexes just outside both ends of the table, -1 and kTechCount, must cost 0.
  EXPECT_EQ(TopicCost(-1), 0);
  EXPECT_EQ(TopicCost(kTechCount), 0);
  // The two interstellar topics keep their whole cost in 32 bits.
  g.Technologies.Set(HeavyTransports, TopicCost(HeavyTransports));
  EXPECT_EQ(g.Technologies.Get(HeavyTransports), 50000);
  g.Technologies.Set(SpaceExploration, TopicCost(SpaceExploration));
  EXPECT_EQ(g.Technologies.Get(SpaceExploration), 50000);
}

TEST_F(TreeFixture, ATopicOpensOnceAndNeverCloses) {
  g.StoryState.MetSEAM = kTrue;
  g.Technologies.Set(LaserCannon1, 123);  // points already spent
  g.Technologies.Set(TitaniumArmor, -1);  // researched
  OpenTopics(g);
  // The condition for this topic holds, but a counter above 0 must not be put back to 500, or the
  // points spent would be lost.
  EXPECT_EQ(g.Technologies.Get(LaserCannon1), 123);
  // A researched topic must not be opened again either, which would turn -1 into the cost of 1000.
  EXPECT_EQ(g.Technologies.Get(TitaniumArmor), -1);
  // This one was still closed, so its opening shows that the rules really ran in this call.
  EXPECT_EQ(g.Technologies.Get(VesselTechnology), 500);
  // The condition going away later closes nothing.
  g.StoryState.MetSEAM = 0;
  OpenTopics(g);
  EXPECT_EQ(g.Technologies.Get(VesselTechnology), 500);
}

TEST_F(TreeFixture, TheAdvisorTextsComeOnceWhenTheirTopicOpensStealthProbeFirst) {
  // With Stealth Technology researched, two lost probes open Stealth Probe and four disasters open
  // Medical Center in the same pass, which brings out the order of the two messages.
  g.Technologies.Set(StealthTechnology, -1);
  g.StoryState.AresProbesLost = 2;
  g.StoryState.Disasters = 4;
  OpenTopics(g);
  const auto m = tg.player.Messages();
  // Fatal, because both messages are indexed below.
  ASSERT_EQ(m.size(), 2u);
  EXPECT_EQ(m[0],
            "message 1 picAdvisor1: Two of  our Probes to the planet Ares have exploded.  Thus, I think that we should "
            "develope stealth technology to attain more information on Ares.  There might be something very "
            "interesting there. . .");
  EXPECT_EQ(m[1],
            "message 1 picAdvisor1: Too many natural disasters have struck our colonies, and too many people have "
            "died becasue of them.  I have submitted plans to the science department for a medical center, to "
            "minimize natural disaster related deaths.");
  // Both conditions still hold, but the topics are open by now, so the messages must not be
  // repeated.
  OpenTopics(g);
  EXPECT_EQ(tg.player.Messages().size(), 2u);
}

TEST_F(TreeFixture, MeetingAnAgencyOpensTheFirstThreeTopicsOnTheNextTurn) {
  // A turn before any agency is met is the control case: Laser Cannon 1 must still be closed after
  // it.
  AdvanceResearch(g);
  EXPECT_EQ(g.Technologies.Get(LaserCannon1), 0);
  g.StoryState.MetAASA = kTrue;
  // No OpenTopics call is made here, so the turn itself must apply the rules. The new topics show
  // their full costs, as no points go to them in the turn that opens them.
  AdvanceResearch(g);
  EXPECT_EQ(g.Technologies.Get(LaserCannon1), 500);
  EXPECT_EQ(g.Technologies.Get(TitaniumArmor), 1000);
  EXPECT_EQ(g.Technologies.Get(VesselTechnology), 500);
  // These three topics open without an advisor message, and a turn with no topic chosen logs
  // nothing either.
  EXPECT_TRUE(tg.player.log.empty());
}

}  // namespace
}  // namespace kv
