// The game's fonts at their pixel sizes: "Arial" is Liberation Sans (same
// metrics); "MS Sans Serif" and "Small Fonts" a free sans-serif of the same
// pixel size.
#pragma once

#include <QFont>
#include <QString>

namespace kv::ui {

// family as the windows name it; points as designed for a 96-dpi screen.
QFont GameFont(const QString& family, double points, bool bold = false);

}  // namespace kv::ui
