// The turn: its steps in their order, the two forms, no turn inside a turn, the
// end of the game inside a turn, saturating counters.
#include <gtest/gtest.h>

#include "colony/Founding.h"
#include "common/ScriptedPlayer.h"
#include "game/FirstWorld.h"
#include "game/Turn.h"
#include "player/Interaction.h"
#include "rivals/Rivals.h"

namespace kv {
namespace {

// Every step writes its name into the trace; a step may also run a test's action.
struct Recorder {
  std::vector<std::string> trace;
  std::map<std::string, std::function<void(Game&)>> actions;

  std::function<void(Game&)> Step(const std::string& name) {
    return [this, name](Game& g) {
      trace.push_back(name);
      if (auto it = actions.find(name); it != actions.end()) it->second(g);
    };
  }
  TurnSteps Steps() {
    return {
        .checkAllOffline = Step("CheckAllOffline"),
        .updateMoraleAndCommerce = Step("UpdateMoraleAndCommerce"),
        .advanceResearch = Step("AdvanceResearch"),
        .runStoryEvents = Step("RunStoryEvents"),
        .updateColonyEconomy =
            [this](Game& g, int i) {
              trace.push_back("UpdateColonyEconomy(" + std::to_string(i) + ") five=" +
                              std::to_string(g.FiveTurnCounter));
              if (auto it = actions.find("UpdateColonyEconomy"); it != actions.end()) it->second(g);
            },
        .advanceProduction = Step("AdvanceProduction"),
        .moveVessels = Step("MoveVessels"),
        .processProbeArrivals = Step("ProcessProbeArrivals"),
        .refreshResourcePanel = Step("RefreshResourcePanel"),
        .rivalsTurn = Step("RivalsTurn"),
        .drawColonyMap = [this](Game&, int i) { trace.push_back("DrawColonyMap(" + std::to_string(i) + ")"); },
        .compactArrays = Step("CompactArrays"),
    };
  }
};

struct TurnFixture : ::testing::Test {
  test::TestGame tg;
  Game& g = tg.g;
  Recorder rec;
  void SetUp() override {
    InitGameState(g);
    g.SoundEffectsOn = kTrue;
    BuildFirstWorld(g);
    tg.player.log.clear();
  }
};

TEST_F(TurnFixture, RunsEveryStepInItsOrder) {
  ASSERT_TRUE(RunTurn(g, TurnForm::Button, rec.Steps()));
  const std::vector<std::string> expected = {
      "CheckAllOffline",  "UpdateMoraleAndCommerce", "AdvanceResearch", "RunStoryEvents",
      "UpdateColonyEconomy(0) five=1", "UpdateColonyEconomy(1) five=1",  // the blank entry too
      "AdvanceProduction", "MoveVessels", "ProcessProbeArrivals", "RefreshResourcePanel", "RivalsTurn",
      "DrawColonyMap(0)"};
  EXPECT_EQ(rec.trace, expected);
  EXPECT_EQ(g.TurnNumber, 1);
  EXPECT_EQ(g.FiveTurnCounter, 1);
  // The click comes first, then the turn label.
  ASSERT_GE(tg.player.log.size(), 2u);
  EXPECT_EQ(tg.player.log[0], "sound: mscclck1.wav");
  EXPECT_EQ(tg.player.log[1], "refresh: TurnCounter");
}

TEST_F(TurnFixture, FiveTurnWorkSeesTheCounterAtFiveThenItRestarts) {
  std::vector<int> seen;
  rec.actions["UpdateColonyEconomy"] = [&](Game& game) { seen.push_back(game.FiveTurnCounter); };
  for (int t = 0; t < 6; ++t) RunTurn(g, TurnForm::Timer, rec.Steps());
  // Two economy calls a turn (Plymouth and the blank entry).
  const std::vector<int> expected = {1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 1, 1};
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(g.FiveTurnCounter, 1);
}

TEST_F(TurnFixture, TheTimerPlaysNoClickAndNeverCompacts) {
  g.TurnNumber = 99;
  RunTurn(g, TurnForm::Timer, rec.Steps());
  EXPECT_EQ(std::count(rec.trace.begin(), rec.trace.end(), "CompactArrays"), 0);
  EXPECT_TRUE(tg.player.Lines("sound").empty());
  g.TurnNumber = 99;
  rec.trace.clear();
  RunTurn(g, TurnForm::Button, rec.Steps());
  ASSERT_FALSE(rec.trace.empty());
  EXPECT_EQ(rec.trace.back(), "CompactArrays");  // after the redraw
  rec.trace.clear();
  RunTurn(g, TurnForm::Button, rec.Steps());  // turn 101
  EXPECT_EQ(std::count(rec.trace.begin(), rec.trace.end(), "CompactArrays"), 0);
}

TEST_F(TurnFixture, NoTurnStartsInsideATurn) {
  int nested = 0;
  // A timer tick delivered while an advisor box of a step is open.
  rec.actions["RunStoryEvents"] = [&](Game& game) {
    if (RunTurn(game, TurnForm::Timer, rec.Steps())) ++nested;
  };
  ASSERT_TRUE(RunTurn(g, TurnForm::Button, rec.Steps()));
  EXPECT_EQ(nested, 0);
  EXPECT_EQ(g.TurnNumber, 1);
  EXPECT_FALSE(g.TurnRunning);
  EXPECT_TRUE(RunTurn(g, TurnForm::Button, rec.Steps()));
}

TEST_F(TurnFixture, TheDefeatEndsTheTurnAtOnceAndLeavesNoTurnRunning) {
  rec.actions["CheckAllOffline"] = [](Game& game) { ForceQuit(game); };
  EXPECT_THROW(RunTurn(g, TurnForm::Button, rec.Steps()), GameEnded);
  EXPECT_EQ(rec.trace, std::vector<std::string>{"CheckAllOffline"});
  EXPECT_FALSE(g.TurnRunning);
  EXPECT_TRUE(g.Ending);
  // Once the program ends no further turn runs.
  EXPECT_FALSE(RunTurn(g, TurnForm::Button, rec.Steps()));
}

TEST_F(TurnFixture, TheEconomyBoundIsReadOnceAndTheRedrawTakesTheFirstMatch) {
  // A colony founded during the economy step waits for the next turn.
  rec.actions["UpdateColonyEconomy"] = [&](Game& game) {
    if (game.ColonyUpper == 1) {
      GenerateColonyGround(game);
      game.Colonies[game.ColonyUpper - 1].Name = "Plymouth";  // a second colony of the same name
    }
  };
  RunTurn(g, TurnForm::Button, rec.Steps());
  EXPECT_EQ(std::count_if(rec.trace.begin(), rec.trace.end(),
                          [](const std::string& s) { return s.rfind("UpdateColonyEconomy", 0) == 0; }),
            2);
  EXPECT_EQ(rec.trace.back(), "DrawColonyMap(0)");
}

TEST_F(TurnFixture, NoRedrawWhenNoColonyHasTheSelectedName) {
  g.SelectedColonyName = "Nowhere";
  RunTurn(g, TurnForm::Button, rec.Steps());
  EXPECT_EQ(rec.trace.back(), "RivalsTurn");
}

TEST_F(TurnFixture, CountersSaturateInsteadOfWrapping) {
  g.TurnNumber = 32767;
  g.FiveTurnCounter = 32767;
  RunTurn(g, TurnForm::Button, rec.Steps());
  EXPECT_EQ(g.TurnNumber, 32767);
  EXPECT_EQ(g.FiveTurnCounter, 0);  // above 4: back to 0
}

TEST_F(TurnFixture, PastTheLastSavedTurnNumberTheHundredthTurnsStillCompact) {
  // The saved turn number stops at 32767; the turns counted on past it keep
  // the every-100th-turn compaction (and the label) going.
  g.TurnNumber = 32750;
  std::vector<Int32> compactedAt, shown;
  rec.actions["CompactArrays"] = [&](Game& game) { compactedAt.push_back(game.Turns()); };
  rec.actions["CheckAllOffline"] = [&](Game& game) { shown.push_back(game.Turns()); };
  for (int t = 0; t < 350; ++t) ASSERT_TRUE(RunTurn(g, TurnForm::Button, rec.Steps()));
  EXPECT_EQ(g.TurnNumber, 32767);
  EXPECT_EQ(g.Turns(), 33100);
  EXPECT_EQ(compactedAt, (std::vector<Int32>{32800, 32900, 33000, 33100}));
  ASSERT_EQ(shown.size(), 350u);
  for (std::size_t i = 1; i < shown.size(); ++i) EXPECT_EQ(shown[i], shown[i - 1] + 1) << "every turn its own number";
}

TEST_F(TurnFixture, AGameDrivenPast32767TurnsKeepsItsCelebrations) {
  g.TurnNumber = 32700;
  g.AnnualCelebration = kTrue;
  TurnSteps steps = rec.Steps();
  steps.runStoryEvents = RunStoryEvents;  // the real story, every other step recorded
  std::vector<Int32> celebrated;
  for (int t = 0; t < 400; ++t) {
    tg.player.log.clear();
    ASSERT_TRUE(RunTurn(g, TurnForm::Button, steps));
    for (const std::string& line : tg.player.log)
      if (line.find("throw a celebration in your name") != std::string::npos) celebrated.push_back(g.Turns());
  }
  EXPECT_EQ(g.TurnNumber, 32767);
  EXPECT_EQ(g.Turns(), 33100);
  EXPECT_EQ(celebrated, (std::vector<Int32>{32850, 33000}));  // 219 x 150, 220 x 150
}

TEST_F(TurnFixture, TheRealStepsRunHeadless) {
  for (int t = 0; t < 12; ++t) ASSERT_TRUE(RunTurn(g, TurnForm::Button));
  EXPECT_EQ(g.TurnNumber, 12);
  EXPECT_FALSE(g.TurnRunning);
  EXPECT_EQ(tg.player.Lines("map: 0").size(), 12u);
  EXPECT_EQ(tg.player.Lines("sound: mscclck1.wav").size(), 12u);
}

}  // namespace
}  // namespace kv
