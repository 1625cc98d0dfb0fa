#include "state/FileKit.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

namespace kv {

// Lowest byte first: 0x0102 with count 2 appends 02 and then 01. A count above 8 would overrun le.
void PutLE(std::string& bytes, std::uint64_t v, int count) {
  char le[8];
  for (int i = 0; i < count; ++i) le[i] = static_cast<char>((v >> (8 * i)) & 0xFF);
  bytes.append(le, static_cast<std::size_t>(count));
}

std::uint64_t GetLE(const char* p, int count) {
  std::uint64_t v = 0;
  // Going through unsigned char keeps a byte such as 0xFF from being sign-extended over the higher
  // bytes.
  for (int i = 0; i < count; ++i) v |= static_cast<std::uint64_t>(static_cast<unsigned char>(p[i])) << (8 * i);
  return v;
}

namespace sys {
namespace {
FaultHook& Hook() {
  static FaultHook hook;
  return hook;
}
// A hook result of 0 lets the real call run; another value becomes errno, and the wrapper then
// fails as the system call would.
bool Refused(const char* call) {
  if (!Hook()) return false;
  const int e = Hook()(call);
  if (e == 0) return false;
  errno = e;
  return true;
}
}  // namespace

void SetFaultHook(FaultHook hook) { Hook() = std::move(hook); }

int OpenAt(int dirFd, const char* name, int flags, mode_t mode) {
  if (Refused("open")) return -1;
  int fd;
  do fd = ::openat(dirFd, name, flags | O_CLOEXEC, mode);
  while (fd < 0 && errno == EINTR);
  return fd;
}
ssize_t Read(int fd, void* buf, std::size_t n) {
  if (Refused("read")) return -1;
  ssize_t r;
  do r = ::read(fd, buf, n);
  while (r < 0 && errno == EINTR);
  return r;
}
ssize_t Write(int fd, const void* buf, std::size_t n) {
  if (Refused("write")) return -1;
  ssize_t r;
  // Only an interrupted call is repeated. A short count is passed on, so callers loop until all
  // bytes are out.
  do r = ::write(fd, buf, n);
  while (r < 0 && errno == EINTR);
  return r;
}
int Close(int fd) {
  if (Refused("close")) {
    ::close(fd);  // the descriptor is gone all the same
    return -1;
  }
  // Not repeated on EINTR: Linux has already released the descriptor by then, and its number may
  // belong to another file.
  return ::close(fd);
}
int UnlinkAt(int dirFd, const char* name, int flags) { return Refused("unlink") ? -1 : ::unlinkat(dirFd, name, flags); }
int MkdirAt(int dirFd, const char* name, mode_t mode) { return Refused("mkdir") ? -1 : ::mkdirat(dirFd, name, mode); }
int RenameAt(int fromDir, const char* from, int toDir, const char* to, unsigned flags) {
  // An exchange has its own word, so a hook can fail it separately from a plain rename.
  if (Refused((flags & RENAME_EXCHANGE) != 0 ? "exchange" : "rename")) return -1;
  return ::renameat2(fromDir, from, toDir, to, flags);
}
int FsyncDir(int fd) { return Refused("fsync") ? -1 : ::fsync(fd); }
int SyncFs(int fd) { return Refused("syncfs") ? -1 : ::syncfs(fd); }
int FdataSync(int fd) { return Refused("fdatasync") ? -1 : ::fdatasync(fd); }
int ChmodAt(int dirFd, const char* name, mode_t mode) {
  return Refused("chmod") ? -1 : ::fchmodat(dirFd, name, mode, AT_SYMLINK_NOFOLLOW);
}
}  // namespace sys

Fd& Fd::operator=(Fd&& o) noexcept {
  if (this != &o) {
    if (fd >= 0) ::close(fd);
    // Leaves o with -1, so its destructor does not close the descriptor taken over here.
    fd = std::exchange(o.fd, -1);
  }
  return *this;
}
Fd::~Fd() {
  if (fd >= 0) ::close(fd);
}

Fd OpenDirectory(int dirFd, const char* name) {
  return Fd(sys::OpenAt(dirFd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW));
}
Fd OpenDirectory(const std::filesystem::path& dir) { return OpenDirectory(AT_FDCWD, dir.c_str()); }

// Only Ok leaves data in out; each failure clears it and stores an errno in err when given. On
// success err is not touched.
ReadResult ReadRegularFile(int dirFd, const char* name, std::size_t maxBytes, std::string& out, int* err,
                           struct stat* status) {
  out.clear();
  auto failed = [&](ReadResult r, int e) {
    if (err) *err = e;
    out.clear();
    return r;
  };
  // Not blocking: a named pipe opens at once and is then refused as no file.
  Fd f(sys::OpenAt(dirFd, name, O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY));
  if (!f.ok()) {
    const int e = errno;
    if (e == ENOENT) return failed(ReadResult::Missing, e);
    // O_NOFOLLOW turns a link into ELOOP, and a socket gives ENXIO: both mean that the name is no
    // regular file.
    if (e == ELOOP || e == ENXIO || e == ENOTDIR) return failed(ReadResult::NotAFile, e);
    return failed(ReadResult::Failed, e);
  }
  struct stat st {};
  if (::fstat(f.fd, &st) != 0) return failed(ReadResult::Failed, errno);
  if (!S_ISREG(st.st_mode)) return failed(ReadResult::NotAFile, EINVAL);
  // Checked before the buffer grows, so an oversized file costs no memory. A file of exactly
  // maxBytes is accepted.
  if (static_cast<std::uintmax_t>(st.st_size) > maxBytes) return failed(ReadResult::TooLong, EFBIG);
  out.resize(static_cast<std::size_t>(st.st_size));
  std::size_t got = 0;
  while (got < out.size()) {
    const ssize_t n = sys::Read(f.fd, out.data() + got, out.size() - got);
    if (n < 0) return failed(ReadResult::Failed, errno);
    if (n == 0) break;  // shorter than it was a moment ago
    got += static_cast<std::size_t>(n);
  }
  out.resize(got);
  if (status) *status = st;
  return ReadResult::Ok;
}

ReadResult ReadRegularFile(const std::filesystem::path& file, std::size_t maxBytes, std::string& out, int* err) {
  return ReadRegularFile(AT_FDCWD, file.c_str(), maxBytes, out, err);
}

namespace {
// Writes all of `bytes` at `at`.
bool WriteAllAt(int fd, const char* p, std::size_t left, off_t at, int& err) {
  while (left > 0) {
    // The position is set for each write, because callers skip over holes and the data need not
    // follow the previous write.
    if (::lseek(fd, at, SEEK_SET) != at) {
      err = errno;
      return false;
    }
    const ssize_t n = sys::Write(fd, p, left);
    // A write of zero bytes sets no errno and would keep the loop running for ever, so it counts
    // as EIO.
    if (n <= 0) {
      err = n < 0 ? errno : EIO;
      return false;
    }
    p += n;
    at += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}
}  // namespace

bool IsOwnFile(const struct stat& st) {
  // A new file is made 0644 (less the umask): read and write for us, no more
  // than reading for the others, nothing else.
  constexpr mode_t kOwnerRW = S_IRUSR | S_IWUSR;
  constexpr mode_t kNewFileBits = kOwnerRW | S_IRGRP | S_IROTH;
  // Modes 0644 and 0600 pass; 0444 lacks owner write, and 0755 has execute bits outside 0644. A
  // second hard link also rules a file out, since writing in place would change it under both
  // names.
  return S_ISREG(st.st_mode) && st.st_nlink == 1 && st.st_uid == ::geteuid() && (st.st_mode & kOwnerRW) == kOwnerRW &&
         (st.st_mode & 07777 & ~kNewFileBits) == 0;
}

bool WriteNewFile(int dirFd, const char* name, std::string_view bytes, int& err, struct stat* st) {
  // O_EXCL makes an existing name an error, so the removals on failure below only concern a file
  // created here.
  const int fd = sys::OpenAt(dirFd, name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, 0644);
  if (fd < 0) {
    err = errno;
    return false;
  }
  // Whole pages of zero bytes (the filler of long records) are left as holes:
  // they read back as the same zero bytes and take no room on the disk.
  constexpr std::size_t kPage = 4096;
  bool ok = true;
  std::size_t from = 0;
  const std::size_t size = bytes.size();
  // Only contents of 65536 bytes or more are searched for zero pages.
  if (size >= 16 * kPage) {
    std::size_t run = 0;  // start of the data not yet written
    for (std::size_t at = 0; at + kPage <= size && ok; at += kPage) {
      const char* page = bytes.data() + at;
      // If the first byte is zero and every byte equals the next, the whole page is zero; no zero
      // buffer is needed to compare with.
      if (page[0] != 0 || std::memcmp(page, page + 1, kPage - 1) != 0) continue;
      // With data in page 0, zeros in pages 1 and 2 and data after that, at 4096 writes bytes 0 to
      // 4095. At 8192 nothing is pending, and run ends at 12288.
      if (at > run) ok = WriteAllAt(fd, bytes.data() + run, at - run, static_cast<off_t>(run), err);
      run = at + kPage;
    }
    from = run;
  }
  if (ok) ok = WriteAllAt(fd, bytes.data() + from, size - from, static_cast<off_t>(from), err);
  // When the contents end in a hole, nothing was written up there, so the length must be set:
  // 65536 zero bytes lead to no write at all.
  if (ok && from == size && size > 0 && ::ftruncate(fd, static_cast<off_t>(size)) != 0) {
    err = errno;
    ok = false;
  }
  if (ok && st && ::fstat(fd, st) != 0) {
    err = errno;
    ok = false;
  }
  if (!ok) {
    ::close(fd);
    ::unlinkat(dirFd, name, 0);
    return false;
  }
  // Close can still report a delayed write error, so its failure also discards the file.
  if (sys::Close(fd) != 0) {
    err = errno;
    ::unlinkat(dirFd, name, 0);
    return false;
  }
  return true;
}

bool OverwriteFile(int dirFd, const char* name, const struct stat& was, std::string_view bytes, int& err,
                   struct stat* st) {
  // There is no O_TRUNC, so the old contents stay untouched until the opened file has passed the
  // check below.
  Fd f(sys::OpenAt(dirFd, name, O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY));
  if (!f.ok()) {
    err = errno;
    return false;
  }
  struct stat now {};
  // The check is made on the descriptor, not the name, so the file examined is the one written.
  // Inode and device together tell whether it is still the file described by was.
  if (::fstat(f.fd, &now) != 0 || !IsOwnFile(now) || now.st_ino != was.st_ino || now.st_dev != was.st_dev) {
    err = EINVAL;
    return false;
  }
  // Pages of zero bytes are punched out (where the old file had data there)
  // rather than written, as a new file leaves them as holes.
  constexpr std::size_t kPage = 4096;
  const std::size_t size = bytes.size();
  std::size_t run = 0;
  bool ok = true;
  if (size >= 16 * kPage) {
    std::size_t zeroFrom = std::string_view::npos;
    auto punch = [&](std::size_t from, std::size_t to) {
      if (::fallocate(f.fd, FALLOC_FL_PUNCH_HOLE | FALLOC_FL_KEEP_SIZE, static_cast<off_t>(from),
                      static_cast<off_t>(to - from)) == 0)
        return true;
      return WriteAllAt(f.fd, bytes.data() + from, to - from, static_cast<off_t>(from), err);  // no holes here
    };
    // run is the start of data not yet written, zeroFrom the start of the open zero run, or npos.
    // With pages 1 and 2 zero, at 4096 writes page 0 and at 12288 punches 4096 to 12288.
    for (std::size_t at = 0; at + kPage <= size && ok; at += kPage) {
      const char* page = bytes.data() + at;
      const bool zero = page[0] == 0 && std::memcmp(page, page + 1, kPage - 1) == 0;
      if (zero && zeroFrom == std::string_view::npos) {
        if (at > run) ok = WriteAllAt(f.fd, bytes.data() + run, at - run, static_cast<off_t>(run), err);
        zeroFrom = at;
      } else if (!zero && zeroFrom != std::string_view::npos) {
        ok = ok && punch(zeroFrom, at);
        zeroFrom = std::string_view::npos;
        run = at;
      }
    }
    if (ok && zeroFrom != std::string_view::npos) {
      // Ends the hole at the last full page: size 70000 with zeroFrom 8192 leaves 61808 % 4096 =
      // 368 bytes, so it ends at 69632 and the rest is written below.
      ok = punch(zeroFrom, size - (size - zeroFrom) % kPage);
      run = size - (size - zeroFrom) % kPage;
    }
  }
  if (ok) ok = WriteAllAt(f.fd, bytes.data() + run, size - run, static_cast<off_t>(run), err);
  // Cuts off the tail of a longer old file, or extends a shorter one that now ends in a hole,
  // since punching keeps the size.
  if (ok && static_cast<std::size_t>(now.st_size) != size && ::ftruncate(f.fd, static_cast<off_t>(size)) != 0) {
    err = errno;
    ok = false;
  }
  if (ok && st && ::fstat(f.fd, st) != 0) {
    err = errno;
    ok = false;
  }
  if (!ok) return false;
  // Takes the descriptor away from f, so that the result of closing can be checked and the
  // destructor does not close it again.
  const int fd = std::exchange(f.fd, -1);
  if (sys::Close(fd) != 0) {
    err = errno;
    return false;
  }
  return true;
}

namespace {
// "<name>.<pid>-<16 hex digits>.new": a temporary name of this process's own.
std::string TemporaryName(const std::string& name) {
  std::uint64_t r = 0;
  if (::getrandom(&r, sizeof r, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof r)) {
    timespec t{};
    ::clock_gettime(CLOCK_MONOTONIC, &t);
    r = static_cast<std::uint64_t>(t.tv_nsec) * 0x9E3779B97F4A7C15ull ^ static_cast<std::uint64_t>(t.tv_sec);
  }
  char tail[48];
  std::snprintf(tail, sizeof tail, ".%ld-%016llx.new", static_cast<long>(::getpid()), static_cast<unsigned long long>(r));
  return name + tail;
}
// The process whose temporary of `name` the entry `entry` is: its pid, 0 for
// the one name older versions of the game used, -1 when it is none.
long TemporaryOf(const std::string& name, std::string_view entry) {
  if (entry.size() <= name.size() + 5 || entry.substr(0, name.size()) != name || entry[name.size()] != '.' ||
      entry.substr(entry.size() - 4) != ".new")
    return -1;
  const std::string_view mid = entry.substr(name.size() + 1, entry.size() - name.size() - 5);
  if (mid.empty()) return 0;
  const auto dash = mid.find('-');
  if (dash == 0 || dash == std::string_view::npos || mid.size() - dash - 1 != 16 || dash > 9) return -1;
  long pid = 0;
  for (char c : mid.substr(0, dash)) {
    if (c < '0' || c > '9') return -1;
    pid = pid * 10 + (c - '0');
  }
  for (char c : mid.substr(dash + 1))
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return -1;
  return pid > 0 ? pid : -1;
}
// Removes the temporaries of `name` in `dir` that no running process is
// writing: its process is gone and it is not held locked (a writer holds its
// temporary locked until it is renamed). A link or a pipe there is unlinked,
// never followed; a directory is left alone.
void ClearLeftovers(int dir, const std::string& name) {
  const int listFd = ::dup(dir);
  DIR* d = listFd >= 0 ? ::fdopendir(listFd) : nullptr;
  if (!d) {
    if (listFd >= 0) ::close(listFd);
    return;
  }
  std::vector<std::string> gone;
  while (const dirent* e = ::readdir(d)) {
    const long pid = TemporaryOf(name, e->d_name);
    if (pid < 0 || pid == ::getpid()) continue;
    if (pid > 0 && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH)) continue;  // still running
    gone.emplace_back(e->d_name);
  }
  ::closedir(d);
  for (const std::string& n : gone) {
    Fd f(sys::OpenAt(dir, n.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY));
    if (!f.ok()) {
      if (errno == ELOOP) sys::UnlinkAt(dir, n.c_str(), 0);  // a link: the link itself goes
      continue;
    }
    struct stat st {}, there {};
    if (::fstat(f.fd, &st) != 0 || S_ISDIR(st.st_mode)) continue;
    if (S_ISREG(st.st_mode) && ::flock(f.fd, LOCK_EX | LOCK_NB) != 0) continue;  // being written
    if (::fstatat(dir, n.c_str(), &there, AT_SYMLINK_NOFOLLOW) == 0 && there.st_dev == st.st_dev &&
        there.st_ino == st.st_ino)
      sys::UnlinkAt(dir, n.c_str(), 0);
  }
}
}  // namespace

bool ReplaceFile(const std::filesystem::path& file, std::string_view bytes, std::string* error) {
  const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
  const std::string name = file.filename().string();
  auto fail = [&](const std::string& why, int e) {
    if (error) *error = name + " " + why + (e ? std::string(" (") + std::strerror(e) + ")" : std::string());
    return false;
  };
  Fd dir(sys::OpenAt(AT_FDCWD, folder.c_str(), O_RDONLY | O_DIRECTORY));
  if (!dir.ok()) return fail("cannot be written", errno);
  ClearLeftovers(dir.fd, name);
  const std::string tmp = TemporaryName(name);
  Fd f(sys::OpenAt(dir.fd, tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, 0644));
  if (!f.ok()) return fail("cannot be written", errno);
  ::flock(f.fd, LOCK_EX);  // ours until it has its name: no other process clears it meanwhile
  const char* p = bytes.data();
  std::size_t left = bytes.size();
  int e = 0;
  while (left > 0 && e == 0) {
    const ssize_t n = sys::Write(f.fd, p, left);
    if (n <= 0) {
      e = n < 0 ? errno : EIO;
      break;
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  if (e == 0 && sys::FdataSync(f.fd) != 0) e = errno;
  if (e == 0 && sys::RenameAt(dir.fd, tmp.c_str(), dir.fd, name.c_str(), 0) != 0) {
    e = errno;
    ::unlinkat(dir.fd, tmp.c_str(), 0);
    return fail("cannot be replaced", e);
  }
  if (e != 0) {
    ::unlinkat(dir.fd, tmp.c_str(), 0);
    return fail("cannot be written", e);
  }
  sys::Close(std::exchange(f.fd, -1));  // its bytes are on disk already
  sys::FsyncDir(dir.fd);  // the new name on disk too; the file is in place either way
  return true;
}

LockResult LockFileIn(const std::filesystem::path& folder, const char* name, std::chrono::milliseconds wait, Fd& held,
                      int& err) {
  const Fd dir(sys::OpenAt(AT_FDCWD, folder.c_str(), O_RDONLY | O_DIRECTORY));
  if (!dir.ok()) {
    err = errno;
    return LockResult::Failed;
  }
  const auto until = std::chrono::steady_clock::now() + wait;
  for (int tries = 0;; ++tries) {
    Fd f(sys::OpenAt(dir.fd, name, O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0644));
    if (!f.ok() && (errno == EACCES || errno == EROFS || errno == EPERM)) {
      // A folder this process cannot write into: no lock file can be made,
      // and nothing this process does there needs one.
      const int e = errno;
      f = Fd(sys::OpenAt(dir.fd, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY));
      if (!f.ok() && errno == ENOENT) return LockResult::Unwritable;
      if (!f.ok() && errno == EACCES) errno = e;
    }
    struct stat st {};
    if (!f.ok() || ::fstat(f.fd, &st) != 0 || !S_ISREG(st.st_mode)) {
      // A link, a pipe, a socket, a device: not a lock any game takes, so the
      // entry goes and a file is made; a directory is not the game's to remove.
      const int e = f.ok() ? (S_ISDIR(st.st_mode) ? EISDIR : 0) : errno;
      if ((e != 0 && e != ELOOP && e != ENXIO) || tries > 8) {
        err = e != 0 ? e : EINVAL;
        return LockResult::Failed;
      }
      if (sys::UnlinkAt(dir.fd, name, 0) != 0 && errno != ENOENT) {
        err = errno;
        return LockResult::Failed;
      }
      continue;
    }
    if (::flock(f.fd, LOCK_EX | LOCK_NB) != 0) {
      if (errno != EWOULDBLOCK && errno != EINTR) {
        err = errno;
        return LockResult::Failed;
      }
      if (std::chrono::steady_clock::now() >= until) return LockResult::Busy;
      ::usleep(200);  // short: the other process's job may end any moment
      --tries;
      continue;
    }
    // Held; but only a lock on the file that bears the name now keeps others out.
    struct stat there {};
    if (::fstatat(dir.fd, name, &there, AT_SYMLINK_NOFOLLOW) == 0 && there.st_dev == st.st_dev &&
        there.st_ino == st.st_ino) {
      held = std::move(f);
      return LockResult::Ok;
    }
    if (tries > 8) {
      err = EAGAIN;
      return LockResult::Failed;
    }
  }
}

namespace {
// Opens the directory `name` of `parent` to empty it, a directory of ours
// closed to us (000, 555) opened up first; `st` gets its status.
Fd OpenToEmpty(int parent, const char* name, struct stat& st, int& err) {
  Fd dir(OpenDirectory(parent, name));
  if (!dir.ok() && errno == EACCES) {
    // Ours but closed to us: opened up. Not ours: the open's refusal is told.
    if (sys::ChmodAt(parent, name, S_IRWXU) == 0) dir = OpenDirectory(parent, name);
    else errno = EACCES;
  }
  if (!dir.ok() || ::fstat(dir.fd, &st) != 0) {
    err = errno;
    return Fd();
  }
  if ((st.st_mode & S_IRWXU) != S_IRWXU && sys::ChmodAt(parent, name, (st.st_mode & 07777) | S_IRWXU) != 0) {
    err = errno;
    return Fd();
  }
  return dir;
}
// Unlinks every entry of `dir` but its directories, never through a link;
// `sub` gets the name of one of those (empty when there is none). False,
// with `err` and `failed` set, when an entry could not be unlinked.
bool UnlinkAllButDirectories(int dir, std::string& sub, int& err, std::string& failed) {
  const int listFd = ::dup(dir);
  DIR* d = listFd >= 0 ? ::fdopendir(listFd) : nullptr;
  if (!d) {
    err = errno;
    if (listFd >= 0) ::close(listFd);
    return false;
  }
  std::vector<std::string> names;
  while (const dirent* e = ::readdir(d)) {
    const std::string_view n = e->d_name;
    if (n != "." && n != "..") names.emplace_back(n);
  }
  ::closedir(d);
  for (const std::string& n : names) {
    if (sys::UnlinkAt(dir, n.c_str(), 0) == 0 || errno == ENOENT) continue;
    if (errno == EISDIR) {
      if (sub.empty()) sub = n;
      continue;
    }
    err = errno;
    failed = n;
    return false;
  }
  return true;
}
}  // namespace

bool RemoveTree(int dirFd, const char* name, int& err, std::string* where) {
  if (sys::UnlinkAt(dirFd, name, 0) == 0 || errno == ENOENT) return true;
  if (errno != EISDIR) {
    err = errno;
    if (where) *where = name;
    return false;
  }
  // Down one directory at a time, each emptied of its files first; back up
  // through "..", which must be the directory that was left.
  struct Level {
    std::string name;
    dev_t dev;
    ino_t ino;
  };
  std::vector<Level> path;  // from `name` down to the directory open now
  auto fail = [&](const std::string& last) {
    if (where) {
      std::vector<std::string> parts;
      for (const Level& l : path) parts.push_back(l.name);
      if (!last.empty()) parts.push_back(last);
      if (parts.size() > 4) parts.erase(parts.begin() + 1, parts.end() - 2), parts.insert(parts.begin() + 1, "...");
      where->clear();
      for (const std::string& p : parts) *where += (where->empty() ? "" : "/") + p;
    }
    return false;
  };
  struct stat st {};
  Fd cur = OpenToEmpty(dirFd, name, st, err);
  if (!cur.ok()) return fail(name);
  path.push_back({name, st.st_dev, st.st_ino});
  for (;;) {
    std::string sub, failed;
    if (!UnlinkAllButDirectories(cur.fd, sub, err, failed)) return fail(failed);
    if (!sub.empty()) {
      Fd child = OpenToEmpty(cur.fd, sub.c_str(), st, err);
      if (!child.ok()) return fail(sub);
      path.push_back({sub, st.st_dev, st.st_ino});
      cur = std::move(child);
      continue;
    }
    // Empty: it goes, from the directory above it.
    if (path.size() == 1) {
      if (sys::UnlinkAt(dirFd, name, AT_REMOVEDIR) != 0 && errno != ENOENT) {
        err = errno;
        return fail("");
      }
      return true;
    }
    Fd up(sys::OpenAt(cur.fd, "..", O_RDONLY | O_DIRECTORY | O_NOFOLLOW));
    struct stat upSt {};
    const Level& above = path[path.size() - 2];
    if (!up.ok() || ::fstat(up.fd, &upSt) != 0 || upSt.st_dev != above.dev || upSt.st_ino != above.ino) {
      err = up.ok() ? ESTALE : errno;  // moved away while it was being removed
      return fail("");
    }
    if (sys::UnlinkAt(up.fd, path.back().name.c_str(), AT_REMOVEDIR) != 0 && errno != ENOENT) {
      err = errno;
      return fail("");
    }
    path.pop_back();
    cur = std::move(up);
  }
}

}  // namespace kv
