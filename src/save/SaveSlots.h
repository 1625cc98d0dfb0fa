// The ten save slots: the directories save1..save10 in the program folder and
// the slot table savedgames.rec (one 200-byte record: ten names of 16
// characters, blank-filled, slot 0 first).
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

#include "save/SlotArchive.h"
#include "state/Game.h"

namespace kv {

inline constexpr int kSlotCount = 10;
inline constexpr std::size_t kSlotNameLength = 16;
inline constexpr std::size_t kSlotTableRecordLength = 200;
inline constexpr std::size_t kSlotTableBytes = kSlotCount * kSlotNameLength;  // 160, the rest is filler
inline constexpr const char* kSlotTableFile = "\\savedgames.rec";
inline constexpr const char* kFileTableErrorText = "Error creating file table.  Your screwed.";
// Inside a slot directory: the slot's name as the table stores it, the last
// file a save writes, so that the table can always be made to agree with
// what the slot holds.
inline constexpr const char* kSlotNameFile = "slot name.rec";

// The ten names as the table stores them: 16 characters each, blank-filled.
using SavedGameNames = std::array<std::string, kSlotCount>;

// In the program folder: the file whose lock a game holds while it saves,
// loads, deletes or mends a slot or the table, so that two games on one
// folder take turns. Never written.
inline constexpr const char* kSlotsLockFile = "savedgames.lock";
// How long a game waits for another on the same folder to finish its job
// (a save or a load takes well under a second) before it gives up.
inline constexpr int kSlotsWaitMs = 5000;

// The program folder's saved games held by this process for one job: made
// before the job touches a slot or the table, let go when it ends. Another
// process's hold is waited for up to kSlotsWaitMs; then this one is not
// held and `error` says why. A hold made inside a job of this process is
// the same hold.
class SlotsHold {
 public:
  explicit SlotsHold(const Game& g);
  ~SlotsHold();
  SlotsHold(const SlotsHold&) = delete;
  SlotsHold& operator=(const SlotsHold&) = delete;
  bool held() const { return held_; }
  const SlotError& error() const { return error_; }

 private:
  std::filesystem::path folder_;
  bool held_ = false;
  SlotError error_;
};

// "save" followed by slot + 1 ("save1" for slot 0).
std::string SlotDirName(int slot);
std::filesystem::path SlotDir(const Game& g, int slot);
// The slot's spare directory beside it ("save1.old"): the game saved before
// the one in the slot, and the place where the next save is made.
std::filesystem::path SlotSpareDir(const Game& g, int slot);
// Where a swap of slot and spare puts the slot's game aside for a moment on a
// file system that cannot exchange two directories in one step ("save1.swap").
std::filesystem::path SlotAsideDir(const Game& g, int slot);
std::filesystem::path SlotTablePath(const Game& g);

// A name as stored: cut to 16 characters or filled with blanks to 16.
std::string SlotNameField(std::string_view typed);
// A slot is free when its name, blanks at both ends removed, is "**Empty**".
bool IsFreeSlotName(std::string_view name);
// A text the slot table can hold: 8-bit characters, none a control character.
bool IsStorableSlotName(std::string_view name);
// A stored name as the window shows it: blanks at both ends removed, control
// characters of a damaged table shown as "?".
std::string ShownSlotName(std::string_view stored);

// Makes the missing ones of save1..save10; an existing file or directory of
// that name counts as present.
void MakeSaveDirs(const Game& g);
// Writes a new table with ten "**Empty**" names. On failure shows
// "Error creating file table.  Your screwed." and returns false.
bool CreateFileTable(Game& g);

// The table's 160 bytes of names.
std::string EncodeSlotTable(const SavedGameNames& names);
// Which names the table's bytes hold in full.
using SlotNamesRead = std::array<bool, kSlotCount>;
// Names read from the table's bytes; a name the bytes do not hold in full,
// and a field of zero bytes, is "**Empty**" (and false in `read`). False when
// the bytes are not a table (too short or too long).
bool DecodeSlotTable(std::string_view bytes, SavedGameNames& names, SlotNamesRead* read = nullptr);
// Reads savedgames.rec (only a regular file); false (and free names for what
// it does not hold) when it is missing or damaged.
bool ReadSlotTable(const Game& g, SavedGameNames& names, SlotNamesRead* read = nullptr);
// Writes the whole table beside the old one and swaps it in. False when it
// could not be written; the old table then stays as it was. `error` gets the
// reason.
bool WriteSlotTable(const Game& g, const SavedGameNames& names, std::string* error = nullptr);

// The name kept inside slot s, when it holds one that the table can store.
bool ReadSlotNameFile(const Game& g, int slot, std::string& name);
// Finishes or undoes a swap of slot s and its spare that was cut short (the
// program killed between the renames): the slot directory is never left
// missing, and no directory that may hold a game is deleted.
void RecoverSlot(const Game& g, int slot);
// The table made to agree with the slots after a save or deletion cut short:
// every slot's own name file wins, and a name the table no longer holds comes
// from the slot ("Saved Game N" for a game saved without a name file). The
// table is rewritten when anything changed. Returns the names as stored.
SavedGameNames RepairSlotTable(const Game& g);

// Deletes the ordinary files directly in `slotDir` (not directories, not
// hidden files, never through a link; the slot's name file first); the
// directory itself stays. False with `error` set when the directory is not a
// directory of its own or a file could not be deleted.
bool DeleteSlotFiles(const std::filesystem::path& slotDir, std::string* error = nullptr);
// The window's "Delete Game": the slot's name becomes "**Empty**" (only its
// field of the table changes) and its directory is emptied; the earlier game
// in its spare directory goes too. Asks nothing. When the table cannot be
// written nothing is deleted; a failure is told in one message and false.
bool DeleteSlot(Game& g, int slot);

}  // namespace kv
