// The programs that lie beside the game in the program folder (Help, Credits,
// Genstart), started by their absolute paths without a shell.
#pragma once

#include <QString>
#include <QStringList>

#include "state/Game.h"

namespace kv::ui {

// How an outside program is started.
enum class Outside {
  Detached,      // left to itself (Genstart, which outlives the game)
  GiveKeysBack,  // watched: when it ends, the window that had the keys gets them back
};
// Starts a program that lies beside the game, by its absolute path, without a
// shell and without waiting. False when it cannot be started.
bool StartProgramBeside(const Game& g, const QString& name, const QStringList& args,
                        Outside how = Outside::Detached);

}  // namespace kv::ui
