#include "state/EventsQueue.h"

#include <algorithm>
#include <string_view>

#include "state/FileKit.h"

namespace kv {

void EventsQueue::AddEvent(Int32 turnNumber, const std::string& txt) {
  // The oldest entry falls off; the others move down without copying text.
  std::rotate(entries_.rbegin(), entries_.rbegin() + 1, entries_.rend());
  std::string e = "Turn " + std::to_string(turnNumber) + ":  " + txt;
  if (e.size() > kEntryLength) e.resize(kEntryLength);
  entries_[0] = std::move(e);
}

std::string EventsQueue::GetEvent(int n) const {
  if (n < 0 || n >= kEntries) return "Empty";
  return Trim(entries_[n]);
}


void EventsQueue::Purge() {
  for (auto& e : entries_) e = "Empty";
}

bool EventsQueue::SaveQueue(const std::filesystem::path& file) const {
  std::string bytes(kFileSize, ' ');
  for (int r = 0; r < kEntries; ++r) {
    const auto& e = entries_[static_cast<std::size_t>(r)];
    bytes.replace(static_cast<std::size_t>(r) * kRecordLength, std::min<std::size_t>(e.size(), kEntryLength), e, 0,
                  std::min<std::size_t>(e.size(), kEntryLength));
  }
  return ReplaceFile(file, bytes);
}

bool EventsQueue::LoadQueue(const std::filesystem::path& file) {
  Purge();
  std::string bytes;
  if (ReadRegularFile(file, kFileSize + kRecordLength, bytes) != ReadResult::Ok) return false;
  bool complete = true;
  for (int r = 0; r < kEntries; ++r) {
    const std::size_t at = static_cast<std::size_t>(r) * kRecordLength;
    if (bytes.size() < at + kEntryLength) {
      complete = false;
      break;
    }
    entries_[static_cast<std::size_t>(r)] = FromRecord(std::string_view(bytes).substr(at, kEntryLength));
  }
  // Keep the run of events unbroken from entry 0: what follows a free entry is free.
  bool free = false;
  for (auto& e : entries_) {
    if (free) e = "Empty";
    else if (Trim(e) == "Empty") free = true;
  }
  return complete;
}

std::string EventsQueue::FromRecord(std::string_view field) {
  // A record never written holds zero bytes: they read as blanks, and a
  // record of nothing but blanks is a free entry.
  std::string e(field.substr(0, kEntryLength));
  for (char& c : e)
    if (c == '\0') c = ' ';
  while (!e.empty() && e.back() == ' ') e.pop_back();
  if (Trim(e).empty()) e = "Empty";
  return e;
}

}  // namespace kv
