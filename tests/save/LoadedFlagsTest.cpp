// A saved game whose flags hold other values than -1 and 0 (written by hand or
// by another program) loads with every flag -1 or 0, so that each rule and
// window reads it alike; numbers come back as they were.
#include <gtest/gtest.h>

#include "colony/Founding.h"
#include "common/ScriptedPlayer.h"
#include "game/FirstWorld.h"
#include "save/SaveSlots.h"
#include "save/SavedGame.h"

namespace kv {
namespace {

TEST(LoadedFlags, ALoadStoresEveryFlagAsMinusOneOrZero) {
  test::TestGame tg;
  Game& g = tg.g;
  InitGameState(g);
  BuildFirstWorld(g);
  MakeSaveDirs(g);
  CreateFileTable(g);
  g.MonetaryGovernment = 1;
  g.IncomeTax = 7;
  g.StoryState.VirusActive = -5;
  g.StoryState.VirusOver = 0;
  g.Colonies[0].ReproductionAllowed = 2;
  g.PlayerFleet.Probes[0].Exists = 3;
  g.StoryState.NovaCountdown = 42;  // a countdown, no flag
  g.Colonies[0].People = 321;
  g.TurnNumber = 32767;
  ASSERT_TRUE(SaveGame(g, 1, "Odd flags"));

  test::TestGame other(5);
  other.g.programFolder = g.programFolder;
  other.g.TurnClock = 40000;  // a count from a game played before in this run
  ASSERT_TRUE(LoadGame(other.g, 1));
  const Game& l = other.g;
  EXPECT_EQ(l.MonetaryGovernment, kTrue);
  EXPECT_EQ(l.IncomeTax, kTrue);
  EXPECT_EQ(l.StoryState.VirusActive, kTrue);
  EXPECT_EQ(l.StoryState.VirusOver, kFalse);
  EXPECT_EQ(l.Colonies[0].ReproductionAllowed, kTrue);
  EXPECT_EQ(l.PlayerFleet.Probes[0].Exists, kTrue);
  EXPECT_EQ(l.StoryState.NovaCountdown, 42);
  EXPECT_EQ(l.Colonies[0].People, 321);
  EXPECT_EQ(l.Turns(), 32767) << "the turns count on from the saved number";
}

}  // namespace
}  // namespace kv
