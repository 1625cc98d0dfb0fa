// The two picture stores, Container and Container2: every picture the game
// copies at run time, looked up by name. The pictures are drawn by the build
// into pictures.rcc beside the program; a missing one gives a placeholder.
#pragma once

#include <QPixmap>
#include <QString>

namespace kv::ui {

// Store "Container" or "Container2"; name as the game names it ("picAdvisor",
// "Ground1", "picIcons(3)"). On a screen of a device pixel ratio of 1.5 or
// more the picture comes at twice its pixel size with a device pixel ratio of
// 2: it takes the same room in a window and keeps its detail. Size windows and
// controls by PictureSize, never by the pixmap's own width and height.
QPixmap Picture(const QString& store, const QString& name);
// The size a picture takes in a window (its pixel size at 1x).
QSize PictureSize(const QPixmap& p);
// The device pixel ratio the pictures are drawn for (1 or 2).
int PictureScale();
inline QPixmap ContainerPicture(const QString& name) { return Picture("Container", name); }
inline QPixmap Container2Picture(const QString& name) { return Picture("Container2", name); }
// Finds a picture in either store (Container first).
QPixmap AnyPicture(const QString& name);
bool HasPicture(const QString& store, const QString& name);
// Where pictures.rcc is looked for (default: the folder of the executable).
void SetPictureFolder(const QString& folder);

}  // namespace kv::ui
