// Saved games against a hostile program folder: pipes, links and directories
// where the game expects its files, a folder it cannot write, a full disk, a
// table that lost bytes, and saves cut short at every system call. Whatever is
// planted, the game never waits for ever, never writes or deletes outside its
// own files, tells the player in one message, and every other saved game
// still loads whole under its own name.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <vector>

#include "colony/Founding.h"
#include "common/ScriptedPlayer.h"
#include "common/SlotContents.h"
#include "common/TestFiles.h"
#include "fleet/Compaction.h"
#include "game/FirstWorld.h"
#include "program/Reminders.h"
#include "program/Settings.h"
#include "save/SaveSlots.h"
#include "save/SavedGame.h"
#include "state/FileKit.h"
#include "ui/AniButton.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

using test::ReadFile;
using test::WriteFile;
void Fifo(const fs::path& p) {
  std::error_code ec;
  fs::remove(p, ec);
  ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0) << p;
}
void Link(const fs::path& target, const fs::path& p) {
  std::error_code ec;
  fs::remove_all(p, ec);
  fs::create_symlink(target, p);
}
void Dir(const fs::path& p) {
  std::error_code ec;
  fs::remove_all(p, ec);
  fs::create_directory(p);
  WriteFile(p / "inside", "x");
}

// A directory `depth` deep under `p` (p/d/d/.../d), a file at the bottom,
// every other level at mode `mode`.
void Deep(const fs::path& p, int depth, fs::perms mode = fs::perms::owner_all) {
  fs::path at = p;
  for (int i = 1; i < depth; ++i) at /= "d";
  fs::create_directories(at);
  WriteFile(at / "bottom.kva", "x");
  for (int i = depth - 1; i >= 0; --i, at = at.parent_path())
    if (i % 2 == 1) fs::permissions(at, mode);
}
// Writes `bytes` into the existing file `p` in place (its inode stays), as
// `cp` does over an existing file.
void WriteInPlace(const fs::path& p, const std::string& bytes) {
  const int fd = ::open(p.c_str(), O_WRONLY);
  ASSERT_GE(fd, 0) << p;
  ASSERT_EQ(::pwrite(fd, bytes.data(), bytes.size(), 0), static_cast<ssize_t>(bytes.size()));
  ASSERT_EQ(::ftruncate(fd, static_cast<off_t>(bytes.size())), 0);
  ::close(fd);
}

// `to` made a copy of directory `from` that shares every file's data with it
// (what `cp -al` makes).
void HardLinkCopy(const fs::path& from, const fs::path& to) {
  std::error_code ec;
  fs::remove_all(to, ec);
  fs::create_directory(to);
  for (const auto& e : fs::directory_iterator(from)) fs::create_hard_link(e.path(), to / e.path().filename());
}
// What a dedup tool does over a folder: every regular file whose bytes another
// holds already becomes a hard link to that one.
void DedupWithHardLinks(const fs::path& folder) {
  std::map<std::string, fs::path> first;
  std::vector<fs::path> files;
  for (const auto& e : fs::recursive_directory_iterator(folder))
    if (fs::is_regular_file(e.symlink_status())) files.push_back(e.path());
  for (const fs::path& p : files) {
    const auto [it, fresh] = first.emplace(ReadFile(p), p);
    if (fresh) continue;
    fs::remove(p);
    fs::create_hard_link(it->second, p);
  }
}
// Every entry under `p` (and `p`) given to user `uid`, so that a test run as
// root can act as that user on a folder of its own.
void ChownAll(const fs::path& p, uid_t uid) {
  ASSERT_EQ(::lchown(p.c_str(), uid, static_cast<gid_t>(-1)), 0) << p;
  for (const auto& e : fs::recursive_directory_iterator(p))
    ASSERT_EQ(::lchown(e.path().c_str(), uid, static_cast<gid_t>(-1)), 0) << e.path();
}
// Every directory under `p` (not `p`) at `dirs`, every file at `files`: a
// tree copied from read-only media.
void ModeAll(const fs::path& p, fs::perms dirs, fs::perms files) {
  std::vector<fs::path> all;
  for (const auto& e : fs::recursive_directory_iterator(p)) all.push_back(e.path());
  for (auto it = all.rbegin(); it != all.rend(); ++it)
    if (!fs::is_symlink(fs::symlink_status(*it))) fs::permissions(*it, fs::is_directory(*it) ? dirs : files);
  fs::permissions(p, dirs);
}

// Runs `f` as the user nobody (root may write anywhere).
template <class F>
auto AsNobody(F f) {
  const bool root = ::geteuid() == 0;
  if (root) {
    EXPECT_EQ(::seteuid(65534), 0);
  }
  auto r = f();
  if (root) {
    EXPECT_EQ(::seteuid(0), 0);
  }
  return r;
}

struct HostileSlots : ::testing::Test {
  test::TestGame tg;
  Game& g = tg.g;
  fs::path folder() const { return g.programFolder; }
  fs::path victim() const { return folder() / "victim"; }  // what must never be touched

  void SetUp() override {
    ::alarm(30);  // a call that waits for ever ends the test program
    InitGameState(g);
    BuildFirstWorld(g);
    CompactArrays(g);
    PrepareSlots(g);
    SaveAs(2, "Other game", 555);
    SaveAs(0, "Old game", 777);
    fs::create_directory(victim());
    WriteFile(victim() / "precious.kva", "precious");
    WriteFile(folder() / "precious.txt", "precious");
    victimBefore = VictimNow();
    held = {{0, {"Old game", 777}}, {2, {"Other game", 555}}};
    tg.player.log.clear();
  }
  void TearDown() override {
    ::alarm(0);
    std::error_code ec;
    fs::permissions(folder(), fs::perms::owner_all, fs::perm_options::add, ec);
    fs::permissions(SlotDir(g, 0), fs::perms::owner_all, fs::perm_options::add, ec);
  }
  void SaveAs(int slot, const std::string& name, Int16 ore) {
    g.Colonies[0].Ore = ore;
    ASSERT_TRUE(SaveGame(g, slot, name)) << testing::PrintToString(tg.player.Messages());
  }
  // Slot `slot` shows `name` and loads whole with colony 0's ore at `ore`.
  void ExpectSlot(int slot, const std::string& name, Int16 ore) {
    const auto msgs = tg.player.Messages().size();
    EXPECT_EQ(ShownSlotName(PrepareSlots(g)[static_cast<std::size_t>(slot)]), name) << slot;
    g.Colonies[0].Ore = -1;
    EXPECT_TRUE(LoadGame(g, slot)) << slot << " " << testing::PrintToString(tg.player.Messages());
    EXPECT_EQ(g.Colonies[0].Ore, ore) << slot;
    EXPECT_EQ(tg.player.Messages().size(), msgs);
  }
  std::map<std::string, std::string> VictimNow() const {
    std::map<std::string, std::string> m;
    for (const auto& e : fs::directory_iterator(victim())) m[e.path().filename().string()] = ReadFile(e.path());
    m["../precious.txt"] = ReadFile(folder() / "precious.txt");
    return m;
  }
  std::map<std::string, std::string> victimBefore;
  // What each slot holds: its name and colony 0's ore (the others are free).
  std::map<int, std::pair<std::string, Int16>> held;
  void ExpectHeld() {
    const SavedGameNames names = PrepareSlots(g);
    for (int s = 0; s < kSlotCount; ++s) {
      const auto it = held.find(s);
      if (it == held.end()) {
        EXPECT_EQ(ShownSlotName(names[static_cast<std::size_t>(s)]), "**Empty**") << s;
        continue;
      }
      ExpectSlot(s, it->second.first, it->second.second);
    }
  }
  // Two saves into every slot, one after another: after each, every slot
  // loads whole under its own name and nothing outside changed.
  bool SaveIntoEverySlot() {
    for (int round = 0; round < 2; ++round) {
      for (int s = 0; s < kSlotCount; ++s) {
        const std::string name = "Slot " + std::to_string(s + 1) + " round " + std::to_string(round);
        const auto ore = static_cast<Int16>(1000 + 10 * s + round);
        g.TurnNumber = static_cast<Int16>(100 + 10 * s + round);  // every file of values changes
        g.Colonies[0].Ore = ore;
        if (!SaveGame(g, s, name)) return false;
        held[s] = {name, ore};
        SCOPED_TRACE(name);
        ExpectHeld();
        ExpectVictimUntouched();
        if (HasFailure()) return false;
      }
    }
    return true;
  }
  void ExpectVictimUntouched() {
    EXPECT_TRUE(fs::is_directory(fs::symlink_status(victim())));
    EXPECT_TRUE(VictimNow() == victimBefore) << "the files outside the game's own were changed";
  }
  // The slot's game moved to the victim directory, the slot a link to it.
  void SlotAsLink() {
    for (const auto& e : fs::directory_iterator(SlotDir(g, 0))) fs::copy(e.path(), victim() / e.path().filename());
    Link(victim(), SlotDir(g, 0));
  }
};

enum class Act { Open, Load, Save, SaveTwice, SaveEverySlot, Delete, Settings, Reminder };

struct HostileCase {
  const char* title;
  void (*plant)(HostileSlots&);
  Act act;
  const char* message;  // a part of the one message shown; "" for none
  bool asNobody = false;
};
void PrintTo(const HostileCase& c, std::ostream* os) { *os << c.title; }  // a stable test name

class HostileFolder : public HostileSlots, public ::testing::WithParamInterface<HostileCase> {};

TEST_P(HostileFolder, IsToldInOneMessageAndTheGamesStayWhole) {
  const HostileCase& c = GetParam();
  c.plant(*this);
  victimBefore = VictimNow();
  g.Colonies[0].Ore = 1;
  bool done = true;
  auto act = [&] {
    switch (c.act) {
      case Act::Open: PrepareSlots(g); break;
      case Act::Load: done = LoadGame(g, 0); break;
      case Act::Save: done = SaveGame(g, 0, "New game"); break;
      case Act::SaveTwice:
        done = SaveGame(g, 0, "Between") && SaveGame(g, 0, "New game");
        g.Colonies[0].Ore = 1;  // as the second save saved it
        break;
      case Act::SaveEverySlot: done = SaveIntoEverySlot(); break;
      case Act::Delete: done = DeleteSlot(g, 0); break;
      case Act::Settings:
        LoadSettings(g);
        done = SaveSettings(g);
        break;
      case Act::Reminder:
        EnsureRemindersFile(g);
        ReadReminderFlag(g, 1);
        done = WriteReminderFlag(g, 1, 1);
        break;
    }
    return 0;
  };
  if (c.asNobody) AsNobody(act);
  else act();
  const auto msgs = tg.player.Messages();
  if (*c.message) {
    EXPECT_FALSE(done);
    ASSERT_EQ(msgs.size(), 1u) << testing::PrintToString(msgs);
    EXPECT_NE(msgs[0].find(c.message), std::string::npos) << msgs[0];
  } else {
    EXPECT_TRUE(msgs.empty()) << testing::PrintToString(msgs);
  }
  tg.player.log.clear();
  TearDown();  // permissions back, the watchdog off
  ::alarm(30);
  ExpectVictimUntouched();
  // What blocks every job on the slots is taken away first.
  std::error_code ec;
  for (const char* blocking : {"savedgames.rec.new", kSlotsLockFile})
    if (fs::is_directory(fs::symlink_status(folder() / blocking))) fs::remove_all(folder() / blocking, ec);
  const bool saved = (c.act == Act::Save || c.act == Act::SaveTwice) && !*c.message;
  if (c.act == Act::SaveEverySlot) {
    EXPECT_TRUE(done);
    ExpectHeld();
  } else {
    ExpectSlot(2, "Other game", 555);
    const bool slotChanged = saved || (c.act == Act::Delete && !*c.message);
    const bool slotDamaged = c.act == Act::Load && *c.message && !c.asNobody;
    if (saved) ExpectSlot(0, "New game", 1);
    else if (!slotChanged && !slotDamaged && fs::is_directory(fs::symlink_status(SlotDir(g, 0))))
      ExpectSlot(0, "Old game", 777);
  }
  // And the slot takes a game again, once what blocks every save is gone.
  SaveAs(0, "Fresh", 4242);
  ExpectSlot(0, "Fresh", 4242);
  SaveAs(0, "Fresh again", 4243);  // through the spare the hostile entry may have moved into
  ExpectSlot(0, "Fresh again", 4243);
  ExpectVictimUntouched();
}

#define PLANT(...) [](HostileSlots & f) { __VA_ARGS__; }

INSTANTIATE_TEST_SUITE_P(
    EveryPlace, HostileFolder,
    ::testing::Values(
        // named pipes: opened without waiting, then refused as no file
        HostileCase{"PipeAsSlotFile", PLANT(Fifo(SlotDir(f.g, 0) / "ints.kva")), Act::Load,
                    "75 Path/File access error (ints.kva is not a file)"},
        HostileCase{"PipeAsEventLog", PLANT(Fifo(SlotDir(f.g, 0) / "equeue.kva")), Act::Load,
                    "(equeue.kva is not a file)"},
        HostileCase{"PipeInSpare", PLANT(Fifo(SlotSpareDir(f.g, 0) / "ints.kva")), Act::Save, ""},
        HostileCase{"PipeAsTableOnOpening", PLANT(Fifo(SlotTablePath(f.g))), Act::Open, ""},
        HostileCase{"PipeAsTableOnSave", PLANT(Fifo(SlotTablePath(f.g))), Act::Save, ""},
        HostileCase{"PipeAsSlotNameFile", PLANT(Fifo(SlotDir(f.g, 0) / kSlotNameFile)), Act::Open, ""},
        HostileCase{"PipeAsSettings", PLANT(Fifo(f.folder() / "kv.ini")), Act::Settings, ""},
        HostileCase{"PipeAsReminders", PLANT(Fifo(f.folder() / "messages")), Act::Reminder, ""},
        // links: never followed, never written through
        HostileCase{"SlotLinkOnDelete", PLANT(f.SlotAsLink()), Act::Delete,
                    "Saved Game 1 was not deleted: save1 is not a directory of its own"},
        HostileCase{"SlotLinkOnLoad", PLANT(f.SlotAsLink()), Act::Load,
                    "75 Path/File access error (save1 is not a directory of its own)"},
        HostileCase{"SlotLinkOnSave", PLANT(f.SlotAsLink()), Act::Save, ""},
        HostileCase{"SpareLink", PLANT(Link(f.victim(), SlotSpareDir(f.g, 0))), Act::Save, ""},
        HostileCase{"AsideLink", PLANT(Link(f.victim(), SlotAsideDir(f.g, 0))), Act::Open, ""},
        HostileCase{"TableTemporaryLink",
                    PLANT(Link(f.folder() / "precious.txt", f.folder() / "savedgames.rec.new")), Act::Save, ""},
        HostileCase{"TableLink", PLANT(Link(f.folder() / "precious.txt", SlotTablePath(f.g))), Act::Save, ""},
        HostileCase{"SlotFileLink",
                    PLANT(fs::copy(SlotDir(f.g, 0) / "ints.kva", f.victim() / "ints.kva");
                          Link(f.victim() / "ints.kva", SlotDir(f.g, 0) / "ints.kva")),
                    Act::Load, "(ints.kva is not a file)"},
        HostileCase{"SettingsTemporaryLink", PLANT(Link(f.folder() / "precious.txt", f.folder() / "kv.ini.new")),
                    Act::Settings, ""},
        HostileCase{"SettingsLink", PLANT(Link(f.folder() / "precious.txt", f.folder() / "kv.ini")), Act::Settings,
                    ""},
        HostileCase{"RemindersTemporaryLink",
                    PLANT(Link(f.folder() / "precious.txt", f.folder() / "messages.new")), Act::Reminder, ""},
        HostileCase{"RemindersLink", PLANT(Link(f.folder() / "precious.txt", f.folder() / "messages")),
                    Act::Reminder, ""},
        // directories where a file belongs
        HostileCase{"DirectoryInSpare", PLANT(Dir(SlotSpareDir(f.g, 0) / "ints.kva")), Act::Save, ""},
        HostileCase{"DirectoryAsSlotFile", PLANT(Dir(SlotDir(f.g, 0) / "ints.kva")), Act::Load,
                    "(ints.kva is not a file)"},
        // the name older games wrote the table under: a temporary of no running game
        HostileCase{"DirectoryAsTableTemporary", PLANT(Dir(f.folder() / "savedgames.rec.new")), Act::Save, ""},
        HostileCase{"DirectoryAsSettings", PLANT(Dir(f.folder() / "kv.ini")), Act::Settings,
                    ""},
        HostileCase{"FileAsSpare", PLANT(fs::remove_all(SlotSpareDir(f.g, 0)); WriteFile(SlotSpareDir(f.g, 0), "x")),
                    Act::Save, ""},
        // directories nested deeper than any walk of fixed depth: the game's
        // own scratch, removed however deep
        HostileCase{"DeepDirectoryInSpare", PLANT(Deep(SlotSpareDir(f.g, 0) / "deep", 100)), Act::Save, ""},
        HostileCase{"DeepDirectoryInSlot", PLANT(Deep(SlotDir(f.g, 0) / "deep", 100)), Act::SaveTwice, ""},
        HostileCase{"DeepDirectoryClosed",
                    PLANT(Deep(SlotSpareDir(f.g, 0) / "deep", 80, fs::perms::none); ChownAll(f.folder(), 65534)),
                    Act::SaveTwice, "", true},
        // what the game cannot remove is named, and the slot keeps its game
        HostileCase{"DirectoryOfAnotherUserInSpare",
                    PLANT(ChownAll(f.folder(), 65534); Dir(SlotSpareDir(f.g, 0) / "locked");
                          fs::permissions(SlotSpareDir(f.g, 0) / "locked", fs::perms::none)),
                    Act::Save,
                    "75 Path/File access error (save1.old/locked cannot be removed: Permission denied)", true},
        // the lock file that keeps two games apart: never followed, never written
        HostileCase{"LockFileLink", PLANT(Link(f.folder() / "precious.txt", f.folder() / kSlotsLockFile)), Act::Save,
                    ""},
        HostileCase{"LockFilePipe", PLANT(Fifo(f.folder() / kSlotsLockFile)), Act::SaveTwice, ""},
        HostileCase{"LockFileDirectory", PLANT(Dir(f.folder() / kSlotsLockFile)), Act::Save,
                    "(savedgames.lock cannot be used to keep two games apart: Is a directory)"},
        // hard links: a file that shares its data with another name is never
        // written into, so no save changes another slot or a file outside
        HostileCase{"SlotCopiedWithHardLinks",
                    PLANT(HardLinkCopy(SlotDir(f.g, 0), SlotDir(f.g, 4)); f.held[4] = {"Old game", 777}),
                    Act::SaveEverySlot, ""},
        HostileCase{"FolderDedupedWithHardLinks",
                    PLANT(f.SaveAs(1, "Second", 777); f.SaveAs(1, "Second", 777); f.SaveAs(0, "Old game", 777);
                          f.held[1] = {"Second", 777}; DedupWithHardLinks(f.folder())),
                    Act::SaveEverySlot, ""},
        HostileCase{"SpareFileLinkedOutside",
                    PLANT(fs::create_hard_link(f.victim() / "precious.kva", SlotSpareDir(f.g, 0) / "ints.kva");
                          fs::create_hard_link(f.victim() / "precious.kva",
                                               SlotSpareDir(f.g, 0) / kSlotNameFile)),
                    Act::SaveEverySlot, ""},
        HostileCase{"SlotFileLinkedOutside",
                    PLANT(fs::create_hard_link(SlotDir(f.g, 0) / "ints.kva", f.victim() / "ints.kva");
                          fs::create_hard_link(SlotDir(f.g, 0) / kSlotNameFile, f.victim() / "name.rec")),
                    Act::SaveEverySlot, ""},
        // a spare that cannot be written is scratch: removed and made again
        HostileCase{"SlotFromReadOnlyMedia",
                    PLANT(ChownAll(f.folder(), 65534);
                          ModeAll(SlotDir(f.g, 0), fs::perms::owner_read | fs::perms::owner_exec |
                                                       fs::perms::group_read | fs::perms::group_exec |
                                                       fs::perms::others_read | fs::perms::others_exec,
                                  fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read)),
                    Act::SaveTwice, "", true},
        HostileCase{"SpareClosed",
                    PLANT(Dir(SlotSpareDir(f.g, 0) / "stray"); ChownAll(f.folder(), 65534);
                          ModeAll(SlotSpareDir(f.g, 0), fs::perms::none, fs::perms::none)),
                    Act::SaveTwice, "", true},
        // what the player may not read or write
        HostileCase{"UnlistableSlot", PLANT(fs::permissions(SlotDir(f.g, 0), fs::perms::none)), Act::Load,
                    "75 Path/File access error (save1: Permission denied)", true},
        HostileCase{"ReadOnlyFolderOnDelete",
                    PLANT(fs::permissions(f.folder(), fs::perms::owner_write | fs::perms::group_write |
                                                          fs::perms::others_write,
                                          fs::perm_options::remove)),
                    Act::Delete, "Saved Game 1 was not deleted: savedgames.rec cannot be written (Permission denied)",
                    true}),
    [](const ::testing::TestParamInfo<HostileCase>& i) { return std::string(i.param.title); });

// ---- files changed between two saves ---------------------------------------------------------

// Another program changes a directory of the slot between two saves, and
// puts the directory's modification time back where it changed.
struct Change {
  const char* title;
  void (*change)(HostileSlots& f, const fs::path& dir);
};
void PrintTo(const Change& c, std::ostream* os) { *os << c.title; }
class ChangedBetweenSaves : public HostileSlots, public ::testing::WithParamInterface<Change> {};

// The same game saved again and again, with the directory the next save
// writes into changed in between: each save's slot holds exactly that game,
// byte for byte, and loads it whole.
TEST_P(ChangedBetweenSaves, TheNextSaveHoldsExactlyTheGameSaved) {
  g.Colonies[0].Ore = 321;
  ASSERT_TRUE(SaveGame(g, 0, "Same"));
  ASSERT_TRUE(SaveGame(g, 0, "Same"));  // slot and spare as this game left them
  const test::SlotContents saved = test::SavedContents(g, "Same");
  // The spare, then the slot before it; then the slot itself, which the
  // next save makes the spare and the one after writes into.
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    const fs::path changed = round < 2 ? SlotSpareDir(g, 0) : SlotDir(g, 0);
    struct stat was {};
    ASSERT_EQ(::stat(changed.c_str(), &was), 0);
    GetParam().change(*this, changed);
    const timespec times[2] = {was.st_atim, was.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, changed.c_str(), times, 0), 0);
    victimBefore = VictimNow();
    if (round == 2) {
      ASSERT_TRUE(SaveGame(g, 0, "Same")) << testing::PrintToString(tg.player.Messages());
    }
    ASSERT_TRUE(SaveGame(g, 0, "Same")) << testing::PrintToString(tg.player.Messages());
    EXPECT_EQ(test::ContentsOf(SlotDir(g, 0)), saved);
    ExpectSlot(0, "Same", 321);
    EXPECT_EQ(test::SavedContents(g, "Same"), saved);  // the whole game came back
    ExpectVictimUntouched();
  }
}

// A large slot, written and checked on several threads while its spare is
// listed: a file changed in place, one removed, one replaced by a pipe and a
// stray added, the directory's time put back.
TEST_F(HostileSlots, ALargeSlotChangedBetweenSavesHoldsExactlyTheGameSaved) {
  Fleet& f = g.PlayerFleet;
  f.Transports.assign(401, CargoVessel{});
  f.TransportUpper = 400;
  for (int i = 0; i < 400; ++i) f.Transports[static_cast<std::size_t>(i)].Exists = kTrue;
  g.Colonies[0].Ore = 321;
  ASSERT_TRUE(SaveGame(g, 0, "Large"));
  ASSERT_TRUE(SaveGame(g, 0, "Large"));
  const test::SlotContents saved = test::SavedContents(g, "Large");
  ASSERT_GT(saved.size(), 3000u);
  const fs::path spare = SlotSpareDir(g, 0);
  struct stat was {};
  ASSERT_EQ(::stat(spare.c_str(), &was), 0);
  std::string b = ReadFile(spare / "trans bool 200.kva");
  b[0] = static_cast<char>(b[0] ^ 1);
  WriteInPlace(spare / "trans bool 200.kva", b);
  fs::remove(spare / "trans bool 100.kva");
  Fifo(spare / "trans bool 300.kva");
  WriteFile(spare / "trans bool 999.kva", "stray");
  const timespec times[2] = {was.st_atim, was.st_mtim};
  ASSERT_EQ(::utimensat(AT_FDCWD, spare.c_str(), times, 0), 0);
  ASSERT_TRUE(SaveGame(g, 0, "Large")) << testing::PrintToString(tg.player.Messages());
  EXPECT_EQ(test::ContentsOf(SlotDir(g, 0)), saved);
  ExpectSlot(0, "Large", 321);
  EXPECT_EQ(test::SavedContents(g, "Large"), saved);
}

INSTANTIATE_TEST_SUITE_P(
    InPlace, ChangedBetweenSaves,
    ::testing::Values(
        Change{"SameSize",
               [](HostileSlots&, const fs::path& d) {
                 std::string b = ReadFile(d / "ints.kva");
                 b[0] = static_cast<char>(b[0] ^ 0x5A);
                 WriteInPlace(d / "ints.kva", b);
               }},
        Change{"Truncated",
               [](HostileSlots&, const fs::path& d) {
                 WriteInPlace(d / "ints.kva", ReadFile(d / "ints.kva").substr(0, 10));
               }},
        Change{"Extended",
               [](HostileSlots&, const fs::path& d) { WriteInPlace(d / "ints.kva", ReadFile(d / "ints.kva") + "more"); }},
        Change{"NameFileChanged",
               [](HostileSlots&, const fs::path& d) { WriteInPlace(d / kSlotNameFile, SlotNameField("Other")); }},
        Change{"Removed", [](HostileSlots&, const fs::path& d) { fs::remove(d / "col bool 0.kva"); }},
        Change{"ReplacedByALink",
               [](HostileSlots& f, const fs::path& d) {
                 fs::copy_file(d / "ints.kva", f.victim() / "ints.kva", fs::copy_options::overwrite_existing);
                 Link(f.victim() / "ints.kva", d / "ints.kva");
               }},
        Change{"ReplacedByAHardLink",
               [](HostileSlots& f, const fs::path& d) {
                 fs::copy_file(d / "ints.kva", f.victim() / "ints.kva", fs::copy_options::overwrite_existing);
                 fs::remove(d / "ints.kva");
                 fs::create_hard_link(f.victim() / "ints.kva", d / "ints.kva");
               }},
        Change{"ReplacedByAPipe", [](HostileSlots&, const fs::path& d) { Fifo(d / "ints.kva"); }},
        Change{"StrayAdded", [](HostileSlots&, const fs::path& d) { WriteFile(d / "trans bool 99.kva", "stray"); }},
        Change{"StrayDirectoryAdded", [](HostileSlots&, const fs::path& d) { Dir(d / "stray"); }}),
    [](const ::testing::TestParamInfo<Change>& i) { return std::string(i.param.title); });

// Settings and reminders against pipes and links: defaults, never the target changed.
TEST_F(HostileSlots, SettingsAndRemindersNeverWriteThroughALink) {
  Link(folder() / "precious.txt", folder() / "kv.ini");
  g.SoundEffectsOn = kFalse;
  ASSERT_TRUE(SaveSettings(g));
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder() / "kv.ini")));
  EXPECT_EQ(ReadFile(folder() / "precious.txt"), "precious");
  LoadSettings(g);
  EXPECT_EQ(g.SoundEffectsOn, kFalse);
  Fifo(folder() / "messages");
  EXPECT_FALSE(EnsureRemindersFile(g));  // not a file: left alone, and every reminder shows
  EXPECT_EQ(ReadReminderFlag(g, 1), 0);
  ASSERT_TRUE(WriteReminderFlag(g, 3, 1));
  EXPECT_EQ(ReadReminderFlag(g, 3), 1);
  EXPECT_EQ(ReadReminderFlag(g, 1), 0);
}

// The button look comes from the program folder too: a pipe there gives the
// default look at once.
TEST_F(HostileSlots, AButtonStyleThatIsAPipeGivesTheDefaultLook) {
  Fifo(folder() / "anibtn3D1.ccb");
  const ui::ButtonStyle s = ui::LoadButtonStyle(QString::fromStdString((folder() / "anibtn3D1.ccb").string()));
  EXPECT_EQ(s.bevel, ui::ButtonStyle{}.bevel);
}

// ---- the table ---------------------------------------------------------------------------------

TEST_F(HostileSlots, ATableThatLostBytesKeepsTheNamesTheSlotsHold) {
  SaveAs(5, "Sixth", 666);
  fs::remove(SlotDir(g, 2) / kSlotNameFile);  // a game saved before slots kept their names
  WriteFile(SlotTablePath(g), ReadFile(SlotTablePath(g)).substr(0, 20));
  const SavedGameNames names = PrepareSlots(g);
  EXPECT_EQ(ShownSlotName(names[0]), "Old game");
  EXPECT_EQ(ShownSlotName(names[2]), "Saved Game 3");
  EXPECT_EQ(ShownSlotName(names[5]), "Sixth");
  EXPECT_EQ(ShownSlotName(names[7]), "**Empty**");
  SaveAs(7, "Eighth", 888);  // the next save keeps them all
  ExpectSlot(0, "Old game", 777);
  ExpectSlot(2, "Saved Game 3", 555);
  ExpectSlot(5, "Sixth", 666);
  ExpectSlot(7, "Eighth", 888);
}

TEST_F(HostileSlots, ControlCharactersOfADamagedTableAreNotShownRaw) {
  std::string t = ReadFile(SlotTablePath(g));
  fs::remove(SlotDir(g, 0) / kSlotNameFile);
  t.replace(0, 16, std::string("Old\x1b[2Jgame\n\t\x7f   ", 16));
  WriteFile(SlotTablePath(g), t);
  EXPECT_EQ(ShownSlotName(PrepareSlots(g)[0]), "Old?[2Jgame???");
  EXPECT_TRUE(LoadFromSlot(g, 0, ShownSlotName(PrepareSlots(g)[0])));
}

// A table the disk gave back as zero bytes: the slots' games keep their names,
// the others are free, and a free one is refused by name.
TEST_F(HostileSlots, AZeroedTableShowsFreeSlotsAndTheGamesTheSlotsHold) {
  fs::remove(SlotDir(g, 2) / kSlotNameFile);  // a game saved before slots kept their names
  WriteFile(SlotTablePath(g), std::string(kSlotTableRecordLength, '\0'));
  const SavedGameNames names = PrepareSlots(g);
  for (int s = 0; s < kSlotCount; ++s)
    EXPECT_EQ(ShownSlotName(names[static_cast<std::size_t>(s)]),
              s == 0 ? "Old game" : s == 2 ? "Saved Game 3" : "**Empty**")
        << s;
  EXPECT_EQ(ReadFile(SlotTablePath(g)).substr(5 * kSlotNameLength, kSlotNameLength), SlotNameField("**Empty**"));
  tg.player.log.clear();
  EXPECT_FALSE(LoadFromSlot(g, 5, ShownSlotName(names[5])));
  EXPECT_EQ(tg.player.Messages(), std::vector<std::string>{std::string("message 0 picNada: ") + kCannotLoadText});
}

TEST_F(HostileSlots, AnEventRecordOfZeroBytesIsAFreeEntry) {
  std::string q = ReadFile(SlotDir(g, 0) / "equeue.kva");
  q.replace(0, 500, std::string(500, '\0'));
  WriteFile(SlotDir(g, 0) / "equeue.kva", q);
  g.Events.AddEvent(3, "Something.");
  ASSERT_TRUE(LoadGame(g, 0));
  for (int i = 0; i < EventsQueue::kEntries; ++i) EXPECT_EQ(g.Events.GetEvent(i), "Empty") << i;
}

// ---- swaps cut short ----------------------------------------------------------------------------

// The three states a swap by renames can be killed in, each sorted out at the
// window's next opening: the slot always holds a whole game under its name.
TEST_F(HostileSlots, ASwapCutShortIsFinishedOrUndone) {
  SaveAs(0, "New game", 1);  // slot: New game, spare: Old game
  const fs::path dir = SlotDir(g, 0), spare = SlotSpareDir(g, 0), aside = SlotAsideDir(g, 0);
  // Killed after the slot was put aside: the old slot comes back.
  fs::rename(dir, aside);
  PrepareSlots(g);
  EXPECT_FALSE(fs::exists(aside));
  ExpectSlot(0, "New game", 1);
  // Killed after the new game went in: the old slot becomes the spare.
  fs::rename(dir, aside);
  fs::rename(spare, dir);
  ExpectSlot(0, "Old game", 777);  // the slot names itself
  EXPECT_FALSE(fs::exists(aside));
  EXPECT_TRUE(fs::exists(spare / "ints.kva"));
  // An older program made an empty slot directory meanwhile: still undone.
  fs::rename(dir, aside);
  fs::create_directory(dir);
  ExpectSlot(0, "Old game", 777);
  // All three hold something: nothing is deleted, and the save says so.
  fs::create_directory(aside);
  WriteFile(aside / "ints.kva", "maybe the only copy");
  sys::SetFaultHook([](const char* call) { return std::string(call) == "exchange" ? EINVAL : 0; });
  g.Colonies[0].Ore = 2;
  EXPECT_FALSE(SaveGame(g, 0, "Blocked"));
  sys::SetFaultHook({});
  EXPECT_EQ(ReadFile(aside / "ints.kva"), "maybe the only copy");
  ASSERT_EQ(tg.player.Messages().size(), 1u);
  EXPECT_NE(tg.player.Messages()[0].find("Saved Game 1 keeps what it held."), std::string::npos);
  EXPECT_NE(tg.player.Messages()[0].find("(save1.swap is left from a save that was cut short and may hold a game; "
                                         "move it out of the program folder to save here)"),
            std::string::npos)
      << tg.player.Messages()[0];
  tg.player.log.clear();
  ExpectSlot(0, "Old game", 777);
}

// A leftover aside directory that holds no game (empty, or files of a game
// without its values and name) is scratch: it goes, and the save goes on.
TEST_F(HostileSlots, ALeftoverSwapWithoutAGameIsCleared) {
  SaveAs(0, "New game", 1);  // slot and spare both hold a game
  const fs::path aside = SlotAsideDir(g, 0);
  for (const char* leftover : {"", "col bool 0.kva"}) {
    SCOPED_TRACE(leftover);
    fs::create_directory(aside);
    if (*leftover) WriteFile(aside / leftover, "part of a game");
    sys::SetFaultHook([](const char* call) { return std::string(call) == "exchange" ? EINVAL : 0; });
    g.Colonies[0].Ore = 3;
    const bool saved = SaveGame(g, 0, "Third");
    sys::SetFaultHook({});
    EXPECT_TRUE(saved) << testing::PrintToString(tg.player.Messages());
    EXPECT_FALSE(fs::exists(aside));
    tg.player.log.clear();
    ExpectSlot(0, "Third", 3);
    ExpectSlot(2, "Other game", 555);
  }
}

// ---- a full disk ------------------------------------------------------------------------------

TEST_F(HostileSlots, AFullDiskKeepsTheOldGame) {
  const fs::path mnt = folder() / "small";
  fs::create_directory(mnt);
  if (::mount("tmpfs", mnt.c_str(), "tmpfs", 0, "size=6m") != 0)
    GTEST_SKIP() << "no tmpfs can be mounted here (" << std::strerror(errno) << "): needs root in a namespace that allows it";
  struct Unmount {
    fs::path p;
    ~Unmount() { ::umount2(p.c_str(), MNT_DETACH); }
  } unmount{mnt};
  Game& h = g;
  const fs::path own = h.programFolder;
  h.programFolder = mnt;
  PrepareSlots(h);
  SaveAs(0, "Old game", 777);
  // Fill the disk to the last page.
  {
    std::ofstream fill(mnt / "filler", std::ios::binary);
    const std::string mb(1 << 16, 'f');
    while (fill.write(mb.data(), static_cast<std::streamsize>(mb.size()))) {
    }
  }
  tg.player.log.clear();
  g.Events.AddEvent(9, "The event log changed, so it is written anew.");
  g.Colonies[0].Ore = 1;
  EXPECT_FALSE(SaveGame(h, 0, "New game"));
  const auto msgs = tg.player.Messages();
  ASSERT_EQ(msgs.size(), 1u);
  EXPECT_NE(msgs[0].find(": 61 Disk full"), std::string::npos) << msgs[0];
  EXPECT_NE(msgs[0].find("Saved Game 1 keeps what it held."), std::string::npos) << msgs[0];
  tg.player.log.clear();
  ExpectSlot(0, "Old game", 777);
  fs::remove(mnt / "filler");
  SaveAs(0, "New game", 1);
  ExpectSlot(0, "New game", 1);
  h.programFolder = own;
}

// A save too big for the disk (its room, or its inodes) fails and gives back
// all it took before it says so: the smaller game then saves into the other
// slots and into its own.
struct SmallDisk {
  const char* title;
  const char* options;  // of the memory file system mounted as the program folder
};
void PrintTo(const SmallDisk& d, std::ostream* os) { *os << d.title; }
class FullDisk : public HostileSlots, public ::testing::WithParamInterface<SmallDisk> {};

TEST_P(FullDisk, AFailedSaveGivesBackTheRoomItTook) {
  const fs::path mnt = folder() / "small";
  fs::create_directory(mnt);
  if (::mount("tmpfs", mnt.c_str(), "tmpfs", 0, GetParam().options) != 0)
    GTEST_SKIP() << "no tmpfs can be mounted here (" << std::strerror(errno) << "): needs root in a namespace that allows it";
  struct Unmount {
    fs::path p;
    ~Unmount() { ::umount2(p.c_str(), MNT_DETACH); }
  } unmount{mnt};
  const fs::path own = g.programFolder;
  g.programFolder = mnt;
  PrepareSlots(g);
  SaveAs(0, "Old game", 777);
  // 400 transports more: some 3,600 files, more than the disk holds.
  Fleet& f = g.PlayerFleet;
  const auto transports = f.Transports;
  const Int16 upper = f.TransportUpper;
  f.Transports.assign(401, CargoVessel{});
  f.TransportUpper = 400;
  for (int i = 0; i < 400; ++i) f.Transports[static_cast<std::size_t>(i)].Exists = kTrue;
  tg.player.log.clear();
  EXPECT_FALSE(SaveGame(g, 3, "Too big"));
  const auto msgs = tg.player.Messages();
  ASSERT_EQ(msgs.size(), 1u);
  EXPECT_NE(msgs[0].find(": 61 Disk full"), std::string::npos) << msgs[0];
  EXPECT_NE(msgs[0].find("Saved Game 4 keeps what it held."), std::string::npos) << msgs[0];
  EXPECT_FALSE(fs::exists(SlotSpareDir(g, 3) / "trans bool 0.kva"));
  tg.player.log.clear();
  f.Transports = transports;
  f.TransportUpper = upper;
  SaveAs(1, "Second", 222);
  SaveAs(2, "Third", 333);
  SaveAs(0, "New game", 1);
  held = {{0, {"New game", 1}}, {1, {"Second", 222}}, {2, {"Third", 333}}};
  ExpectHeld();
  g.programFolder = own;
}

INSTANTIATE_TEST_SUITE_P(RoomOrInodes, FullDisk,
                         ::testing::Values(SmallDisk{"Room", "size=6m"}, SmallDisk{"Inodes", "size=64m,nr_inodes=1500"}),
                         [](const ::testing::TestParamInfo<SmallDisk>& i) { return std::string(i.param.title); });

// ---- saves cut short at every system call ------------------------------------------------------

// A save of "Bravo" over "Alpha" (and of a game into a free slot) cut short
// before its n-th system call, for every n: by a kill (the child process ends
// there) and by a failing call. Afterwards every slot loads whole under its
// own name. Once on a file system that exchanges directories in one step,
// once on one that cannot (the exchange refused as such a kernel refuses it).
struct CutShort : HostileSlots {
  fs::path templ;
  fs::path own;
  void SetUp() override {
    // Every cut is tried on a fresh copy of the folder: in memory where the
    // machine has a memory file system, which copies fast.
    own = g.programFolder;
    std::error_code ec;
    if (fs::is_directory("/dev/shm", ec)) {
      g.programFolder = fs::path("/dev/shm") / ("kvcut-" + std::to_string(::getpid()));
      fs::create_directories(g.programFolder, ec);
      if (ec) g.programFolder = own;
    }
    HostileSlots::SetUp();
    templ = folder();
  }
  void TearDown() override {
    HostileSlots::TearDown();
    std::error_code ec;
    if (templ != own) fs::remove_all(templ, ec);
    g.programFolder = own;
  }
  // A fresh copy of the folder as SetUp left it.
  void CopyInto(const fs::path& to) {
    std::error_code ec;
    fs::remove_all(to, ec);
    fs::copy(templ, to, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
  }
  // Checks the folder `at`: slot 1 is Alpha (777) or Bravo (222), slot 2 free
  // or Charlie (333), slot 3 the other game; each loads whole under its name.
  void ExpectWhole(const fs::path& at, int n, const char* how) {
    g.programFolder = at;
    tg.player.log.clear();
    const SavedGameNames names = PrepareSlots(g);
    const std::string n0 = ShownSlotName(names[0]), n1 = ShownSlotName(names[1]);
    SCOPED_TRACE(std::string(how) + " before call " + std::to_string(n) + ": " + n0 + " / " + n1);
    ASSERT_TRUE(n0 == "Old game" || n0 == "Bravo");
    ASSERT_TRUE(n1 == "**Empty**" || n1 == "Charlie");
    auto expectLoad = [&](int slot, Int16 ore) {
      g.Colonies[0].Ore = -1;
      EXPECT_TRUE(LoadGame(g, slot)) << testing::PrintToString(tg.player.Messages());
      EXPECT_EQ(g.Colonies[0].Ore, ore);
    };
    expectLoad(0, n0 == "Bravo" ? 222 : 777);
    if (n1 == "Charlie") expectLoad(1, 333);
    expectLoad(2, 555);
    EXPECT_FALSE(fs::exists(SlotAsideDir(g, 0)));
  }
  void Save() {
    g.Colonies[0].Ore = 222;
    SaveGame(g, 0, "Bravo");
    g.Colonies[0].Ore = 333;
    SaveGame(g, 1, "Charlie");
  }
  // The order on disk of each of the two saves: every file of the new game
  // flushed (syncfs after the last write or close) before the slot and its
  // spare are exchanged or renamed, and the program folder flushed (fsync)
  // after the renames, before the table is written.
  static void ExpectFlushedInOrder(const std::vector<std::string>& calls) {
    auto is = [&](std::size_t i, std::initializer_list<const char*> any) {
      for (const char* c : any)
        if (calls[i] == c) return true;
      return false;
    };
    int swaps = 0;
    for (std::size_t i = 0; i < calls.size(); ++i) {
      if (calls[i] != "exchange") continue;  // tried first, also where it is refused
      ++swaps;
      std::size_t before = i;
      while (before > 0 && !is(before, {"write", "close", "syncfs"})) --before;
      EXPECT_EQ(calls[before], "syncfs") << "swap at call " << i + 1 << ": the new slot not flushed before it";
      std::size_t after = i + 1;
      while (after < calls.size() && !is(after, {"write", "fsync", "fdatasync"})) ++after;
      ASSERT_LT(after, calls.size());
      EXPECT_EQ(calls[after], "fsync") << "swap at call " << i + 1 << ": the folder not flushed after it";
    }
    EXPECT_EQ(swaps, 2);
  }
  void Run(bool exchange) {
    const fs::path work = templ.string() + ".cut";
    int calls = 0;
    sys::FaultHook count = [&](const char* call) {
      ++calls;
      return !exchange && std::string(call) == "exchange" ? EINVAL : 0;
    };
    std::vector<std::string> names;  // the calls of a whole save, in order
    {
      CopyInto(work);
      g.programFolder = work;
      sys::SetFaultHook([&](const char* call) {
        names.emplace_back(call);
        return count(call);
      });
      Save();
      sys::SetFaultHook({});
      ASSERT_GT(names.size(), 100u);
      ExpectFlushedInOrder(names);
    }
    // Every call but the long runs of writing one file after another (open,
    // write, close, read), of which every 31st; and the calls on each side
    // of every other call.
    std::set<int> chosen;
    const int total = static_cast<int>(names.size());
    for (int n = 1; n <= total; ++n) {
      const std::string& c = names[static_cast<std::size_t>(n - 1)];
      const bool bulk = c == "open" || c == "write" || c == "close" || c == "read";
      if (!bulk) chosen.insert({n - 1, n, n + 1});
      if (n % 31 == 0) chosen.insert(n);
    }
    chosen.insert({1, total + 1});
    chosen.erase(0);
    for (int n : chosen) {
      ::alarm(30);  // the watchdog, for each cut: the whole sweep takes longer in a slow build
      // Killed before call n.
      CopyInto(work);
      g.programFolder = work;
      const pid_t pid = ::fork();
      ASSERT_GE(pid, 0);
      if (pid == 0) {
        calls = 0;
        sys::SetFaultHook([&](const char* call) {
          if (++calls == n) ::_exit(9);
          return !exchange && std::string(call) == "exchange" ? EINVAL : 0;
        });
        Save();
        ::_exit(0);
      }
      int status = 0;
      ::waitpid(pid, &status, 0);
      ASSERT_TRUE(WIFEXITED(status));
      ExpectWhole(work, n, "killed");
      // Call n fails.
      CopyInto(work);
      g.programFolder = work;
      calls = 0;
      sys::SetFaultHook([&](const char* call) {
        if (++calls == n) return EIO;
        return !exchange && std::string(call) == "exchange" ? EINVAL : 0;
      });
      Save();
      sys::SetFaultHook({});
      ExpectWhole(work, n, "failed");
      if (HasFatalFailure() || HasFailure()) break;
    }
    std::error_code ec;
    fs::remove_all(work, ec);
    g.programFolder = templ;
  }
};

TEST_F(CutShort, AtEveryCallWithOneStepExchange) { Run(true); }
TEST_F(CutShort, AtEveryCallWithoutOneStepExchange) { Run(false); }

}  // namespace
}  // namespace kv
