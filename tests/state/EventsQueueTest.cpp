// The event log: order, cut, and its file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "common/ScriptedPlayer.h"
#include "state/EventsQueue.h"

namespace kv {
namespace {

// Exercises the event log in memory and through its file: events are added, read back by index
// from the newest, saved, loaded, and loaded again from files made damaged by hand. An index with
// no event behind it reads "Empty", which the later tests use to tell a cleared slot from a kept
// one.
TEST(EventsQueue, NewestFirstWithTurnPrefix) {
  EventsQueue q;
  q.AddEvent(12, "People are bored.");
  q.AddEvent(12, "Second.");
  EXPECT_EQ(q.GetEvent(0), "Turn 12:  Second.");
  EXPECT_EQ(q.GetEvent(1), "Turn 12:  People are bored.");
  EXPECT_EQ(q.GetEvent(2), "Empty");
}

// Room is for 51 entries, indexes 0 to 50: after 52 adds the turn 1 event is gone and turn 2 sits
// last. Indexes outside that range, negative ones too, read "Empty".
TEST(EventsQueue, The52ndEventPushesTheOldestOut) {
  EventsQueue q;
  for (int i = 1; i <= 52; ++i) q.AddEvent(static_cast<Int16>(i), "e" + std::to_string(i));
  EXPECT_EQ(q.GetEvent(0), "Turn 52:  e52");
  EXPECT_EQ(q.GetEvent(50), "Turn 2:  e2");
  EXPECT_EQ(q.GetEvent(51), "Empty");
  EXPECT_EQ(q.GetEvent(-1), "Empty");
}

TEST(EventsQueue, LongTextIsCutAt500) {
  EventsQueue q;
  q.AddEvent(7, std::string(600, 'x'));
  // The limit counts the prefix: "Turn 7:  " takes 9 characters, so 491 of the 600 x's stay.
  EXPECT_EQ(q.Entries()[0].size(), 500u);
  EXPECT_EQ(q.GetEvent(0).substr(0, 10), "Turn 7:  x");
}

TEST(EventsQueue, FileRoundTripHasItsExactSize) {
  test::TestGame tg;
  EventsQueue q;
  for (int i = 0; i < 51; ++i) q.AddEvent(static_cast<Int16>(i), "event " + std::to_string(i));
  const auto file = std::filesystem::path(tg.folder) / "equeue.kva";
  ASSERT_TRUE(q.SaveQueue(file));
  // 50 full strides of 26000 bytes plus the last entry's 500 give 1300500.
  EXPECT_EQ(std::filesystem::file_size(file), 1300500u);
  // Entry r lies at the start of record r + 1, space-padded.
  std::ifstream in(file, std::ios::binary);
  // Offset 26000 is entry 1, the second newest: the turns ran from 0 to 50, so it holds turn 49.
  in.seekg(26000);
  std::string rec(500, '\0');
  in.read(rec.data(), 500);
  EXPECT_EQ(Trim(rec), "Turn 49:  event 49");
  EventsQueue back;
  ASSERT_TRUE(back.LoadQueue(file));
  for (int i = 0; i < 51; ++i) EXPECT_EQ(back.GetEvent(i), q.GetEvent(i));
}

TEST(EventsQueue, DamagedFilesNeverCrash) {
  test::TestGame tg;
  const auto file = std::filesystem::path(tg.folder) / "equeue.kva";
  EventsQueue q;
  q.AddEvent(1, "kept");
  // A failed load still drops what the queue held, so "kept" is gone.
  EXPECT_FALSE(q.LoadQueue(file));  // missing
  EXPECT_EQ(q.GetEvent(0), "Empty");
  {
    std::ofstream out(file, std::ios::binary);
    std::string first(500, ' ');
    first.replace(0, 9, "Turn 3:  ");
    out << first << std::string(25500, '\0') << "Turn 2:  partial";  // short second record
  }
  // The load fails at the short record, yet the whole entry before it stays, its trailing spaces
  // trimmed.
  EXPECT_FALSE(q.LoadQueue(file));
  EXPECT_EQ(q.GetEvent(0), "Turn 3:");
  EXPECT_EQ(q.GetEvent(1), "Empty");
  { std::ofstream out(file, std::ios::binary | std::ios::trunc); }
  EXPECT_FALSE(q.LoadQueue(file));  // empty
  EXPECT_EQ(q.GetEvent(0), "Empty");
  {
    // Full length, but the second record was never written (zero bytes).
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    std::string rec(26000, ' ');
    rec.replace(0, 12, "Turn 9:  one");
    out << rec << std::string(26000, '\0');
    for (int r = 2; r < 50; ++r) out << std::string(26000, ' ');
    out << std::string(500, ' ');
  }
  // Zero bytes in a record of full length count as an empty entry, not as a failure.
  EXPECT_TRUE(q.LoadQueue(file));
  EXPECT_EQ(q.GetEvent(0), "Turn 9:  one");
  EXPECT_EQ(q.GetEvent(1), "Empty");
}

}  // namespace
}  // namespace kv
