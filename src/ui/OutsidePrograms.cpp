#include "ui/OutsidePrograms.h"

#include <QFileInfo>
#include <QObject>
#include <QPointer>
#include <QProcess>
#include <QWidget>
#include <algorithm>
#include <vector>

#include "ui/WindowStack.h"

namespace kv::ui {

bool StartProgramBeside(const Game& g, const QString& name, const QStringList& args, Outside how) {
  const QString path = QFileInfo(QString::fromStdString((g.programFolder / name.toStdString()).string()))
                           .absoluteFilePath();
  const QFileInfo fi(path);
  if (!fi.isFile() || !fi.isExecutable()) return false;
  if (how == Outside::Detached) return QProcess::startDetached(path, args, fi.absolutePath());
  // Watched, so that the window that had the keys gets them back when the
  // program ends (without a window manager nobody else gives them back). The
  // process object is kept until the program has ended, never destroyed while
  // it runs: the game ending first leaves it running.
  static std::vector<QProcess*> watched;
  auto* p = new QProcess();
  watched.push_back(p);
  p->setProgram(path);
  p->setArguments(args);
  p->setWorkingDirectory(fi.absolutePath());
  p->setProcessChannelMode(QProcess::ForwardedChannels);
  p->setInputChannelMode(QProcess::ForwardedInputChannel);
  QPointer<QWidget> back = KeyWindow();
  auto forget = [p] { watched.erase(std::remove(watched.begin(), watched.end(), p), watched.end()); };
  QObject::connect(p, &QProcess::finished, p, [p, back, forget] {
    if (back && back->isVisible()) BringToTop(back);
    forget();
    p->deleteLater();
  });
  p->start();
  if (!p->waitForStarted(5000)) {
    forget();
    delete p;
    return false;
  }
  return true;
}

}  // namespace kv::ui
