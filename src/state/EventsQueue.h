// The event log: the last 51 short reports, newest first, each a fixed field of
// 500 characters prefixed with the turn it happened in.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

#include "state/Types.h"

namespace kv {

class EventsQueue {
 public:
  static constexpr int kEntries = 51;
  static constexpr int kEntryLength = 500;
  static constexpr int kRecordLength = 26000;
  static constexpr std::uintmax_t kFileSize = 50ull * kRecordLength + kEntryLength;  // 1,300,500

  EventsQueue() { Purge(); }

  // Shifts every entry down by one (the oldest falls off) and stores
  // "Turn <turn>:  <text>" cut at 500 characters as entry 0.
  void AddEvent(Int32 turnNumber, const std::string& txt);
  // Entry n with leading and trailing spaces removed; "Empty" for a free entry
  // and for an index outside 0..50.
  std::string GetEvent(int n) const;
  void Purge();

  // The queue file of one save slot: 51 records of 26000 bytes, entry r in the
  // first 500 bytes of record r + 1. Save returns false when the file cannot be
  // written completely.
  bool SaveQueue(const std::filesystem::path& file) const;
  // Reads what can be read; entries that the file does not hold in full become
  // "Empty". Returns false when the file is missing or shorter than a full log.
  bool LoadQueue(const std::filesystem::path& file);

  // One 500-character field as read from a file: zero bytes count as blanks,
  // trailing blanks go, and a field of blanks is "Empty".
  static std::string FromRecord(std::string_view field);

  const std::array<std::string, kEntries>& Entries() const { return entries_; }
  void SetEntry(int n, const std::string& s) { entries_[n] = s.substr(0, kEntryLength); }
  friend bool operator==(const EventsQueue&, const EventsQueue&) = default;

 private:
  std::array<std::string, kEntries> entries_;
};

}  // namespace kv
