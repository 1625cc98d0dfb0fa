// A saved game: the slot directory's record files (.kva), written from the
// running game and read back into it. The rooms: the saved layout
// (state/SavedLayout.h: which value goes into which record of which file),
// SlotArchive (the bytes of record files), SlotLayout.cpp (the layout over
// them), SlotDisk (making the spare and swapping it in) and this file's
// actions.
//
// Saving makes the whole slot in a directory beside it (the slot's spare,
// "save1.old", which holds the game saved before), swaps the two by renaming
// only once every file is written, and changes the slot's name in
// savedgames.rec last; a save that fails keeps the slot's old game and name.
// Loading reads the whole slot into a separate state and checks it; only a
// complete and sound slot replaces the running game. Each save, load and
// deletion holds the program folder's slots (SlotsHold), so that two games
// on one folder take turns and neither undoes what the other saved.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <unordered_map>
#include <string>
#include <string_view>
#include <vector>

#include "save/SaveSlots.h"
#include "save/SlotArchive.h"
#include "state/Game.h"

namespace kv {

// The tails of the save and load failure messages.
inline constexpr const char* kSaveFailureTail =
    " ....  This may or may not be good or bad.  I don't know.  Only God knows :-P";
inline constexpr const char* kLoadFailureTail =
    " ......... This may or man not be good or bad.  I don't know.  Only God knows :~P";

// Reads a slot into `out`: every saved variable is overwritten, the others are
// left alone. Every count, upper index, text length, tile code, weapon code,
// SelectedTile and turn counter is checked before it is used; false (and
// `error` set, `out` partly written) at the first file that is missing,
// truncated, oversized or holds a value out of range.
bool DecodeSlot(SlotSource& source, GameState& out, SlotError& error);

// Moves the saved variables of `from` into `to` (what a load replaces): the
// whole SavedState, nothing of the session.
void ApplySavedVariables(GameState&& from, GameState& to);

// SaveGame(Slot): writes the running game into slot 0..9 under `name` (the
// text of the window's name box, as typed). The caller runs CompactArrays
// first. On failure one advisor message, the slot keeps its old game and name,
// and false.
bool SaveGame(Game& g, int slot, const std::string& name);
// LoadGame(Slot): replaces the running game by slot 0..9 and switches
// automatic turns off. When no world exists yet the colony screen is loaded
// first (it builds one, which the load then overwrites). On failure one
// advisor message, the running game unchanged, and false.
bool LoadGame(Game& g, int slot);
// After a load: the colony screen shows the saved SelectedColonyName (colony 0
// when no colony has that name), its lists, labels, turn counter and resource
// panel are drawn again, and the settings file is read again.
void SetLoadResults(Game& g);

// ---- the Save and Load window's actions (also the headless driver's) ---------------------
inline constexpr const char* kNoNameText = "Choose a file name, please.";
inline constexpr const char* kFreeNameText = "Please choose a different filename.";
inline constexpr const char* kCannotLoadText = "You can't load that one.";

// The window's opening: the slot directories and the slot table made where
// missing; the ten names as the table holds them.
SavedGameNames PrepareSlots(Game& g);
// "&Save" with slot s chosen and `typedName` in its box: an empty box and a
// box reading "**Empty**" are refused with their messages; otherwise the
// arrays are compacted and the game saved. True when the game was saved.
bool SaveIntoSlot(Game& g, int slot, const std::string& typedName);
// "&Load" with slot s chosen and `shownName` in its box: a free slot is
// refused with its message; otherwise the game is loaded and the colony screen
// shows it. True when the game was loaded.
bool LoadFromSlot(Game& g, int slot, const std::string& shownName);

}  // namespace kv
