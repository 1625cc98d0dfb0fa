// The help program: the game's manual.
#include <QApplication>
#include <QWidget>
int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget w;
  w.setWindowTitle("Kalvoris Help");
  w.show();
  return app.exec();
}
