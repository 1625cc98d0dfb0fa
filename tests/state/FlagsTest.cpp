// One reading of a flag: any value but 0 is true, and a loaded or edited state
// holds only -1 and 0 in its flags, so every rule and window reads them alike.
#include <gtest/gtest.h>

#include <functional>

#include "common/ScriptedPlayer.h"
#include "state/Game.h"

namespace kv {
namespace {

// Pairs a printable name with an accessor to one flag, so a single loop can write a raw value into
// each listed flag, normalise the whole game and read the flag back. Numbers set beside the flags
// in the same records must come through unchanged, which shows that normalising picks out fields
// rather than sweeping over whole records.
struct FlagCase {
  const char* what;
  // Returns a reference into the game passed in, so the same call serves to write the raw value
  // and to read the result. Each lambda spells out its Int16& return type because a plain lambda
  // would return a copy, which cannot bind here.
  std::function<Int16&(Game&)> field;
};

TEST(Flags, NormalisingMakesEveryFlagMinusOneOrZeroAndLeavesNumbersAlone) {
  const FlagCase flags[] = {
      {"MonetaryGovernment", [](Game& g) -> Int16& { return g.MonetaryGovernment; }},
      {"IncomeTax", [](Game& g) -> Int16& { return g.IncomeTax; }},
      {"AutoTurn", [](Game& g) -> Int16& { return g.AutoTurn; }},
      {"MusicOn", [](Game& g) -> Int16& { return g.MusicOn; }},
      {"TerraformNotes(2)", [](Game& g) -> Int16& { return g.TerraformNotes[2]; }},
      {"VirusReminded", [](Game& g) -> Int16& { return g.VirusReminded; }},
      {"StoryState.BoredomWarned", [](Game& g) -> Int16& { return g.StoryState.BoredomWarned; }},
      {"StoryState.VirusOver", [](Game& g) -> Int16& { return g.StoryState.VirusOver; }},
      {"Colonies(0).Offline", [](Game& g) -> Int16& { return g.Colonies[0].Offline; }},
      {"Colonies(0).Sector.SouthPolar", [](Game& g) -> Int16& { return g.Colonies[0].Sector.SouthPolar; }},
      {"Probes(0).Moving", [](Game& g) -> Int16& { return g.PlayerFleet.Probes[0].Moving; }},
      {"Probes(0).Dest.Sector.NorthWest", [](Game& g) -> Int16& { return g.PlayerFleet.Probes[0].Dest.Sector.NorthWest; }},
      {"AASAColonies(0).Exists", [](Game& g) -> Int16& { return g.AASAColonies[0].Exists; }},
      {"RebelBase.Exists", [](Game& g) -> Int16& { return g.RebelBase.Exists; }},
      {"OccupiedSectors(76)", [](Game& g) -> Int16& { return g.OccupiedSectors[76]; }},
      {"EnemyRoster(3).Alive", [](Game& g) -> Int16& { return g.EnemyRoster[3].Alive; }},
      // The first and last of each kind of saved flag the layout marks, and
      // the session's, which no slot keeps.
      {"SpareFlag", [](Game& g) -> Int16& { return g.SpareFlag; }},
      {"StarDestroyerNotes(3)", [](Game& g) -> Int16& { return g.StarDestroyerNotes[3]; }},
      {"StoryState.OnceInhabited", [](Game& g) -> Int16& { return g.StoryState.OnceInhabited; }},
      {"StoryState.VirusActive", [](Game& g) -> Int16& { return g.StoryState.VirusActive; }},
      {"Colonies(0).ReproductionAllowed", [](Game& g) -> Int16& { return g.Colonies[0].ReproductionAllowed; }},
      {"Colonies(0).Sector.NorthWest", [](Game& g) -> Int16& { return g.Colonies[0].Sector.NorthWest; }},
      {"AlienColonies(0).Exists", [](Game& g) -> Int16& { return g.AlienColonies[0].Exists; }},
      {"BuildMode", [](Game& g) -> Int16& { return g.BuildMode; }},
      {"ModalWait", [](Game& g) -> Int16& { return g.ModalWait; }},
      {"LobbyActive", [](Game& g) -> Int16& { return g.LobbyActive; }},
      {"CombatVessels(15).Present", [](Game& g) -> Int16& { return g.CombatVessels[15].Present; }},
  };
  // The first four values must turn into -1, whatever their sign or size: 5 and -7 both end as
  // kTrue. The last two are already normal and must stay as they are.
  for (const Int16 raw : {Int16(1), Int16(5), Int16(-7), Int16(32767), Int16(-1), Int16(0)}) {
    for (const FlagCase& f : flags) {
      SCOPED_TRACE(std::string(f.what) + " = " + std::to_string(raw));
      // A new game for each pair of flag and value, so nothing left by an earlier pair can affect
      // the result.
      test::TestGame tg;
      Game& g = tg.g;
      InitGameState(g);
      // The accessors index element 0 of these two lists, so each needs an entry before a flag is
      // written.
      g.AASAColonies.resize(1);
      g.AlienColonies.resize(1);
      // These five values are neither 0 nor -1, so a number wrongly treated as a flag would change
      // to -1 and be caught below.
      g.Colonies[0].People = 123;
      g.StoryState.NovaCountdown = 77;
      g.StoryState.TopicsResearched = 5;
      g.StoryState.VirusCountdown = 9;
      g.AASAColonies[0].Level = 3;
      f.field(g) = raw;
      // Checked before normalising: the raw value must already read as true or false the same way,
      // so 5 is true here and still true once it has become -1.
      EXPECT_EQ(IsTrue(f.field(g)), raw != 0);
      NormaliseFlags(g);
      EXPECT_EQ(f.field(g), raw != 0 ? kTrue : kFalse);
      EXPECT_EQ(g.Colonies[0].People, 123) << "a number is no flag";
      EXPECT_EQ(g.StoryState.NovaCountdown, 77) << "a countdown is no flag";
      EXPECT_EQ(g.StoryState.TopicsResearched, 5) << "a count is no flag";
      EXPECT_EQ(g.StoryState.VirusCountdown, 9) << "a countdown is no flag";
      EXPECT_EQ(g.AASAColonies[0].Level, 3) << "a level is no flag";
    }
  }
}

}  // namespace
}  // namespace kv
