// Help: the game's manual, a program of its own beside the game. It takes no
// arguments and reads and writes no files; closing its window ends it.
#include <QApplication>

#include "help/HelpWindow.h"

int main(int argc, char** argv) {
  int qt_argc = argc > 0 ? 1 : 0;  // the program's name only: no arguments are read
  QApplication app(qt_argc, argv);
  kv::help::HelpWindow window;
  window.show();
  // The keys go to the manual at once, also where no window manager gives
  // them.
  window.raise();
  window.activateWindow();
  return app.exec();
}
