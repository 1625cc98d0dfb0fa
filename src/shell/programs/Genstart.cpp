// Genstart: waits until the game has ended, then starts it again (passing /w
// on), so that a new game gets a fresh world.
#include <QCoreApplication>
int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  return 0;
}
