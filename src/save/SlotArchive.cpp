#include "save/SlotArchive.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>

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

MemorySlotSource::MemorySlotSource(const SlotImage& image, unsigned threads) : threads_(std::max(threads, 1u)) {
  for (const auto& f : image) files[f.name] = f.bytes;
}

const std::string* MemorySlotSource::Find(const std::string& name, std::size_t maxBytes, std::string&,
                                          SlotError& error) {
  auto it = files.find(name);
  if (it == files.end()) return nullptr;
  if (it->second.size() > maxBytes) {
    error = {kErrBadRecordLength, "Bad record length (" + name + " is longer than its records)"};
    return nullptr;
  }
  return &it->second;
}

DirectorySlotSource::DirectorySlotSource(const fs::path& dir) : dir_(OpenDirectory(dir)) {
  listed = dir_.ok();
  if (!listed) listError = errno;
}

unsigned SlotThreads() {
  // Past six the disk, not the processor, sets the pace.
  static const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 6u);
  return threads;
}

namespace {

// Threads kept for the runs of a slot's files, so that a save or a load does
// not start new ones for each entry set. One job at a time: a caller that
// finds the threads busy (another thread's save) does its runs alone.
class RunThreads {
 public:
  RunThreads() {
    for (unsigned t = 1; t < SlotThreads(); ++t) workers_.emplace_back([this] { Serve(); });
  }
  ~RunThreads() {
    {
      std::lock_guard<std::mutex> hold(lock_);
      stop_ = true;
    }
    wake_.notify_all();
    for (auto& t : workers_) t.join();
  }
  RunThreads(const RunThreads&) = delete;
  RunThreads& operator=(const RunThreads&) = delete;

  // False when the threads are busy with another job.
  bool Run(int n, int length, unsigned threads, const std::function<void(int, int)>& run) {
    std::unique_lock<std::mutex> mine(job_, std::try_to_lock);
    if (!mine) return false;
    {
      std::lock_guard<std::mutex> hold(lock_);
      run_ = &run;
      n_ = n;
      length_ = length;
      next_ = 0;
      wanted_ = threads - 1;
      joined_ = 0;
      ++round_;
    }
    wake_.notify_all();
    Work(run, n, length);
    std::unique_lock<std::mutex> hold(lock_);
    wanted_ = joined_;  // every run is taken: a thread that wakes only now stays out
    done_.wait(hold, [this] { return busy_ == 0; });
    run_ = nullptr;
    return true;
  }

 private:
  void Work(const std::function<void(int, int)>& run, int n, int length) {
    for (int from; (from = next_.fetch_add(length)) < n;) run(from, std::min(from + length, n));
  }
  void Serve() {
    std::uint64_t seen = 0;
    std::unique_lock<std::mutex> hold(lock_);
    for (;;) {
      wake_.wait(hold, [&] { return stop_ || round_ != seen; });
      if (stop_) return;
      seen = round_;
      if (joined_ >= wanted_) continue;
      ++joined_;
      ++busy_;
      const std::function<void(int, int)>& run = *run_;
      const int n = n_, length = length_;
      hold.unlock();
      Work(run, n, length);
      hold.lock();
      if (--busy_ == 0) done_.notify_all();
    }
  }
  std::mutex job_;   // held by the caller of the job under way
  std::mutex lock_;  // guards what follows
  std::condition_variable wake_, done_;
  const std::function<void(int, int)>* run_ = nullptr;
  int n_ = 0, length_ = 1;
  std::atomic<int> next_{0};
  unsigned wanted_ = 0, joined_ = 0, busy_ = 0;
  std::uint64_t round_ = 0;
  bool stop_ = false;
  std::vector<std::thread> workers_;
};

}  // namespace

void InRuns(int n, int length, unsigned threads, const std::function<void(int, int)>& run) {
  threads = std::min({threads, SlotThreads(), static_cast<unsigned>((n + length - 1) / length)});
  if (threads > 1) {
    static RunThreads kept;  // made the first time a slot is large enough
    if (kept.Run(n, length, threads, run)) return;
  }
  for (int from = 0; from < n; from += length) run(from, std::min(from + length, n));
}

unsigned DirectorySlotSource::Threads() const { return SlotThreads(); }

// The runs of a large set each into an image of their own, put together in
// order; a fault is told as one thread would have met it first.
void Writer::EachShared(int n, const std::function<void(Writer&, int)>& entry) {
  constexpr int kRun = 32;
  const int runs = (n + kRun - 1) / kRun;
  std::vector<SlotImage> parts(static_cast<std::size_t>(runs));
  std::vector<std::optional<SlotError>> faults(static_cast<std::size_t>(runs));
  std::vector<std::exception_ptr> others(static_cast<std::size_t>(runs));
  InRuns(n, kRun, SlotThreads(), [&](int from, int to) {
    const auto r = static_cast<std::size_t>(from / kRun);
    Writer w(parts[r]);
    try {
      for (int j = from; j < to; ++j) entry(w, j);
    } catch (const SlotFault& f) {
      faults[r] = f.e;
    } catch (...) {
      others[r] = std::current_exception();
    }
  });
  std::size_t files = image_.size();
  for (std::size_t r = 0; r < parts.size(); ++r) {
    if (others[r]) std::rethrow_exception(others[r]);
    if (faults[r]) throw SlotFault{*faults[r]};
    files += parts[r].size();
  }
  image_.reserve(files);
  for (SlotImage& part : parts)
    for (SlotFile& f : part) image_.push_back(std::move(f));
}

// The name on disk of `name` in other letters, from a listing of the
// directory made the first time a name is not found as it is.
const std::string* DirectorySlotSource::OnDisk(const std::string& name) {
  std::call_once(listing_, [this] {
    const int listFd = ::dup(dir_.fd);
    DIR* d = listFd >= 0 ? ::fdopendir(listFd) : nullptr;
    if (!d) {
      if (listFd >= 0) ::close(listFd);
      return;
    }
    while (const dirent* e = ::readdir(d)) {
      const std::string n = e->d_name;
      if (n != "." && n != "..") folded_.emplace(AsciiLower(n), n);
    }
    ::closedir(d);
  });
  const auto it = folded_.find(AsciiLower(name));
  return it == folded_.end() ? nullptr : &it->second;
}

const std::string* DirectorySlotSource::Find(const std::string& name, std::size_t maxBytes, std::string& scratch,
                                             SlotError& error) {
  if (!listed) return nullptr;
  if (maxBytes == static_cast<std::size_t>(-1)) {  // presence only
    struct stat st {};
    if (::fstatat(dir_.fd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return OnDisk(name);
    scratch = name;
    return &scratch;
  }
  int err = 0;
  ReadResult result = ReadRegularFile(dir_.fd, name.c_str(), maxBytes, scratch, &err);
  if (result == ReadResult::Missing) {
    // Not under this name: perhaps in other letters.
    const std::string* onDisk = OnDisk(name);
    if (!onDisk) return nullptr;
    result = ReadRegularFile(dir_.fd, onDisk->c_str(), maxBytes, scratch, &err);
  }
  switch (result) {
    case ReadResult::Ok: return &scratch;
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

// The entries of a large set, a run of them at a time for each thread. Every
// entry is read, also after a fault, so that the fault told is the one a
// single thread would have met first: an entry missing its first file comes
// before any other fault, and of two alike the earlier entry.
void Reader::EachShared(int n, const std::function<void(Reader&, int)>& entry) {
  struct Found {
    int j = 0;
    bool missing = false;  // the entry's first file is not there
    SlotError e;
  };
  std::mutex lock;
  std::optional<Found> told;
  std::exception_ptr other;  // not a fault of the slot (out of memory)
  InRuns(n, 4, source_.Threads(), [&](int from, int to) {
    Reader r(source_);
    for (int j = from; j < to; ++j) {
      r.begun_ = 0;
      try {
        entry(r, j);
      } catch (const SlotFault& f) {
        const Found mine{j, r.begun_ == 1 && f.e.number == kErrFileNotFound, f.e};
        std::lock_guard<std::mutex> hold(lock);
        if (!told || (mine.missing != told->missing ? mine.missing : mine.j < told->j)) told = mine;
      } catch (...) {
        std::lock_guard<std::mutex> hold(lock);
        if (!other) other = std::current_exception();
      }
    }
  });
  if (other) std::rethrow_exception(other);
  if (told) throw SlotFault{told->e};
}

}  // namespace kv
