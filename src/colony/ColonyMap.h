// The ground map of the colony screen: which picture of the Container store each
// of the 56 tiles shows. The request to draw a colony's map (DrawColonyMap) is
// the player interface's.
#pragma once

#include <string_view>

#include "player/Interaction.h"
#include "state/Game.h"

namespace kv {

// The picture tile `tile` of colony `colonyIndex` shows: a construction frame
// while a building goes up, else its ground or building. Empty when the tile
// has no picture (a code outside the table, such as 0 of the blank entry): the
// map then shows nothing there rather than another colony's tile. A site whose
// countdown has no frame under the money economy shows the first frame.
std::string_view TilePictureName(const Game& g, int colonyIndex, int tile);

}  // namespace kv
