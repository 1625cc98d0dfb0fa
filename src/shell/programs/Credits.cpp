// Credits: the game's closing titles, full screen, until a key or a click.
#include "CreditsWindow.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Kalvoris");
  kv::credits::CreditsWindow w;
  w.showFullScreen();
  return app.exec();
}
