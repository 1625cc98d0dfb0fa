// The game's fonts at their pixel sizes: "Arial" is Liberation Sans (same
// metrics); "MS Sans Serif" and "Small Fonts" a free sans-serif of the same
// pixel size.
#pragma once

#include <QFont>
#include <QString>

class QLabel;

namespace kv::ui {

// family as the windows name it; points as designed for a 96-dpi screen.
QFont GameFont(const QString& family, double points, bool bold = false);

// A label that sizes itself: after its text has changed it is made as wide as
// the text needs (never narrower than it was designed), growing to the right
// and moved left only as far as needed to stay inside its window's frame
// (`frame` pixels at the edge).
void SizeLabelToText(QLabel* label, int frame = 4);

// The style-sheet rule that greys a control out while it is disabled, for
// controls whose style sheet sets their colours (which hides Qt's own disabled
// look): grey text, and the given background (none: the enabled one stays).
QString DisabledLook(const QString& selector, const char* background = nullptr);

}  // namespace kv::ui
