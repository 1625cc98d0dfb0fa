#include "save/SlotDisk.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <system_error>
#include <thread>
#include <unordered_set>

#include "save/SaveSlots.h"

namespace kv {

namespace fs = std::filesystem;

namespace {

// A digest of a file's bytes: two files of the same size and digest are
// taken to hold the same bytes.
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
  // Four lanes of 8 bytes each, independent of each other until the end.
  std::uint64_t lane[4] = {0x9E3779B97F4A7C15ull ^ s.size(), 0xC2B2AE3D27D4EB4Full + s.size(),
                           0x165667B19E3779F9ull, 0x27D4EB2F165667C5ull};
  std::size_t i = 0;
  for (; i + 32 <= s.size(); i += 32)
    for (int k = 0; k < 4; ++k) {
      std::uint64_t w;
      std::memcpy(&w, s.data() + i + 8 * k, 8);
      lane[k] = (lane[k] ^ w) * 0x9FB21C651E98DF25ull;
      lane[k] = (lane[k] << 29) | (lane[k] >> 35);
    }
  std::uint64_t tail[4] = {};
  std::memcpy(tail, s.data() + i, s.size() - i);
  return {mix(lane[0] ^ mix(lane[1] + tail[0]) ^ tail[2]), mix(lane[2] + mix(lane[3] ^ tail[1]) + tail[3] + 1)};
}

// One file of a directory of the game's, as this process left it there:
// its status then and a digest of its bytes. A file whose status is still
// all of that (the same file, size, modification and change times to the
// nanosecond) holds those bytes: whatever writes into a file, truncates,
// links or renames it changes its change time, which no program can set
// back. `sure` is false for a file changed within the tick of the clock in
// which the memory was made: a change later in that tick might have left
// its times as they were, so its bytes are compared.
struct HeldFile {
  dev_t dev = 0;
  ino_t ino = 0;
  off_t size = 0;
  timespec mtime{}, ctime{};
  Digest digest;
  bool sure = false;
  bool Is(const struct stat& st) const {
    return sure && st.st_dev == dev && st.st_ino == ino && st.st_size == size && st.st_mtim.tv_sec == mtime.tv_sec &&
           st.st_mtim.tv_nsec == mtime.tv_nsec && st.st_ctim.tv_sec == ctime.tv_sec &&
           st.st_ctim.tv_nsec == ctime.tv_nsec && IsOwnFile(st);
  }
};
HeldFile HeldFrom(const struct stat& st, const Digest& d) {
  return {st.st_dev, st.st_ino, st.st_size, st.st_mtim, st.st_ctim, d, true};
}
bool SameTime(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }
// Whether a change time seen now tells every later change: a file system
// that stamps changes with the clock's tick may stamp a later change in this
// same tick alike, so a time that is the tick now is not sure (nor a time of
// a whole second, perhaps from a file system that keeps only seconds, until
// two seconds later). A file system that stamps finer gives a later change a
// later time once the time was looked at.
bool Sure(const timespec& changed, bool withinTick = false) {
  timespec tick{};
  ::clock_gettime(CLOCK_REALTIME_COARSE, &tick);
  return (withinTick || !SameTime(changed, tick)) && (changed.tv_nsec != 0 || changed.tv_sec + 2 <= tick.tv_sec);
}
// A directory's entries are taken as sure also within the tick of the
// save's own last change to them: what another program adds there in that
// moment, while the save is under way, is no file the game reads (every
// file it reads is checked on its own).
bool EntriesSure(const timespec& changed) { return Sure(changed, true); }
// After the files are written: a file whose change time is not sure is
// read and compared by the next save (see HeldFile).
void Seal(std::vector<HeldFile>& files) {
  for (HeldFile& f : files) f.sure = f.sure && Sure(f.ctime);
}

// What a directory of a slot held as this process last left it: the names
// and files by their number in the image written there, and the change time
// of its entries then (the modification time can be put back; the change
// time cannot). While that time stands, no entry was made, removed or
// renamed there since, and the directory need not be listed for strays; the
// swap of slot and spare changes it, and carries it over when the directory
// was as remembered just before. Each file remembered is checked by its own
// status before it is kept, whatever the directory's time.
struct DirMemory {
  std::filesystem::path folder;
  int slot = 0;
  dev_t dev = 0;
  ino_t ino = 0;
  timespec ctime{};
  bool entriesSure = false;
  std::vector<std::string> names;
  std::vector<HeldFile> files;
};
std::mutex& MemoryLock() {
  static std::mutex m;
  return m;
}
std::vector<DirMemory>& Memories() {
  static std::vector<DirMemory> all;
  return all;
}
// Takes out what this process remembers of the directory of status `st`
// (a slot's spare about to be written).
std::optional<DirMemory> TakeMemory(const Game& g, int slot, const struct stat& st) {
  std::lock_guard<std::mutex> lock(MemoryLock());
  auto& all = Memories();
  for (auto it = all.begin(); it != all.end(); ++it)
    if (it->slot == slot && it->dev == st.st_dev && it->ino == st.st_ino && it->folder == g.programFolder) {
      std::optional<DirMemory> m = std::move(*it);
      all.erase(it);
      return m;
    }
  return std::nullopt;
}
// Keeps `m`; a slot has two directories, so at most two memories of a slot.
void KeepMemory(DirMemory m) {
  std::lock_guard<std::mutex> lock(MemoryLock());
  auto& all = Memories();
  int same = 0;
  for (auto it = all.rbegin(); it != all.rend(); ++it)
    if (it->slot == m.slot && it->folder == m.folder && ++same >= 2) {
      all.erase(std::next(it).base());
      break;
    }
  all.push_back(std::move(m));
}

// What a save knows of the spare's file of a name before it puts the file
// there.
enum class Before {
  Absent,   // no such file
  Unknown,  // perhaps a file of that name, bytes unknown
  Known,    // as this process left it (`held`)
};

}  // namespace

namespace {
// The slot's two directories as they stand now.
struct SlotDirsSeen {
  struct stat st[2] {};
  bool seen[2] = {false, false};
};
SlotDirsSeen SeeSlotDirs(const Game& g, int slot) {
  SlotDirsSeen s;
  const fs::path paths[2] = {SlotDir(g, slot), SlotSpareDir(g, slot)};
  for (int i = 0; i < 2; ++i) s.seen[i] = ::fstatat(AT_FDCWD, paths[i].c_str(), &s.st[i], AT_SYMLINK_NOFOLLOW) == 0;
  return s;
}
// After the slot's directories were swapped: the memory of a directory that
// was as remembered just before the swap takes the change time the swap
// gave it; any other memory of the slot's directories is no longer sure of
// their entries.
void CarryMemories(const Game& g, int slot, const SlotDirsSeen& before) {
  const SlotDirsSeen after = SeeSlotDirs(g, slot);
  auto find = [](const SlotDirsSeen& s, const DirMemory& m) -> const struct stat* {
    for (int i = 0; i < 2; ++i)
      if (s.seen[i] && s.st[i].st_dev == m.dev && s.st[i].st_ino == m.ino) return &s.st[i];
    return nullptr;
  };
  std::lock_guard<std::mutex> lock(MemoryLock());
  for (DirMemory& m : Memories()) {
    if (m.slot != slot || m.folder != g.programFolder) continue;
    const struct stat* was = find(before, m);
    const struct stat* now = find(after, m);
    const bool untouched = was && now && m.entriesSure && SameTime(was->st_ctim, m.ctime);
    m.entriesSure = untouched && EntriesSure(now->st_ctim);
    if (untouched) m.ctime = now->st_ctim;
  }
}
bool Exchange(const Game& g, int slot, int& err);
}  // namespace

// Exchanges the slot and its spare in one step where the file system can;
// else in three renames through the aside directory, which RecoverSlot
// finishes or undoes when the program is killed between them.
bool ExchangeSlotDirs(const Game& g, int slot, int& err) {
  const SlotDirsSeen before = SeeSlotDirs(g, slot);
  const bool swapped = Exchange(g, slot, err);
  CarryMemories(g, slot, before);
  return swapped;
}

namespace {
bool Exchange(const Game& g, int slot, int& err) {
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
}  // namespace

// The program folder's entries on disk after the renames in it.
void FlushFolder(const Game& g) {
  const Fd folder(sys::OpenAt(AT_FDCWD, g.programFolder.c_str(), O_RDONLY | O_DIRECTORY));
  if (folder.ok()) sys::FsyncDir(folder.fd);
}

namespace {

// What the player is told of an entry of the spare the save cannot clear
// (a directory of someone else's closed to the game, say): which one, and why.
SlotError CannotRemove(const std::string& what, int err) {
  return FromErrno(err == ENOENT ? EIO : err, what + " cannot be removed");
}

// The one place where a file is put into the spare: makes the spare (open
// as `fd`) hold `f` exactly, and `now` what it holds. A file known to hold
// the bytes already is left alone once its status shows it is still as this
// process left it; any other file there is read and compared; a changed
// file is written over in place (the spare is
// scratch space, and freeing and allocating a file's blocks costs more than
// the writing), never through a link; anything else there (a link, a pipe,
// a directory) is removed and the file made new.
bool PutSpareFile(int fd, const std::string& spareName, const SlotFile& f, const Digest& digest, Before before,
                  const HeldFile& held, HeldFile& now, std::string& scratch, SlotError& error) {
  const off_t size = static_cast<off_t>(f.bytes.size());
  struct stat was {};
  if (before == Before::Known) {
    // Kept only while its status is what this process left; else its bytes
    // are read as those of any file found there.
    if (::fstatat(fd, f.name.c_str(), &was, AT_SYMLINK_NOFOLLOW) != 0) {
      before = errno == ENOENT ? Before::Absent : Before::Unknown;
    } else if (!held.Is(was)) {
      before = Before::Unknown;
    } else if (held.size == size && held.digest == digest) {
      now = held;
      return true;
    }
  }
  if (before == Before::Unknown) {
    int err = 0;
    const ReadResult r = ReadRegularFile(fd, f.name.c_str(), f.bytes.size(), scratch, &err, &was);
    // Only a file of the game's own is kept; one that shares its data with
    // another name (a hard link into another slot, a backup or a file
    // outside) or that a new file would not be is unlinked and made new.
    if (r == ReadResult::Ok && IsOwnFile(was) && scratch == f.bytes) {
      now = HeldFrom(was, digest);
      return true;
    }
    if (r == ReadResult::Missing) before = Before::Absent;
    if (r != ReadResult::Ok && r != ReadResult::TooLong) was.st_mode = 0;  // not a file to write over
    if (r == ReadResult::TooLong && ::fstatat(fd, f.name.c_str(), &was, AT_SYMLINK_NOFOLLOW) != 0) was.st_mode = 0;
  }
  struct stat st {};
  int err = 0;
  if (before != Before::Absent) {
    if (S_ISREG(was.st_mode) && OverwriteFile(fd, f.name.c_str(), was, f.bytes, err, &st)) {
      now = HeldFrom(st, digest);
      return true;
    }
    int gone = 0;
    std::string where;
    if (!RemoveTree(fd, f.name.c_str(), gone, &where)) {
      error = CannotRemove(spareName + "/" + where, gone);
      return false;
    }
  }
  if (!WriteNewFile(fd, f.name.c_str(), f.bytes, err, &st)) {
    error = FromErrno(err, spareName + "/" + f.name);
    return false;
  }
  now = HeldFrom(st, digest);
  return true;
}

// The one place where the slot's spare is made ready to be written, made
// where missing. It is scratch space: what lies there that is not a
// directory open to us (a file, a link, a directory copied from read-only
// media or closed to us) is removed, never followed, and made again.
Fd PrepareSpare(const Game& g, int slot, SlotError& error) {
  const fs::path spare = SlotSpareDir(g, slot);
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
    std::string where;
    if (!RemoveTree(AT_FDCWD, spare.c_str(), err, &where)) {
      const std::string below = where.substr(std::min(where.size(), spare.string().size()));
      error = CannotRemove(spareName + below, err);
      return Fd();
    }
  }
  if (sys::MkdirAt(AT_FDCWD, spare.c_str(), 0755) != 0) return failed(errno);
  Fd fd = OpenDirectory(spare);
  if (!fd.ok()) return failed(errno);
  return fd;
}

// The entries of the spare that are no file of the image (strays to
// remove). Entries of the image's names, whatever they are, are left to the
// writing of those files, which may run meanwhile.
bool ListStrays(int fd, const std::string& spareName, const SlotImage& image, std::vector<std::string>& strays,
                SlotError& error) {
  std::unordered_set<std::string_view> wanted;
  wanted.reserve(image.size());
  for (const SlotFile& f : image) wanted.insert(f.name);
  const int listFd = ::dup(fd);
  DIR* d = listFd >= 0 ? ::fdopendir(listFd) : nullptr;
  if (!d) {
    error = FromErrno(errno, spareName);
    if (listFd >= 0) ::close(listFd);
    return false;
  }
  errno = 0;
  while (const dirent* e = ::readdir(d)) {
    const std::string_view n = e->d_name;
    if (n != "." && n != ".." && !wanted.count(n)) strays.emplace_back(n);
  }
  const int listErr = errno;
  ::closedir(d);
  if (listErr != 0) {
    error = FromErrno(listErr, spareName);
    return false;
  }
  return true;
}

// Removes the spare's entry `n`: a file, or a directory put there (the
// spare is the game's own scratch space), never through a link.
bool RemoveStray(int fd, const fs::path& spare, const std::string& n, SlotError& error) {
  int err = 0;
  std::string where;
  if (RemoveTree(fd, n.c_str(), err, &where)) return true;
  error = CannotRemove(spare.filename().string() + "/" + where, err);
  return false;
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
// there) goes. What this process wrote into a directory is remembered, so
// that a save into it again compares the new bytes with the memory and
// touches only the files that changed, each checked by its status first:
// a file changed since is read and compared, or written anew. A large slot
// is written by several threads, which also check the files.
bool FillSpare(const Game& g, int slot, SlotImage image, SlotError& error) {
  const fs::path spare = SlotSpareDir(g, slot);
  const std::string spareName = spare.filename().string();
  const Fd fd = PrepareSpare(g, slot, error);
  if (!fd.ok()) return false;
  struct stat dirSt {};
  if (::fstat(fd.fd, &dirSt) != 0) {
    error = FromErrno(errno, spareName);
    return false;
  }
  std::optional<DirMemory> memory = TakeMemory(g, slot, dirSt);

  // What the spare holds of each file of the image, by the file's number:
  // for a file this process left there, what it left; the others are
  // looked at as they are written.
  std::vector<Before> before(image.size(), Before::Unknown);
  std::vector<HeldFile> held(image.size());
  // Its entries as remembered when their change time stands: then the
  // strays are the files remembered that the image has no more.
  const bool entriesKnown = memory && memory->entriesSure && SameTime(dirSt.st_ctim, memory->ctime);
  std::vector<std::string> strays;
  if (memory) {
    // The same game again lays its files out in the same order: a name at
    // its old number is found at once, the others by name.
    std::unordered_map<std::string_view, std::size_t> moved;
    std::vector<bool> used(memory->names.size(), false);
    for (std::size_t i = 0; i < image.size(); ++i) {
      std::size_t at = i;
      if (at >= memory->names.size() || memory->names[at] != image[i].name) {
        if (moved.empty())
          for (std::size_t k = 0; k < memory->names.size(); ++k) moved.emplace(memory->names[k], k);
        const auto it = moved.find(image[i].name);
        if (it == moved.end()) continue;
        at = it->second;
      }
      before[i] = Before::Known;
      held[i] = memory->files[at];
      used[at] = true;
    }
    if (entriesKnown)
      for (std::size_t k = 0; k < memory->names.size(); ++k)
        if (!used[k]) strays.push_back(std::move(memory->names[k]));
  }

  // Every file but the name file, by as many threads as the slot is worth,
  // each taking a run of files at a time; meanwhile, unless its entries are
  // known, the spare is listed for entries that are no file of the image (on
  // a thread of its own for a large slot: a listing of thousands of entries
  // takes milliseconds).
  SlotError listError;
  bool listed = true;
  std::vector<HeldFile> now(image.size());
  const std::size_t body = image.empty() ? 0 : image.size() - 1;
  const bool large = body >= 1024;
  std::thread lister;
  if (!entriesKnown && large) lister = std::thread([&] { listed = ListStrays(fd.fd, spareName, image, strays, listError); });
  else if (!entriesKnown) listed = ListStrays(fd.fd, spareName, image, strays, listError);
  std::atomic<bool> failed{false};
  std::mutex errorLock;
  InRuns(static_cast<int>(body), 32, large ? SlotThreads() : 1u, [&](int from, int to) {
    std::string scratch;
    SlotError mine;
    for (auto i = static_cast<std::size_t>(from); i < static_cast<std::size_t>(to) && !failed; ++i) {
      const SlotFile& f = image[i];
      if (PutSpareFile(fd.fd, spareName, f, DigestOf(f.bytes), before[i], held[i], now[i], scratch, mine)) continue;
      std::lock_guard<std::mutex> lock(errorLock);
      if (!failed.exchange(true)) error = mine;
    }
  });
  if (lister.joinable()) lister.join();
  if (failed) return false;
  if (!listed) {
    error = listError;
    return false;
  }
  for (const std::string& n : strays)
    if (!RemoveStray(fd.fd, spare, n, error)) return false;
  std::string scratch;
  if (body < image.size() && !PutSpareFile(fd.fd, spareName, image.back(), DigestOf(image.back().bytes),
                                           before.back(), held.back(), now.back(), scratch, error))
    return false;

  // Every byte on disk before the spare becomes the slot: a power cut after
  // the swap must not leave short files in the slot.
  if (sys::SyncFs(fd.fd) != 0) {
    error = FromErrno(errno, spareName);
    return false;
  }
  Seal(now);
  {
    DirMemory m;
    m.folder = g.programFolder;
    m.slot = slot;
    m.dev = dirSt.st_dev;
    m.ino = dirSt.st_ino;
    if (::fstat(fd.fd, &dirSt) == 0) {
      m.ctime = dirSt.st_ctim;
      m.entriesSure = EntriesSure(m.ctime);
    }
    m.names.reserve(image.size());
    for (SlotFile& f : image) m.names.push_back(std::move(f.name));
    m.files = std::move(now);
    KeepMemory(std::move(m));
  }
  return true;
}

}  // namespace kv
