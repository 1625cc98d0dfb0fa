// Fonts of the help window at their pixel sizes. The help program stands on
// its own beside the game, so it keeps this small copy of the game's font rule:
// "Arial" is Liberation Sans (same metrics), "MS Sans Serif" a free sans-serif
// of the same pixel size.
#pragma once

#include <QFont>
#include <QString>

namespace kv::help {

// points as designed for a 96-dpi screen; the font is sized in pixels so that
// the pages keep their layout whatever the desktop's dpi setting.
QFont HelpFont(const QString& family, double points, bool bold = false);

}  // namespace kv::help
