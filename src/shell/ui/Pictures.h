// The two picture stores, Container and Container2: every picture the game
// copies at run time, looked up by name. The pictures are drawn by the build
// into pictures.rcc beside the program; a missing one gives a placeholder.
#pragma once

#include <QPixmap>
#include <QString>

namespace kv::ui {

// Store "Container" or "Container2"; name as the game names it ("picAdvisor",
// "Ground1", "picIcons(3)").
QPixmap Picture(const QString& store, const QString& name);
inline QPixmap ContainerPicture(const QString& name) { return Picture("Container", name); }
inline QPixmap Container2Picture(const QString& name) { return Picture("Container2", name); }
// Finds a picture in either store (Container first).
QPixmap AnyPicture(const QString& name);
bool HasPicture(const QString& store, const QString& name);
// Where pictures.rcc is looked for (default: the folder of the executable).
void SetPictureFolder(const QString& folder);

}  // namespace kv::ui
