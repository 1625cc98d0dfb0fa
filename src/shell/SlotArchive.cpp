/*
 * Looks up a saved slot's files by name, in memory or in a directory, and turns failures into
 * numbered errors. Both lookups return a pointer on success. They return null with error filled in
 * when a file is there but cannot be used, and null with error untouched when it is absent. The
 * directory source lists its names once when built, so files added later are not found. It may
 * read a large slot ahead on several threads, and Find then answers from those results or reads on
 * demand.
 */
#include "shell/SlotArchive.h"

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

// The extra 6 characters reserved are the two blanks and ".kva". For example, label "trans", kind
// "bool" and j = 3 give "trans bool 3.kva".
std::string EntryFile(const std::string& label, const char* kind, int j) {
  char number[16];
  const int digits = static_cast<int>(std::to_chars(number, number + sizeof number, j).ptr - number);
  const std::size_t kindLength = std::strlen(kind);
  std::string n;
  n.reserve(label.size() + kindLength + static_cast<std::size_t>(digits) + 6);
  n += label;
  n += ' ';
  n.append(kind, kindLength);
  n += ' ';
  n.append(number, static_cast<std::size_t>(digits));
  n += ".kva";
  return n;
}

std::string RightTrim(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

MemorySlotSource::MemorySlotSource(const SlotImage& image) {
  // If the image holds the same name twice, the later bytes replace the earlier ones.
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

DirectorySlotSource::DirectorySlotSource(const fs::path& dir) : dir_(OpenDirectory(dir)) {
  if (!dir_.ok()) {
    listError = errno;
    return;
  }
  // closedir also closes the descriptor given to fdopendir, so the listing works on a duplicate
  // and dir_.fd stays open for the reads.
  const int listFd = ::dup(dir_.fd);
  DIR* d = listFd >= 0 ? ::fdopendir(listFd) : nullptr;
  if (!d) {
    listError = errno;
    if (listFd >= 0) ::close(listFd);
    return;
  }
  // readdir returns null both at the end and on failure. Clearing errno first lets the value after
  // the loop tell the two apart, and it is taken before closedir can change it.
  errno = 0;
  while (const dirent* e = ::readdir(d)) {
    const std::string n = e->d_name;
    if (n == "." || n == "..") continue;
    exact_[n] = n;
    // emplace keeps the first name listed when two differ only in case. Find tries the exact
    // spelling before this table.
    folded_.emplace(AsciiLower(n), n);
  }
  listError = errno;
  ::closedir(d);
  listed = listError == 0;
  if (listed) ReadAheadAll();
}

void DirectorySlotSource::ReadAheadAll() {
  // Only a large slot, only the names a slot's files have, and never more
  // than a bounded amount in all: a directory full of strangers is read on
  // demand as any other.
  constexpr std::size_t kLargest = EventsQueue::kFileSize + EventsQueue::kRecordLength;
  constexpr std::size_t kBudget = std::size_t{256} << 20;
  std::vector<const std::string*> names;
  for (const auto& [name, onDisk] : exact_)
    if (name.size() > 4 && name.compare(name.size() - 4, 4, ".kva") == 0) names.push_back(&onDisk);
  if (names.size() < 1024) return;
  std::vector<ReadAhead> got(names.size());
  std::atomic<std::size_t> next{0}, total{0};
  auto work = [&] {
    // The budget is tested before an index is taken, so reads already under way can carry the
    // total past it. Each index goes to one worker, which alone writes got[i], so the results need
    // no lock.
    for (std::size_t i; total < kBudget && (i = next++) < names.size();) {
      ReadAhead& r = got[i];
      r.result = ReadRegularFile(dir_.fd, names[i]->c_str(), kLargest, r.bytes, &r.err);
      total += r.bytes.size();
    }
  };
  const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 6u);
  std::vector<std::thread> pool;
  // The calling thread is a worker too, so the pool holds one thread fewer. hardware_concurrency
  // may report 0, which the clamp turns into 1.
  for (unsigned t = 1; t < threads; ++t) pool.emplace_back(work);
  work();
  for (auto& t : pool) t.join();
  // Each worker that runs out of names still raises next once more, hence the cap at names.size().
  // Names past done were never tried and are left to Find.
  const std::size_t done = std::min(next.load(), names.size());
  ahead_.reserve(done);
  for (std::size_t i = 0; i < done; ++i)
    if (got[i].result != ReadResult::Failed || got[i].err != 0) ahead_.emplace(*names[i], std::move(got[i]));
}

const std::string* DirectorySlotSource::Find(const std::string& name, std::size_t maxBytes, SlotError& error) {
  auto it = exact_.find(name);
  if (it == exact_.end()) {
    it = folded_.find(AsciiLower(name));
    if (it == folded_.end()) return nullptr;
  }
  if (maxBytes == static_cast<std::size_t>(-1)) return &it->second;  // presence only
  int err = 0;
  ReadResult result;
  const std::string* bytes = &buffer_;
  if (auto a = ahead_.find(it->second); a != ahead_.end()) {
    result = a->second.result;
    err = a->second.err;
    bytes = &a->second.bytes;
    // The read ahead used the general limit kLargest, so the caller's own limit has to be applied
    // here.
    if (result == ReadResult::Ok && bytes->size() > maxBytes) result = ReadResult::TooLong;
  } else {
    // The bytes land in the shared buffer_, so a pointer returned from this branch holds good only
    // until a later Find reads into it again.
    result = ReadRegularFile(dir_.fd, it->second.c_str(), maxBytes, buffer_, &err);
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
