// The small toolkit of the game's data files: little-endian numbers, reading a
// file that must be a regular file, replacing a file in one step, and the one
// gate that every system call of the file work passes (so that a test can make
// any one of them fail).
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "state/Types.h"

namespace kv {

// ---- little-endian numbers ----------------------------------------------------------------
void PutLE(std::string& bytes, std::uint64_t v, int count);
std::uint64_t GetLE(const char* p, int count);
inline void PutI16At(unsigned char* p, Int16 v) {
  const auto u = static_cast<std::uint16_t>(v);
  p[0] = static_cast<unsigned char>(u & 0xFF);
  p[1] = static_cast<unsigned char>(u >> 8);
}
inline Int16 GetI16At(const unsigned char* p) {
  return static_cast<Int16>(static_cast<std::uint16_t>(p[0] | (p[1] << 8)));
}

// ---- system calls ---------------------------------------------------------------------------
namespace sys {
// Called before every system call below with the call's name ("open",
// "write", "rename", "exchange" for a rename that swaps two entries, ...);
// when it returns an error number the call is not made and fails with it.
// Empty, or 0: the call is made.
using FaultHook = std::function<int(const char* call)>;
void SetFaultHook(FaultHook hook);

int OpenAt(int dirFd, const char* name, int flags, mode_t mode = 0);
ssize_t Read(int fd, void* buf, std::size_t n);
ssize_t Write(int fd, const void* buf, std::size_t n);
int Close(int fd);
int UnlinkAt(int dirFd, const char* name, int flags);
int MkdirAt(int dirFd, const char* name, mode_t mode);
int RenameAt(int fromDir, const char* from, int toDir, const char* to, unsigned flags);
int FsyncDir(int fd);     // fsync of a directory after renames in it
int SyncFs(int fd);       // syncfs of the file system that holds fd
int FdataSync(int fd);
int ChmodAt(int dirFd, const char* name, mode_t mode);  // never through a link
}  // namespace sys

// Closes a descriptor when it goes out of scope.
struct Fd {
  int fd = -1;
  Fd() = default;
  explicit Fd(int f) : fd(f) {}
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  Fd(Fd&& o) noexcept : fd(o.fd) { o.fd = -1; }
  Fd& operator=(Fd&& o) noexcept;
  ~Fd();
  bool ok() const { return fd >= 0; }
};

// Opens a directory that is a real directory, not a link to one.
Fd OpenDirectory(int dirFd, const char* name);
Fd OpenDirectory(const std::filesystem::path& dir);

// ---- reading ------------------------------------------------------------------------------------
enum class ReadResult { Ok, Missing, NotAFile, TooLong, Failed };
// Reads the whole of `name` in `dirFd` (AT_FDCWD: a path) into `out`, only when
// it is a regular file: a link, a named pipe, a device or a directory is never
// opened for reading (and a pipe never waits). A file longer than `maxBytes`
// is TooLong and not read. `err` gets the errno of a failure.
ReadResult ReadRegularFile(int dirFd, const char* name, std::size_t maxBytes, std::string& out, int* err = nullptr,
                           struct stat* st = nullptr);
ReadResult ReadRegularFile(const std::filesystem::path& file, std::size_t maxBytes, std::string& out,
                           int* err = nullptr);

// ---- writing -------------------------------------------------------------------------------------
// True when the file of status `st` is the game's own: a regular file of ours
// that no other name shares (one link) and with no permission a file the game
// makes would not have. Only such a file is kept or written over in place;
// any other is unlinked and made new, so that a write never reaches another
// slot, a backup or a file outside the folder through a hard link.
bool IsOwnFile(const struct stat& st);
// Writes `bytes` into a new file `name` of `dirFd`, created exclusively (never
// through a link or into an existing file). False with `err` set when it
// could not be written whole; a part written is removed.
// `st` (when given) gets the new file's status.
bool WriteNewFile(int dirFd, const char* name, std::string_view bytes, int& err, struct stat* st = nullptr);
// Makes the existing regular file `name` of `dirFd` (the one of status `was`,
// never through a link) hold exactly `bytes`, written over in place: for
// scratch files only, never for a file that must survive a failure. Refused
// (EINVAL) unless the file opened is the game's own (IsOwnFile). False with
// `err` set when it could not; `st` gets the file's new status.
bool OverwriteFile(int dirFd, const char* name, const struct stat& was, std::string_view bytes, int& err,
                   struct stat* st = nullptr);
// Replaces `file` by `bytes` in one step: written under a temporary name of
// this process's own (`file` + "." + pid-random + ".new", held locked while
// it is written, so that two processes never take each other's), flushed,
// renamed over the old file, and the folder flushed. Temporaries of `file`
// left by a process that is gone are removed first, never followed. The old
// file stays as it was when anything fails; `error` gets the reason.
bool ReplaceFile(const std::filesystem::path& file, std::string_view bytes, std::string* error = nullptr);

// ---- keeping two processes apart -------------------------------------------------------------
// Takes the advisory lock on the file `name` of the folder `folder`, made
// there empty when missing, waiting up to `wait` for another process that
// holds it. The file is never written, opened through a link or taken when
// it is not a regular file: a link, a pipe or the like of that name is
// removed and a file made new. Ok: `held` holds the lock until it is closed
// (also when the process ends). Busy: another process held it all along.
// Unwritable: there is no such file and this process cannot make one (a
// read-only folder). Failed: `err` says why.
enum class LockResult { Ok, Busy, Unwritable, Failed };
LockResult LockFileIn(const std::filesystem::path& folder, const char* name, std::chrono::milliseconds wait, Fd& held,
                      int& err);

// ---- removing ------------------------------------------------------------------------------------
// Removes the entry `name` of `dirFd` (AT_FDCWD: a path) whatever it is: a
// file, a link or a pipe is unlinked (a link never followed), a directory
// emptied and removed however deep it goes (one directory open at a time),
// its own directories that were closed to us (mode 000, 555) opened up
// first. For the game's scratch space only. True when nothing is left of it
// (also when it was not there); else false with `err` set and `where` (when
// given) the path below `dirFd` of what could not be removed.
bool RemoveTree(int dirFd, const char* name, int& err, std::string* where = nullptr);

}  // namespace kv
