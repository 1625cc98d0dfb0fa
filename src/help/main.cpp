// Help: the game's manual, a program of its own beside the game. It takes no
// arguments and reads and writes no files; it ends with its window.
#include <QApplication>

#include "help/HelpWindow.h"
#include "outside/OwnWindow.h"

int main(int argc, char** argv) {
  int qt_argc = argc > 0 ? 1 : 0;  // the program's name only: no arguments are read
  QApplication app(qt_argc, argv);
  kv::help::HelpWindow window;
  return kv::outside::RunWindow(app, window, kv::outside::Shown::Normal);
}
