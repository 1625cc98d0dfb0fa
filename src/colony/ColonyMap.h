// The ground map of the colony screen: which picture of the Container store each
// of the 56 tiles shows, and the request to draw a colony's map.
#pragma once

#include <string_view>

#include "state/Game.h"

namespace kv {

// The picture tile `tile` of colony `colonyIndex` shows: a construction frame
// while a building goes up, else its ground or building. Empty when the tile
// has no picture (a code outside the table, such as 0 of the blank entry): the
// map then shows nothing there rather than another colony's tile. A site whose
// countdown has no frame under the money economy shows the first frame.
std::string_view TilePictureName(const Game& g, int colonyIndex, int tile);

// DrawColonyMap(ColonyIndex): the colony screen's ground map shows that
// colony. An index outside Colonies draws nothing.
void DrawColonyMap(Game& g, int colonyIndex);

}  // namespace kv
