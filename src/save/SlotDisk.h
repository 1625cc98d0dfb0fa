// A save on disk: the new game made in the slot's spare directory, flushed,
// and swapped with the slot in one step (or through an aside directory that
// RecoverSlot sorts out after a kill).
#pragma once

#include "save/SlotArchive.h"
#include "state/Game.h"

namespace kv {

// Makes the slot's spare directory hold exactly the files of `image`, the
// slot's name file (the last of them) written last, and flushes them to disk.
// Files the spare already holds byte for byte stay; everything else there
// (entries of vanished vessels, links, pipes, directories, whatever was put
// there) goes. A large slot is written by several threads.
bool FillSpare(const Game& g, int slot, SlotImage image, SlotError& error);
// After a save that failed before or at the swap: the spare, half made or
// never swapped in, is removed, so that the room it took is free again.
void GiveBackSpare(const Game& g, int slot);
// Exchanges the slot and its spare in one step where the file system can;
// else in three renames through the aside directory, which RecoverSlot
// finishes or undoes when the program is killed between them.
bool ExchangeSlotDirs(const Game& g, int slot, int& err);
// The program folder's entries on disk after the renames in it.
void FlushFolder(const Game& g);

}  // namespace kv
