// Completing a topic: the advisor's words for every form, and each effect of a
// completion (loadout, story flags, the map, the second pass, the wait).
#include <gtest/gtest.h>

#include "colony/Founding.h"
#include "common/ScriptedPlayer.h"
#include "game/FirstWorld.h"
#include "research/Research.h"
#include "state/Windows.h"

namespace kv {
namespace {

using namespace Tech;

// Each case plays one research step on a freshly built first world. The scripted player logs what
// the step says, draws and opens, so the tests check both that log and the game state left behind.
struct CompletionFixture : ::testing::Test {
  test::TestGame tg;
  Game& g = tg.g;
  void SetUp() override { Reset(); }
  // Kept apart from SetUp so that a loop can start again for every topic. Anything a case puts
  // into the state, such as colony names, flags or laboratories, is gone afterwards and has to be
  // set again.
  void Reset() {
    g.State() = GameState{};
    InitGameState(g);
    BuildFirstWorld(g);
    // No laboratory stands here, so a step earns only the single base point. Tests that need more
    // place their own laboratories at 3 points each.
    for (int t = 0; t < kTileCount; ++t) g.Colonies[0].Tiles[t] = t == 16 ? Tile::ControlCenter : Tile::Ground1;
    // Entries logged while the world is built are dropped, so that entry 0 is the first thing the
    // research step does.
    tg.player.log.clear();
  }
  // Makes `topic` current with `left` points still needed and runs the step.
  void Finish(int topic, Int32 left = 1) {
    // The current topic is held by name, so it is taken from the same table that the topic number
    // indexes.
    g.Technologies.CurrentTopic = std::string(kTechNames[static_cast<std::size_t>(topic)]);
    // With the default of 1, the lone base point brings the counter to 0 and the topic completes.
    g.Technologies.Set(topic, left);
    AdvanceResearch(g);
  }
};

TEST_F(CompletionFixture, EveryTopicIsToldInItsOwnWords) {
  const std::string withArticle = "You have just researched the ";
  const std::string withoutArticle = "You have just researched ";
  const std::vector<std::pair<int, std::string>> cases = {
      {Escort, withArticle + "Escort."},
      {LaserCannon1, withArticle + "Laser Cannon 1."},
      {LaserCannon3, "You have just researfched the Laser Cannon 3."},
      {ChemicalPropulsions2, withoutArticle + "Chemical Propulsions 2."},
      {PhotonPropulsions2, withoutArticle + "Photon Propulsions 2."},
      {TitaniumArmor, withoutArticle + "Titanium Armor."},
      {AdvancedCompositeArmor, withoutArticle + "Advanced Composite Armor."},
      {EnergyShield1, withArticle + "Energy Shield 1."},
      {FuelCell2, withArticle + "Fuel Cell 2."},
      {Tetracarbonite, withoutArticle + "Tetracarbonite."},
      {SpaceExploration, withoutArticle + "Space Exploration."},
      {MassDestruction, withoutArticle + "Mass Destruction."},
      {StealthTechnology, withoutArticle + "Stealth Technology."},
      {VesselTechnology, withoutArticle + "Vessel Technology."},
      {JetPropulsion, withoutArticle + "Jet Propulsion."},
      {Antimatter, withoutArticle + "Antimatter."},
      {AlienTechnology, withoutArticle + "Alien Technology."},
      {Buisness, withArticle + "Buisness."},
      {EnergyShield2Building,
       withArticle + "Energy Shield 2 (Building).  All current Energy Shield I buildings will automatically be upgrated."},
      {HeavyTransports, withArticle + "Heavy Transports.  Now that you have these, you can 'win the game' by researching 'Win "
                            "Game' in the research window."},
      {AlienHistory, withoutArticle + "Alien History.  This topic has proved to be very useful.  We have found information "
                         "concerning Salamis's past.  You may view this report in the Solar Chart."},
      {Commercialization, "You have just researched Commercialization.  You may now choose a monetary form of "
                          "government in the Government window."},
      {Terraformation, withoutArticle + "Terraformation.  You can now use your factories to generate terra units, which, once "
                           "above a certain level, will cause Salamis to become a habitable planet, much like Terra.  "
                           "However, Salamis is the only eligible planet for terraformation."},
      {StealthProbe, withArticle + "Stealth Probe.  You may now attempt to probe Ares."},
      {VirusCure, "You have just researched the Virus Cure for Delos.  Now that we have a cure, the quarantine will be "
                  "removed."},
  };
  // Only the first message is compared, but letter for letter. A failed ASSERT leaves the whole
  // test, so the remaining topics are then not tried.
  for (const auto& [topic, text] : cases) {
    Reset();
    Finish(topic);
    const auto m = tg.player.Messages();
    ASSERT_FALSE(m.empty()) << kTechNames[static_cast<std::size_t>(topic)];
    EXPECT_EQ(m[0], "message 1 picAdvisor1: " + text);
    // A finished topic is marked -1 rather than left at 0, because 0 is the counter of a topic
    // that is still closed.
    EXPECT_EQ(g.Technologies.Get(topic), -1);
    EXPECT_EQ(g.Technologies.CurrentTopic, "None");
  }
}

// The flag picks the wording: already set, the message is the short one without the quarantine;
// unset, as in the table above, it is the long one. The second half shows that the completion sets
// the flag itself.
TEST_F(CompletionFixture, AVirusCureAfterTheVirusIsOverIsToldPlainly) {
  g.StoryState.VirusOver = kTrue;
  Finish(VirusCure);
  EXPECT_EQ(tg.player.Messages().at(0), "message 1 picAdvisor1: You have just researched the Virus Cure.");
  EXPECT_EQ(g.StoryState.VirusOver, kTrue);
  Reset();
  Finish(VirusCure);
  EXPECT_EQ(g.StoryState.VirusOver, kTrue);
}

TEST_F(CompletionFixture, AlienHistoryLeavesItsReportForTheSolarChart) {
  Finish(AlienHistory);
  EXPECT_EQ(g.StoryState.AlienHistoryReport, kTrue);
  Reset();
  Finish(AlienTechnology);
  EXPECT_EQ(g.StoryState.AlienHistoryReport, 0);
}

// The redraw is tied to the colony on show, which is matched by name, so both names are set again
// after Reset. The log order matters: message first, then map.
TEST_F(CompletionFixture, TheImprovedColonyShieldRedrawsTheMapOfTheColonyShownAfterTheMessage) {
  g.Colonies[0].Name = "Plymouth";
  g.SelectedColonyName = "Plymouth";
  Finish(EnergyShield2Building);
  ASSERT_GE(tg.player.log.size(), 2u);
  // rfind with position 0 tests only whether the entry begins with these words.
  EXPECT_EQ(tg.player.log[0].rfind("message 1", 0), 0u);
  EXPECT_EQ(tg.player.log[1], "map: 0");
  Reset();
  g.Colonies[0].Name = "Plymouth";
  g.SelectedColonyName = "Plymouth";
  Finish(EnergyShield1);
  EXPECT_TRUE(tg.player.Lines("map").empty());
}

TEST_F(CompletionFixture, CannonsReplaceTheFirstTwelveBaysAndNothingElseTouchesTheLoadout) {
  const std::vector<std::pair<int, int>> cannons = {
      {LaserCannon1, 1}, {LaserCannon2, 2}, {LaserCannon3, 3}, {IonCannon1, 4}, {IonCannon2, 5}};
  for (auto [topic, code] : cannons) {
    Reset();
    // 8 is none of the cannon codes 1 to 5, so a replaced bay shows. For Ion Cannon 1, bays 0 to
    // 11 become 4 and bays 12 to 15 stay 8.
    g.DefaultLoadout.Bay.fill(8);
    Finish(topic);
    for (int b = 0; b < 16; ++b) EXPECT_EQ(g.DefaultLoadout.Bay[b], b < 12 ? code : 8) << topic << " bay " << b;
  }
  for (int topic : {PhotonTorpedo1, PhotonTorpedo2, NuclearDrone, AntimatterMine, Escort}) {
    Reset();
    g.DefaultLoadout.Bay.fill(6);
    Finish(topic);
    for (int b = 0; b < 16; ++b) EXPECT_EQ(g.DefaultLoadout.Bay[b], 6) << topic << " bay " << b;
  }
}

// One laboratory gives 3 + 1 = 4 points: 4 - 4 = 0 completes, while 5 - 4 = 1 leaves the topic
// current, with no message and no window.
TEST_F(CompletionFixture, ACounterAtExactlyZeroCompletesAndOneDoesNot) {
  g.Colonies[0].Tiles[0] = Tile::Laboratory;  // 4 points
  Finish(FuelCell2, 4);
  EXPECT_EQ(g.Technologies.Get(FuelCell2), -1);
  EXPECT_EQ(g.StoryState.TopicsResearched, 1);
  Reset();
  g.Colonies[0].Tiles[0] = Tile::Laboratory;
  Finish(FuelCell2, 5);
  EXPECT_EQ(g.Technologies.Get(FuelCell2), 1);
  EXPECT_EQ(g.Technologies.CurrentTopic, "Fuel Cell 2");
  EXPECT_EQ(g.StoryState.TopicsResearched, 0);
  EXPECT_TRUE(tg.player.log.empty());
}

TEST_F(CompletionFixture, NoPointsAreSpentOnAClosedResearchedOrUnknownTopic) {
  for (const char* topic : {"None", "", "Steel Plating", "Win Game", "Laser Cannon 1", "Jet Propulsion"}) {
    Reset();
    // Must follow Reset, which would otherwise undo the mark. It makes Jet Propulsion the
    // researched case, while Laser Cannon 1 at 0 is the closed one.
    g.Technologies.Set(JetPropulsion, -1);
    g.Technologies.CurrentTopic = topic;
    AdvanceResearch(g);
    EXPECT_EQ(g.Technologies.Get(LaserCannon1), 0) << topic;
    EXPECT_EQ(g.Technologies.Get(JetPropulsion), -1) << topic;
    // The name stays as it was; it is not turned into "None" as after a completion.
    EXPECT_EQ(g.Technologies.CurrentTopic, topic);
    EXPECT_TRUE(tg.player.Lines("window").empty()) << topic;
  }
}

TEST_F(CompletionFixture, TheSecondPassOpensWhatTheCompletionUnlockedBeforeTheWindowShowsIt) {
  g.StoryState.MetSEAM = kTrue;
  g.AASARelation = "Peace Great";
  g.SEAMRelation = "Peace Great";
  // Placed from tile 20 on, clear of the control centre at 16. Ten laboratories count as 11,
  // giving 3 * 11 + 1 = 34 points, enough for the 10 that Finish leaves.
  for (int t = 0; t < 10; ++t) g.Colonies[0].Tiles[20 + t] = Tile::Laboratory;  // L = 11, x = 6
  const Int16 aasa = g.AASATechUpgrade, seam = g.SEAMTechUpgrade;
  std::vector<Int32> seen;
  // The counters are read at the moment the window opens. Reading them after the step could not
  // show that the unlocking came first.
  tg.player.onOpenWindow = [&](Game& gg, WindowRequest) {
    seen = {gg.Technologies.Get(LaserCannon2), gg.Technologies.Get(IonCannon1)};
  };
  OpenTopics(g);
  Finish(LaserCannon1, 10);
  EXPECT_EQ(seen, (std::vector<Int32>{700, 750}));
  // Lowered on both passes of the turn.
  EXPECT_EQ(g.AASATechUpgrade, aasa - 12);
  // 6 on each of two passes makes 12.
  EXPECT_EQ(g.SEAMTechUpgrade, seam - 12);
  EXPECT_EQ(tg.player.log.back(), "close: waited window");
  EXPECT_EQ(g.ModalWait, kFalse);
  // The window was cancelled: "None" is current and the next turns spend nothing.
  const Int32 lc2 = g.Technologies.Get(LaserCannon2);
  tg.player.log.clear();
  AdvanceResearch(g);
  EXPECT_EQ(g.Technologies.Get(LaserCannon2), lc2);
  // With no topic current there is no completion and so just one pass: 12 + 6 = 18. The partners'
  // countdown falls even when no points are spent.
  EXPECT_EQ(g.AASATechUpgrade, aasa - 18);
  EXPECT_TRUE(tg.player.log.empty());
}

// The relation is compared as a whole string, so a trailing blank or a different case already
// fails to match.
TEST_F(CompletionFixture, OnlyExactlyPeaceGreatLowersTheCountdown) {
  for (const char* word : {"Peace Good", "Peace Great ", "peace great", "War Passive"}) {
    Reset();
    // With ten laboratories a match would take 6 off, so a wrongly accepted word could not go
    // unnoticed.
    for (int t = 0; t < 10; ++t) g.Colonies[0].Tiles[20 + t] = Tile::Laboratory;
    g.AASARelation = word;
    const Int16 before = g.AASATechUpgrade;
    AdvanceResearch(g);
    EXPECT_EQ(g.AASATechUpgrade, before) << word;
  }
}

}  // namespace
}  // namespace kv
