// Credits: the game's closing titles, full screen, until a key or a click; it
// ends with its window.
#include "CreditsWindow.h"
#include "outside/OwnWindow.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Kalvoris");
  kv::credits::CreditsWindow w;
  return kv::outside::RunWindow(app, w, kv::outside::Shown::FullScreen);
}
