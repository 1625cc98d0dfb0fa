// Two games on one program folder (a player who started the game twice, or
// the game and the headless driver), each a process of its own, saving,
// loading and deleting at the same moments: they take turns with the slots,
// so every slot loads a whole game under its own name, and a save told
// "saved" is never undone by the other game.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "common/ScriptedPlayer.h"
#include "common/SlotContents.h"
#include "common/TestFiles.h"
#include "fleet/Compaction.h"
#include "game/FirstWorld.h"
#include "program/Settings.h"
#include "save/SaveSlots.h"
#include "save/SavedGame.h"
#include "state/FileKit.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

struct TwoGames : ::testing::Test {
  test::TestGame tg;
  Game& g = tg.g;
  void SetUp() override {
    ::alarm(120);  // a process that waits for ever ends the test program
    InitGameState(g);
    BuildFirstWorld(g);
    CompactArrays(g);
  }
  void TearDown() override { ::alarm(0); }

  // The game of round r of process p: colony 0's ore and the turn (in two
  // different files) both tell which it is, so a slot mixed from two games
  // shows.
  static Int16 Mark(int p, int r) { return static_cast<Int16>(1000 * (p + 1) + r); }
  static std::string NameOf(Int16 mark) { return "Game " + std::to_string(mark); }
  void Become(Int16 mark) {
    g.Colonies[0].Ore = mark;
    g.TurnNumber = mark;
  }
  bool Save(int slot, Int16 mark) {
    Become(mark);
    return SaveGame(g, slot, NameOf(mark));
  }

  // Runs `work(p)` for p = 0 and 1 in two processes that start at the same
  // moment; each must end well (a process tells what went wrong on its
  // standard error).
  void InTwoProcesses(const std::function<bool(int)>& work) {
    int go[2];
    ASSERT_EQ(::pipe(go), 0);
    pid_t pids[2];
    for (int p = 0; p < 2; ++p) {
      pids[p] = ::fork();
      ASSERT_GE(pids[p], 0);
      if (pids[p] == 0) {
        ::alarm(90);
        ::close(go[1]);
        char c;
        if (::read(go[0], &c, 1) < 0) ::_exit(3);  // both go when the pipe closes
        ::_exit(work(p) ? 0 : 1);
      }
    }
    ::close(go[0]);
    ::close(go[1]);
    for (int p = 0; p < 2; ++p) {
      int status = 0;
      ASSERT_EQ(::waitpid(pids[p], &status, 0), pids[p]);
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "process " << p << " status " << status;
    }
  }
  // In a process of the two: what went wrong, and false.
  bool Failed(int p, const std::string& what) {
    std::fprintf(stderr, "process %d: %s %s\n", p, what.c_str(),
                 testing::PrintToString(tg.player.Messages()).c_str());
    return false;
  }

  // The slot's table name (as the table holds it, not mended), its name
  // file and its game all agree, the slot holds exactly that game's files,
  // and the game is one of `marks`. Returns the mark, -1 for a free slot.
  int ExpectWholeSlot(int slot, const std::set<int>& marks, bool mayBeFree = false) {
    SCOPED_TRACE("slot " + std::to_string(slot + 1));
    SavedGameNames table;
    EXPECT_TRUE(ReadSlotTable(g, table));
    const std::string name = ShownSlotName(table[static_cast<std::size_t>(slot)]);
    if (IsFreeSlotName(name)) {
      EXPECT_TRUE(mayBeFree);
      std::string own;
      EXPECT_FALSE(ReadSlotNameFile(g, slot, own)) << own;
      return -1;
    }
    tg.player.log.clear();
    g.Colonies[0].Ore = -1;
    EXPECT_TRUE(LoadGame(g, slot)) << testing::PrintToString(tg.player.Messages());
    const Int16 mark = g.Colonies[0].Ore;
    EXPECT_EQ(g.TurnNumber, mark);
    EXPECT_EQ(name, NameOf(mark));
    EXPECT_TRUE(marks.count(mark)) << mark;
    EXPECT_EQ(test::ContentsOf(SlotDir(g, slot)), test::SavedContents(g, name));
    return mark;
  }
  static constexpr int kRounds = 20;
};

// Both save into the same slot, round after round: the slot ends with the
// last game one of them saved, whole, under its name.
TEST_F(TwoGames, SavingIntoOneSlotKeepsTheLastGameSaved) {
  PrepareSlots(g);
  InTwoProcesses([&](int p) {
    for (int r = 0; r < kRounds; ++r)
      if (!Save(0, Mark(p, r))) return Failed(p, "save " + std::to_string(r));
    return true;
  });
  ExpectWholeSlot(0, {Mark(0, kRounds - 1), Mark(1, kRounds - 1)});
}

// Each saves into a slot of its own: both slots end with their last games
// and the table with both names.
TEST_F(TwoGames, SavingIntoTwoSlotsKeepsBothGamesAndNames) {
  PrepareSlots(g);
  InTwoProcesses([&](int p) {
    for (int r = 0; r < kRounds; ++r)
      if (!Save(3 + p, Mark(p, r))) return Failed(p, "save " + std::to_string(r));
    return true;
  });
  ExpectWholeSlot(3, {Mark(0, kRounds - 1)});
  ExpectWholeSlot(4, {Mark(1, kRounds - 1)});
}

// One saves into slots 1 and 2 by turns while the other loads slot 1 and
// deletes slot 2: every load gives a whole game of the first, and slot 1
// ends with the last game saved there; slot 2 is free or holds its last.
TEST_F(TwoGames, SavingWhileTheOtherLoadsAndDeletes) {
  PrepareSlots(g);
  ASSERT_TRUE(Save(0, Mark(0, 0)));
  ASSERT_TRUE(Save(1, Mark(0, 1)));
  InTwoProcesses([&](int p) {
    for (int r = 2; r < 2 * kRounds; ++r) {
      if (p == 0) {
        if (!Save(r % 2, Mark(0, r))) return Failed(p, "save " + std::to_string(r));
        continue;
      }
      g.Colonies[0].Ore = -1;
      if (!LoadGame(g, 0)) return Failed(p, "load " + std::to_string(r));
      if (g.TurnNumber != g.Colonies[0].Ore || g.Colonies[0].Ore / 1000 != 1 || g.Colonies[0].Ore % 2 != 0)
        return Failed(p, "load " + std::to_string(r) + " gave a mixed game " + std::to_string(g.Colonies[0].Ore));
      if (!DeleteSlot(g, 1)) return Failed(p, "delete " + std::to_string(r));
    }
    return true;
  });
  ExpectWholeSlot(0, {Mark(0, 2 * kRounds - 2)});
  ExpectWholeSlot(1, {Mark(0, 2 * kRounds - 1)}, true);
}

// Both open the Save window on a new folder at the same moment: the table
// is made once, whole, with no message, and no temporary file is left.
TEST_F(TwoGames, MakingTheSlotTableAtOnce) {
  const fs::path base = g.programFolder;
  for (int round = 0; round < 15; ++round) {
    SCOPED_TRACE(round);
    g.programFolder = base / ("new folder " + std::to_string(round));
    fs::create_directory(g.programFolder);
    InTwoProcesses([&](int p) {
      const SavedGameNames names = PrepareSlots(g);
      for (const std::string& n : names)
        if (!IsFreeSlotName(n)) return Failed(p, "a slot not free: " + n);
      if (!tg.player.Messages().empty()) return Failed(p, "told");
      return true;
    });
    EXPECT_EQ(test::ReadFile(SlotTablePath(g)), EncodeSlotTable(PrepareSlots(g)));
    std::set<std::string> entries;
    for (const auto& e : fs::directory_iterator(g.programFolder)) entries.insert(e.path().filename().string());
    entries.erase(kSlotsLockFile);
    std::set<std::string> expected = {"savedgames.rec"};
    for (int s = 0; s < kSlotCount; ++s) expected.insert(SlotDirName(s));
    EXPECT_EQ(entries, expected);
    if (HasFailure()) break;
  }
  g.programFolder = base;
}

// A game that holds the slots for longer than a job lasts (stopped, or
// stuck): the other waits for it a while, then is refused with a message
// that says why, and the slot keeps its game.
TEST_F(TwoGames, AGameHeldUpTooLongIsToldWhy) {
  PrepareSlots(g);
  ASSERT_TRUE(Save(0, Mark(0, 0)));
  Fd other;  // a lock of its own, as another process's would be
  int err = 0;
  ASSERT_EQ(LockFileIn(g.programFolder, kSlotsLockFile, std::chrono::milliseconds(0), other, err), LockResult::Ok);
  tg.player.log.clear();
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(Save(0, Mark(0, 1)));
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(kSlotsWaitMs));
  EXPECT_EQ(tg.player.Messages(),
            std::vector<std::string>{
                std::string("message 0 picNada: 75 Path/File access error (another game on this program folder is "
                            "saving, loading or deleting a game; try again when it is done).  The game was not saved; "
                            "Saved Game 1 keeps what it held.") +
                kSaveFailureTail});
  other = Fd();
  ExpectWholeSlot(0, {Mark(0, 0)});
}

// Temporary files of a game that is gone are cleared, never followed; one
// that a running game is writing is left to it.
TEST_F(TwoGames, TemporariesOfAGoneGameAreCleared) {
  PrepareSlots(g);
  const pid_t gone = ::fork();
  ASSERT_GE(gone, 0);
  if (gone == 0) ::_exit(0);
  ASSERT_EQ(::waitpid(gone, nullptr, 0), gone);
  const std::string tail = "." + std::to_string(gone) + "-0123456789abcdef.new";
  const fs::path folder = g.programFolder;
  test::WriteFile(folder / ("savedgames.rec" + tail), "half a table");
  test::WriteFile(folder / "outside.txt", "outside");
  fs::create_symlink(folder / "outside.txt", folder / ("kv.ini" + tail));
  // A temporary that a running game holds, as it holds its own while it writes.
  const std::string running = "savedgames.rec." + std::to_string(::getppid()) + "-fedcba9876543210.new";
  test::WriteFile(folder / running, "being written");
  const int held = ::open((folder / running).c_str(), O_RDONLY);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);
  ASSERT_TRUE(Save(0, Mark(0, 0)));
  ASSERT_TRUE(SaveSettings(g));
  ::close(held);
  EXPECT_FALSE(fs::exists(fs::symlink_status(folder / ("savedgames.rec" + tail))));
  EXPECT_FALSE(fs::exists(fs::symlink_status(folder / ("kv.ini" + tail))));
  EXPECT_EQ(test::ReadFile(folder / "outside.txt"), "outside");
  EXPECT_EQ(test::ReadFile(folder / running), "being written");
  ExpectWholeSlot(0, {Mark(0, 0)});
}

}  // namespace
}  // namespace kv
