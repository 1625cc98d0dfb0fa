#include "state/EventsQueue.h"

#include <algorithm>
#include <fstream>
#include <vector>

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
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  std::vector<char> record(kRecordLength, ' ');
  for (int r = 0; r < kEntries; ++r) {
    std::fill(record.begin(), record.begin() + kEntryLength, ' ');
    const auto& e = entries_[r];
    std::copy(e.begin(), e.begin() + static_cast<long>(std::min<std::size_t>(e.size(), kEntryLength)),
              record.begin());
    const std::size_t len = (r == kEntries - 1) ? kEntryLength : kRecordLength;
    out.write(record.data(), static_cast<std::streamsize>(len));
  }
  out.close();
  return static_cast<bool>(out);
}

bool EventsQueue::LoadQueue(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  Purge();
  if (!in) return false;
  std::vector<char> buf(kEntryLength);
  bool complete = true;
  for (int r = 0; r < kEntries; ++r) {
    in.seekg(static_cast<std::streamoff>(r) * kRecordLength);
    in.read(buf.data(), kEntryLength);
    if (in.gcount() != kEntryLength) {
      complete = false;
      break;
    }
    entries_[r].assign(buf.begin(), buf.end());
    // A record that was never written holds zero bytes: read them as blanks.
    for (char& c : entries_[r])
      if (c == '\0') c = ' ';
    if (Trim(entries_[r]).empty()) entries_[r] = "Empty";
  }
  // Keep the run of events unbroken from entry 0: what follows a free entry is free.
  bool free = false;
  for (auto& e : entries_) {
    if (free) e = "Empty";
    else if (Trim(e) == "Empty") free = true;
  }
  return complete;
}

}  // namespace kv
