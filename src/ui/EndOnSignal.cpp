/*
 * Carries a signal from its handler to the event loop, where the end action runs. OnEndSignal
 * writes to the pipe, the socket notifier sees it become readable and calls Serve, which runs the
 * stored action. The application object must exist before the first call that installs an action,
 * since it owns the notifier.
 */
#include "ui/EndOnSignal.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

#include "player/Interaction.h"

namespace kv::ui {

namespace {
int g_pipe[2] = {-1, -1};

std::function<void()>& EndAction() {
  static std::function<void()> action;
  return action;
}

extern "C" void OnEndSignal(int sig) {
  // The interrupted code may be about to read errno, which write can change.
  const int saved = errno;
  const char byte = static_cast<char>(sig);
  // A full pipe already holds a request: nothing is lost by dropping this one.
  [[maybe_unused]] const ssize_t n = ::write(g_pipe[1], &byte, 1);
  errno = saved;
}

void Serve() {
  char buf[64];
  // Emptying the pipe first keeps the notifier from firing again for the same bytes; several
  // waiting signals become one run.
  while (::read(g_pipe[0], buf, sizeof buf) > 0) {
  }
  static bool serving = false;
  if (serving) return;  // a second signal while the end runs: the end is on its way
  serving = true;
  if (EndAction()) EndAction()();
  serving = false;
}
}  // namespace

void EndOnSignals(std::function<void()> end) {
  EndAction() = std::move(end);
  if (!EndAction()) {
    for (int sig : kEndSignals) std::signal(sig, SIG_DFL);
    return;
  }
  if (g_pipe[0] < 0) {
    if (::pipe2(g_pipe, O_NONBLOCK | O_CLOEXEC) != 0) {
      g_pipe[0] = g_pipe[1] = -1;
      return;
    }
    auto* notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] { Serve(); });
  }
  // The handlers go in last, so a signal finds the pipe open and the action set.
  struct sigaction sa {};
  sa.sa_handler = OnEndSignal;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_RESTART;
  for (int sig : kEndSignals) ::sigaction(sig, &sa, nullptr);
}

void EndGameOnSignals(Game& g) {
  EndOnSignals([&g] {
    g.SkipFarewell = kTrue;
    // GameEnded must not travel from here into Qt's event loop.
    try {
      ForceQuit(g);
    } catch (const GameEnded&) {
    }
  });
}

}  // namespace kv::ui
