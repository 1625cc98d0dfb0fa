// The battleground painter: the ground under the fight, drawn once before the
// first wave of a battle into the combat screen's battlefield picture.
#pragma once

#include <QPixmap>

#include "state/Game.h"

namespace kv::ui {

// The battlefield picture's size in pixels.
inline constexpr int kBattlegroundW = 514;
inline constexpr int kBattlegroundH = 442;

// DrawBattleground(Side, SizeClass, ColonyIndex): paints the layout and keeps
// the painting in memory as the battlefield's background; no file is written.
// Side 1..6 (any other draws nothing and keeps the picture as it was).
void DrawBattleground(Game& g, Int16 side, Int16 sizeClass, Int16 colony);

// The battlefield background painted last (black before the first battle). The
// combat screen draws its battlefield on it.
const QPixmap& CurrentBattleground();

}  // namespace kv::ui
