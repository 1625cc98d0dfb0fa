// The Science window's rules without the window: the list, the status lines,
// the pictures and texts, the choice of a topic and the winning end.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "colony/Founding.h"
#include "common/ScriptedPlayer.h"
#include "game/FirstWorld.h"
#include "research/Research.h"

namespace kv {
namespace {

using namespace Tech;

// Checks the research functions behind the Science window by calling them directly on a newly
// founded game, with a scripted player that logs messages in place of a screen. The tests steer
// everything through the technology counters: 0 is a closed topic, a positive value is the points
// still to spend, and -1 is researched. The list, status, description and choice functions read
// those counters, so a test sets one and then compares the text or result. The log is cleared
// after the world is built, so that it holds just what the test itself causes.
struct ScienceRules : ::testing::Test {
  test::TestGame tg;
  Game& g = tg.g;
  void SetUp() override {
    InitGameState(g);
    BuildFirstWorld(g);
    tg.player.log.clear();
  }
};

TEST_F(ScienceRules, TheListHoldsTheStartersThenOpenedTopicsInTheWindowsOrder) {
  auto list = ScienceTopicList(g);
  // The 18 are the 16 starting technologies plus the two topics open in a new game, Fuel Cell 2
  // and Jet Propulsion.
  ASSERT_EQ(list.size(), 18u);
  EXPECT_EQ(list.front(), "Fuel Cell 1");
  EXPECT_EQ(list[15], "Subsystem 1");
  for (std::size_t i = 0; i < kStartingTechs.size(); ++i) EXPECT_EQ(list[i], kStartingTechs[i]);
  EXPECT_EQ(list[8], "Plantation");
  EXPECT_EQ(list[16], "Fuel Cell 2");
  EXPECT_EQ(list[17], "Jet Propulsion");
  // Makes every counter non-zero, so both open (5) and researched (-1) topics must be listed. Odd
  // indexes become researched, which covers Heavy Transports at 51.
  for (int t = 0; t < kTechCount; ++t) g.Technologies.Set(t, t % 2 ? -1 : 5);
  list = ScienceTopicList(g);
  ASSERT_EQ(list.size(), 16u + 63u + 1u);  // Heavy Transports (51) is researched: "Win Game" last
  // The window's order is not the counters' order: Laser Cannon 1 comes first here, though its
  // counter is the fifth.
  EXPECT_EQ(list[16], "Laser Cannon 1");
  EXPECT_EQ(list[16 + 31], "Stealth Probe");
  EXPECT_EQ(list[16 + 62], "Virus Cure");
  EXPECT_EQ(list.back(), "Win Game");
  // A set drops duplicates, so equal sizes prove that no entry is listed twice.
  EXPECT_EQ(std::set<std::string>(list.begin(), list.end()).size(), list.size());
  // Three points left means open but not researched, which must take "Win Game" off the list
  // again.
  g.Technologies.Set(HeavyTransports, 3);
  EXPECT_NE(ScienceTopicList(g).back(), "Win Game");
}

TEST_F(ScienceRules, StatusLines) {
  EXPECT_EQ(TopicStatus(g, "Probe"), "Status: Invented");
  EXPECT_EQ(TopicStatus(g, "Jet Propulsion"), "Status: Uninvented;  Progress: 0/ 500");
  // The counter runs down from the cost, so progress is cost minus counter: 500 - 380 = 120.
  g.Technologies.Set(JetPropulsion, 380);
  EXPECT_EQ(TopicStatus(g, "Jet Propulsion"), "Status: Uninvented;  Progress: 120/ 500");
  g.Technologies.Set(JetPropulsion, -1);
  EXPECT_EQ(TopicStatus(g, "Jet Propulsion"), "Status: Invented");
  // One point left of 50000 gives 49999, a figure too large for a signed 16-bit integer.
  g.Technologies.Set(SpaceExploration, 1);
  EXPECT_EQ(TopicStatus(g, "Space Exploration"), "Status: Uninvented;  Progress: 49999/ 50000");
  EXPECT_EQ(TopicStatus(g, "Win Game"), "Status: N/A");
}

TEST_F(ScienceRules, PicturesByCategory) {
  // Picture 0 stands for an entry of no category, here Virus Cure; the window then keeps the
  // picture it already shows.
  const std::vector<std::pair<const char*, int>> cases = {
      {"Steel Plating", 1}, {"Tetracarbonite", 1},   {"Bank", 2},         {"Jet Propulsion", 3},
      {"Chemical Propulsions 1", 3}, {"Phased Energy Shield 4", 4}, {"Storage Bay", 5}, {"Mass Destruction", 6},
      {"Alien History", 7}, {"Win Game", 8},         {"Heavy Transports", 8}, {"Stealth Probe", 9},
      {"Probe", 9},         {"Subsystem 3", 10},     {"Fuel Cell 1", 11}, {"Fusion Reactor 2", 11},
      {"Terraformation", 12}, {"Virus Cure", 0}};
  for (auto [entry, pic] : cases) EXPECT_EQ(TopicPicture(entry), pic) << entry;
}

TEST_F(ScienceRules, EveryTopicHasAProposalAndAResearchedTextWithItsFigures) {
  for (int t = 0; t < kTechCount; ++t) {
    EXPECT_FALSE(TopicProposal(t).empty()) << kTechNames[t];
    EXPECT_FALSE(TopicResearchedText(t).empty()) << kTechNames[t];
    EXPECT_NE(TopicProposal(t), TopicResearchedText(t)) << kTechNames[t];
  }
  // The figures must follow two spaces and some text before them. The size test comes first
  // because the subtraction is unsigned and would wrap round on a short text.
  auto endsWith = [](const std::string& s, const std::string& tail) {
    return s.size() > tail.size() + 2 && s.compare(s.size() - tail.size() - 2, tail.size() + 2, "  " + tail) == 0;
  };
  // The figures are compared to the letter, including the double space in "Million  Miles" and the
  // full stop that only some speeds have.
  const std::vector<std::pair<int, std::string>> figures = {
      {LaserCannon1, "Power: 1  Recharge: 1  Range: 200"},  {IonCannon2, "Power: 8  Recharge: 5  Range: 200"},
      {PhotonTorpedo2, "Power: 18  Ammo: 10"},              {AntimatterMine, "Strength: 75  Ammo: 5"},
      {GunTower, "Power: 40  Shots: 5"},                    {EnergyShield4, "Power: 8  Recharge: 40"},
      {PhasedEnergyShield3, "Power: 22  Recharge: 55"},     {AdvancedCompositeArmor, "Protection: 70"},
      {FusionReactor2, "Power: 55 Kw"},                     {IonPropulsions1, "Speed: 4 Million  Miles Per Turn"},
      {PhotonPropulsions2, "Speed: 25 Million Miles Per Turn."}};
  for (const auto& [t, f] : figures) EXPECT_TRUE(endsWith(TopicResearchedText(t), f)) << TopicResearchedText(t);
  EXPECT_EQ(TopicResearchedText(EnergyShield1),
            "This creates a bubble around your vessel, protecting the hull from enemy attacks.  Energy shields "
            "automatically recharge during combat.  Power: 4  Recharge: 25");
  // These three starters have no counter in the tree, so their texts can't be fetched by topic
  // index and are asked for by entry name.
  EXPECT_TRUE(endsWith(TopicDescription(g, "Fuel Cell 1"), "Power: 5 Kw"));
  EXPECT_TRUE(endsWith(TopicDescription(g, "Steel Plating"), "Power: 10"));
  EXPECT_TRUE(endsWith(TopicDescription(g, "Chemical Propulsions 1"), "Speed: 1 Million Miles Per Turn."));
}

TEST_F(ScienceRules, AnOpenTopicProposesAndAResearchedOneExplains) {
  EXPECT_EQ(TopicDescription(g, "Jet Propulsion"), TopicProposal(JetPropulsion));
  g.Technologies.Set(JetPropulsion, -1);
  EXPECT_EQ(TopicDescription(g, "Jet Propulsion"), TopicResearchedText(JetPropulsion));
  EXPECT_EQ(TopicDescription(g, "Win Game"), "This option will launch your Heavy Transports.");
}

TEST_F(ScienceRules, TheAlienReportsQuotationIsClosedByItsLastSentence) {
  const std::string t = TopicResearchedText(AlienHistory);
  const std::string open = "We have been able to translate some information found at an alien colony.  It states: '";
  // Searching backwards from position 0 can match only at the very start, so this is a "starts
  // with" test.
  EXPECT_EQ(t.rfind(open, 0), 0u);
  const std::string close =
      "'  We should explore the rest of the Lyrath stars by building new Heavy Transports and heavy Carriers to find "
      "out what the aliens were talking about.";
  // Must stop the test on failure, since the substr below would otherwise start from a wrapped
  // unsigned difference.
  ASSERT_GT(t.size(), close.size());
  EXPECT_EQ(t.substr(t.size() - close.size()), close);
  EXPECT_EQ(std::count(t.begin(), t.end(), '\''), 2);  // one quotation, opened and closed
}

TEST_F(ScienceRules, ChoosingATopic) {
  // The decision uses the status text handed in by the caller, which is why the tests can pass a
  // literal one.
  EXPECT_EQ(ChooseResearchTopic(g, "Fuel Cell 1", "Status: Invented"), ResearchChoice::AlreadyInvented);
  // The status is uninvented here, so the refusal can come only from the empty entry.
  EXPECT_EQ(ChooseResearchTopic(g, "", "Status: Uninvented"), ResearchChoice::NothingSelected);
  EXPECT_EQ(g.Technologies.CurrentTopic, "");
  EXPECT_EQ(ChooseResearchTopic(g, "Jet Propulsion", TopicStatus(g, "Jet Propulsion")), ResearchChoice::Chosen);
  EXPECT_EQ(g.Technologies.CurrentTopic, "Jet Propulsion");
  // The caller gets a result of its own for this entry, and no message is logged: the list below
  // ends with the Jet Propulsion one.
  EXPECT_EQ(ChooseResearchTopic(g, "Win Game", "Status: N/A"), ResearchChoice::WinGame);
  EXPECT_EQ(tg.player.Messages(),
            (std::vector<std::string>{
                "message 0 picNada: You can't research that because you have already invented it.",
                "message 0 picNada: Please choose a topic to research.",
                "message 1 picAdvisor1: You are now researching Jet Propulsion."}));
}

TEST_F(ScienceRules, TheWinningEndShowsItsScenesStartsTheTitlesAndQuitsWithoutAsking) {
  for (Int16 terraformed : {Int16(0), Int16(-1), Int16(1)}) {
    tg.player.log.clear();
    // The previous round left this set, so without the reset the check at the end of the loop
    // would prove nothing.
    g.Ending = false;
    g.StoryState.TerraformDone = terraformed;  // a flag: any value but 0 is set
    tg.player.allowEnd = false;  // a forced quit never asks
    bool started = false;
    // WinGame leaves by throwing, so what follows it is checked outside the call. The callback
    // writes to the same log as the player, which lets its place in the sequence be tested.
    EXPECT_THROW(WinGame(g, [&] {
      started = true;
      tg.player.log.push_back("credits");
    }),
                 GameEnded);
    EXPECT_TRUE(started);
    EXPECT_EQ(g.TempVariant2.Text(), "Force Quit");
    const auto& log = tg.player.log;
    ASSERT_GE(log.size(), 5u);
    // The flag picks the first picture: 0 gives picYouWin1a, while -1 and 1 both give picYouWin1b.
    EXPECT_EQ(log[0], std::string("message 2 ") + (terraformed != 0 ? "picYouWin1b" : "picYouWin1a") +
                          ": You have finally built a fleet of three Heavy Transports and several Heavy Carriers that "
                          "will carry a number of colonists to three different stars.");
    EXPECT_EQ(log[1],
              "message 2 picYouWin2: You still haven't figured out the mystery of the aliens so you appoint your "
              "general advisor as leader of your colonies in the Kalvoris system and board one of the vessels.");
    EXPECT_EQ(log[2], "message 0 picNada: Now quiting. . .");
    // The titles must start after the quitting message and before the forced end, because nothing
    // runs once the end has thrown.
    EXPECT_EQ(log[3], "credits");
    EXPECT_EQ(log[4], "end: forced");
    EXPECT_TRUE(g.Ending);
  }
}

}  // namespace
}  // namespace kv
