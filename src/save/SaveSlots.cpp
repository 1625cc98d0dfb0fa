#include "save/SaveSlots.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <mutex>
#include <system_error>
#include <vector>

#include "player/Interaction.h"
#include "state/FileKit.h"
#include "state/Text.h"

namespace kv {

namespace fs = std::filesystem;

namespace {
// What lies at `p` without following a link: none, or its kind.
fs::file_status StatusAt(const fs::path& p) {
  std::error_code ec;
  return fs::symlink_status(p, ec);
}
bool Exists(const fs::path& p) { return fs::exists(StatusAt(p)); }

// A real directory without a single entry.
bool IsEmptyDirectory(const fs::path& p) {
  if (!fs::is_directory(StatusAt(p))) return false;
  std::error_code ec;
  return fs::is_empty(p, ec) && !ec;
}

// A directory that holds a game, whole or not: its values or its name, in
// whatever letter case another system gave them.
bool HoldsAGame(const fs::path& dir) {
  std::error_code ec;
  fs::directory_iterator it(dir, ec), end;
  if (ec) return true;  // what cannot be looked into may hold one
  for (; it != end; it.increment(ec)) {
    const std::string n = AsciiLower(it->path().filename().string());
    if ((n == "ints.kva" || n == kSlotNameFile) && fs::is_regular_file(it->symlink_status(ec))) return true;
  }
  return static_cast<bool>(ec);
}

std::string SlotLabel(int slot) { return "Saved Game " + std::to_string(slot + 1); }
}  // namespace

namespace {
// This process's holds of program folders: the lock's descriptor and how
// many jobs hold it, one inside another.
struct FolderHold {
  std::filesystem::path folder;
  Fd lock;
  int depth = 0;
};
struct FolderHolds {
  std::mutex lock;
  std::vector<FolderHold> all;
};
FolderHolds& Holds() {
  static FolderHolds holds;
  return holds;
}
}  // namespace

SlotsHold::SlotsHold(const Game& g) : folder_(g.programFolder) {
  FolderHolds& holds = Holds();
  std::lock_guard<std::mutex> lock(holds.lock);
  for (FolderHold& h : holds.all)
    if (h.folder == folder_) {
      ++h.depth;
      held_ = true;
      return;
    }
  // A lock file of its own for every hold: a descriptor shared with a child
  // process would let both hold the lock at once.
  Fd fd;
  int err = 0;
  switch (LockFileIn(folder_, kSlotsLockFile, std::chrono::milliseconds(kSlotsWaitMs), fd, err)) {
    case LockResult::Ok:
      holds.all.push_back({folder_, std::move(fd), 1});
      held_ = true;
      return;
    case LockResult::Unwritable:  // a folder this process can only read: there is nothing to hold
      held_ = true;
      return;
    case LockResult::Busy:
      error_ = {kErrPathAccess, "Path/File access error (another game on this program folder is saving, loading or "
                                "deleting a game; try again when it is done)"};
      return;
    case LockResult::Failed:
      error_ = FromErrno(err, std::string(kSlotsLockFile) + " cannot be used to keep two games apart");
      return;
  }
}

SlotsHold::~SlotsHold() {
  if (!held_) return;
  FolderHolds& holds = Holds();
  std::lock_guard<std::mutex> lock(holds.lock);
  auto& all = holds.all;
  for (auto it = all.begin(); it != all.end(); ++it)
    if (it->folder == folder_ && --it->depth == 0) {
      all.erase(it);  // closing the lock file lets go of the lock
      return;
    }
}

std::string SlotDirName(int slot) { return "save" + std::to_string(slot + 1); }

fs::path SlotDir(const Game& g, int slot) { return g.programFolder / SlotDirName(slot); }

fs::path SlotSpareDir(const Game& g, int slot) { return g.programFolder / (SlotDirName(slot) + ".old"); }

fs::path SlotAsideDir(const Game& g, int slot) { return g.programFolder / (SlotDirName(slot) + ".swap"); }

fs::path SlotTablePath(const Game& g) { return g.GamePath(kSlotTableFile); }

std::string SlotNameField(std::string_view typed) {
  std::string s(typed.substr(0, kSlotNameLength));
  s.resize(kSlotNameLength, ' ');
  return s;
}

bool IsFreeSlotName(std::string_view name) { return Trim(std::string(name)) == Marker::EmptySlot; }

bool IsStorableSlotName(std::string_view name) {
  for (char ch : name) {
    const auto u = static_cast<unsigned char>(ch);
    if (u < 32 || u == 127) return false;
  }
  return true;
}

std::string ShownSlotName(std::string_view stored) {
  std::string s = Trim(std::string(stored));
  for (char& ch : s) {
    const auto u = static_cast<unsigned char>(ch);
    if (u < 32 || u == 127) ch = '?';
  }
  return s;
}

void MakeSaveDirs(const Game& g) {
  for (int s = 0; s < kSlotCount; ++s) {
    std::error_code ec;
    const fs::path dir = SlotDir(g, s);
    if (Exists(dir)) continue;
    fs::create_directory(dir, ec);
  }
}

std::string EncodeSlotTable(const SavedGameNames& names) {
  std::string bytes;
  bytes.reserve(kSlotTableBytes);
  for (const auto& n : names) bytes += SlotNameField(n);
  return bytes;
}

bool DecodeSlotTable(std::string_view bytes, SavedGameNames& names, SlotNamesRead* read) {
  for (int s = 0; s < kSlotCount; ++s) {
    const std::size_t at = static_cast<std::size_t>(s) * kSlotNameLength;
    // A field of zero bytes (a table the disk gave back zeroed) holds no name.
    const bool whole = at + kSlotNameLength <= bytes.size() &&
                       bytes.substr(at, kSlotNameLength).find_first_not_of('\0') != std::string_view::npos;
    names[static_cast<std::size_t>(s)] =
        whole ? std::string(bytes.substr(at, kSlotNameLength)) : SlotNameField(Marker::EmptySlot);
    if (read) (*read)[static_cast<std::size_t>(s)] = whole;
  }
  return bytes.size() >= kSlotTableBytes && bytes.size() <= kSlotTableRecordLength;
}

bool ReadSlotTable(const Game& g, SavedGameNames& names, SlotNamesRead* read) {
  std::string bytes;
  const bool ok = ReadRegularFile(SlotTablePath(g), kSlotTableRecordLength, bytes) == ReadResult::Ok;
  if (!ok) bytes.clear();  // a pipe, a link, a directory or a file too long holds no names
  return DecodeSlotTable(bytes, names, read) && ok;
}

bool WriteSlotTable(const Game& g, const SavedGameNames& names, std::string* error) {
  return ReplaceFile(SlotTablePath(g), EncodeSlotTable(names), error);
}

bool CreateFileTable(Game& g) {
  SavedGameNames names;
  names.fill(SlotNameField(Marker::EmptySlot));
  if (WriteSlotTable(g, names)) return true;
  ShowMessage(g, 0, kFileTableErrorText, "picNada");
  return false;
}

bool ReadSlotNameFile(const Game& g, int slot, std::string& name) {
  const Fd dir = OpenDirectory(SlotDir(g, slot));
  if (!dir.ok()) return false;
  if (ReadRegularFile(dir.fd, kSlotNameFile, kSlotNameLength, name) != ReadResult::Ok) return false;
  return name.size() == kSlotNameLength && IsStorableSlotName(name);
}

void RecoverSlot(const Game& g, int slot) {
  const fs::path aside = SlotAsideDir(g, slot);
  const auto st = StatusAt(aside);
  if (!fs::exists(st)) return;
  std::error_code ec;
  if (!fs::is_directory(st)) {
    fs::remove(aside, ec);  // not a directory of ours (a link, a file): it holds no game
    return;
  }
  const fs::path dir = SlotDir(g, slot);
  const fs::path spare = SlotSpareDir(g, slot);
  // The first rename ran: the old game is aside and the slot is missing (or
  // an empty directory made since): put the old game back.
  if (!Exists(dir) || IsEmptyDirectory(dir)) {
    if (Exists(dir)) fs::remove(dir, ec);  // empty: removes nothing but the name
    fs::rename(aside, dir, ec);
    return;
  }
  // The second ran too: the new game is in the slot; the old one becomes the spare.
  if (!Exists(spare) || IsEmptyDirectory(spare)) {
    if (Exists(spare)) fs::remove(spare, ec);
    fs::rename(aside, spare, ec);
  }
  // Otherwise all three hold something. An aside directory without a game
  // (no values, no name) is scratch and goes; one with a game is never
  // deleted, and a save will not swap through it while it is there.
  if (Exists(aside) && !HoldsAGame(aside)) {
    int err = 0;
    RemoveTree(AT_FDCWD, aside.c_str(), err);
  }
}

SavedGameNames RepairSlotTable(const Game& g) {
  SavedGameNames names;
  SlotNamesRead read{};
  ReadSlotTable(g, names, &read);
  bool changed = false;
  for (int s = 0; s < kSlotCount; ++s) {
    auto& n = names[static_cast<std::size_t>(s)];
    std::string own;
    if (ReadSlotNameFile(g, s, own)) {
      if (own != n) n = own, changed = true;
      continue;
    }
    if (read[static_cast<std::size_t>(s)]) continue;
    changed = true;  // the table is written whole again, "**Empty**" where no game is
    // The table does not hold this name: a game in the slot keeps a name of its own.
    std::string ints;
    const Fd dir = OpenDirectory(SlotDir(g, s));
    if (dir.ok() && ReadRegularFile(dir.fd, "ints.kva", 1 << 16, ints) == ReadResult::Ok) {
      n = SlotNameField(SlotLabel(s));
    }
  }
  if (changed) WriteSlotTable(g, names);  // when it cannot be written, the window still shows the names
  return names;
}

bool DeleteSlotFiles(const fs::path& slotDir, std::string* error) {
  auto fail = [&](const std::string& why, int e) {
    if (error) *error = why + " (" + std::strerror(e) + ")";
    return false;
  };
  Fd dir = OpenDirectory(slotDir);
  if (!dir.ok()) {
    if (errno == ENOENT) return true;  // nothing to delete
    return fail(slotDir.filename().string() + " is not a directory of its own", errno);
  }
  // The name file first: a deletion cut short then leaves no name on a half-deleted game.
  if (sys::UnlinkAt(dir.fd, kSlotNameFile, 0) != 0 && errno != ENOENT)
    return fail(std::string(kSlotNameFile) + " cannot be deleted", errno);
  const int listFd = ::dup(dir.fd);
  DIR* d = listFd >= 0 ? ::fdopendir(listFd) : nullptr;
  if (!d) {
    if (listFd >= 0) ::close(listFd);
    return fail(slotDir.filename().string() + " cannot be listed", errno);
  }
  bool ok = true;
  while (const dirent* e = ::readdir(d)) {
    const std::string name = e->d_name;
    if (name.empty() || name.front() == '.') continue;
    struct stat st {};
    if (::fstatat(dir.fd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)) continue;
    if (sys::UnlinkAt(dir.fd, name.c_str(), 0) != 0 && errno != ENOENT && ok) {
      ok = fail(name + " cannot be deleted", errno);
    }
  }
  ::closedir(d);
  return ok;
}

namespace {
// The deletion with the slots held; `told` gets what the player is told.
bool DeleteHeld(const Game& g, int slot, std::string& told) {
  auto failed = [&](const std::string& why) {
    told = SlotLabel(slot) + " was not deleted: " + why + ".";
    return false;
  };
  const fs::path dir = SlotDir(g, slot);
  {
    const Fd d = OpenDirectory(dir);
    if (!d.ok() && errno != ENOENT)
      return failed(dir.filename().string() + " is not a directory of its own (" + std::strerror(errno) + ")");
  }
  RecoverSlot(g, slot);
  SavedGameNames names = RepairSlotTable(g);
  names[static_cast<std::size_t>(slot)] = SlotNameField(Marker::EmptySlot);
  std::string why;
  if (!WriteSlotTable(g, names, &why)) return failed(why);
  if (!DeleteSlotFiles(dir, &why)) {
    // With its name file still in place the slot keeps its game and its name.
    if (!IsFreeSlotName(RepairSlotTable(g)[static_cast<std::size_t>(slot)])) return failed(why);
    told = SlotLabel(slot) + " was deleted, but not all of its files: " + why + ".";
    return false;
  }
  int err = 0;
  RemoveTree(AT_FDCWD, SlotSpareDir(g, slot).c_str(), err);  // never follows a link, however deep
  return true;
}
}  // namespace

bool DeleteSlot(Game& g, int slot) {
  if (slot < 0 || slot >= kSlotCount) return false;
  std::string told;  // shown once the slots are let go
  auto failed = [&](const std::string& why) {
    told = SlotLabel(slot) + " was not deleted: " + why + ".";
    return false;
  };
  bool deleted = false;
  {
    const SlotsHold hold(g);
    deleted = hold.held() ? DeleteHeld(g, slot, told) : failed(hold.error().description);
  }
  if (!told.empty()) ShowMessage(g, 0, told, "picNada");
  return deleted;
}

}  // namespace kv
