// Genstart: started by the game's New while a world exists. It waits until the
// game that started it has ended, then starts the game again from the same
// folder, so that the new game gets a fresh world.
//
//   Genstart PID [/w]
//
// PID is the process id of the game that is ending; "/w" is passed on to the
// new game. Nothing else is accepted, and only the game beside this program is
// ever started.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <cerrno>
#include <csignal>
#include <cstdio>

namespace {

// The start time of a process in clock ticks since boot (field 22 of
// /proc/PID/stat), and its state letter; false when the process is gone.
bool ProcessInfo(qint64 pid, QByteArray& startTime, char& state) {
  QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
  if (!f.open(QIODevice::ReadOnly)) return false;
  const QByteArray s = f.readAll();
  const qsizetype close = s.lastIndexOf(')');  // the program name may hold blanks
  if (close < 0) return false;
  const QList<QByteArray> fields = s.mid(close + 2).split(' ');
  if (fields.size() < 20) return false;
  state = fields[0].isEmpty() ? '?' : fields[0][0];
  startTime = fields[19];
  return true;
}

bool Alive(qint64 pid, const QByteArray& startTime) {
  QByteArray now;
  char state = '?';
  if (ProcessInfo(pid, now, state)) return now == startTime && state != 'Z' && state != 'X';
  if (QDir("/proc/self").exists()) return false;
  return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;  // no /proc: ask the system
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments().mid(1);
  bool ok = false;
  const qint64 pid = args.value(0).toLongLong(&ok);
  const bool wSwitch = args.size() == 2 && args[1] == "/w";
  if (!ok || pid <= 0 || args.size() > 2 || (args.size() == 2 && !wSwitch)) {
    std::fprintf(stderr, "usage: Genstart PID [/w]\n");
    return 2;
  }

  QByteArray startTime;
  char state = '?';
  const bool known = ProcessInfo(pid, startTime, state);
  while ((known && Alive(pid, startTime)) || (!known && ::kill(static_cast<pid_t>(pid), 0) == 0))
    QThread::msleep(50);

  const QString game = QDir(QCoreApplication::applicationDirPath()).filePath("KV");
  if (!QFileInfo(game).isExecutable()) {
    std::fprintf(stderr, "Genstart: the game %s is missing.\n", qPrintable(game));
    return 1;
  }
  QStringList gameArgs;
  if (wSwitch) gameArgs << "/w";
  if (!QProcess::startDetached(game, gameArgs, QCoreApplication::applicationDirPath())) {
    std::fprintf(stderr, "Genstart: the game %s could not be started.\n", qPrintable(game));
    return 1;
  }
  return 0;
}
