// Grabs to be looked at go to build/grabs/<name>.png: a folder of the build's
// own, never the shared temporary folder.
#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QWidget>

namespace kv::test {

// build/grabs/<name>.png, its folder made.
inline QString GrabFile(const QString& name) {
  const QString dir = QCoreApplication::applicationDirPath() + "/../grabs";
  QDir().mkpath(dir);
  return dir + "/" + name + ".png";
}

inline QString SaveGrab(QWidget* w, const QString& name) {
  const QString file = GrabFile(name);
  w->grab().save(file);
  return file;
}

}  // namespace kv::test
