/*
 * Builds the opening world in a fixed order: ground before its drawing, stocks and rivals before
 * the two closing refreshes.
 */
#include "game/FirstWorld.h"

#include "colony/ColonyMap.h"
#include "colony/Founding.h"
#include "colony/ResourcePanel.h"
#include "player/Interaction.h"
#include "rivals/Rivals.h"

namespace kv {

void BuildFirstWorld(Game& g) {
  GenerateColonyGround(g);
  DrawColonyMap(g, 0);
  InitColonyResources(g, 0);
  InitRivals(g);
  RefreshScreen(g, ScreenPart::ColonyList);
  RefreshResourcePanel(g);
}

}  // namespace kv
