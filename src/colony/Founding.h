// Founding a colony of the player: the ground of a new entry of Colonies and its
// starting stocks, and the rules a colony name must keep.
#pragma once

#include <string>

#include "state/Game.h"

namespace kv {

// Makes the colony's entry and its ground. On return the new colony is
// Colonies(ColonyUpper - 1): entry 0 on the first call of a game, otherwise the
// former blank last entry, with a new blank entry behind it. A colony made from
// the blank entry starts clean: 0 people, online, nothing of what the turn
// steps left in the blank entry.
void GenerateColonyGround(Game& g);

// Ore, power, air and food 50; 100 people for the very first colony only.
void InitColonyResources(Game& g, int colonyIndex);

// ---- colony names --------------------------------------------------------------
inline constexpr int kColonyNameMaxLength = 10;

enum class ColonyNameCheck {
  Ok,
  Empty,    // nothing but blanks
  TooLong,  // more than ten characters
  Taken,    // another colony's name, or a word the game keeps for itself ("None", ...)
};

// What a player typed, made fit to store: control characters dropped, the
// rest kept as typed, blanks at either end included (" Delphi" is another
// name than "Delphi").
std::string CleanColonyName(const std::string& typed);
// Checks a cleaned name as typed: longer than ten characters, exactly the name
// of a colony 0..ColonyUpper (`except` is an index whose own name does not
// count, -1 for none) or of a word the game keeps, or nothing but blanks.
ColonyNameCheck CheckColonyName(const Game& g, const std::string& cleaned, int except = -1);

// Asks the player for a new colony's name until one is acceptable, in a one-line
// input box titled "Kalvoris" with `prompt`; a name that is too long is answered
// with the advisor box `tooLongText` (layout 0, picNada), or simply asked again
// when that text is empty; an empty or taken name
// is asked again without a message, for as long as it takes: the box cannot be
// left without a name. Returns the cleaned name.
std::string AskColonyName(Game& g, const std::string& prompt,
                          const std::string& tooLongText = "Your colony name may not exceed ten characters.");

}  // namespace kv
