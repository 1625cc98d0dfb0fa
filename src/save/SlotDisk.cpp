#include "save/SlotDisk.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_set>
#include <system_error>

#include "save/SaveSlots.h"

namespace kv {

namespace fs = std::filesystem;

namespace {

// What this process last wrote into, or read from, each file of a slot, by
// the file's identity on disk: an unchanged file (same inode, size and
// times) need not be read again to know whether it holds the wanted bytes.
struct Digest {
  std::uint64_t a = 0, b = 0;
  friend bool operator==(const Digest&, const Digest&) = default;
};
Digest DigestOf(std::string_view s) {
  auto mix = [](std::uint64_t x) {
    x ^= x >> 31;
    x *= 0x7FB5D329728EA185ull;
    x ^= x >> 27;
    x *= 0x81DADEF4BC2DD44Dull;
    return x ^ (x >> 33);
  };
  Digest d{0x9E3779B97F4A7C15ull ^ s.size(), 0xC2B2AE3D27D4EB4Full + s.size()};
  std::size_t i = 0;
  for (; i + 8 <= s.size(); i += 8) {
    std::uint64_t w;
    std::memcpy(&w, s.data() + i, 8);
    d.a = (d.a ^ w) * 0x100000001B3ull;
    d.a = (d.a << 29) | (d.a >> 35);
    d.b = (d.b + w) * 0x9FB21C651E98DF25ull;
    d.b = (d.b << 23) | (d.b >> 41);
  }
  std::uint64_t tail = 0;
  std::memcpy(&tail, s.data() + i, s.size() - i);
  return {mix(d.a ^ tail), mix(d.b + tail + 1)};
}
struct KnownFile {
  off_t size = 0;
  timespec mtime{}, ctime{};
  Digest digest;
  bool Same(const struct stat& st) const {
    return st.st_size == size && st.st_mtim.tv_sec == mtime.tv_sec && st.st_mtim.tv_nsec == mtime.tv_nsec &&
           st.st_ctim.tv_sec == ctime.tv_sec && st.st_ctim.tv_nsec == ctime.tv_nsec;
  }
};
using FileId = std::pair<dev_t, ino_t>;
std::map<FileId, KnownFile>& KnownFiles() {
  static std::map<FileId, KnownFile> known;
  return known;
}
std::mutex& KnownFilesLock() {
  static std::mutex m;
  return m;
}
void Remember(const struct stat& st, const Digest& d) {
  std::lock_guard<std::mutex> lock(KnownFilesLock());
  KnownFiles()[{st.st_dev, st.st_ino}] = {st.st_size, st.st_mtim, st.st_ctim, d};
}
void Forget(const struct stat& st) {
  std::lock_guard<std::mutex> lock(KnownFilesLock());
  KnownFiles().erase({st.st_dev, st.st_ino});
}
// What this process knows of the file of status `st`, when it is unchanged.
std::optional<Digest> KnownDigest(const struct stat& st) {
  std::lock_guard<std::mutex> lock(KnownFilesLock());
  const auto it = KnownFiles().find({st.st_dev, st.st_ino});
  if (it == KnownFiles().end() || !it->second.Same(st)) return std::nullopt;
  return it->second.digest;
}

// True when the spare's file `name` (status `st`) holds exactly `bytes`:
// known from what this process wrote or read there, else read and compared.
bool HoldsBytes(int spareFd, const std::string& name, const struct stat& st, const std::string& bytes,
                const Digest& digest, std::string& scratch) {
  if (const auto known = KnownDigest(st)) return *known == digest;
  struct stat now {};
  if (static_cast<std::size_t>(st.st_size) != bytes.size() ||
      ReadRegularFile(spareFd, name.c_str(), bytes.size(), scratch, nullptr, &now) != ReadResult::Ok)
    return false;
  Remember(now, DigestOf(scratch));
  return scratch == bytes;
}

}  // namespace

// Exchanges the slot and its spare in one step where the file system can;
// else in three renames through the aside directory, which RecoverSlot
// finishes or undoes when the program is killed between them.
bool ExchangeSlotDirs(const Game& g, int slot, int& err) {
  const fs::path dir = SlotDir(g, slot), spare = SlotSpareDir(g, slot), aside = SlotAsideDir(g, slot);
  if (sys::RenameAt(AT_FDCWD, spare.c_str(), AT_FDCWD, dir.c_str(), RENAME_EXCHANGE) == 0) return true;
  err = errno;
  if (err != EINVAL && err != ENOSYS && err != ENOTSUP) return false;
  std::error_code ec;
  if (fs::exists(fs::symlink_status(aside, ec))) {
    err = EEXIST;  // a swap cut short that could not be sorted out: it may hold a game
    return false;
  }
  if (sys::RenameAt(AT_FDCWD, dir.c_str(), AT_FDCWD, aside.c_str(), 0) != 0) {
    err = errno;
    return false;
  }
  if (sys::RenameAt(AT_FDCWD, spare.c_str(), AT_FDCWD, dir.c_str(), 0) != 0) {
    err = errno;
    sys::RenameAt(AT_FDCWD, aside.c_str(), AT_FDCWD, dir.c_str(), 0);
    return false;
  }
  sys::RenameAt(AT_FDCWD, aside.c_str(), AT_FDCWD, spare.c_str(), 0);  // else RecoverSlot does it
  return true;
}

// The program folder's entries on disk after the renames in it.
void FlushFolder(const Game& g) {
  const Fd folder(sys::OpenAt(AT_FDCWD, g.programFolder.c_str(), O_RDONLY | O_DIRECTORY));
  if (folder.ok()) sys::FsyncDir(folder.fd);
}

namespace {
// Makes `f` a file of the spare open as `fd` holding exactly its bytes:
// left alone when it does already, else written over or anew.
bool PutSpareFile(int fd, const std::string& spareName, const SlotFile& f, bool held, std::string& scratch,
                  SlotError& error) {
  const Digest digest = DigestOf(f.bytes);
  struct stat st {};
  if (held && ::fstatat(fd, f.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
    // Only a file of the game's own is kept or written over; one that shares
    // its data with another name (a hard link into another slot, a backup or
    // a file outside) or that a new file would not be is unlinked and made new.
    const bool own = IsOwnFile(st);
    if (own && HoldsBytes(fd, f.name, st, f.bytes, digest, scratch)) return true;
    // The spare is scratch space: a changed file is written over in place
    // (freeing and allocating a file's blocks costs more than the writing).
    Forget(st);
    int err = 0;
    const struct stat was = st;
    if (own && OverwriteFile(fd, f.name.c_str(), was, f.bytes, err, &st)) {
      Remember(st, digest);
      return true;
    }
    if (sys::UnlinkAt(fd, f.name.c_str(), 0) != 0) {
      error = FromErrno(errno, spareName + "/" + f.name);
      return false;
    }
  }
  int err = 0;
  if (!WriteNewFile(fd, f.name.c_str(), f.bytes, err, &st)) {
    error = FromErrno(err, spareName + "/" + f.name);
    return false;
  }
  Remember(st, digest);
  return true;
}

// The slot's spare directory, made where missing. It is scratch space: what
// lies there that is not a directory open to us (a file, a link, a directory
// copied from read-only media or closed to us) is removed and made again.
Fd OpenSpare(const fs::path& spare, SlotError& error) {
  const std::string spareName = spare.filename().string();
  auto failed = [&](int e) {
    error = FromErrno(e, spareName);
    return Fd();
  };
  struct stat st {};
  if (::fstatat(AT_FDCWD, spare.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
    Fd fd = S_ISDIR(st.st_mode) ? OpenDirectory(spare) : Fd();
    if (fd.ok() && ::fstat(fd.fd, &st) == 0 && st.st_uid == ::geteuid() && (st.st_mode & S_IRWXU) == S_IRWXU)
      return fd;
    int err = 0;
    if (!RemoveTree(AT_FDCWD, spare.c_str(), err)) return failed(err);
  }
  if (sys::MkdirAt(AT_FDCWD, spare.c_str(), 0755) != 0) return failed(errno);
  Fd fd = OpenDirectory(spare);
  if (!fd.ok()) return failed(errno);
  return fd;
}

}  // namespace

// A save that failed gives back the room it took: the spare, half made or
// whole but never swapped in, is removed (the slot keeps its game).
void GiveBackSpare(const Game& g, int slot) {
  int err = 0;
  RemoveTree(AT_FDCWD, SlotSpareDir(g, slot).c_str(), err);
}

// Makes the slot's spare directory hold exactly the files of `image`, the
// slot's name file (the last of them) written last, and flushes them to disk.
// Files the spare already holds byte for byte stay; everything else there
// (entries of vanished vessels, links, pipes, directories, whatever was put
// there) goes. A large slot is written by several threads.
bool FillSpare(const Game& g, int slot, const SlotImage& image, SlotError& error) {
  const fs::path spare = SlotSpareDir(g, slot);
  const std::string spareName = spare.filename().string();
  const Fd fd = OpenSpare(spare, error);
  if (!fd.ok()) return false;
  std::unordered_set<std::string_view> wanted;
  wanted.reserve(image.size());
  for (const SlotFile& f : image) wanted.insert(f.name);
  std::unordered_set<std::string> held;  // regular files of the layout found there
  std::vector<std::string> strays;
  {
    const int listFd = ::dup(fd.fd);
    DIR* d = listFd >= 0 ? ::fdopendir(listFd) : nullptr;
    if (!d) {
      error = FromErrno(errno, spareName);
      if (listFd >= 0) ::close(listFd);
      return false;
    }
    errno = 0;
    while (const dirent* e = ::readdir(d)) {
      std::string n = e->d_name;
      if (n == "." || n == "..") continue;
      bool regular = e->d_type == DT_REG;
      if (e->d_type == DT_UNKNOWN) {
        struct stat st {};
        regular = ::fstatat(fd.fd, n.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode);
      }
      if (regular && wanted.count(n)) held.insert(std::move(n));
      else strays.push_back(std::move(n));
    }
    const int listErr = errno;
    ::closedir(d);
    if (listErr != 0) {
      error = FromErrno(listErr, spareName);
      return false;
    }
  }
  for (const std::string& n : strays) {
    int err = 0;
    if (!RemoveTree(fd.fd, n.c_str(), err)) {  // a directory in the spare too: the game's own scratch space
      error = FromErrno(err, spareName + "/" + n);
      return false;
    }
  }

  // Every file but the name file, by as many threads as the slot is worth.
  const std::size_t body = image.empty() ? 0 : image.size() - 1;
  const unsigned threads = body < 1024 ? 1u : std::clamp(std::thread::hardware_concurrency(), 1u, 6u);
  std::atomic<std::size_t> next{0};
  std::atomic<bool> failed{false};
  std::mutex errorLock;
  auto work = [&] {
    std::string scratch;
    SlotError mine;
    for (std::size_t i; !failed && (i = next++) < body;) {
      const SlotFile& f = image[i];
      if (PutSpareFile(fd.fd, spareName, f, held.count(f.name) > 0, scratch, mine)) continue;
      std::lock_guard<std::mutex> lock(errorLock);
      if (!failed.exchange(true)) error = mine;
    }
  };
  if (threads == 1) {
    work();
  } else {
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < threads; ++t) pool.emplace_back(work);
    for (auto& t : pool) t.join();
  }
  if (failed) return false;
  std::string scratch;
  if (body < image.size() && !PutSpareFile(fd.fd, spareName, image.back(), held.count(image.back().name) > 0, scratch,
                                           error))
    return false;

  // Every byte on disk before the spare becomes the slot: a power cut after
  // the swap must not leave short files in the slot.
  if (sys::SyncFs(fd.fd) != 0) {
    error = FromErrno(errno, spareName);
    return false;
  }
  return true;
}

}  // namespace kv
