// The game program.
#include <QApplication>
#include <QLabel>
#include <cstring>

#include "app/GameWindows.h"
#include "audio/Audio.h"
#include "audio/Midi.h"
#include "program/Music.h"
#include "ui/EndOnSignal.h"
#include "ui/QtPlayer.h"
#include "ui/Registry.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Kalvoris");
  kv::Game game;
  game.programFolder = QCoreApplication::applicationDirPath().toStdString();
  game.rng.ReseedFromClock();
  // The whole command line equal to "/w" sets the switch.
  game.WSwitch = (argc == 2 && std::strcmp(argv[1], "/w") == 0) ? 1 : 0;
  kv::ui::QtPlayer player(game);
  game.ui = &player;
  kv::ui::SetTheGame(&game, &player);
  kv::SetMusicDevice(game, std::make_shared<kv::audio::MidiPlayer>());
  kv::ui::EndGameOnSignals(game);  // kill, logout, Ctrl+C

  kv::ui::RegisterGameWindows();
  for (kv::WindowId first : {kv::WindowId::Startup, kv::WindowId::MainMenu}) {
    if (kv::ui::OpenRegisteredWindow(game, first)) {
      // Ended while the first window was loading (a signal during the welcome
      // reminder): the event loop must not start again.
      const int rc = game.Ending ? 0 : app.exec();
      // The clean-up is done: a further request ends the rest at once.
      kv::ui::EndOnSignals(nullptr);
      kv::audio::Shutdown();
      return rc;
    }
  }
  QLabel placeholder("Kalvoris");
  placeholder.resize(640, 480);
  placeholder.show();
  return app.exec();
}
