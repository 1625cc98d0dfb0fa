// The research step: points from the finished laboratories, spending them on
// the current topic, completion and the Science window's wait.
#include <gtest/gtest.h>

#include "colony/Founding.h"
#include "common/ScriptedPlayer.h"
#include "game/FirstWorld.h"
#include "research/Research.h"
#include "state/Windows.h"

namespace kv {
namespace {

// Checks one research step: how many points a game has, how they come off the current topic's
// counter, and what follows when the counter runs out. The fixture builds the first world and then
// levels colony 0, so that its laboratories come from Put alone, and clears the player's log so
// that it holds just what the step says and opens. The last test swaps in a player that refuses
// the Science window.
struct ResearchFixture : ::testing::Test {
  test::TestGame tg;
  Game& g = tg.g;
  void SetUp() override {
    InitGameState(g);
    BuildFirstWorld(g);
    for (int t = 0; t < kTileCount; ++t) g.Colonies[0].Tiles[t] = t == 16 ? Tile::ControlCenter : Tile::Ground1;
    tg.player.log.clear();
  }
  void Put(int n, Int16 code, int from = 0) {
    for (int i = 0; i < n; ++i) g.Colonies[0].Tiles[from + i] = code;
  }
};

TEST_F(ResearchFixture, PointsFollowTheLaboratories) {
  EXPECT_EQ(ResearchPoints(g), 1);
  Put(2, Tile::Laboratory);
  // Each laboratory gives 3 points on top of a base of 1: 2 * 3 + 1 = 7.
  EXPECT_EQ(ResearchPoints(g), 7);
  g.Colonies[0].Countdown[1] = 3;  // still being built
  EXPECT_EQ(ResearchPoints(g), 4);
  g.Colonies[0].Countdown[1] = 0;
  Put(10, Tile::Laboratory);
  // Ten laboratories earn one extra: 10 + 1 = 11, and 3 * 11 + 1 = 34.
  EXPECT_EQ(ResearchPoints(g), 34);
  g.EducationCampaign = kTrue;
  EXPECT_EQ(ResearchPoints(g), 40);
  g.EducationCampaign = kFalse;
  Put(25, Tile::Laboratory, 20);
  // Tiles 0 to 9 are laboratories already, so this adds none: those 10 and the 25 from tile 20 on
  // make 35, and 3 * 38 + 1 = 115.
  Put(10, Tile::Laboratory);  // 35 in all: 35 + 3
  EXPECT_EQ(ResearchPoints(g), 3 * 38 + 1);
}

// Research centres earn 7 points each and compound their tenth as the
// laboratories do: once with ten or more, once more for each University.
TEST_F(ResearchFixture, ResearchCentresCompoundATenthPerUniversity) {
  struct Case { int centres, universities; bool campaign; Int32 points; };
  const Case cases[] = {
      {9, 0, false, 7 * 9 + 1},   {10, 0, false, 7 * 11 + 1}, {10, 1, false, 7 * 12 + 1},
      {20, 0, true, 7 * 26 + 1},  {19, 2, false, 7 * 24 + 1},  // 19, 20, 22, 24
  };
  for (const Case& c : cases) {
    SetUp();
    Put(c.centres, Tile::ResearchCenter);
    Put(c.universities, Tile::University, 30);
    g.EducationCampaign = c.campaign ? kTrue : kFalse;
    EXPECT_EQ(ResearchPoints(g), c.points) << c.centres << " centres, " << c.universities << " universities";
  }
}

TEST_F(ResearchFixture, AnEmptyTopicSpendsNothingAndOpensNoWindow) {
  AdvanceResearch(g);
  EXPECT_EQ(g.Technologies.Get(Tech::JetPropulsion), 500);
  EXPECT_TRUE(tg.player.log.empty());
}

TEST_F(ResearchFixture, ACompletedTopicIsToldAndTheScienceWindowIsWaitedFor) {
  g.Technologies.CurrentTopic = "Jet Propulsion";
  g.Technologies.Set(Tech::JetPropulsion, 2);
  Put(1, Tile::Laboratory);  // 4 points
  AdvanceResearch(g);
  // 2 - 4 falls below zero, but a finished topic is stored as -1, not as the remainder.
  EXPECT_EQ(g.Technologies.Get(Tech::JetPropulsion), -1);
  EXPECT_EQ(g.Technologies.CurrentTopic, "None");
  EXPECT_EQ(g.StoryState.TopicsResearched, 1);
  EXPECT_EQ(tg.player.log, (std::vector<std::string>{"message 1 picAdvisor1: You have just researched Jet Propulsion.",
                                                     "window: Form5", "close: waited window"}));
  EXPECT_EQ(g.ModalWait, kFalse);
}

TEST_F(ResearchFixture, CannonsSetTheFirstTwelveBays) {
  g.DefaultLoadout.Bay.fill(8);
  g.Technologies.CurrentTopic = "Ion Cannon 1";
  g.Technologies.Set(Tech::IonCannon1, 1);
  AdvanceResearch(g);
  for (int b = 0; b < 16; ++b) EXPECT_EQ(g.DefaultLoadout.Bay[b], b < 12 ? 4 : 8) << b;
}

TEST_F(ResearchFixture, PartnersAtPeaceGreatResearchAlong) {
  InitGameState(g);
  BuildFirstWorld(g);
  for (int t = 0; t < kTileCount; ++t) g.Colonies[0].Tiles[t] = Tile::Ground1;
  g.AASARelation = "Peace Great";
  Put(10, Tile::Laboratory);  // L counts 11 after the bonus: x = 6.6
  g.AASAColonies[2].Exists = kTrue;  // three standing AASA colonies
  g.Technologies.CurrentTopic = "Fuel Cell 2";
  AdvanceResearch(g);
  // The 6.6 loses its fraction, so 50 goes down to 44.
  EXPECT_EQ(g.AASATechUpgrade, 50 - 6);
  // The points are 33 from the laboratories, 7 for each of the three partner colonies and the base
  // 1: 55, which leaves 1945.
  EXPECT_EQ(g.Technologies.Get(Tech::FuelCell2), 2000 - (3 * 11 + 7 * 3 + 1));
}

}  // namespace
}  // namespace kv

namespace kv {
namespace {

// A program without the Science window yet: a completion is told, and the turn
// does not wait for a window that cannot come.
struct NoScienceWindow : test::ScriptedPlayer {
  using ScriptedPlayer::ScriptedPlayer;
  bool CanOpenWindow(WindowRequest name) override { return name != WindowId::Science; }
};

TEST(AdvanceResearchWithoutScienceWindow, CompletesWithoutWaiting) {
  test::TestGame tg;
  NoScienceWindow player(tg.g);
  // The step reaches its player through g.ui, so this puts the refusing player in place of the one
  // tg set up.
  tg.g.ui = &player;
  InitGameState(tg.g);
  tg.g.Technologies.CurrentTopic = "Jet Propulsion";
  tg.g.Technologies.Set(Tech::JetPropulsion, 1);
  AdvanceResearch(tg.g);
  EXPECT_EQ(tg.g.Technologies.Get(Tech::JetPropulsion), -1);
  EXPECT_TRUE(player.Lines("window").empty());
  EXPECT_EQ(player.processEventsCalls, 0);
  EXPECT_EQ(tg.g.ModalWait, kFalse);
}

}  // namespace
}  // namespace kv
