// Colony founding: the first world, later colonies, captured alien colonies,
// starting stocks and the colony-name rules.
#include <gtest/gtest.h>

#include <array>

#include "colony/Founding.h"
#include "common/ScriptedPlayer.h"
#include "game/FirstWorld.h"
#include "player/Interaction.h"

namespace kv {
namespace {

// Founds colonies on a freshly initialised game and checks the colony array that is left behind.
// The array ends in a blank entry: the first founding fills entry 0 in place, and a later one
// turns the old blank into the new colony and adds another blank, so ColonyUpper points at the
// blank. GenerateColonyGround lays the tiles and must come before InitColonyResources, which takes
// the new colony's index and gives stocks and people. The naming tests build the whole first
// world, so that Plymouth is already a taken name, and feed their answers through the scripted
// player.
struct FoundingFixture : ::testing::Test {
  test::TestGame tg;
  Game& g = tg.g;
  void SetUp() override { InitGameState(g); }
  int Count(const Colony& c, Int16 code) const { return static_cast<int>(std::count(c.Tiles.begin(), c.Tiles.end(), code)); }
};

TEST_F(FoundingFixture, TheFirstColonyGetsGroundSixBuildingsAndTheControlCenter) {
  GenerateColonyGround(g);
  EXPECT_EQ(g.ColonyUpper, 1);
  ASSERT_EQ(g.Colonies.size(), 2u);
  const Colony& c = g.Colonies[0];
  EXPECT_EQ(c.Name, "Plymouth");
  EXPECT_EQ(c.Tiles[16], Tile::ControlCenter);
  struct Range { Int16 code; int first, last; };
  // The six bands do not overlap and leave out tile 16, so no starting building can overwrite
  // another or the control center.
  for (Range r : {Range{Tile::SpacePort, 1, 5}, {Tile::Mine, 6, 13}, {Tile::Habitat, 20, 30},
                  {Tile::SolarPowerPlant, 31, 40}, {Tile::AirGenerator, 41, 46}, {Tile::Plantation, 47, 54}}) {
    EXPECT_EQ(Count(c, r.code), 1) << r.code;
    const int at = static_cast<int>(std::find(c.Tiles.begin(), c.Tiles.end(), r.code) - c.Tiles.begin());
    EXPECT_GE(at, r.first);
    EXPECT_LE(at, r.last);
  }
  int ground = 0;
  for (Int16 t : c.Tiles) ground += (t >= 1 && t <= 4) ? 1 : 0;
  // Of 56 tiles, the control center and six buildings take 7, so 49 must be ground and no tile may
  // be left empty.
  EXPECT_EQ(ground, 56 - 7);
  EXPECT_EQ(g.Colonies[1], Colony{});  // the blank entry is untouched
  // These tiles lie outside every building band and are not tile 16, so they must be ground
  // whatever the random placing does.
  for (int t : {0, 14, 15, 17, 18, 19, 55}) EXPECT_TRUE(c.Tiles[t] >= 1 && c.Tiles[t] <= 4) << t;
}

TEST_F(FoundingFixture, GroundLooksComeOutHalfQuarterEighthEighth) {
  // Slot 0 stays unused so that the ground codes 1 to 4 can serve directly as indexes.
  std::array<int, 5> n{};
  for (int k = 0; k < 200; ++k) {
    GenerateColonyGround(g);
    // The newest colony is one below ColonyUpper. The first gives 49 ground tiles and the other
    // 199 give 55 each, 10994 samples in all, which makes a random miss of the tolerances below
    // very unlikely.
    for (Int16 t : g.Colonies[g.ColonyUpper - 1].Tiles)
      if (t >= 1 && t <= 4) ++n[t];
  }
  const double total = n[1] + n[2] + n[3] + n[4];
  EXPECT_NEAR(n[1] / total, 0.5, 0.02);
  EXPECT_NEAR(n[2] / total, 0.25, 0.02);
  EXPECT_NEAR(n[3] / total, 0.125, 0.015);
  EXPECT_NEAR(n[4] / total, 0.125, 0.015);
}

TEST_F(FoundingFixture, ALaterColonyStartsCleanWithNoPeopleAndOnline) {
  GenerateColonyGround(g);
  InitColonyResources(g, 0);
  // What the turn steps leave in the blank entry.
  Colony& blank = g.Colonies[1];
  // Entry 1 is the one the next founding takes over, so each of these values would show up in the
  // new colony if the entry were not reset.
  blank.People = -1;
  blank.Offline = kTrue;
  blank.Happiness = 35;
  GenerateColonyGround(g);
  EXPECT_EQ(g.ColonyUpper, 2);
  ASSERT_EQ(g.Colonies.size(), 3u);
  InitColonyResources(g, 1);
  const Colony& c = g.Colonies[1];
  EXPECT_EQ(c.People, 0);
  EXPECT_EQ(c.Offline, kFalse);
  EXPECT_EQ(c.Happiness, 0);
  EXPECT_EQ((std::array<Int16, 4>{c.Ore, c.Power, c.Air, c.Food}), (std::array<Int16, 4>{50, 50, 50, 50}));
  EXPECT_EQ(c.Tiles[16], Tile::ControlCenter);
  EXPECT_EQ(Count(c, Tile::ControlCenter), 1);
  int buildings = 0;
  for (Int16 t : c.Tiles) buildings += IsBuildingTile(t) ? 1 : 0;
  EXPECT_EQ(buildings, 1);  // no starting buildings after the first colony
  EXPECT_EQ(g.Colonies[2], Colony{});
}

TEST_F(FoundingFixture, TheFirstColonyGetsItsHundredPeopleOnce) {
  GenerateColonyGround(g);
  InitColonyResources(g, 0);
  EXPECT_EQ(g.Colonies[0].People, 100);
  // Any number but 100 will do here: a second grant would then be visible as a change.
  g.Colonies[0].People = 40;
  InitColonyResources(g, 0);
  EXPECT_EQ(g.Colonies[0].People, 40);
  InitColonyResources(g, 99);  // an index outside the array is ignored
}

TEST_F(FoundingFixture, ACapturedAlienColonyHasItsControlCenterOnTile51) {
  GenerateColonyGround(g);
  // The flag is read during the founding and cleared by the caller. It moves the control center
  // from tile 16 to tile 51, and tile 16 becomes plain ground.
  g.PlacingCapturedColony = kTrue;
  GenerateColonyGround(g);
  g.PlacingCapturedColony = kFalse;
  const Colony& c = g.Colonies[1];
  EXPECT_EQ(c.Tiles[51], Tile::ControlCenter);
  EXPECT_TRUE(c.Tiles[16] >= 1 && c.Tiles[16] <= 4);
}

TEST_F(FoundingFixture, ASavedFirstFoundingMakesTheNextOneGrowTheArray) {
  // With these flags set the first founding counts as done, although entry 0 was never filled
  // here. The call must therefore raise ColonyUpper from 1 to 2 and not touch entry 0.
  g.FirstColonySlotUsed = kTrue;
  g.StartingBuildingsPlaced = kTrue;
  g.StartingPeopleGiven = kTrue;
  GenerateColonyGround(g);
  EXPECT_EQ(g.ColonyUpper, 2);
  EXPECT_EQ(g.Colonies[0].Tiles[16], 0);  // Plymouth left alone
}

TEST_F(FoundingFixture, TheFirstWorldIsPlymouthWithTheRivalsSetUp) {
  BuildFirstWorld(g);
  EXPECT_EQ(g.Colonies[0].People, 100);
  EXPECT_EQ(g.Colonies[0].Ore, 50);
  EXPECT_TRUE(g.WorldExists());
  EXPECT_TRUE(g.GameRunning());
  EXPECT_EQ(tg.player.log.front(), "map: 0");
}

TEST_F(FoundingFixture, ColonyNamesAreCheckedAndStoredAsTyped) {
  BuildFirstWorld(g);
  struct Case { const char* typed; const char* stored; ColonyNameCheck check; };
  const Case cases[] = {
      {"Athens", "Athens", ColonyNameCheck::Ok},
      {"  Athens  ", "  Athens  ", ColonyNameCheck::Ok},  // ten characters, blanks and all
      {"  Athens   ", "  Athens   ", ColonyNameCheck::TooLong},
      {"TenLetters", "TenLetters", ColonyNameCheck::Ok},
      {"ElevenChars", "ElevenChars", ColonyNameCheck::TooLong},
      {"   ", "   ", ColonyNameCheck::Empty},
      {"           ", "           ", ColonyNameCheck::TooLong},  // eleven blanks: too long first
      {"", "", ColonyNameCheck::Empty},
      {"Plymouth", "Plymouth", ColonyNameCheck::Taken},
      {" Plymouth", " Plymouth", ColonyNameCheck::Ok},  // a leading blank makes another name
      {"Plymouth ", "Plymouth ", ColonyNameCheck::Ok},
      {"plymouth", "plymouth", ColonyNameCheck::Ok},  // capital letters count
      {"None", "None", ColonyNameCheck::Taken},
      {" None", " None", ColonyNameCheck::Taken},  // the game's own words, blanks or not
      {"Force Quit", "Force Quit", ColonyNameCheck::Taken},
      {"Empty", "Empty", ColonyNameCheck::Taken},
      {"**Empty**", "**Empty**", ColonyNameCheck::Taken},
      {"Ne\tw\x01", "New", ColonyNameCheck::Ok},  // control characters dropped
      {"De\x7fl\x1f" "os", "Delos", ColonyNameCheck::Ok},  // and DEL
      {"Caf\xe9", "Caf\xe9", ColonyNameCheck::Ok},  // an 8-bit letter is kept
  };
  for (const Case& c : cases) {
    // The check sees the cleaned text, so dropped control characters do not count towards the ten,
    // while blanks do.
    const std::string cleaned = CleanColonyName(c.typed);
    EXPECT_EQ(cleaned, c.stored) << '"' << c.typed << '"';
    EXPECT_EQ(CheckColonyName(g, cleaned), c.check) << '"' << c.typed << '"';
  }
  // The last argument is the index of a colony to leave out of the comparison; without it the same
  // name is Taken, as in the table.
  EXPECT_EQ(CheckColonyName(g, "Plymouth", 0), ColonyNameCheck::Ok);  // its own name
}

TEST_F(FoundingFixture, AskingForANameRepeatsUntilOneIsAcceptable) {
  BuildFirstWorld(g);
  tg.player.log.clear();
  // Five answers are refused and the sixth is accepted with its blanks. Only the 15-letter name
  // brings a message; the empty, blank and taken ones just lead to the next question.
  tg.player.lineAnswers = {"", "Plymouth", "MuchTooLongName", "None", "   ", "  Delphi "};
  EXPECT_EQ(AskColonyName(g, "Enter a name for your new colony at Crete."), "  Delphi ");
  EXPECT_EQ(tg.player.Lines("line").size(), 6u);
  EXPECT_EQ(tg.player.Messages(),
            std::vector<std::string>{"message 0 picNada: Your colony name may not exceed ten characters."});
}

// The box cannot be left without a name: it asks again however often an
// answer is refused, and the game never names the colony itself.
TEST_F(FoundingFixture, TheNameIsAskedForAsLongAsAnAnswerIsRefused) {
  BuildFirstWorld(g);
  tg.player.log.clear();
  // Even rounds give a taken name and odd rounds an empty one: 300 refusals, and Delphi is the
  // 301st question.
  for (int i = 0; i < 300; ++i) tg.player.lineAnswers.push_back(i % 2 ? "" : "Plymouth");
  tg.player.lineAnswers.push_back("Delphi");
  EXPECT_EQ(AskColonyName(g, "Enter a name for your new colony at Crete."), "Delphi");
  EXPECT_EQ(tg.player.Lines("line").size(), 301u);
  // A player who closes the program at the box ends the game there.
  EXPECT_THROW(AskColonyName(g, "Enter a name for your new colony at Crete."), GameEnded);
  // The script has run out of answers, which the scripted player treats as closing the box, so the
  // loop ends by exception.
  EXPECT_EQ(tg.player.log.back(), "line: Enter a name for your new colony at Crete. -> (closed)");
}

}  // namespace
}  // namespace kv
