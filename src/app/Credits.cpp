// Credits: the game's closing titles, full screen, until a key or a click.
#include <QScreen>

#include "CreditsWindow.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Kalvoris");
  kv::credits::CreditsWindow w;
  // The whole screen, set explicitly: without a window manager nobody else
  // makes the window full screen or gives it the keys.
  if (QScreen* s = QGuiApplication::primaryScreen()) w.setGeometry(s->geometry());
  w.showFullScreen();
  w.raise();
  w.activateWindow();
  return app.exec();
}
