// The play lists, the stopwatch and the temporary music directory, on a fake
// MIDI device with a fake millisecond clock.
#include <gtest/gtest.h>

#include <cstdlib>

#include <fstream>
#include <set>

#include <unistd.h>

#include "common/ScriptedPlayer.h"
#include "program/Music.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

// Drives the music code on a clock that moves when a test says so: the device below hands out
// `now`, the fixture's Tick adds 1500 ms to it and calls MusicTick, and the tests read from
// `opened`, `playing` and `closes` what the play lists did. A game is given its device before
// StartMusic or a tick, because those can open a song at once. Later tests follow the song files
// from the program folder into a temporary directory and out again when the game ends.
class FakeDevice : public MusicDevice {
 public:
  std::vector<std::string> opened;  // file names, in the order opened
  std::string open;                 // what is open now
  bool playing = false;
  bool canOpen = true;
  int closes = 0;
  std::uint32_t now = 1000;
  std::string reason;

  // The name is noted before canOpen is looked at, so a refused song still counts as tried and
  // UntilNextSong can see the list move on. A refusal leaves `open` as it was: empty on a fresh
  // device, so that a Play after it does not set `playing`.
  bool Open(const std::string& path) override {
    opened.push_back(fs::path(path).filename().string());
    if (!canOpen) return false;
    open = path;
    return true;
  }
  void Play() override { playing = !open.empty(); }
  void Close() override {
    ++closes;
    open.clear();
    playing = false;
  }
  std::uint32_t NowMs() override { return now; }
  std::string SilentReason() override { return reason; }
};

// The device is shared with the game, and the tests keep their own pointer to move the clock and
// look at the result. SetUp fills the program folder of this one game; a test that copies or plays
// songs in a second TestGame must call PutSongs for that one too.
struct MusicFixture : ::testing::Test {
  test::TestGame tg;
  Game& g = tg.g;
  std::shared_ptr<FakeDevice> dev = std::make_shared<FakeDevice>();

  void SetUp() override {
    SetMusicDevice(g, dev);
    PutSongs(g);
  }
  // The fake device does not read a file, so a MIDI header mark and the name are content enough;
  // what counts is that the file exists to be copied.
  static void PutSongs(Game& game) {
    for (const auto& name : SongFileNames()) std::ofstream(game.GamePath(name)) << "MThd " << name;
  }
  // One tick of the backdrop's timer, 1.5 seconds after the last.
  void Tick(int n = 1) {
    // The clock moves before MusicTick, so the play list sees the later time within that same
    // tick.
    for (int i = 0; i < n; ++i) {
      dev->now += 1500;
      MusicTick(g);
    }
  }
  // Ticks until the device opens another song; returns the seconds that passed.
  double UntilNextSong(int limit = 400) {
    // Counting `opened` also catches the same song being opened again, which comparing names would
    // miss. At the default limit the loop gives up after 400 * 1.5 = 600 seconds and returns
    // 600.0, so a list that is stuck fails the range checks instead of hanging the test.
    const std::size_t before = dev->opened.size();
    const std::uint32_t start = dev->now;
    for (int i = 0; i < limit && dev->opened.size() == before; ++i) Tick();
    // The subtraction is done in 32 bits, so it stays right when the clock wraps in between: from
    // 0xFFFFFFFF to 1499 gives 1500 ms.
    return static_cast<std::uint32_t>(dev->now - start) / 1000.0;
  }
};

// A fresh game for each list keeps the position reached in one from touching the next. StartMusic
// opens the suite itself: no tick is given, yet one song is open.
TEST_F(MusicFixture, EveryListStartsWithTheSuite) {
  for (int list = 1; list <= 4; ++list) {
    test::TestGame other;
    auto d = std::make_shared<FakeDevice>();
    SetMusicDevice(other.g, d);
    PutSongs(other.g);
    other.g.CurrentPlayList = static_cast<Int16>(list);
    StartMusic(other.g);
    ASSERT_EQ(d->opened.size(), 1u) << "list " << list;
    EXPECT_EQ(d->opened[0], "kalvsuite.mid") << "list " << list;
    EXPECT_TRUE(d->playing);
    EXPECT_EQ(other.g.MusicOn, kTrue);
  }
}

// StartMusic opens the first name and the six waits add one each, hence seven names: the five
// songs of the list, then the wrap to its first two.
TEST_F(MusicFixture, ListThreePlaysItsFiveSongsThenTheSuiteAgain) {
  g.CurrentPlayList = 3;
  StartMusic(g);
  for (int i = 0; i < 6; ++i) UntilNextSong();
  const std::vector<std::string> expected = {"kalvsuite.mid", "unicopy.mid", "hiway.mid", "kresman.mid",
                                             "16song.mid",    "kalvsuite.mid", "unicopy.mid"};
  EXPECT_EQ(dev->opened, expected);
}

// Time passes in steps of 1.5 seconds, so a single value fits each range. For the suite it is 204
// ticks or 306.0 seconds, as 203 give 304.5 and 205 give 307.5; for the 200 seconds after it, 135
// ticks or 202.5. The second wait counts from the tick that opened the song, so the first delay
// does not carry over.
TEST_F(MusicFixture, TheNextSongStartsBetweenTwoAndThreeAndAHalfSecondsAfterTheLength) {
  g.CurrentPlayList = 1;
  StartMusic(g);
  // The suite lasts 303 seconds, then Futury 200.
  const double suite = UntilNextSong();
  EXPECT_GE(suite, 303 + 2.0);
  EXPECT_LE(suite, 303 + 3.5);
  const double futury = UntilNextSong();
  EXPECT_GE(futury, 200 + 2.0);
  EXPECT_LE(futury, 200 + 3.5);
  EXPECT_EQ(dev->opened.back(), "discoer.mid");
}

// Ten ticks put the suite 15 seconds in, far from its end, so the second song can come from the
// switch alone and not from the suite running out.
TEST_F(MusicFixture, MusicOffAndOnInOptionsContinuesWithTheSecondSong) {
  g.CurrentPlayList = 2;
  StartMusic(g);
  Tick(10);
  // Options: music off resets all four lists; music on switches it on, and the
  // backdrop's next tick starts the list's next song.
  SetMusicOption(g, false);
  EXPECT_EQ(g.MusicOn, kFalse);
  EXPECT_FALSE(dev->playing);
  Tick(5);
  EXPECT_EQ(dev->opened.size(), 1u) << "nothing plays while music is off";
  SetMusicOption(g, true);
  EXPECT_EQ(g.MusicOn, kTrue);
  EXPECT_EQ(dev->opened.size(), 1u) << "not at once: at the next tick";
  Tick();
  ASSERT_EQ(dev->opened.size(), 2u);
  EXPECT_EQ(dev->opened[1], "octavio.mid");
  EXPECT_TRUE(dev->playing);
  // Saved again with music on: the song goes on undisturbed.
  const int closes = dev->closes;
  SetMusicOption(g, true);
  EXPECT_EQ(dev->opened.size(), 2u);
  EXPECT_EQ(dev->closes, closes);
  EXPECT_TRUE(dev->playing);
}

TEST_F(MusicFixture, MusicOffInTheSettingsStopsTheSuiteAgain) {
  g.CurrentPlayList = 4;
  StartMusic(g);
  ASSERT_TRUE(dev->playing);
  // StartMusic leaves MusicOn true, so the setting has to be put in after it and then applied.
  g.MusicOn = kFalse;  // as read from kv.ini
  ApplyMusicSetting(g);
  EXPECT_FALSE(dev->playing);
  // The three lists that were not playing are checked as well. CurSong 0 with SongDone set means
  // that the first song counts as over, so the next play moves on to the second.
  for (int n = 1; n <= 4; ++n) {
    EXPECT_EQ(PlayListNumber(g, n).CurSong, 0);
    EXPECT_EQ(PlayListNumber(g, n).SongDone, kTrue);
  }
  // 300 ticks are 450 seconds, well past the 303 of the suite, so a list that was still counting
  // would have opened its second song by now.
  Tick(300);
  EXPECT_EQ(dev->opened.size(), 1u);
  // Music on in the settings: the tick starts the next song at once.
  g.MusicOn = kTrue;
  ApplyMusicSetting(g);
  EXPECT_EQ(dev->opened.back(), "mystery.mid");
}

TEST_F(MusicFixture, PauseStepsBackAndPlaysThatSongAgainFromItsStart) {
  g.CurrentPlayList = 1;
  StartMusic(g);
  UntilNextSong();  // Futury
  // The step back is needed because the next play moves forward first: Futury is entry 1, and
  // after the pause the tick lands on 1 again rather than on 2. `l` refers to the list inside the
  // game, so CurSong shows what the tick did.
  PlayList& l = PlayListNumber(g, 1);
  l.PauseTheList(g);
  EXPECT_FALSE(dev->playing);
  Tick();
  EXPECT_EQ(dev->opened.back(), "futury.mid");
  EXPECT_EQ(l.CurSong, 1);
}

TEST_F(MusicFixture, AnEmptyListPlaysNothing) {
  PlayList empty;
  // Music is switched on so that the silence comes from the list being empty and not from the
  // setting.
  g.MusicOn = kTrue;
  for (int i = 0; i < 3; ++i) empty.PlayTheList(g);
  EXPECT_TRUE(dev->opened.empty());
  EXPECT_EQ(empty.Entries().size(), 1u);  // the spare entry
}

// Of the 300 songs 45 are dropped, s255 to s299. There is one entry more than Songs: indexes 0 to
// 254 hold songs and 255 is the spare.
TEST_F(MusicFixture, AddSongKeepsASpareEntryAndStopsAt255) {
  PlayList l;
  for (int i = 0; i < 300; ++i) l.AddSong("s" + std::to_string(i), 10);
  EXPECT_EQ(l.Songs, 255);
  EXPECT_EQ(l.Entries().size(), 256u);
  EXPECT_EQ(l.Entries()[254].fName, "s254");
}

TEST_F(MusicFixture, ASongThatCannotBeOpenedLeavesSilenceForItsLength) {
  dev->canOpen = false;
  g.CurrentPlayList = 3;
  StartMusic(g);
  // The stopwatch runs for a refused song as for a played one, so the wait is again 204 ticks or
  // 306.0 seconds, not a quick run through the whole list.
  const double suite = UntilNextSong();
  EXPECT_GE(suite, 305.0);
  EXPECT_LE(suite, 306.5);
  EXPECT_EQ(dev->opened.back(), "unicopy.mid");
}

TEST_F(MusicFixture, TheListIsDrawnAtRandomOncePerRun) {
  std::set<int> seen;
  // The seeds are fixed, so the outcome repeats from run to run, and 64 of them give four lists
  // ample chance to turn up. The second ChoosePlayList on the same game must keep the number;
  // drawing again would almost surely change it for some seeds.
  for (std::uint64_t seed = 1; seed <= 64; ++seed) {
    test::TestGame other(seed);
    ChoosePlayList(other.g);
    ASSERT_GE(other.g.CurrentPlayList, 1);
    ASSERT_LE(other.g.CurrentPlayList, 4);
    seen.insert(other.g.CurrentPlayList);
    const Int16 first = other.g.CurrentPlayList;
    ChoosePlayList(other.g);
    EXPECT_EQ(other.g.CurrentPlayList, first) << "the list never changes during a run";
  }
  EXPECT_EQ(seen.size(), 4u);
}

// --- the stopwatch --------------------------------------------------------------

TEST_F(MusicFixture, TheStopwatchKeepsCountingAcrossTheClocksWrap) {
  struct Case {
    std::uint32_t start, later;
    double seconds;
  };
  // The second case crosses the wrap with 4096 ms on either side, 8192 in all. The fourth crosses
  // the sign bit, where a signed reading of the clock would jump. The last is as long as the suite
  // plus half a second and ends on the highest value.
  const Case cases[] = {
      {1000, 4000, 3.0},
      {0xFFFFF000u, 0x00001000u, 8.192},
      {0xFFFFFFFFu, 0x00000000u, 0.001},
      {0x7FFFFFFFu, 0x80000000u, 0.001},
      {0xFFFFFFFFu - 303500, 0xFFFFFFFFu + 0u, 303.5},
  };
  for (const auto& c : cases) {
    dev->now = c.start;
    StartTimer(g);
    dev->now = c.later;
    EXPECT_NEAR(ElapsedSeconds(g), c.seconds, 1e-9) << c.start << " -> " << c.later;
  }
}

TEST_F(MusicFixture, ASongPlayingAcrossTheWrapEndsOnTime) {
  // The clock is set before StartMusic, because the stopwatch starts from it. The 67th tick
  // carries it over: 100500 ms after the start it reads 499.
  dev->now = 0xFFFFFFFFu - 100000;  // the clock wraps 100 s into the suite
  g.CurrentPlayList = 2;
  StartMusic(g);
  const double suite = UntilNextSong();
  EXPECT_GE(suite, 305.0);
  EXPECT_LE(suite, 306.5);
  EXPECT_EQ(dev->opened.back(), "octavio.mid");
}

// --- silence ----------------------------------------------------------------------

TEST_F(MusicFixture, WithNoDeviceTheGameSaysSoOnceAtMost) {
  dev->canOpen = false;
  // The reason is what makes the device count as silent: the next test refuses songs without one
  // and gets no message.
  dev->reason = "No sound device was found, so the game plays without music.";
  g.CurrentPlayList = 1;
  StartMusic(g);
  EXPECT_TRUE(MusicIsSilent(g));
  EXPECT_TRUE(tg.player.Messages().empty()) << "nothing is shown before the backdrop ticks";
  g.TurnRunning = true;
  Tick(3);
  EXPECT_TRUE(tg.player.Messages().empty()) << "not in the middle of a turn";
  g.TurnRunning = false;
  // 500 ticks are 750 seconds, in which at least two further songs are refused, about 306 and
  // 508.5 seconds after the start, yet the message does not come again.
  Tick(500);
  ASSERT_EQ(tg.player.Messages().size(), 1u);
  EXPECT_NE(tg.player.Messages()[0].find("without music"), std::string::npos);
}

TEST_F(MusicFixture, ASilentDeviceWithoutAReasonSaysNothing) {
  dev->canOpen = false;  // a single damaged song, the device itself is fine
  g.CurrentPlayList = 1;
  StartMusic(g);
  // 450 seconds take the list past the suite to a second refused song, so repeated refusals alone
  // are not taken for a missing device.
  Tick(300);
  EXPECT_FALSE(MusicIsSilent(g));
  EXPECT_TRUE(tg.player.Messages().empty());
}

// --- the temporary music directory ------------------------------------------------------

TEST_F(MusicFixture, TheTemporaryDirectoryIsNewAndPrivateToTheRun) {
  CopyMusicFiles(g);
  const fs::path dir = Music(g).TempDir;
  ASSERT_FALSE(dir.empty());
  EXPECT_TRUE(fs::is_directory(dir));
  EXPECT_EQ(dir.parent_path(), fs::temp_directory_path());
  // The mask picks the bits of group and others; with none of them set the directory is open to
  // its owner alone.
  EXPECT_EQ(fs::status(dir).permissions() & (fs::perms::group_all | fs::perms::others_all), fs::perms::none);
  // The number agrees with the lengths of the lists, 7 + 6 + 5 + 6 = 24, when the suite that
  // starts all four is copied once: 24 - 3 = 21.
  EXPECT_EQ(Music(g).CopiedSongs.size(), 21u);
  EXPECT_TRUE(fs::exists(dir / "kalvsuite.mid"));
  EXPECT_TRUE(fs::exists(dir / "5chorder.mid"));

  test::TestGame other;
  PutSongs(other.g);
  CopyMusicFiles(other.g);
  // Both games run in one process, so the process number in the directory's name is not enough to
  // tell them apart.
  EXPECT_NE(Music(other.g).TempDir, dir) << "two games never share the directory";
  EndMusic(other.g);
  EndMusic(g);
}

TEST_F(MusicFixture, TheListsReferToTheCopiedSongs) {
  g.CurrentPlayList = 1;
  StartMusic(g);
  // The files are copied before the lists are built, so fName holds a path that exists. The
  // reference points into the game's own list and is read before EndMusic clears up.
  const auto& entries = PlayListNumber(g, 1).Entries();
  ASSERT_EQ(PlayListNumber(g, 1).Songs, 7);
  for (int i = 0; i < 7; ++i) EXPECT_TRUE(fs::exists(entries[static_cast<std::size_t>(i)].fName)) << i;
  EXPECT_EQ(entries[0].n, 303);
  EXPECT_EQ(PlayListNumber(g, 2).Songs, 6);
  EXPECT_EQ(PlayListNumber(g, 3).Songs, 5);
  EXPECT_EQ(PlayListNumber(g, 4).Songs, 6);
  EXPECT_EQ(Music(g).CurSongFile, entries[0].fName);
  EndMusic(g);
}

TEST_F(MusicFixture, TheEndDeletesOnlyTheCopiedSongsThenTheDirectory) {
  g.CurrentPlayList = 1;
  StartMusic(g);
  // The path is taken before EndMusic, so the check does not depend on what the music state holds
  // afterwards.
  const fs::path dir = Music(g).TempDir;
  EndMusic(g);
  EXPECT_FALSE(dev->playing);
  EXPECT_FALSE(fs::exists(dir));
  for (const auto& name : SongFileNames()) EXPECT_TRUE(fs::exists(g.GamePath(name))) << "the originals stay";
}

TEST_F(MusicFixture, FilesThatAreNotOursStayAndKeepTheDirectory) {
  // EndMusic also works when StartMusic has not run. It deletes the copies, such as futury.mid,
  // but a directory that still holds something stays, so the test removes it itself.
  CopyMusicFiles(g);
  const fs::path dir = Music(g).TempDir;
  std::ofstream(dir / "someone-elses.mid") << "x";
  std::ofstream(dir / "notes.txt") << "x";
  EndMusic(g);
  EXPECT_TRUE(fs::exists(dir / "someone-elses.mid"));
  EXPECT_TRUE(fs::exists(dir / "notes.txt"));
  EXPECT_FALSE(fs::exists(dir / "futury.mid"));
  fs::remove_all(dir);
}

TEST_F(MusicFixture, ADirectoryWithNoSongsInItIsLeft) {
  CopyMusicFiles(g);
  const fs::path dir = Music(g).TempDir;
  for (const auto& p : Music(g).CopiedSongs) fs::remove(p);  // gone before the end
  // With no copied song left to delete, even an empty directory is kept, and the test has to
  // remove it.
  DeleteMusicCache(g);
  EXPECT_TRUE(fs::is_directory(dir));
  fs::remove_all(dir);
}

TEST_F(MusicFixture, WithNoSongsInTheProgramFolderNoDirectoryIsMade) {
  for (const auto& name : SongFileNames()) fs::remove(g.GamePath(name));
  CopyMusicFiles(g);
  EXPECT_TRUE(Music(g).TempDir.empty());
  EXPECT_TRUE(Music(g).CopiedSongs.empty());
  // The lists then name the songs where they would be; they play silence.
  g.CurrentPlayList = 1;
  StartMusic(g);
  EXPECT_EQ(fs::path(PlayListNumber(g, 1).Entries()[0].fName).parent_path(), g.programFolder);
}

TEST_F(MusicFixture, TheFirstTickPreparesTheSongsWhoeverTicksFirst) {
  g.CurrentPlayList = 2;
  g.MusicOn = kTrue;
  ApplyMusicSetting(g);  // the start-up's first tick, without StartMusic
  ASSERT_EQ(dev->opened.size(), 1u);
  EXPECT_EQ(dev->opened[0], "kalvsuite.mid");
  EXPECT_EQ(fs::path(dev->open).parent_path(), Music(g).TempDir);
  EXPECT_EQ(PlayListNumber(g, 2).Songs, 6) << "the lists are built once";
  // StartMusic must not add to lists that are already built: a second build would turn the 6 songs
  // into 12.
  StartMusic(g);
  EXPECT_EQ(PlayListNumber(g, 2).Songs, 6);
  EndMusic(g);
}

TEST_F(MusicFixture, TheSongsGoAwayWithTheGameEvenWithoutTheEnd) {
  // `dir` is declared outside the block because the game and its music state are gone when the
  // check is made. No EndMusic is called: destroying the game has to clear up.
  fs::path dir;
  {
    test::TestGame other;
    PutSongs(other.g);
    CopyMusicFiles(other.g);
    dir = Music(other.g).TempDir;
    ASSERT_TRUE(fs::exists(dir / "newbb.mid"));
  }
  EXPECT_FALSE(fs::exists(dir));
}

}  // namespace
}  // namespace kv

namespace kv {
namespace {

// Directories of runs that were killed: swept when the next run makes its own.
TEST_F(MusicFixture, LeftoversOfKilledRunsAreSweptButNothingElse) {
  // A temporary folder of this test's own, so that no other test's start-up
  // sweeps the folders planted here while it runs.
  const fs::path tmp = fs::temp_directory_path() / ("kvsweep-" + std::to_string(::getpid()));
  fs::create_directories(tmp);
  const char* oldTmp = std::getenv("TMPDIR");
  // A copy is kept because the pointer from getenv may not hold once setenv has changed the
  // variable; afterwards oldTmp just tells whether TMPDIR was set. temp_directory_path reads
  // TMPDIR, which is what points the sweep at tmp.
  const std::string savedTmp = oldTmp ? oldTmp : "";
  ::setenv("TMPDIR", tmp.c_str(), 1);
  const std::string dead = "4194305";  // above the largest process number there can be
  // A dead run's folder with songs alone goes; one with a foreign file loses its songs but stays.
  // The parent process is alive during the test, so its folder is kept. The x after the prefix
  // makes the last name no match, although its process number is dead too.
  const fs::path onlySongs = tmp / ("kvTmpMIDI-" + dead + "-1");
  const fs::path withOther = tmp / ("kvTmpMIDI-" + dead + "-2");
  const fs::path living = tmp / ("kvTmpMIDI-" + std::to_string(::getppid()) + "-3");
  const fs::path notOurs = tmp / ("kvTmpMIDIx-" + dead + "-4");
  for (const auto& d : {onlySongs, withOther, living, notOurs}) {
    fs::create_directories(d);
    std::ofstream(d / "futury.mid") << "x";
    std::ofstream(d / "newbb.mid") << "x";
  }
  std::ofstream(withOther / "diary.txt") << "x";
  CopyMusicFiles(g);
  EXPECT_FALSE(fs::exists(onlySongs));
  EXPECT_TRUE(fs::exists(withOther / "diary.txt"));
  EXPECT_FALSE(fs::exists(withOther / "futury.mid"));
  EXPECT_TRUE(fs::exists(living / "futury.mid")) << "a running game keeps its songs";
  EXPECT_TRUE(fs::exists(notOurs / "futury.mid"));
  // The process number in the name is what lets a later run tell a living owner from a dead one.
  EXPECT_NE(Music(g).TempDir.filename().string().find(std::to_string(::getpid())), std::string::npos);
  for (const auto& d : {onlySongs, withOther, living, notOurs}) fs::remove_all(d);
  EndMusic(g);
  // The environment belongs to the whole process: left as it is, later tests would be sent to a
  // temporary folder that is deleted below. The checks above are EXPECTs, which go on after a
  // failure, so the restoring is still reached.
  if (oldTmp) ::setenv("TMPDIR", savedTmp.c_str(), 1);
  else ::unsetenv("TMPDIR");
  fs::remove_all(tmp);
}

}  // namespace
}  // namespace kv
