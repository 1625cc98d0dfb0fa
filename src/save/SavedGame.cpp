#include "save/SavedGame.h"

#include <fcntl.h>

#include <cerrno>
#include <string>
#include <system_error>
#include <utility>

#include "colony/ColonyMap.h"
#include "colony/Founding.h"
#include "colony/ResourcePanel.h"
#include "fleet/Compaction.h"
#include "game/FirstWorld.h"
#include "player/Interaction.h"
#include "program/Settings.h"
#include "save/SaveSlots.h"
#include "save/SlotDisk.h"
#include "state/Windows.h"

namespace kv {

namespace fs = std::filesystem;

namespace {

std::string FailureText(const SlotError& e, const char* tail) {
  return std::to_string(e.number) + " " + e.description + tail;
}

std::string NotSavedText(int slot, const SlotError& e) {
  SlotError shown = e;
  shown.description += ".  The game was not saved; Saved Game " + std::to_string(slot + 1) + " keeps what it held.";
  return FailureText(shown, kSaveFailureTail);
}

// The save with the slots held: the new game made in the slot's spare and
// swapped in, then the table. `told` gets what the player is to be told.
bool SaveHeld(const Game& g, int slot, const std::string& name, SlotImage image, std::string& told) {
  // A save that failed once the spare was being made: the room the spare
  // took is given back first (the slot keeps its game).
  auto failed = [&](const SlotError& e) {
    GiveBackSpare(g, slot);
    told = NotSavedText(slot, e);
    return false;
  };
  // A swap cut short is sorted out first, and the table made to agree with
  // the slots: the other nine names are the ones the slots hold.
  RecoverSlot(g, slot);
  SavedGameNames names = RepairSlotTable(g);
  names[static_cast<std::size_t>(slot)] = SlotNameField(name);

  // The new game is made in the slot's spare directory; the slot's own
  // directory is not touched until the two are swapped.
  SlotError error;
  if (!FillSpare(g, slot, std::move(image), error)) return failed(error);

  // Swap the new game in; the old one becomes the spare. From here on the
  // slot names itself: a kill before the table is written is mended from the
  // slot's name file at the next opening.
  const fs::path dir = SlotDir(g, slot);
  std::error_code ec;
  const bool hadOld = fs::exists(fs::symlink_status(dir, ec));
  int err = 0;
  if (hadOld ? !ExchangeSlotDirs(g, slot, err)
             : sys::RenameAt(AT_FDCWD, SlotSpareDir(g, slot).c_str(), AT_FDCWD, dir.c_str(), 0) != 0) {
    if (!hadOld) err = errno;
    if (err == EEXIST && fs::exists(fs::symlink_status(SlotAsideDir(g, slot), ec))) {
      // A swap cut short that RecoverSlot could not sort out: it may hold a game.
      const std::string aside = SlotAsideDir(g, slot).filename().string();
      return failed({kErrPathAccess, "Path/File access error (" + aside + " is left from a save that was cut short "
                                     "and may hold a game; move it out of the program folder to save here)"});
    }
    return failed(FromErrno(err, dir.filename().string()));
  }
  FlushFolder(g);
  // A table that holds these names already is left as it is (saving again
  // under the same name changes no byte of it).
  std::string table;
  const bool same = ReadRegularFile(SlotTablePath(g), kSlotTableRecordLength, table) == ReadResult::Ok &&
                    table == EncodeSlotTable(names);
  std::string why;
  if (!same && !WriteSlotTable(g, names, &why)) {
    // Put the old game back under its own name.
    const bool back = hadOld ? ExchangeSlotDirs(g, slot, err)
                             : sys::RenameAt(AT_FDCWD, dir.c_str(), AT_FDCWD, SlotSpareDir(g, slot).c_str(), 0) == 0;
    FlushFolder(g);
    if (back) return failed({kErrPathAccess, "Path/File access error (" + why + ")"});
    // The new game stays in the slot, which names itself: the table takes its
    // name from there when the window next opens.
    const SlotError shown{kErrPathAccess, "Path/File access error (" + why + ").  The game was saved in Saved Game " +
                                              std::to_string(slot + 1) +
                                              "; its name goes into the slot table when the window next opens"};
    told = FailureText(shown, kSaveFailureTail);
  }
  return true;
}

}  // namespace

bool SaveGame(Game& g, int slot, const std::string& name) {
  if (slot < 0 || slot >= kSlotCount) return false;
  SlotImage image;
  SlotError error;
  if (!EncodeSlot(g, image, error)) {
    ShowMessage(g, 0, NotSavedText(slot, error), "picNada");  // nothing written yet
    return false;
  }
  image.push_back({kSlotNameFile, SlotNameField(name)});  // the last file: the slot's own name

  // The slots are held for the save, and let go before the player is told
  // anything: another game on the folder never waits for a message box.
  std::string told;
  bool saved = false;
  {
    const SlotsHold hold(g);
    if (hold.held()) saved = SaveHeld(g, slot, name, std::move(image), told);
    else told = NotSavedText(slot, hold.error());
  }
  if (!told.empty()) ShowMessage(g, 0, told, "picNada");
  return saved;
}

bool LoadGame(Game& g, int slot) {
  if (slot < 0 || slot >= kSlotCount) return false;
  auto failed = [&](const SlotError& e) {
    SlotError shown = e;
    shown.description +=
        ".  Saved Game " + std::to_string(slot + 1) + " was not loaded; the game goes on as it was.";
    ShowMessage(g, 0, FailureText(shown, kLoadFailureTail), "picNada");
    return false;
  };
  GameState loaded;
  SlotError error;
  bool read = false;
  {
    // The slots are held while the slot is read, so that no other game's
    // save or deletion changes it meanwhile.
    const SlotsHold hold(g);
    if (!hold.held()) return failed(hold.error());
    RecoverSlot(g, slot);
    DirectorySlotSource source(SlotDir(g, slot));
    if (!source.listed) {
      const int e = source.listError;
      error = e == ELOOP || e == ENOTDIR
                  ? SlotError{kErrPathAccess,
                              "Path/File access error (" + SlotDirName(slot) + " is not a directory of its own)"}
                  : FromErrno(e, SlotDirName(slot));
    } else {
      read = DecodeSlot(source, loaded, error);
    }
  }
  if (!read) return failed(error);
  NormaliseFlags(loaded);

  // A complete, sound slot: only now is the running game touched.
  if (!g.WorldExists()) {
    OpenWindow(g, WindowId::ColonyScreen);  // the colony screen's load builds a world
    if (!g.WorldExists()) BuildFirstWorld(g);
  }
  ApplySavedVariables(std::move(loaded), g);
  g.battle.reset();  // nothing of a battle of the game before the load is kept
  g.TurnClock = g.TurnNumber;  // turns past the saved 32767 are counted on from there
  g.AutoTurn = kFalse;  // whatever the slot says: the loaded game waits for the player
  return true;
}

void SetLoadResults(Game& g) {
  int n = g.FindColonyFirst(g.SelectedColonyName);
  if (n < 0) {
    // A damaged slot names no colony: show the first one and make it the one shown everywhere.
    n = 0;
    if (!g.Colonies.empty()) g.SelectedColonyName = g.Colonies[0].Name;
  }
  DrawColonyMap(g, n);
  RefreshScreen(g, ScreenPart::ColonyList);
  RefreshScreen(g, ScreenPart::TurnCounter);
  RefreshResourcePanel(g);
  LoadSettings(g);  // the settings file's sound, music and button style win over the slot's
}

SavedGameNames PrepareSlots(Game& g) {
  const SlotsHold hold(g);
  if (!hold.held()) {
    // Another game is busy with the slots: their names as the table holds them.
    SavedGameNames names;
    ReadSlotTable(g, names);
    return names;
  }
  for (int s = 0; s < kSlotCount; ++s) RecoverSlot(g, s);  // before an empty slot directory is made
  MakeSaveDirs(g);
  std::error_code ec;
  if (!fs::exists(fs::symlink_status(SlotTablePath(g), ec))) CreateFileTable(g);
  return RepairSlotTable(g);
}

bool SaveIntoSlot(Game& g, int slot, const std::string& typedName) {
  if (typedName.empty()) {
    ShowMessage(g, 0, kNoNameText, "picNada");
    return false;
  }
  if (IsFreeSlotName(typedName)) {
    ShowMessage(g, 0, kFreeNameText, "picNada");
    return false;
  }
  CompactArrays(g);
  return SaveGame(g, slot, typedName);
}

bool LoadFromSlot(Game& g, int slot, const std::string& shownName) {
  if (IsFreeSlotName(shownName)) {
    ShowMessage(g, 0, kCannotLoadText, "picNada");
    return false;
  }
  if (!LoadGame(g, slot)) return false;
  SetLoadResults(g);
  return true;
}

}  // namespace kv
