// The manual's cover and the window icon, painted in code so that the help
// program needs no picture files.
#pragma once

#include <QPixmap>
#include <QSize>

namespace kv::help {

inline constexpr QSize kCoverSize{415, 343};

// The cover of page 0 at its page size: the star Kalvoris, Salamis and the
// title.
QPixmap CoverPicture();

// A small sun for the window's title bar.
QPixmap HelpIcon(int size = 32);

}  // namespace kv::help
