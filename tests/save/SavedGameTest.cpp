// Saved games: the slot table and directories, every file of a slot by name and
// layout, the round trip of a played game, and the slots that must be refused.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

#include "colony/Founding.h"
#include "common/ScriptedPlayer.h"
#include "common/TestFiles.h"
#include "common/TestNames.h"
#include "fleet/Compaction.h"
#include "fleet/Launch.h"
#include "game/FirstWorld.h"
#include "game/Turn.h"
#include "save/SaveSlots.h"
#include "save/SavedGame.h"
#include "save/SlotArchive.h"
#include "state/FileKit.h"
#include "state/Reflect.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

using test::ReadFile;
using test::WriteFile;
// Two bytes, the low one first. The casts to unsigned char keep a byte of 0x80 or more from being
// sign-extended into the other one: CE FF gives 0xFFCE, which as an Int16 is -50. The caller must
// see to it that at + 1 still lies inside the string.
Int16 I16At(const std::string& b, std::size_t at) {
  return static_cast<Int16>(static_cast<unsigned char>(b[at]) | (static_cast<unsigned char>(b[at + 1]) << 8));
}
// The reverse of I16At: overwrites two bytes in place, so the length of the file stays as it was.
// Going through an unsigned value lets the shift work on the plain bits: -3 is 0xFFFD and is
// stored as FD FF.
void PutI16(std::string& b, std::size_t at, Int16 v) {
  b[at] = static_cast<char>(static_cast<std::uint16_t>(v) & 0xFF);
  b[at + 1] = static_cast<char>(static_cast<std::uint16_t>(v) >> 8);
}

// What a saved game holds, as JSON, and the event log; AutoTurn is saved but
// always switched off by a load, so it is taken from `unsavedFrom`.
std::string SavedPart(const GameState& s, const GameState& unsavedFrom) {
  // Copying into a SavedState cuts off the session half of the game, so two games that differ only
  // in their session compare equal here.
  SavedState c = s;
  c.AutoTurn = unsavedFrom.AutoTurn;
  std::string json = StateToJson(c);
  // The event texts go behind the JSON, one to a line, so a lost or changed event shows up in the
  // same comparison.
  for (int i = 0; i < EventsQueue::kEntries; ++i) json += "\n" + s.Events.GetEvent(i);
  return json;
}

// Two long texts: equal, or the place where they part.
::testing::AssertionResult Same(const std::string& a, const std::string& b) {
  if (a == b) return ::testing::AssertionSuccess();
  std::size_t i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
  // The excerpt begins up to 80 characters before the difference: 120 for a difference at 200, 0
  // for one at 30. The test for i < 80 is needed because size_t would wrap below zero. If one text
  // is the start of the other, i is the length of the shorter, and from never passes it, so substr
  // cannot throw.
  const std::size_t from = i < 80 ? 0 : i - 80;
  return ::testing::AssertionFailure() << "differ at " << i << ":\n  " << a.substr(from, 200) << "\n  "
                                       << b.substr(from, 200);
}

// Each test gets a game of its own with the first world built. The reference g points into tg, so
// tg must stay declared before it.
struct SavedGameTest : ::testing::Test {
  test::TestGame tg;
  Game& g = tg.g;
  fs::path folder() const { return tg.g.programFolder; }

  // Puts a game at its starting point: the five flags first, then the state, then the world on top
  // of it. Tests also call it for a second game, to stand for another running program.
  void NewGame(Game& game) {
    game.BackdropsOn = game.SoundEffectsOn = game.MusicOn = game.SpareFlag = game.GameInitialized = kTrue;
    InitGameState(game);
    BuildFirstWorld(game);
  }
  void SetUp() override {
    NewGame(g);
    // Tests count messages and windows exactly, so whatever was logged while the world was built
    // must not be in the log.
    tg.player.log.clear();
  }
  std::vector<std::string> Files(int slot) const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(SlotDir(g, slot))) names.push_back(e.path().filename().string());
    // A directory is iterated in no fixed order; sorting lets two listings be compared as vectors.
    // Subdirectories and hidden files are listed as well.
    std::sort(names.begin(), names.end());
    return names;
  }
  std::string File(int slot, const std::string& name) const { return ReadFile(SlotDir(g, slot) / name); }
  // Read from the disk at each call, so a copy taken before an action can be compared with the
  // table after it.
  std::string Table() const { return ReadFile(folder() / "savedgames.rec"); }
};

// ---- the slot table and the directories ---------------------------------------------------

TEST_F(SavedGameTest, TableIsCreatedWithTenFreeSlotsAndDirectoriesOnlyWhenMissing) {
  MakeSaveDirs(g);
  for (int s = 0; s < kSlotCount; ++s) EXPECT_TRUE(fs::is_directory(SlotDir(g, s))) << s;
  // Slots count from 0 and their directories from 1: slot 3 is "save4", the name checked below,
  // and slot 9 is "save10".
  fs::remove(SlotDir(g, 3));
  // A file in a directory that exists already shows that the second call fills the gap and leaves
  // the other directories with their contents.
  WriteFile(SlotDir(g, 0) / "keep.kva", "x");
  MakeSaveDirs(g);
  EXPECT_TRUE(fs::is_directory(folder() / "save4"));
  EXPECT_EQ(ReadFile(SlotDir(g, 0) / "keep.kva"), "x");
  WriteFile(folder() / "save10", "a file of that name counts as present");
  fs::remove_all(folder() / "save10");
  WriteFile(folder() / "save10", "a file");
  MakeSaveDirs(g);
  // MakeSaveDirs neither removes nor replaces a plain file that bears the name of a slot
  // directory.
  EXPECT_TRUE(fs::is_regular_file(folder() / "save10"));

  ASSERT_TRUE(CreateFileTable(g));
  const std::string t = Table();
  ASSERT_EQ(t.size(), kSlotTableBytes);
  // The name of slot s takes the 16 bytes from s * 16, without a separator: "**Empty**" is 9
  // characters and is filled up with 7 blanks.
  for (int s = 0; s < kSlotCount; ++s) EXPECT_EQ(t.substr(s * 16, 16), "**Empty**       ");
  SavedGameNames names;
  ASSERT_TRUE(ReadSlotTable(g, names));
  for (const auto& n : names) EXPECT_TRUE(IsFreeSlotName(n));
}

TEST_F(SavedGameTest, TableThatCannotBeCreatedSaysSo) {
  fs::create_directory(folder() / "savedgames.rec");  // nothing can take the table's place
  // With a file inside, the directory cannot be cleared away by a plain remove either, which would
  // delete an empty one.
  WriteFile(folder() / "savedgames.rec" / "x", "x");
  EXPECT_FALSE(CreateFileTable(g));
  // The whole list is compared, so the failure must be reported once, in exactly these words.
  EXPECT_EQ(tg.player.Messages(),
            std::vector<std::string>{"message 0 picNada: Error creating file table.  Your screwed."});
}

TEST_F(SavedGameTest, SlotNamesAreStoredAsTypedAndComparedTrimmed) {
  // Blanks in front belong to the name and stay; the field is filled up at the end. Here 11
  // characters get 5 blanks, and the longer name below is cut after its 16th character.
  EXPECT_EQ(SlotNameField("  Moon base"), "  Moon base     ");
  EXPECT_EQ(SlotNameField("a name much longer than sixteen"), "a name much long");
  // The test for a free slot ignores blanks on both sides, but any other character beside the
  // marker makes it an ordinary name.
  EXPECT_TRUE(IsFreeSlotName("**Empty**       "));
  EXPECT_TRUE(IsFreeSlotName("  **Empty**  "));
  EXPECT_FALSE(IsFreeSlotName("**Empty**x"));
  // A control character such as the tab is refused, while a byte above 0x7F, here a single-byte
  // accented letter, may be stored.
  EXPECT_FALSE(IsStorableSlotName("tab\there"));
  EXPECT_TRUE(IsStorableSlotName("Caf\xe9"));
}

TEST_F(SavedGameTest, DeletingSlotTenChangesOnlyItsNameAndEmptiesItsDirectory) {
  MakeSaveDirs(g);
  CreateFileTable(g);
  ASSERT_TRUE(SaveGame(g, 9, "Last one"));
  // A second slot in use, with blanks in front of its name, shows whether deleting slot 9 rewrites
  // more of the table than it has to.
  ASSERT_TRUE(SaveGame(g, 0, "  First"));
  const std::string before = Table();
  EXPECT_EQ(before.substr(0, 16), "  First         ");
  fs::create_directory(SlotDir(g, 9) / "sub");
  WriteFile(SlotDir(g, 9) / ".hidden", "h");
  DeleteSlot(g, 9);
  const std::string after = Table();
  ASSERT_EQ(after.size(), before.size());
  // Slot 9 begins at byte 9 * 16 = 144, so these bytes are the names of the nine slots before it.
  EXPECT_EQ(after.substr(0, 144), before.substr(0, 144));
  EXPECT_EQ(after.substr(144, 16), "**Empty**       ");
  // Ordinary files go; the directory, its subdirectories and hidden files stay.
  EXPECT_EQ(Files(9), (std::vector<std::string>{".hidden", "sub"}));
  EXPECT_FALSE(fs::exists(SlotSpareDir(g, 9)));  // the game saved before it goes too
  // A free slot deleted again: the same name, nothing else changes.
  DeleteSlot(g, 9);
  // Deleting is repeatable: on a slot that is free already the table comes out byte for byte the
  // same.
  EXPECT_EQ(Table(), after);
}

// ---- the files of a slot --------------------------------------------------------------------

// Every file name a slot must hold for these array sizes.
std::set<std::string> ExpectedFiles(const GameState& s) {
  // The files that are there once, whatever the size of the arrays; those that depend on the upper
  // bounds are added below.
  std::set<std::string> n = {"equeue.kva",    "ints.kva",     "bools.kva",    "cur.kva",
                             "long.kva",      "strings1.kva", "strings2.kva", "strings3.kva",
                             "events.kva",    "planets.kva",  "vehicles1.kva", "eship.kva",
                             "science.kva",   "kvai ints.kva", "kvai strings.kva", kSlotNameFile};
  // Adds one file for each kind and each index from 0 up to and including upper, since an upper
  // bound is the highest index and not a count. Label "trans", kind "bool" and upper 1 give "trans
  // bool 0.kva" and "trans bool 1.kva"; an upper of -1 would add nothing.
  auto entry = [&](const std::string& label, std::initializer_list<const char*> kinds, int upper) {
    for (int j = 0; j <= upper; ++j)
      for (const char* k : kinds) n.insert(label + " " + k + " " + std::to_string(j) + ".kva");
  };
  // Transports and carriers have an "int" file and no "str3", warships the other way round, so
  // both come to 9 files an entry. Probes have both and come to 10.
  const auto cargo = {"bool", "int", "str1", "str2", "reg", "tidc", "tidp", "tidr", "tittd"};
  const auto war = {"bool", "str1", "str2", "str3", "reg", "tidc", "tidp", "tidr", "tittd"};
  entry("trans", cargo, s.PlayerFleet.TransportUpper);
  entry("atrans", cargo, s.PlayerFleet.CarrierUpper);
  entry("probe", {"bool", "int", "str1", "str2", "str3", "reg", "tidc", "tidp", "tidr", "tittd"},
        s.PlayerFleet.ProbeUpper);
  entry("Escort", war, s.PlayerFleet.EscortUpper);
  entry("fighter", war, s.PlayerFleet.StealthFighterUpper);
  entry("Dreadnought", war, s.PlayerFleet.DreadnoughtUpper);
  entry("col", {"bool", "int", "map", "mapf", "planet", "reg", "mapc", "name"}, s.ColonyUpper);
  const auto rival = {"str1", "str2", "str3", "bool", "ints"};
  entry("kvai aasacol", rival, s.AASAColonyUpper);
  entry("kvai seamcol", rival, s.SEAMColonyUpper);
  entry("kvai aliencol", rival, s.AlienColonyUpper);
  // The rebel files carry the index that follows the last SEAM colony, so their names move when
  // SEAMColonyUpper changes.
  for (const char* k : {"bool", "str1", "str2", "str3", "ints"})
    n.insert(std::string("kvai rebel ") + k + " " + std::to_string(s.SEAMColonyUpper + 1) + ".kva");
  return n;
}

TEST_F(SavedGameTest, NewGameAtTurnZeroGivesExactlyItsFileSet) {
  MakeSaveDirs(g);
  CreateFileTable(g);
  CompactArrays(g);
  ASSERT_TRUE(SaveGame(g, 2, "Turn zero"));
  // A save that succeeds shows no message.
  EXPECT_TRUE(tg.player.Messages().empty());
  const auto files = Files(2);
  const std::set<std::string> got(files.begin(), files.end());
  EXPECT_EQ(got, ExpectedFiles(g));
  // 15 single files, 9 per transport, carrier and warship, 10 per probe,
  // 8 per colony, 5 per rival colony and 5 for the URF base; and the slot's
  // name file.
  const auto& f = g.PlayerFleet;
  // A second reckoning beside the set of names, which would hide a name entered twice. The upper
  // bounds are highest indexes, so each array has one entry more than its bound: hence the 5 for
  // the five kinds of vessel that have 9 files, and the 3 for the rival colonies.
  const std::size_t count = 15 + 9u * (f.TransportUpper + f.CarrierUpper + f.EscortUpper + f.StealthFighterUpper +
                                       f.DreadnoughtUpper + 5) +
                            10u * (f.ProbeUpper + 1) + 8u * (g.ColonyUpper + 1) +
                            5u * (g.AASAColonyUpper + g.SEAMColonyUpper + g.AlienColonyUpper + 3) + 5 + 1;
  EXPECT_EQ(files.size(), count);
  EXPECT_TRUE(got.count("col name 1.kva"));
  EXPECT_TRUE(got.count("kvai rebel bool 3.kva"));  // SEAMColonyUpper is 2
  EXPECT_EQ(Table().substr(32, 16), "Turn zero       ");
  EXPECT_EQ(File(2, kSlotNameFile), "Turn zero       ");  // as the table holds it
  // Slot 2 is directory "save3"; nothing under the name with ".new" may be left beside it after
  // the save.
  EXPECT_FALSE(fs::exists(folder() / "save3.new"));
}

TEST_F(SavedGameTest, FilesHoldTheirRecordsByteForByte) {
  // Values are chosen so that their place and width can be recognised in the files: negative
  // numbers, numbers beyond 16 bits, and the last element of an array.
  g.TurnNumber = 1234;
  g.SelectedTile = 51;
  g.Money = -70000;
  g.MoneySurplus = Currency::FromDouble(12.3456);
  g.MonetaryGovernment = kTrue;
  g.IncomeTax = kTrue;
  g.SEAMAASARelation = "War Passive";
  g.Technologies.CurrentTopic = "Escort";
  g.Technologies.Set(Tech::SpaceExploration, 100000);
  g.Technologies.Set(Tech::VirusCure, -1);
  g.DefaultLoadout.Bay[15] = 9;
  g.Events.AddEvent(7, "People are bored.");
  g.Colonies[0].Products[55] = "Luxury";
  MakeSaveDirs(g);
  CreateFileTable(g);
  ASSERT_TRUE(SaveGame(g, 0, "Bytes"));

  const std::string ints = File(0, "ints.kva");
  // Record r begins at r * 42 and holds a 16-bit number followed by filler. Without filler after
  // the last one the file has 19 * 42 + 2 = 800 bytes.
  ASSERT_EQ(ints.size(), 19u * 42 + 2);  // 20 records of 42, the last one ends with its value
  EXPECT_EQ(I16At(ints, 13 * 42), g.ColonyUpper);
  EXPECT_EQ(I16At(ints, 14 * 42), 1234);
  EXPECT_EQ(I16At(ints, 15 * 42), 51);
  EXPECT_EQ(I16At(ints, 2 * 42), 15);  // OrePerMine
  EXPECT_EQ(I16At(ints, 8 * 42), 1);   // the first spare rate
  EXPECT_EQ(ints[2], '\0');            // filler

  const std::string bools = File(0, "bools.kva");
  // The same scheme with 34 records of 100 bytes. A flag that is set is stored as -1, so its bytes
  // are FF FF.
  ASSERT_EQ(bools.size(), 33u * 100 + 2);
  EXPECT_EQ(I16At(bools, 0), -1);          // MonetaryGovernment
  EXPECT_EQ(I16At(bools, 9 * 100), 0);     // AutoTurn
  EXPECT_EQ(I16At(bools, 33 * 100), -1);   // IncomeTax
  // -70000 is 0xFFFEEE90 in 32 bits, stored with the low byte first.
  EXPECT_EQ(File(0, "long.kva"), std::string("\x90\xEE\xFE\xFF", 4));
  // An amount is a 64-bit whole number of ten-thousandths: 12.3456 becomes 123456, or 0x1E240.
  EXPECT_EQ(File(0, "cur.kva"), std::string("\x40\xE2\x01\x00\x00\x00\x00\x00", 8));  // 123456
  // A text on its own is a 16-bit length and then its characters, with nothing behind them: 2 + 8
  // bytes here.
  EXPECT_EQ(File(0, "strings1.kva"), std::string("\x08\x00Plymouth", 10));
  EXPECT_EQ(File(0, "strings3.kva"), std::string("\x0E\x00\\anibtn3D1.ccb", 16));
  // 22 numbers of 16 bits without filler, so number 14 lies at byte 28.
  EXPECT_EQ(File(0, "events.kva").size(), 44u);
  EXPECT_EQ(I16At(File(0, "events.kva"), 14 * 2), -50);  // NovaCountdown
  const std::string planets = File(0, "planets.kva");
  // 75 counts of two bytes, one after the other; ProbeCountIndex gives the place for a name.
  ASSERT_EQ(planets.size(), 150u);
  EXPECT_EQ(I16At(planets, 2 * *ProbeCountIndex("Salamis")), 1);
  // One byte for each bay, without length or filler; bay 15, set above, is the last of the 16.
  EXPECT_EQ(File(0, "eship.kva"), std::string(15, '\0') + "\x09");

  const std::string sci = File(0, "science.kva");
  // The topic comes first as a length and its text, so everything behind it moves with the topic's
  // length. For "Escort" that is 2 + 6 bytes, followed by 130 bytes of values.
  ASSERT_EQ(sci.size(), 132u + 6);
  // The literal is in two pieces because E is a hexadecimal digit: written together, it would be
  // read as part of the escape before it.
  EXPECT_EQ(sci.substr(0, 8), std::string("\x06\x00" "Escort", 8));
  EXPECT_EQ(I16At(sci, 8 + 2 * Tech::FuelCell2), 2000);
  // 100000 does not fit into 16 bits. The values before byte 100 take two bytes each, then 8 bytes
  // are laid out wider, and from index 52, at byte 108, they are two bytes wide again.
  EXPECT_EQ(sci.substr(8 + 100, 4), std::string("\xA0\x86\x01\x00", 4));  // Space Exploration, 32-bit
  EXPECT_EQ(I16At(sci, 8 + 108 + 2 * (Tech::JetPropulsion - 52)), 500);
  // Ten places after index 52, and the last two bytes of the file: 8 + 108 + 20 = 136 of 138.
  EXPECT_EQ(I16At(sci, 8 + 108 + 2 * 10), -1);

  const std::string rel = File(0, "kvai strings.kva");
  // Nine relations in fields of 20 characters, padded with blanks and without a length. A load
  // therefore has to trim them before they can be compared with texts such as "War Passive".
  ASSERT_EQ(rel.size(), 180u);
  EXPECT_EQ(rel.substr(0, 20), "Never Met           ");
  EXPECT_EQ(rel.substr(20, 20), "War Passive         ");
  EXPECT_EQ(I16At(File(0, "kvai ints.kva"), 4 * 30), 1);  // AASATechLevel
  // 14 records of 30 bytes, the last one again just its two bytes.
  EXPECT_EQ(File(0, "kvai ints.kva").size(), 13u * 30 + 2);

  const std::string eq = File(0, "equeue.kva");
  ASSERT_EQ(eq.size(), EventsQueue::kFileSize);
  // The event is stored with its turn in front and lies in the first record. The record after it,
  // from byte 26000, is still unused and reads "Empty", padded to 500.
  EXPECT_EQ(eq.substr(0, 25), "Turn 7:  People are bored");
  EXPECT_EQ(eq.substr(26000, 500), "Empty" + std::string(495, ' '));
  // The same 500-character fields as the event log's own file.
  g.Events.SaveQueue(folder() / "equeue.ref");
  // The records of the slot file and of the reference file are both 26000 bytes apart, so the same
  // offset serves for both; only the first 500 bytes of each are compared.
  const std::string ref = ReadFile(folder() / "equeue.ref");
  for (int r = 0; r < EventsQueue::kEntries; ++r)
    EXPECT_EQ(eq.substr(r * 26000u, 500), ref.substr(r * 26000u, 500)) << r;

  // A transport has 6 flags of two bytes and a warship, below, only 4.
  EXPECT_EQ(File(0, "trans bool 0.kva"), std::string("\xFF\xFF", 2) + std::string(10, '\0'));  // Exists, Moving
  // Seven sector flags of two bytes; the four before the one that is set take the first 8 bytes.
  EXPECT_EQ(File(0, "trans reg 0.kva"), std::string("\0\0\0\0\0\0\0\0\xFF\xFF\0\0\0\0", 14));  // Central
  EXPECT_EQ(File(0, "Escort bool 0.kva").size(), 8u);
  EXPECT_EQ(File(0, "probe int 0.kva").size(), 2u);
  EXPECT_EQ(File(0, "probe str3 0.kva"), std::string("\x07\x00Nothing", 9));
  const std::string map = File(0, "col map 0.kva");
  // One record of 120 bytes for each tile, the tile code at its start, so tile k is read at k *
  // 120.
  ASSERT_EQ(map.size(), 55u * 120 + 2);
  for (int k = 0; k < kTileCount; ++k) EXPECT_EQ(I16At(map, k * 120u), g.Colonies[0].Tiles[k]) << k;
  const std::string mapf = File(0, "col mapf 0.kva");
  // Records of 500 bytes, each a text with its length in front. The last one ends with its text,
  // so the size depends on the product of tile 55: 2 + 6 bytes for "Luxury".
  EXPECT_EQ(mapf.size(), 55u * 500 + 2 + 6);
  EXPECT_EQ(mapf.substr(55 * 500), std::string("\x06\x00Luxury", 8));
  // An empty text is a length of zero and nothing else; the file is still written.
  EXPECT_EQ(File(0, "col name 1.kva"), std::string("\0\0", 2));  // the blank colony
  EXPECT_EQ(File(0, "col int 0.kva").size(), 9u * 30 + 2);
  EXPECT_EQ(File(0, "kvai rebel str3 3.kva"), std::string("\x07\x00Shikoku", 9));
  // The width of a record differs from file to file: 15 here, 20 for an alien colony and 30 for a
  // colony of the player.
  EXPECT_EQ(File(0, "kvai rebel ints 3.kva").size(), 3u * 15 + 2);
  EXPECT_EQ(File(0, "kvai aliencol ints 6.kva").size(), 4u * 20 + 2);
}

// ---- round trip -------------------------------------------------------------------------------

// A game played for a while: three colonies, vessels under way, research and
// the rivals' turns.
void PlayAWhile(Game& g) {
  for (const char* name : {"Tarsus", "Eden"}) {
    GenerateColonyGround(g);
    // The last colony entry stays the blank one, so the colony just made is the one before it.
    const int c = g.ColonyUpper - 1;
    InitColonyResources(g, c);
    g.Colonies[c].Name = name;
    g.Colonies[c].Planet = name[0] == 'T' ? "Tempus" : "Crete";
    g.Colonies[c].Sector = SectorFlags::Only(name[0] == 'T' ? 0 : 3);
  }
  // Research, a product and a countdown are set by hand so that these arrays hold more than their
  // starting values.
  g.Technologies.CurrentTopic = "Jet Propulsion";
  g.Colonies[0].Products[3] = "Terra Units";
  g.Colonies[1].Countdown[7] = 12;
  // RunTurn reports the end of the game by throwing GameEnded. An ASSERT or FAIL in here leaves
  // just this function and not the test that called it.
  try {
    for (int t = 0; t < 12; ++t) RunTurn(g, TurnForm::Button);
    ASSERT_EQ(LaunchTransport(g, 0, "Eden", Cargo{5, 5, 5, 5, 5}), LaunchResult::Launched);
    const int w = AppendEntry(g.PlayerFleet.Escorts, g.PlayerFleet.EscortUpper);
    // The reference is taken after AppendEntry, because an array that grows may move its entries.
    auto& e = g.PlayerFleet.Escorts[w];
    e.Exists = kTrue;
    e.Colony = "Plymouth";
    e.Planet = "Salamis";
    e.Sector = SectorFlags::Only(4);
    e.Orders = "Defending";
    ASSERT_EQ(LaunchWarship(g, WarshipClass::Escort, w, "Samos", SectorFlags::Only(2)), LaunchResult::Launched);
    // Few enough turns that the transport and the escort are still under way;
    // PlayedGameComesBackIdentical checks this before it saves.
    for (int t = 0; t < 3; ++t) RunTurn(g, TurnForm::Button);
  } catch (const GameEnded&) {
    FAIL() << "the game ended while playing";
  }
  // Further values a new game does not start with, among them a negative mood and a rival colony
  // that is gone, so a field left out of the save cannot come back right by chance.
  g.AASAColonies[0].Exists = kFalse;  // a destroyed rival colony
  g.AASARelation = "Peace OK";
  g.AlienMood = -7;
  g.TerraformNotes[2] = kTrue;
  g.StoryState.Disasters = 2;
  g.Money = 123456;
  g.SelectedColonyName = "Tarsus";
  g.SelectedTile = 17;
}

TEST_F(SavedGameTest, PlayedGameComesBackIdentical) {
  PlayAWhile(g);
  ASSERT_GE(g.ColonyUpper, 3);
  ASSERT_EQ(g.PlayerFleet.Transports[0].Moving, kTrue);
  ASSERT_EQ(g.PlayerFleet.Escorts[0].Moving, kTrue);
  MakeSaveDirs(g);
  CreateFileTable(g);
  CompactArrays(g);
  // Switched on before the save, so that the kFalse expected after the load can only come from the
  // load itself.
  g.AutoTurn = kTrue;
  ASSERT_TRUE(SaveGame(g, 4, "Played"));
  // A full copy, against which both loads below are compared after the running game has moved on.
  const GameState atSave = g;

  // A fresh program loads it: the world is built first, then overwritten.
  test::TestGame other(99);
  other.g.programFolder = folder();
  ASSERT_TRUE(LoadGame(other.g, 4));
  EXPECT_TRUE(other.player.Messages().empty());
  EXPECT_EQ(other.g.AutoTurn, kFalse);
  // A program that had no game running opens its colony window once; the running game further down
  // must open none.
  EXPECT_EQ(other.player.Lines("window"), std::vector<std::string>{"window: Form1"});
  // AutoTurn is taken from the snapshot on both sides, as the load has switched it off in the
  // game.
  EXPECT_TRUE(Same(SavedPart(other.g, atSave), SavedPart(atSave, atSave)));

  // The running game loads it after playing on: back to the saved turn, and
  // the colony screen is not loaded again.
  try {
    // If the game happens to end in these turns, that does no harm: the load has to bring the
    // saved turn back from whatever state it finds. The check below makes sure that the state did
    // change.
    for (int t = 0; t < 4; ++t) RunTurn(g, TurnForm::Button);
  } catch (const GameEnded&) {
  }
  ASSERT_NE(g.TurnNumber, atSave.TurnNumber);
  tg.player.log.clear();
  ASSERT_TRUE(LoadGame(g, 4));
  EXPECT_TRUE(tg.player.Lines("window").empty());
  EXPECT_TRUE(Same(SavedPart(g, atSave), SavedPart(atSave, atSave)));

  // And once more through the files: the same bytes.
  const auto firstFiles = Files(4);
  std::map<std::string, std::string> first;
  for (const auto& n : firstFiles) first[n] = File(4, n);
  // The load switched it off; without this line bools.kva would differ from the first save.
  g.AutoTurn = kTrue;
  ASSERT_TRUE(SaveGame(g, 4, "Played"));
  EXPECT_EQ(Files(4), firstFiles);
  // Compared with == inside EXPECT_TRUE, so a difference names the file and does not print its
  // bytes.
  for (const auto& n : Files(4)) EXPECT_TRUE(File(4, n) == first[n]) << n;
}

// A load replaces the saved part whole and leaves the running session alone
// (but for the turn count, which goes on from the loaded turn).
TEST_F(SavedGameTest, LoadReplacesTheSavedStateAndKeepsTheSession) {
  MakeSaveDirs(g);
  CreateFileTable(g);
  PlayAWhile(g);
  ASSERT_TRUE(SaveGame(g, 6, "Session"));
  const GameState atSave = g;
  test::TestGame other(7);
  other.g.programFolder = folder();
  NewGame(other.g);
  // Session values that differ from a default session, set after NewGame, which could otherwise
  // overwrite them.
  other.g.BuildMode = kTrue;
  other.g.MessageText = "kept";
  other.g.TradeCounter = 9;
  other.g.CurrentPlayList = 3;
  other.g.CombatVessels[2].Armor = 55;
  // Copying into a Session keeps just that half of the game, as it was before the load.
  const Session before = other.g;
  ASSERT_TRUE(LoadGame(other.g, 6));
  EXPECT_TRUE(Same(SavedPart(other.g, atSave), SavedPart(atSave, atSave)));
  GameState sessionOnly = other.g;
  // With the saved half reset on one side and never filled on the other, the comparison at the end
  // sees the session fields alone.
  static_cast<SavedState&>(sessionOnly) = SavedState{};
  GameState expected;
  static_cast<Session&>(expected) = before;
  expected.TurnClock = atSave.TurnNumber;  // the turn count starts again from the loaded turn
  EXPECT_EQ(StateToJson(sessionOnly), StateToJson(expected));
}

TEST_F(SavedGameTest, SaveOverBiggerGameLeavesNoStaleEntriesAndLoadResizes) {
  MakeSaveDirs(g);
  CreateFileTable(g);
  // Each call adds one entry and raises the bound with it: from 1 to 4.
  for (int i = 0; i < 3; ++i) AppendEntry(g.PlayerFleet.Transports, g.PlayerFleet.TransportUpper);
  ASSERT_EQ(g.PlayerFleet.TransportUpper, 4);
  ASSERT_TRUE(SaveGame(g, 1, "Big"));
  EXPECT_TRUE(fs::exists(SlotDir(g, 1) / "trans bool 4.kva"));

  test::TestGame small;
  NewGame(small.g);
  small.g.programFolder = folder();
  ASSERT_EQ(small.g.PlayerFleet.TransportUpper, 1);
  ASSERT_TRUE(LoadGame(small.g, 1));
  EXPECT_EQ(small.g.PlayerFleet.TransportUpper, 4);
  // The array must always have one entry more than its upper bound says, so the load has to resize
  // it and not just set the number.
  EXPECT_EQ(small.g.PlayerFleet.Transports.size(), 5u);

  // This second save moves the first one into the spare directory.
  ASSERT_TRUE(SaveGame(small.g, 1, "Big"));
  // The spare beside the slot holds the game before; what lies there never
  // reaches the slot.
  ASSERT_TRUE(fs::is_directory(SlotSpareDir(g, 1)));
  // The next save builds its game in the spare, so it must drop a file that does not belong and
  // write a damaged one anew, although its name is right.
  WriteFile(SlotSpareDir(g, 1) / "junk.kva", "junk");
  WriteFile(SlotSpareDir(g, 1) / "ints.kva", "damaged");
  // Array and bound are changed together; the files are written by the bound, 0 to 1 here.
  small.g.PlayerFleet.Transports.resize(2);
  small.g.PlayerFleet.TransportUpper = 1;
  ASSERT_TRUE(SaveGame(small.g, 1, "Small"));
  EXPECT_FALSE(fs::exists(SlotDir(g, 1) / "trans bool 2.kva"));
  EXPECT_FALSE(fs::exists(SlotDir(g, 1) / "trans bool 4.kva"));
  EXPECT_FALSE(fs::exists(SlotDir(g, 1) / "junk.kva"));
  // Exact equality also catches files left from the bigger game that are not named above.
  const auto files = Files(1);
  EXPECT_EQ(std::set<std::string>(files.begin(), files.end()), ExpectedFiles(small.g));
  EXPECT_EQ(Table().substr(16, 16), "Small           ");
  // The previous game is the spare now: the big one.
  EXPECT_TRUE(fs::exists(SlotSpareDir(g, 1) / "trans bool 4.kva"));
  GameState loaded = small.g;
  ASSERT_TRUE(LoadGame(small.g, 1));
  EXPECT_EQ(small.g.PlayerFleet.TransportUpper, 1);
  EXPECT_EQ(small.g.Colonies[0].Name, loaded.Colonies[0].Name);

  // A spare that is a file, not a directory, is made a directory again.
  fs::remove_all(SlotSpareDir(g, 1));
  WriteFile(SlotSpareDir(g, 1), "a file");
  ASSERT_TRUE(SaveGame(small.g, 1, "Again"));
  EXPECT_TRUE(fs::is_directory(SlotDir(g, 1)));
  ASSERT_TRUE(LoadGame(small.g, 1));
}

TEST_F(SavedGameTest, LoadTrimsRelationsOverridesAutoTurnAndKeepsOnlyKnownButtonStyles) {
  MakeSaveDirs(g);
  CreateFileTable(g);
  g.AutoTurn = kTrue;
  g.SEAMAASARelation = "War Passive";
  ASSERT_TRUE(SaveGame(g, 0, "x"));
  // A well-formed text of 10 characters that is not a known button style. The load still succeeds
  // and puts the usual style in its place.
  WriteFile(SlotDir(g, 0) / "strings3.kva", std::string("\x0A\x00/etc/passw", 12));
  g.AutoTurn = kTrue;
  ASSERT_TRUE(LoadGame(g, 0));
  EXPECT_EQ(g.AutoTurn, kFalse);
  EXPECT_EQ(g.SEAMAASARelation, "War Passive");
  EXPECT_EQ(g.ButtonStyleFile, "\\anibtn3D1.ccb");
  // The second known style, 12 characters long, shows that a valid choice is kept and not replaced
  // as well.
  WriteFile(SlotDir(g, 0) / "strings3.kva", std::string("\x0C\x00\\simpbtn.ccb", 14));
  ASSERT_TRUE(LoadGame(g, 0));
  EXPECT_EQ(g.ButtonStyleFile, "\\simpbtn.ccb");
}

TEST_F(SavedGameTest, SetLoadResultsShowsTheSavedColonyAndRereadsTheSettings) {
  PlayAWhile(g);
  g.SoundEffectsOn = kFalse;  // the settings file (missing: defaults) wins
  tg.player.log.clear();
  SetLoadResults(g);
  // The map is drawn once, for the index of the colony that PlayAWhile left selected.
  EXPECT_EQ(tg.player.Lines("map"), std::vector<std::string>{"map: " + std::to_string(g.FindColonyFirst("Tarsus"))});
  EXPECT_FALSE(tg.player.Lines("refresh: ColonyList").empty());
  EXPECT_FALSE(tg.player.Lines("refresh: TurnCounter").empty());
  EXPECT_EQ(g.SoundEffectsOn, kTrue);
  // No colony bears this name; the selection then falls back to Plymouth and does not stay on a
  // name that leads nowhere.
  g.SelectedColonyName = "Nowhere";
  SetLoadResults(g);
  EXPECT_EQ(g.SelectedColonyName, "Plymouth");
}

// ---- failures -----------------------------------------------------------------------------------

struct FailingSaveTest : SavedGameTest {
  std::string oldPlymouth;
  void SetUp() override {
    SavedGameTest::SetUp();
    MakeSaveDirs(g);
    CreateFileTable(g);
    g.Colonies[0].Ore = 777;
    ASSERT_TRUE(SaveGame(g, 0, "Old game"));
    g.Colonies[0].Ore = 1;
    // Messages from the successful save would spoil the count of one in ExpectOldSlotKept.
    tg.player.log.clear();
  }
  // The old slot, its name and its game are all still there.
  void ExpectOldSlotKept() {
    const auto msgs = tg.player.Messages();
    // One failure, one message; it counts slots from 1, so slot 0 is Saved Game 1.
    ASSERT_EQ(msgs.size(), 1u);
    EXPECT_NE(msgs[0].find("The game was not saved; Saved Game 1 keeps what it held."), std::string::npos) << msgs[0];
    EXPECT_NE(msgs[0].find(kSaveFailureTail), std::string::npos);
    EXPECT_EQ(Table().substr(0, 16), "Old game        ");
    EXPECT_FALSE(fs::exists(folder() / "save1.new"));
    tg.player.log.clear();
    // The last proof is to load the slot. This overwrites the running game, so nothing that needs
    // the newer state may follow this call.
    ASSERT_TRUE(LoadGame(g, 0));
    EXPECT_EQ(g.Colonies[0].Ore, 777);
  }
};

TEST_F(FailingSaveTest, ReadOnlyProgramFolder) {
  fs::permissions(folder(), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
  // Permissions do not hold root back, so under root the save would succeed and the test would
  // prove nothing.
  const bool root = ::geteuid() == 0;
  if (root) {
    ASSERT_EQ(::seteuid(65534), 0);  // root writes anywhere: save as nobody
  }
  const bool saved = SaveGame(g, 0, "New game");
  if (root) {
    // The user is changed back first, since nobody may not alter the rights of a folder owned by
    // root.
    ASSERT_EQ(::seteuid(0), 0);
  }
  // The rights come back before the first check, so a failing one does not leave a folder behind
  // that cannot be written or removed.
  fs::permissions(folder(), fs::perms::owner_all, fs::perm_options::add);
  EXPECT_FALSE(saved);
  ExpectOldSlotKept();
}

TEST_F(FailingSaveTest, FileThatCannotBeWritten) {
  // No file may grow past 4000 bytes: the event log file (changed since the
  // old save, so written anew) cannot be written.
  g.Events.AddEvent(g.TurnNumber, "Something new.");
  struct rlimit old {};
  ::getrlimit(RLIMIT_FSIZE, &old);
  // Writing past the limit raises SIGXFSZ, which by default ends the process. When it is ignored,
  // the write fails with an error that the save can report.
  auto* oldHandler = ::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = old;
  // Only the soft limit is lowered; the hard one stays, so the old value can be set again without
  // special rights.
  small.rlim_cur = 4000;
  ::setrlimit(RLIMIT_FSIZE, &small);
  // Nothing but the save runs under the limit, which holds for the whole process. The result is
  // checked after the limit and the signal handler are back.
  const bool saved = SaveGame(g, 0, "New game");
  ::setrlimit(RLIMIT_FSIZE, &old);
  ::signal(SIGXFSZ, oldHandler);
  EXPECT_FALSE(saved);
  ExpectOldSlotKept();
}

TEST_F(FailingSaveTest, TableThatCannotBeRewrittenPutsTheOldGameBack) {
  // The slot and its spare are exchanged; the new table cannot be renamed over the old one.
  sys::SetFaultHook([](const char* call) { return std::string(call) == "rename" ? EIO : 0; });
  const bool saved = SaveGame(g, 0, "New game");
  // The hook stays in force until it is cleared, so it must go before the checks read and load the
  // slot.
  sys::SetFaultHook({});
  EXPECT_FALSE(saved);
  ExpectOldSlotKept();
}

// The table cannot be written and the old game cannot be swapped back: the
// slot holds the new game, which names itself, and the message says so.
TEST_F(FailingSaveTest, TableAndSwapBackThatBothFailLeaveTheNewGameUnderItsName) {
  // The first exchange brings the new game into the slot, the second would bring the old one back.
  // The counter rises for calls named "exchange" alone, and the second of them fails, as does each
  // rename.
  int exchanges = 0;
  sys::SetFaultHook([&](const char* call) {
    const std::string c = call;
    return c == "rename" || (c == "exchange" && ++exchanges == 2) ? EIO : 0;
  });
  const bool saved = SaveGame(g, 0, "New game");
  sys::SetFaultHook({});
  const auto msgs = tg.player.Messages();
  ASSERT_EQ(msgs.size(), 1u);
  // The usual message would be wrong here, because the slot no longer holds the old game.
  EXPECT_EQ(msgs[0].find("keeps what it held"), std::string::npos) << msgs[0];
  EXPECT_NE(msgs[0].find("The game was saved in Saved Game 1; its name goes into the slot table when the window "
                         "next opens"),
            std::string::npos)
      << msgs[0];
  // The save counts as done: the new game is in its slot, although the table does not name it yet.
  EXPECT_TRUE(saved);
  tg.player.log.clear();
  // The table could not be rewritten, so the name shown has to come from the slot itself, by way
  // of its name file.
  EXPECT_EQ(ShownSlotName(PrepareSlots(g)[0]), "New game");
  g.Colonies[0].Ore = 5;
  ASSERT_TRUE(LoadGame(g, 0));
  // Three values tell the games apart: 777 was the old one, 5 is the running one and 1 was saved
  // last.
  EXPECT_EQ(g.Colonies[0].Ore, 1);
}

TEST_F(FailingSaveTest, TextTooLongForItsRecord) {
  // The length in front of the text takes 2 of the 40 bytes, so 39 characters are one too many.
  // The save must refuse and not cut the name.
  g.Colonies[0].Name = std::string(39, 'N');  // record length 40 holds 38 characters
  EXPECT_FALSE(SaveGame(g, 0, "New game"));
  ExpectOldSlotKept();
}

// A damaged slot of every kind: refused whole with one message, the running
// game unchanged.
struct Damage {
  const char* file;
  enum Kind { Truncate, Oversize, Missing, SetI16, SetByte } kind;
  std::size_t at = 0;
  int value = 0;
};

// "ints_kva_SetI16_at588_minus1": the file, the damage, where and what.
std::string DamageName(const ::testing::TestParamInfo<Damage>& i) {
  const Damage& d = i.param;
  // Indexed by the enum value, so the names must stand in the order of Damage::Kind.
  static constexpr const char* kKinds[] = {"Truncate", "Oversize", "Missing", "SetI16", "SetByte"};
  // GoogleTest wants names that are unique and made of letters, digits and underscores. Hence the
  // minus sign is spelled out, and offset and value are added where several cases spoil the same
  // file.
  std::string n = test::CaseName(d.file) + "_" + kKinds[d.kind];
  if (d.kind == Damage::SetI16 || d.kind == Damage::SetByte)
    n += "_at" + std::to_string(d.at) + "_" + (d.value < 0 ? "minus" : "") + std::to_string(std::abs(d.value));
  return n;
}

class DamagedSlotTest : public SavedGameTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedSlotTest, IsRefusedAndTheGameGoesOn) {
  const Damage d = GetParam();
  MakeSaveDirs(g);
  CreateFileTable(g);
  ASSERT_TRUE(SaveGame(g, 5, "Damaged"));
  const fs::path file = SlotDir(g, 5) / d.file;
  // A name that the slot does not hold would make the case pass or fail for the wrong reason.
  ASSERT_TRUE(fs::exists(file)) << d.file;
  std::string bytes = ReadFile(file);
  switch (d.kind) {
    case Damage::Truncate: bytes.resize(bytes.size() - 1); break;
    // The second append takes the size after the first one, so the file is doubled as well: 800
    // bytes become 30800 and then 61600.
    case Damage::Oversize: bytes.append(30000, 'x'); bytes.append(bytes.size(), 'y'); break;
    case Damage::Missing: fs::remove(file); break;
    case Damage::SetI16: PutI16(bytes, d.at, static_cast<Int16>(d.value)); break;
    case Damage::SetByte: bytes[d.at] = static_cast<char>(d.value); break;
  }
  // A file taken away must stay away; writing the bytes back would undo the damage.
  if (d.kind != Damage::Missing) WriteFile(file, bytes);

  // The running game now differs from the slot, so a load that stopped halfway and kept what it
  // had read would show in the comparison below.
  g.Colonies[0].Ore = 4321;
  g.TurnNumber = 77;
  const GameState snap = g;
  tg.player.log.clear();
  EXPECT_FALSE(LoadGame(g, 5));
  const auto msgs = tg.player.Messages();
  ASSERT_EQ(msgs.size(), 1u);
  // Slot 5 is Saved Game 6 to the player.
  EXPECT_NE(msgs[0].find("Saved Game 6 was not loaded; the game goes on as it was."), std::string::npos) << msgs[0];
  EXPECT_NE(msgs[0].find(kLoadFailureTail), std::string::npos);
  EXPECT_TRUE(Same(SavedPart(g, snap), SavedPart(snap, snap)));
}

// Each file named here must exist in the slot of a new game. The first group breaks the layout,
// also through text lengths: 200 is more than strings3.kva holds, -3 is negative, and 39 is one
// above the limit for a colony name. The second group keeps the layout and puts a value out of
// range; its offsets are record number times record length, so 14 * 42 is TurnNumber in ints.kva.
// Limits are hit closely where possible: tile 56 follows the last tile, 55.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, DamagedSlotTest,
    ::testing::Values(
        Damage{"equeue.kva", Damage::Truncate}, Damage{"equeue.kva", Damage::Oversize},
        Damage{"ints.kva", Damage::Truncate}, Damage{"ints.kva", Damage::Oversize}, Damage{"ints.kva", Damage::Missing},
        Damage{"bools.kva", Damage::Truncate}, Damage{"cur.kva", Damage::Truncate}, Damage{"long.kva", Damage::Oversize},
        Damage{"strings1.kva", Damage::Truncate}, Damage{"strings2.kva", Damage::Missing},
        Damage{"strings3.kva", Damage::SetI16, 0, 200}, Damage{"events.kva", Damage::Truncate},
        Damage{"planets.kva", Damage::Oversize}, Damage{"vehicles1.kva", Damage::Truncate},
        Damage{"trans bool 1.kva", Damage::Truncate}, Damage{"trans tittd 0.kva", Damage::Missing},
        Damage{"atrans int 0.kva", Damage::Oversize}, Damage{"probe str3 1.kva", Damage::SetI16, 0, -3},
        Damage{"probe reg 2.kva", Damage::Truncate}, Damage{"Escort tidc 0.kva", Damage::Truncate},
        Damage{"fighter str1 0.kva", Damage::Oversize}, Damage{"Dreadnought bool 0.kva", Damage::Missing},
        Damage{"eship.kva", Damage::Truncate}, Damage{"science.kva", Damage::SetI16, 0, 990},
        Damage{"col map 0.kva", Damage::Truncate}, Damage{"col mapf 0.kva", Damage::Oversize},
        Damage{"col mapc 1.kva", Damage::Missing}, Damage{"col name 0.kva", Damage::SetI16, 0, 39},
        Damage{"col planet 0.kva", Damage::Truncate}, Damage{"col int 1.kva", Damage::Truncate},
        Damage{"kvai ints.kva", Damage::Truncate}, Damage{"kvai strings.kva", Damage::Truncate},
        Damage{"kvai aasacol str2 0.kva", Damage::Oversize}, Damage{"kvai seamcol ints 2.kva", Damage::Truncate},
        Damage{"kvai rebel bool 3.kva", Damage::Missing}, Damage{"kvai aliencol str3 6.kva", Damage::Truncate},
        // values out of range
        Damage{"ints.kva", Damage::SetI16, 13 * 42, 0},       // ColonyUpper
        Damage{"ints.kva", Damage::SetI16, 13 * 42, -1},
        Damage{"ints.kva", Damage::SetI16, 13 * 42, 9},       // colonies the slot does not hold
        Damage{"ints.kva", Damage::SetI16, 14 * 42, -5},      // TurnNumber
        Damage{"ints.kva", Damage::SetI16, 15 * 42, 56},      // SelectedTile
        Damage{"ints.kva", Damage::SetI16, 15 * 42, -1},
        Damage{"ints.kva", Damage::SetI16, 0, 6},             // FiveTurnCounter
        Damage{"ints.kva", Damage::SetI16, 42, 101},          // ProductionCycle
        Damage{"vehicles1.kva", Damage::SetI16, 0, 30000},    // TransportUpper
        Damage{"vehicles1.kva", Damage::SetI16, 40, -2},      // ProbeUpper
        Damage{"kvai ints.kva", Damage::SetI16, 0, 3000},     // SEAMColonyUpper
        Damage{"kvai ints.kva", Damage::SetI16, 60, -1},      // AlienColonyUpper
        Damage{"kvai ints.kva", Damage::SetI16, 120, 16},     // AASATechLevel
        Damage{"col map 0.kva", Damage::SetI16, 120 * 5, 26}, // tile code
        Damage{"col map 1.kva", Damage::SetI16, 0, -1},
        Damage{"planets.kva", Damage::SetI16, 8, -4},         // a probe count
        Damage{"eship.kva", Damage::SetByte, 3, 10},          // weapon code
        Damage{"events.kva", Damage::SetI16, 4, -1}),         // Disasters
    DamageName);

TEST_F(SavedGameTest, MissingOrFreeSlotDirectoryIsRefused) {
  const GameState snap = g;
  EXPECT_FALSE(LoadGame(g, 7));  // no directory at all
  MakeSaveDirs(g);
  EXPECT_FALSE(LoadGame(g, 7));  // an empty one
  // An absent directory and an empty one are each refused with one message, and neither touches
  // the game.
  EXPECT_EQ(tg.player.Messages().size(), 2u);
  EXPECT_TRUE(Same(SavedPart(g, snap), SavedPart(snap, snap)));
}

// A slot of more than a thousand files is written by several threads, the
// spare compared with what this process left there, and its entry sets read
// on several threads: saved again and again it holds exactly the game's
// files byte for byte, also after files were planted or replaced in its
// spare, and it loads back whole, also with a name in other letters.
TEST_F(SavedGameTest, LargeSlotSavedAgainAndAgainHoldsExactlyTheGameAndLoadsBack) {
  MakeSaveDirs(g);
  CreateFileTable(g);
  Fleet& f = g.PlayerFleet;
  // 151 transports with 9 files each make 1359 files, enough for the slot to pass a thousand by
  // transports alone. Bound and array size are set together.
  f.Transports.assign(151, {});
  f.TransportUpper = 150;
  // Stops before the last entry, which stays blank.
  for (int i = 0; i < 150; ++i) {
    f.Transports[static_cast<std::size_t>(i)].Exists = kTrue;
    f.Transports[static_cast<std::size_t>(i)].Dest.DistanceLeft = static_cast<Int16>(i);
  }
  // Encodes the running game in memory and compares the slot with it: first the list of names,
  // then the bytes of each file, then a load into another game. It must be called before the
  // running game changes again.
  auto expectSlotHoldsTheGame = [&](int slot, const std::string& name) {
    SlotImage image;
    SlotError error;
    ASSERT_TRUE(EncodeSlot(g, image, error));
    // The encoded game does not include the name file, which the save adds, so it is put in here
    // before the lists are compared.
    image.push_back({kSlotNameFile, SlotNameField(name)});
    std::vector<std::string> names;
    for (const auto& file : image) names.push_back(file.name);
    std::sort(names.begin(), names.end());
    // Guards the test itself: with fewer files the slot might no longer be large enough for the
    // work to be shared among threads.
    ASSERT_GT(names.size(), 1024u);
    ASSERT_EQ(Files(slot), names);
    for (const auto& file : image) ASSERT_TRUE(File(slot, file.name) == file.bytes) << file.name;
    test::TestGame other(7);
    other.g.programFolder = folder();
    ASSERT_TRUE(LoadGame(other.g, slot)) << testing::PrintToString(other.player.Messages());
    EXPECT_TRUE(Same(SavedPart(other.g, g), SavedPart(g, g)));
  };
  for (int turn = 0; turn < 4; ++turn) {
    // Every save finds some files changed, those of the transports and of colony 0, and many that
    // are the same as before, so both rewriting and leaving alone are put to the test.
    for (auto& t : f.Transports) --t.Dest.DistanceLeft;
    g.Colonies[0].Ore = static_cast<Int16>(100 + turn);
    if (turn == 2) {
      // A vessel fewer, a file replaced and strangers planted in the spare.
      f.Transports.pop_back();
      // The ninefold files of transport 150 are now superfluous and must not turn up in the slot
      // again.
      f.TransportUpper = 149;
      const fs::path spare = SlotSpareDir(g, 5);
      WriteFile(spare / "stranger.kva", "x");
      fs::remove(spare / "trans int 3.kva");
      // Removed and created anew, so this is a different file under a known name and not the old
      // one with new contents.
      WriteFile(spare / "trans int 3.kva", std::string(20, '\x7f'));
      // A directory is planted too; the listing in the check includes directories, so it must be
      // gone from the slot as well.
      fs::create_directory(spare / "col map 0.kva.d");
    }
    ASSERT_TRUE(SaveGame(g, 5, "Large")) << testing::PrintToString(tg.player.Messages());
    expectSlotHoldsTheGame(5, "Large");
  }
  // Renamed in the slot itself after the last save, so the load must find the file by a name in
  // capitals.
  fs::rename(SlotDir(g, 5) / "trans tidc 7.kva", SlotDir(g, 5) / "TRANS TIDC 7.KVA");
  const Text colony = f.Transports[7].Dest.Colony;
  // Changed in the running game, so the old colony can only return through the load.
  f.Transports[7].Dest.Colony = "Elsewhere";
  ASSERT_TRUE(LoadGame(g, 5));
  EXPECT_EQ(g.PlayerFleet.Transports[7].Dest.Colony, colony);
  EXPECT_EQ(g.PlayerFleet.TransportUpper, 149);
}

TEST_F(SavedGameTest, SlotCopiedFromAnotherSystemLoadsWhateverTheLetterCase) {
  MakeSaveDirs(g);
  CreateFileTable(g);
  g.Colonies[0].Ore = 4444;
  ASSERT_TRUE(SaveGame(g, 3, "Case"));
  // Mixed letters within one name, as opposed to the name wholly in capitals in the test before.
  fs::rename(SlotDir(g, 3) / "Escort bool 0.kva", SlotDir(g, 3) / "escort BOOL 0.KVA");
  // Differs from the saved 4444, which shows that the load really took place and did not just
  // report success.
  g.Colonies[0].Ore = 1;
  ASSERT_TRUE(LoadGame(g, 3));
  EXPECT_EQ(g.Colonies[0].Ore, 4444);
}

}  // namespace
}  // namespace kv
