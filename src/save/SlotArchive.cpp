#include "save/SlotArchive.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <thread>

#include "state/EventsQueue.h"
#include "state/Text.h"

namespace kv {

namespace fs = std::filesystem;

[[noreturn]] void Fault(int number, std::string description) { throw SlotFault{{number, std::move(description)}}; }

SlotError FromErrno(int err, const std::string& what) {
  switch (err) {
    case ENOENT: return {kErrFileNotFound, "File not found (" + what + ")"};
    case EACCES:
    case EPERM:
    case EROFS: return {kErrPathAccess, "Path/File access error (" + what + ": " + std::strerror(err) + ")"};
    case ENOSPC:
    case EDQUOT: return {kErrDiskFull, "Disk full (" + what + ")"};
    default: return {kErrDeviceIO, "Device I/O error (" + what + ": " + std::strerror(err) + ")"};
  }
}

MemorySlotSource::MemorySlotSource(const SlotImage& image) {
  for (const auto& f : image) files[f.name] = f.bytes;
}

const std::string* MemorySlotSource::Find(const std::string& name, std::size_t maxBytes, SlotError& error) {
  auto it = files.find(name);
  if (it == files.end()) return nullptr;
  if (it->second.size() > maxBytes) {
    error = {kErrBadRecordLength, "Bad record length (" + name + " is longer than its records)"};
    return nullptr;
  }
  return &it->second;
}

namespace {
// The most bytes a slot's files are read ahead in all, and the longest file
// of a slot (the event log) and a record.
constexpr std::size_t kReadAheadBudget = std::size_t{256} << 20;
constexpr std::size_t kLongestSlotFile = EventsQueue::kFileSize + EventsQueue::kRecordLength;
}  // namespace

bool IsEntryFile(std::string_view n) {
  if (n.size() < 6 || n.compare(n.size() - 4, 4, ".kva") != 0) return false;
  std::size_t i = n.size() - 4;
  const std::size_t last = i;
  while (i > 0 && n[i - 1] >= '0' && n[i - 1] <= '9') --i;
  return i < last && i > 0 && n[i - 1] == ' ';
}

DirectorySlotSource::DirectorySlotSource(const fs::path& dir) : dir_(OpenDirectory(dir)) {
  listed = dir_.ok();
  if (!listed) listError = errno;
}

DirectorySlotSource::~DirectorySlotSource() {
  stop_ = true;
  for (auto& t : readers_) t.join();
}

void DirectorySlotSource::ReadAhead(std::vector<std::string> names) {
  // Only a large slot, and never more than a bounded amount in all.
  if (!listed || count_ > 0 || names.size() < 1024) return;
  count_ = names.size();
  entries_ = std::make_unique<Entry[]>(count_);
  for (std::size_t i = 0; i < count_; ++i) entries_[i].name = std::move(names[i]);
  auto work = [this] {
    for (std::size_t k; !stop_ && total_ < kReadAheadBudget && (k = next_++) < count_;) {
      Entry& e = entries_[k];
      int expected = kUnread;
      if (!e.state.compare_exchange_strong(expected, kReading)) continue;  // the decoder took it
      e.result = ReadRegularFile(dir_.fd, e.name.c_str(), kLongestSlotFile, e.bytes, &e.err);
      total_ += e.bytes.size();
      e.state = kRead;
      e.state.notify_all();
    }
  };
  // As many threads as the floor of the work takes, the decoder one of them.
  const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 6u);
  for (unsigned t = 1; t < threads; ++t) readers_.emplace_back(work);
}

DirectorySlotSource::Entry* DirectorySlotSource::Planned(const std::string& name) {
  if (count_ == 0) return nullptr;
  if (cursor_ < count_ && entries_[cursor_].name == name) return &entries_[cursor_++];
  if (planned_.empty()) {
    planned_.reserve(count_);
    for (std::size_t i = 0; i < count_; ++i) planned_.emplace(entries_[i].name, i);
  }
  const auto it = planned_.find(name);
  if (it == planned_.end()) return nullptr;
  cursor_ = it->second + 1;
  return &entries_[it->second];
}

// Makes `e`'s bytes ready: read by a thread (waited for) or now by the
// caller. False when they are to be read on demand.
bool DirectorySlotSource::Take(Entry& e) {
  int state = e.state.load();
  if (state == kUnread && e.state.compare_exchange_strong(state, kReading)) {
    if (total_ >= kReadAheadBudget) {
      e.state = kUsed;  // past the budget: read on demand
      return false;
    }
    e.result = ReadRegularFile(dir_.fd, e.name.c_str(), kLongestSlotFile, e.bytes, &e.err);
    total_ += e.bytes.size();
    e.state = kRead;
    return true;
  }
  while ((state = e.state.load()) == kReading) e.state.wait(kReading);
  return state == kRead;
}

// The name on disk of `name` in other letters, from a listing of the
// directory made the first time a name is not found as it is.
const std::string* DirectorySlotSource::OnDisk(const std::string& name) {
  if (!listedAll_) {
    listedAll_ = true;
    const int listFd = ::dup(dir_.fd);
    DIR* d = listFd >= 0 ? ::fdopendir(listFd) : nullptr;
    if (!d) {
      if (listFd >= 0) ::close(listFd);
      return nullptr;
    }
    while (const dirent* e = ::readdir(d)) {
      const std::string n = e->d_name;
      if (n != "." && n != "..") folded_.emplace(AsciiLower(n), n);
    }
    ::closedir(d);
  }
  const auto it = folded_.find(AsciiLower(name));
  return it == folded_.end() ? nullptr : &it->second;
}

const std::string* DirectorySlotSource::Find(const std::string& name, std::size_t maxBytes, SlotError& error) {
  if (given_) {
    std::string().swap(given_->bytes);  // the decoder is done with it
    given_ = nullptr;
  }
  if (!listed) return nullptr;
  if (maxBytes == static_cast<std::size_t>(-1)) {  // presence only
    struct stat st {};
    if (::fstatat(dir_.fd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return OnDisk(name);
    buffer_ = name;
    return &buffer_;
  }
  int err = 0;
  ReadResult result;
  const std::string* bytes = &buffer_;
  if (Entry* e = Planned(name); e && Take(*e)) {
    result = e->result;
    err = e->err;
    bytes = &e->bytes;
    e->state = kUsed;
    given_ = e;
    if (result == ReadResult::Ok && bytes->size() > maxBytes) result = ReadResult::TooLong;
  } else {
    result = ReadRegularFile(dir_.fd, name.c_str(), maxBytes, buffer_, &err);
  }
  if (result == ReadResult::Missing) {
    // Not under this name: perhaps in other letters.
    const std::string* onDisk = OnDisk(name);
    if (!onDisk) return nullptr;
    bytes = &buffer_;
    result = ReadRegularFile(dir_.fd, onDisk->c_str(), maxBytes, buffer_, &err);
  }
  switch (result) {
    case ReadResult::Ok: return bytes;
    case ReadResult::NotAFile:
      error = {kErrPathAccess, "Path/File access error (" + name + " is not a file)"};
      return nullptr;
    case ReadResult::TooLong:
      error = {kErrBadRecordLength, "Bad record length (" + name + " is longer than its records)"};
      return nullptr;
    case ReadResult::Missing:
    case ReadResult::Failed: break;
  }
  error = FromErrno(err, name);
  return nullptr;
}

}  // namespace kv
