// The end of the program when the system asks for it: SIGTERM (kill, a
// session's logout), SIGINT (Ctrl+C in a terminal) and SIGHUP (the terminal
// gone). The signal handler only writes a byte into a pipe; the event loop
// reads it and runs the program's own end, so no Qt call ever runs inside the
// handler and the end runs wherever the event loop is waiting (a modal box, a
// turn's wait, the quit question).
#pragma once

#include <csignal>
#include <functional>

#include "state/Game.h"

namespace kv::ui {

// Installs the handlers (the pipe once per program; every call installs the
// handlers again and replaces the action). `end` runs on the event loop's
// thread, once per signal received while no earlier one is being served; it
// must be safe to run again. An empty action gives the signals back to the
// system: from then on they end the program at once.
void EndOnSignals(std::function<void()> end);

// The game's use of it: the forced end through the colony screen's unload,
// without question or farewell, with the clean-up of the temporary songs; a
// wait or modal box that is open returns and the turn stops at its next step.
void EndGameOnSignals(Game& g);

// The signals served.
inline constexpr int kEndSignals[] = {SIGTERM, SIGINT, SIGHUP};

}  // namespace kv::ui
